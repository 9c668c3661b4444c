/*
 * Lists the real places outside a source folder that symbolic links below it reach, following
 * linked folders in turn. placesOutside resolves the root, then works through a stack of folders:
 * for each, linkTargetsBelow resolves every link in its tree, and each outside target not met
 * before is recorded and, when a folder, stacked for walking. The seen set, seeded with the root,
 * stops link cycles from walking a folder twice.
 */
#include "engine/SourceLinks.h"

#include "engine/BytePaths.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace vorodorez::sourcelinks {

namespace {

bool within(const fs::path &path, const fs::path &folder) {
    // Compares whole path components, so "/a/bc" is not within "/a/b", while "/a/b/c" is within
    // "/a/b".
    const auto [folderEnd, pathAt] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end();
}

// The real places of the links below folder, without following any of them on the way.
std::vector<fs::path> linkTargetsBelow(const fs::path &folder) {
    std::vector<fs::path> targets;
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    // The first iteration error ends the walk, keeping the targets gathered so far.
    for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (!it->is_symlink(ignored))
            continue;
        // Resolves the whole chain of links; a link that leads nowhere fails here and is left out.
        const fs::path target = fs::canonical(it->path(), ignored);
        if (!ignored)
            targets.push_back(target);
    }
    return targets;
}

} // namespace

QStringList placesOutside(const QString &source) {
    std::error_code error;
    const fs::path root = fs::canonical(bytepaths::fromText(source), error);
    if (error)
        return {};
    QStringList places;
    std::set<fs::path> seen{root};
    std::vector<fs::path> pending{root};
    while (!pending.empty()) {
        const fs::path folder = pending.back();
        pending.pop_back();
        for (const fs::path &target : linkTargetsBelow(folder)) {
            if (within(target, root) || !seen.insert(target).second)
                continue;
            places.append(bytepaths::toText(target));
            if (fs::is_directory(target, error))
                pending.push_back(target);
        }
    }
    return places;
}

} // namespace vorodorez::sourcelinks
