#include "engine/ArchiveChangeLock.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <stdio.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace vorodorez {

namespace {

[[noreturn]] void throwSystemError(const char *what, const QByteArray &path) {
    throw std::filesystem::filesystem_error(what, std::filesystem::path(path.toStdString()),
                                            std::error_code(errno, std::generic_category()));
}

bool sameFile(const struct stat &a, const struct stat &b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

} // namespace

ArchiveChangeLock::ArchiveChangeLock(const QString &archive) {
    const QFileInfo info(archive);
    m_folderPath = QFile::encodeName(info.absolutePath());
    m_name = QFile::encodeName(info.fileName());
    const QByteArray path = QFile::encodeName(archive);
    m_folder = ::open(m_folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0)
        throwSystemError("open", m_folderPath);
    m_archive = ::openat(m_folder, m_name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (m_archive < 0) {
        const int error = errno;
        ::close(m_folder);
        errno = error;
        throwSystemError("open", path);
    }
    try {
        if (::flock(m_archive, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                throw ArchiveFailure(texts::archiveBeingChanged);
            throwSystemError("flock", path);
        }
        if (::fstat(m_archive, &m_identity) != 0)
            throwSystemError("fstat", path);
        // A change that ended while this one opened the file has put another file at the path: the file
        // locked is its old original, which no change should start from.
        struct stat atPath {};
        if (::fstatat(m_folder, m_name.constData(), &atPath, AT_SYMLINK_NOFOLLOW) != 0 ||
            !sameFile(atPath, m_identity))
            throw ArchiveFailure(texts::archiveBeingChanged);
        refuseUnwritable(archive);
    } catch (...) {
        ::close(m_archive);
        ::close(m_folder);
        throw;
    }
}

ArchiveChangeLock::~ArchiveChangeLock() {
    ::close(m_archive); // releases the lock
    ::close(m_folder);
}

// Replacing the file means writing its folder, which the user may do where the file itself is read-only
// or another's; the file's own protection decides. A replacement the user cannot give back to the file's
// owner would become the user's, so that is refused too.
void ArchiveChangeLock::refuseUnwritable(const QString &archive) const {
    const QByteArray path = QFile::encodeName(archive);
    if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0) {
        if (errno == EACCES || errno == EPERM || errno == EROFS)
            throw ArchiveFailure(texts::archiveReadOnly);
        throwSystemError("access", path);
    }
    if (::geteuid() != 0 && m_identity.st_uid != ::geteuid())
        throw ArchiveFailure(texts::archiveReadOnly);
}

void ArchiveChangeLock::refuseWhenChanged(int folder, const QByteArray &name) const {
    struct stat now {};
    if (::fstatat(folder, name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(now, m_identity))
        throw ArchiveFailure(texts::archiveChangedOnDisk);
}

bool ArchiveChangeLock::changedOnDisk() const {
    struct stat now {};
    return ::fstatat(m_folder, m_name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
           !sameFile(now, m_identity);
}

QString ArchiveChangeLock::lockedFile() const {
    return QStringLiteral("/proc/self/fd/%1").arg(m_archive);
}

void ArchiveChangeLock::takeOverAttributes(const QByteArray &changed) const {
    if (::fchmodat(m_folder, changed.constData(), m_identity.st_mode & 07777, 0) != 0)
        throwSystemError("chmod", changed);
    // Only a privileged process may give a file away; for anyone else it is theirs already.
    if (::geteuid() == 0 && ::fchownat(m_folder, changed.constData(), m_identity.st_uid, m_identity.st_gid,
                                       AT_SYMLINK_NOFOLLOW) != 0)
        throwSystemError("chown", changed);
}

void ArchiveChangeLock::replaceWith(const QString &changed) const {
    const QByteArray full = QFile::encodeName(changed);
    if (!full.startsWith(m_folderPath + '/'))
        throwSystemError("rename", full);
    const QByteArray relative = full.mid(m_folderPath.size() + 1);
    refuseWhenChanged(m_folder, m_name);
    takeOverAttributes(relative);
    if (::renameat2(m_folder, relative.constData(), m_folder, m_name.constData(), RENAME_EXCHANGE) != 0) {
        // A file system that cannot swap gets the plain rename, just after the check.
        if (errno != EINVAL ||
            ::renameat2(m_folder, relative.constData(), m_folder, m_name.constData(), 0) != 0)
            throwSystemError("rename", full);
        return;
    }
    // Between the check and the swap another program may still have saved: what came out must be the
    // original, or it goes back where it was.
    try {
        refuseWhenChanged(m_folder, relative);
    } catch (...) {
        ::renameat2(m_folder, relative.constData(), m_folder, m_name.constData(), RENAME_EXCHANGE);
        throw;
    }
}

} // namespace vorodorez
