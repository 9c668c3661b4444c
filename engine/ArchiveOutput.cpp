#include "engine/ArchiveOutput.h"
#include "engine/ArchiveFailure.h"
#include "engine/BytePaths.h"
#include "engine/EngineTexts.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace vorodorez::archiveoutput {

namespace {

namespace fs = std::filesystem;

// A file system without hard links leaves only a look before the rename; the checks before the build made
// the same look, so this narrows nothing that was guarded.
int renameIfFree(const fs::path &from, const fs::path &to) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(to, error)))
        return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// 0, or the errno of the failure; EEXIST when the name is taken. The kernel's no-replace rename does it in
// one step; where it is missing, a hard link fails on a taken name just the same.
int renameWithoutReplacing(const fs::path &from, const fs::path &to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#elif defined(__APPLE__)
    if (::renamex_np(from.c_str(), to.c_str(), RENAME_EXCL) == 0)
        return 0;
    if (errno != ENOTSUP)
        return errno;
#endif
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    return renameIfFree(from, to);
}

} // namespace

bool mayWrite(const QString &output, Existing existing) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(bytepaths::fromText(output), error);
    if (!fs::exists(status))
        return true;
    return existing == Existing::replace && fs::is_regular_file(status);
}

void moveIntoPlace(const QString &built, const QString &output, Existing existing) {
    const fs::path from = bytepaths::fromText(built);
    const fs::path to = bytepaths::fromText(output);
    const int failure = existing == Existing::replace ? (::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno)
                                                      : renameWithoutReplacing(from, to);
    if (failure == EEXIST && existing == Existing::refuse)
        throw ArchiveFailure(texts::outputExists);
    if (failure != 0)
        throw fs::filesystem_error("rename", from, to, std::error_code(failure, std::generic_category()));
}

} // namespace vorodorez::archiveoutput
