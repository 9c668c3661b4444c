/*
 * Creates uniquely named staging folders and deletes them again. A deletion that fails is retried
 * once, after the owner is given full rights on every folder below. removeAll and the
 * ScratchFolders destructor both go through remove, and the destructor swallows whatever is
 * thrown.
 */
#include "engine/StagingFolder.h"

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace vorodorez::staging {

namespace {

// The unpacker applies the archive's folder modes last; a read-only folder would keep its contents.
void openUp(const fs::path &folder) {
    std::error_code error;
    // symlink_status keeps a link to a folder from being followed, so only real folders are opened
    // up. An unreadable status ends the walk quietly.
    if (!fs::is_directory(fs::symlink_status(folder, error)))
        return;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, error);
    // An iteration error ends this level silently; the retried removal then reports what stays.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        openUp(it->path());
}

} // namespace

fs::path create(const fs::path &root) {
    fs::create_directories(root);
    // mkdtemp rewrites the trailing six X's in place, so the buffer must be a writable copy.
    std::string name = (root / ".vorodorez-archive-XXXXXX").native();
    if (!::mkdtemp(name.data()))
        throw fs::filesystem_error("create staging folder", root,
                                   std::error_code(errno, std::generic_category()));
    return fs::path(std::move(name));
}

void remove(const fs::path &folder) {
    std::error_code error;
    // A missing folder, or one whose status cannot be read, counts as already gone.
    if (!fs::exists(fs::symlink_status(folder, error)))
        return;
    fs::remove_all(folder, error);
    if (!error)
        return;
    // Only after a failed first pass: this second removal throws when something still stays.
    openUp(folder);
    fs::remove_all(folder);
}

void removeAll(const std::vector<fs::path> &folders) {
    std::exception_ptr first;
    for (const fs::path &folder : folders) {
        try {
            staging::remove(folder);
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

ScratchFolders::~ScratchFolders() {
    try {
        removeAll(m_folders);
    } catch (...) {
        // Nothing can be reported from here; the operation is already gone.
    }
}

} // namespace vorodorez::staging
