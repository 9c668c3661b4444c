/*
 * Keeps the folders that extraction writes inside a chosen root by resolving every link with
 * canonical paths. The coroutine forms run the blocking checks through offThread. safeDirectory
 * checks the deepest folder that already exists before it creates anything, and checks the
 * finished folder afterwards.
 */
#include "engine/SafeDestination.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"
#include "engine/ExtractionSteps.h"
#include "engine/OffThread.h"

namespace fs = std::filesystem;

namespace vorodorez {

namespace destination {

bool withinRoot(const fs::path &candidate, const fs::path &root) {
    // canonical resolves every link and throws when the path does not exist.
    const std::string realCandidate = fs::canonical(candidate).native();
    std::string realRoot = fs::canonical(root).native();
    if (realCandidate == realRoot)
        return true;
    // With the separator added, "/dest-other" cannot pass as lying below the root "/dest".
    if (realRoot.back() != '/') // the file-system root already ends with its separator
        realRoot.push_back('/');
    return realCandidate.starts_with(realRoot);
}

namespace {

// The nearest level of folder that exists as a folder, links to folders included.
fs::path nearestExisting(const fs::path &folder) {
    fs::path level = fs::absolute(folder);
    std::error_code error;
    // A link at a level that is not a folder points to a file or to nothing, so a folder cannot be
    // made there. Reaching the top with no folder found is also refused.
    while (!fs::is_directory(fs::status(level, error))) {
        if (fs::is_symlink(fs::symlink_status(level, error)))
            throw ArchiveFailure(texts::destinationLinkOutside);
        fs::path parent = level.parent_path();
        if (parent == level)
            throw ArchiveFailure(texts::destinationUnavailable);
        level = std::move(parent);
    }
    return level;
}

} // namespace

void safeDirectory(const fs::path &folder, const fs::path &root) {
    if (!withinRoot(nearestExisting(folder), root))
        throw ArchiveFailure(texts::destinationLinkOutside);
    // create_directories follows links in the levels that already exist, so the second check looks
    // at where the new folder really ended up.
    fs::create_directories(folder);
    if (!withinRoot(folder, root))
        throw ArchiveFailure(texts::destinationLinkOutside);
}

} // namespace destination

QCoro::Task<bool> extraction::withinRoot(fs::path candidate, fs::path root) {
    auto work = [candidate = std::move(candidate), root = std::move(root)] {
        return destination::withinRoot(candidate, root);
    };
    return offThread(std::move(work));
}

QCoro::Task<> extraction::safeDirectory(fs::path folder, fs::path root) {
    auto work = [folder = std::move(folder), root = std::move(root)] {
        destination::safeDirectory(folder, root);
    };
    return offThread(std::move(work));
}

} // namespace vorodorez
