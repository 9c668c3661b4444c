/*
 * Copies files with kernel calls only. placeCopyAt opens a staged member without following links,
 * clones it with FICLONE or falls back to moveBytes, copies its modification time and permission
 * bits, then renames a randomly named hidden file onto the target. copyRange streams one byte
 * range of a file into a new or truncated file. moveBytes tries copy_file_range first and switches
 * to sendfile only when the very first call reports that the kernel cannot do it. Every failure
 * throws filesystem_error, built by fail from an errno value.
 */
#include "engine/FileCopy.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace vorodorez::filecopy {

namespace {

// One gibibyte per call keeps each request a bounded size_t, even when count is negative and the
// copy runs to the source's end.
constexpr size_t chunkBytes = size_t(1) << 30;

// The default argument reads errno at the call, so fail must be called before anything else can
// change errno.
[[noreturn]] void fail(const char *what, const fs::path &path, int error = errno) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Closing reports late write errors of some file systems, so the last close is checked.
    void close(const fs::path &path) {
        // Setting m_fd to -1 first means the destructor never closes the descriptor again, even
        // when this close throws.
        const int fd = std::exchange(m_fd, -1);
        if (::close(fd) != 0)
            fail("close", path);
    }

private:
    int m_fd;
};

int openForReading(const fs::path &source) {
    const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fail("open", source);
    return fd;
}

int openStagedAt(int folder, const std::string &name) {
    int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // The retry happens only on EACCES, and only for a regular file that is not a link; 07777
    // keeps every other mode bit while owner read is added.
    if (fd < 0 && errno == EACCES) {
        // The unpacker applies the archive's modes; a member stored without owner read is still ours.
        struct stat info {};
        if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            ::fchmodat(folder, name.c_str(), (info.st_mode & 07777) | S_IRUSR, 0) == 0)
            fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0)
        fail("open", name);
    return fd;
}

bool unsupportedInKernel(int error) {
    return error == EXDEV || error == ENOSYS || error == EOPNOTSUPP || error == EINVAL;
}

// Moves up to count bytes (all of them when count is negative), reading from *offset when one is given.
// Returns the number of bytes moved; fewer than count means the source ended.
qint64 moveBytes(int from, off_t *offset, int to, qint64 count, const fs::path &source) {
    qint64 moved = 0;
    bool kernelRange = true;
    while (count < 0 || moved < count) {
        const size_t want =
            count < 0 ? chunkBytes : size_t(std::min<qint64>(count - moved, qint64(chunkBytes)));
        ssize_t n = kernelRange ? ::copy_file_range(from, offset, to, nullptr, want, 0) : -1;
        // The switch to sendfile is allowed only before any byte has moved; once bytes have been
        // copied, the same errors are reported as failures.
        if (n < 0 && kernelRange && moved == 0 && unsupportedInKernel(errno)) {
            kernelRange = false;
            continue;
        }
        // With a null offset, sendfile reads from and advances the source's own file position,
        // just as copy_file_range did.
        if (!kernelRange)
            n = ::sendfile(to, from, offset, want);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail("copy", source);
        }
        // Zero bytes means the source ended, which is the only normal exit when count is negative;
        // a 5 GiB count instead ends after five full 1 GiB passes.
        if (n == 0)
            break;
        moved += n;
    }
    return moved;
}

struct HiddenFile {
    std::string name;
    int fd;
};

// A new file of a name no one else uses, created without following links.
HiddenFile hiddenFileIn(int folder, const std::string &near) {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    // Only EEXIST leads to another random name; after 100 collisions the failure is reported as
    // EEXIST.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".vorodorez-archive-";
        for (int i = 0; i < 8; ++i)
            name.push_back(letters[random() % (sizeof(letters) - 1)]);
        const int fd =
            ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            return {std::move(name), fd};
        if (errno != EEXIST)
            fail("create", near);
    }
    fail("create", near, EEXIST);
}

} // namespace

void placeCopyAt(int sourceDir, const std::string &sourceName, int targetDir, const std::string &targetName) {
    Descriptor in(openStagedAt(sourceDir, sourceName));
    struct stat info {};
    if (::fstat(in.get(), &info) != 0)
        fail("stat", sourceName);

    HiddenFile hidden = hiddenFileIn(targetDir, targetName);
    Descriptor out(hidden.fd);
    try {
        // Both descriptors are fresh and at offset 0, so a failed clone falls back to a byte copy
        // from the start.
        if (::ioctl(out.get(), FICLONE, in.get()) != 0)
            moveBytes(in.get(), nullptr, out.get(), -1, sourceName);
        // UTIME_OMIT leaves the access time alone; masking with 0777 drops the setuid, setgid and
        // sticky bits.
        const struct timespec times[2] = {{0, UTIME_OMIT}, info.st_mtim};
        if (::futimens(out.get(), times) != 0 || ::fchmod(out.get(), info.st_mode & 0777) != 0)
            fail("attributes", hidden.name);
        // Closing before the rename makes a late write error stop the copy while the target is
        // still untouched.
        out.close(hidden.name);
        if (::renameat(targetDir, hidden.name.c_str(), targetDir, targetName.c_str()) != 0)
            fail("rename", targetName);
    } catch (...) {
        ::unlinkat(targetDir, hidden.name.c_str(), 0);
        throw;
    }
}

void copyRange(const fs::path &source, qint64 offset, qint64 size, const fs::path &target) {
    Descriptor in(openForReading(source));
    Descriptor out(::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (out.get() < 0)
        fail("create", target);
    off_t position = offset;
    // A short count means the source ended early: offset 100 and size 50 on a 120-byte file moves
    // 20 bytes and fails.
    if (moveBytes(in.get(), &position, out.get(), size, source) != size)
        fail("read", source, EIO); // the archive shrank since it was listed
    out.close(target);
}

} // namespace vorodorez::filecopy
