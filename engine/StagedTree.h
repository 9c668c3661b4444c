#pragma once

#include "engine/ArchiveModel.h"
#include "vorodorez_export.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorodorez {

// What an unpacker left in a staging folder, listed once without following links and byte for byte,
// so names that are not UTF-8 are placed intact. Blocking: used from work that runs off the event loop.
class VORODOREZ_EXPORT StagedTree {
public:
    struct Item {
        // Below the staging folder, its pieces separated by "/": a plain string, because a path object keeps
        // one object per piece and a deep tree would cost the square of its depth.
        std::string relative;
        std::filesystem::file_type type;
        std::uintmax_t size = 0; // of a regular file
        std::string linkTarget;  // of a symbolic link, as the unpacker wrote it
    };

    static StagedTree list(const std::filesystem::path &staging);

    const std::filesystem::path &staging() const { return m_staging; }
    const std::vector<Item> &items() const { return m_items; }
    bool holdsLink() const;
    // The first symbolic link that is not one of these (path below the staging folder to listed target)
    // or leads elsewhere than listed; none when every staged link is one of them.
    std::optional<std::filesystem::path> unlistedLink(const QHash<QString, QString> &listed) const;
    // The bytes of every regular file, as the unpacker wrote them.
    std::uintmax_t totalBytes() const;

    // What placing is told besides the tree.
    struct Placing {
        ConflictPolicy policy = ConflictPolicy::skip;
        std::shared_ptr<const std::atomic<bool>> cancel; // seen between files
        QSet<QString> excluded; // member paths that must never land as files (devices, FIFOs, sockets)
        QHash<QString, QString> links{}; // the symbolic links that may land, by path, with their target
    };

    // Moves the staged folders and regular files below finalFolder and returns the files written. It
    // descends both trees by directory descriptors, never following a link, so each level is checked once
    // and cost grows with the number of items, not with their depth. A file is renamed into place (the
    // staging folder lies on the destination's file system) and copied only across file systems or when it
    // has other names. A symbolic link named in the placing's links, with the same target and staying
    // below the final folder, is made anew once everything else has landed, under its folder's
    // descriptor; any other link fails the placing. Other kinds of staged items are left behind.
    QStringList place(const std::filesystem::path &finalFolder, const Placing &placing) const;
    QStringList place(const std::filesystem::path &finalFolder, ConflictPolicy policy) const {
        return place(finalFolder, Placing{policy, nullptr, {}, {}});
    }

private:
    std::filesystem::path m_staging;
    std::vector<Item> m_items;
};

} // namespace vorodorez
