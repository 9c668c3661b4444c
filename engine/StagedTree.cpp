#include "engine/StagedTree.h"
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/BytePaths.h"
#include "engine/ConflictNames.h"
#include "engine/EngineTexts.h"
#include "engine/FileCopy.h"
#include "engine/SafeDestination.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace vorodorez {

namespace {

// The path rule reads text; a name that is not UTF-8 keeps its separators and dots when decoded.
bool safeRelative(const fs::path &relative) {
    return ArchiveCore::_safePath(bytepaths::toText(relative));
}

} // namespace

StagedTree StagedTree::list(const fs::path &staging) {
    StagedTree tree;
    tree.m_staging = staging;
    const size_t prefix = staging.native().size() + 1;
    // Without follow_directory_symlink, a link is listed as a link and never entered.
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(staging))
        tree.m_items.push_back(
            {fs::path(entry.path().native().substr(prefix)), entry.symlink_status().type()});
    return tree;
}

bool StagedTree::holdsLink() const {
    return std::any_of(m_items.begin(), m_items.end(),
                       [](const Item &item) { return item.type == fs::file_type::symlink; });
}

QStringList StagedTree::place(const fs::path &finalFolder, ConflictPolicy policy) const {
    for (const Item &item : m_items)
        if (item.type == fs::file_type::directory)
            placeFolder(item, finalFolder);
    QStringList written;
    for (const Item &item : m_items)
        if (item.type == fs::file_type::regular)
            if (const std::optional<fs::path> target = placeFile(item, finalFolder, policy))
                written.append(bytepaths::toText(*target));
    return written;
}

void StagedTree::placeFolder(const Item &item, const fs::path &finalFolder) const {
    if (!safeRelative(item.relative))
        throw ArchiveFailure(texts::unsafeStagedFolder);
    destination::safeDirectory(finalFolder / item.relative, finalFolder);
}

std::optional<fs::path> StagedTree::placeFile(const Item &item, const fs::path &finalFolder,
                                              ConflictPolicy policy) const {
    if (!safeRelative(item.relative))
        throw ArchiveFailure(texts::unsafeStagedFile);
    const fs::path target = finalFolder / item.relative;
    destination::safeDirectory(target.parent_path(), finalFolder);
    if (fs::is_symlink(fs::symlink_status(target)))
        throw ArchiveFailure(texts::destinationFileLink);
    const fs::path staged = m_staging / item.relative;
    const std::optional<fs::path> chosen = conflicts::resolve(staged, target, policy);
    if (chosen)
        filecopy::placeCopy(staged, *chosen);
    // Done with it: gone now, its pages need never reach the disk.
    std::error_code ignored;
    fs::remove(staged, ignored);
    return chosen;
}

} // namespace vorodorez
