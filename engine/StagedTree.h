#pragma once

#include "engine/ArchiveModel.h"
#include "vorodorez_export.h"

#include <QStringList>
#include <filesystem>
#include <vector>

namespace vorodorez {

// What an unpacker left in a staging folder, listed once without following links and byte for byte,
// so names that are not UTF-8 are copied intact. Blocking: used from work that runs off the event loop.
class VORODOREZ_EXPORT StagedTree {
public:
    struct Item {
        std::filesystem::path relative; // below the staging folder
        std::filesystem::file_type type;
    };

    static StagedTree list(const std::filesystem::path &staging);

    const std::filesystem::path &staging() const { return m_staging; }
    const std::vector<Item> &items() const { return m_items; }
    bool holdsLink() const;

    // Places the staged folders, then the staged regular files, below finalFolder under the policy, and
    // returns the files written. Other kinds of staged items are left behind.
    QStringList place(const std::filesystem::path &finalFolder, ConflictPolicy policy) const;

private:
    void placeFolder(const Item &item, const std::filesystem::path &finalFolder) const;
    std::optional<std::filesystem::path> placeFile(const Item &item, const std::filesystem::path &finalFolder,
                                                   ConflictPolicy policy) const;

    std::filesystem::path m_staging;
    std::vector<Item> m_items;
};

} // namespace vorodorez
