#include "engine/StagedTree.h"
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/BytePaths.h"
#include "engine/EngineTexts.h"
#include "engine/FileCopy.h"
#include "engine/SafetyRules.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vorodorez {

namespace {

[[noreturn]] void fail(const char *what, const std::string &name, int error = errno) {
    throw fs::filesystem_error(what, fs::path(name), std::error_code(error, std::generic_category()));
}

class Folder {
public:
    explicit Folder(int fd = -1) : m_fd(fd) {}
    ~Folder() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Folder(Folder &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Folder &operator=(Folder &&other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The path rule reads text; a name that is not UTF-8 keeps its separators and dots when decoded. Each
// level's name is checked once as it is met, which checks every path the unpacker produced.
bool safeName(const std::string &name) {
    return safety::isSafePath(QFile::decodeName(QByteArray::fromStdString(name)));
}

enum class Kind : quint8 { file, link, folder };

struct Child {
    std::string name;
    Kind kind;
};

Kind kindOf(mode_t mode) {
    return S_ISDIR(mode) ? Kind::folder : S_ISLNK(mode) ? Kind::link : Kind::file;
}

// The target a staged link holds, read without following it.
std::string linkTargetAt(int folder, const std::string &name) {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlinkat(folder, name.c_str(), target.data(), target.size());
        if (length < 0)
            fail("read link", name);
        if (size_t(length) < target.size()) {
            target.resize(size_t(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// A staged path as the listing names it: the archiver prints a line feed inside a name as "_".
QString listedForm(const std::string &relative) {
    return QFile::decodeName(QByteArray::fromStdString(relative))
        .replace(QLatin1Char('\n'), QLatin1Char('_'));
}

// Whether a staged link is one the scan listed as staying inside, leading where it was listed to lead.
bool listedLink(const QHash<QString, QString> &listed, const std::string &relative,
                const std::string &target) {
    const QString path = listedForm(relative);
    const auto known = listed.constFind(path);
    const QString text = QFile::decodeName(QByteArray::fromStdString(target));
    return known != listed.cend() && *known == text && safety::targetStaysInside(path, text);
}

// The folders, regular files and links directly in a staged folder, files and links first, each group
// by name.
std::vector<Child> childrenOf(int folder, const std::string &where) {
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR *stream = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!stream) {
        if (copy >= 0)
            ::close(copy);
        fail("read folder", where);
    }
    std::vector<Child> children;
    while (const dirent *entry = ::readdir(stream)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info {};
        if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(info.st_mode) || S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))
            children.push_back({name, kindOf(info.st_mode)});
    }
    ::closedir(stream);
    std::sort(children.begin(), children.end(), [](const Child &a, const Child &b) {
        const bool aFolder = a.kind == Kind::folder;
        const bool bFolder = b.kind == Kind::folder;
        return aFolder != bFolder ? !aFolder : a.name < b.name;
    });
    return children;
}

// One level of the descent: the staged folder, its place in the destination, and what is left to do.
struct Level {
    Folder staged;
    Folder target;
    std::string relative; // "" or "a/b/", below the staging folder
    std::vector<Child> children;
    size_t next = 0;
    // The modification time the unpacker gave the staged folder, for a target folder placing made: taken
    // before its children move out, which changes it.
    std::optional<std::array<struct timespec, 2>> times;
    // The permissions the unpacker gave the staged folder, for a target folder placing made; the owner's
    // own access is always among them (the staged folder was opened for it).
    std::optional<mode_t> permissions;
};

// A staged link that passed its checks and waits for everything else to land.
struct PendingLink {
    std::string folder; // "" or "a/b/", below the final folder
    std::string name;
    std::string target;
    struct timespec modified;
    std::optional<std::array<struct timespec, 2>> folderTimes; // of a folder placing made
};

fs::file_type typeOf(mode_t mode) {
    switch (mode & S_IFMT) {
    case S_IFREG:
        return fs::file_type::regular;
    case S_IFDIR:
        return fs::file_type::directory;
    case S_IFLNK:
        return fs::file_type::symlink;
    case S_IFIFO:
        return fs::file_type::fifo;
    case S_IFSOCK:
        return fs::file_type::socket;
    case S_IFBLK:
        return fs::file_type::block;
    case S_IFCHR:
        return fs::file_type::character;
    }
    return fs::file_type::unknown;
}

// A deep tree holds two descriptors per level; the soft limit is raised to what the system allows.
void allowManyDescriptors() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

Folder openStagedFolder(int parent, const std::string &name) {
    // The unpacker applies the archive's folder modes; a folder without owner access is still ours.
    struct stat info {};
    if (::fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode) &&
        (info.st_mode & S_IRWXU) != S_IRWXU)
        ::fchmodat(parent, name.c_str(), (info.st_mode & 07777) | S_IRWXU, 0);
    const int fd = ::openat(parent, name.c_str(), folderFlags);
    if (fd < 0)
        fail("open", name);
    return Folder(fd);
}

// Opens the folder below parent, making it first when it is not there; made tells which.
Folder openTargetFolder(int parent, const std::string &name, bool &made) {
    made = ::mkdirat(parent, name.c_str(), 0777) == 0;
    if (!made && errno != EEXIST)
        fail("create folder", name);
    const int fd = ::openat(parent, name.c_str(), folderFlags);
    if (fd >= 0)
        return Folder(fd);
    struct stat info {};
    if (::fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode))
        throw ArchiveFailure(texts::destinationLinkOutside);
    fail("open", name);
}

std::optional<struct stat> statAt(int folder, const std::string &name) {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        return info;
    if (errno != ENOENT)
        fail("stat", name);
    return std::nullopt;
}

bool newerThan(const struct stat &a, const struct stat &b) {
    return a.st_mtim.tv_sec != b.st_mtim.tv_sec ? a.st_mtim.tv_sec > b.st_mtim.tv_sec
                                                : a.st_mtim.tv_nsec > b.st_mtim.tv_nsec;
}

// "name (n).ext" for the first n from 2 that is free; a leading dot starts a hidden name, not an extension.
std::string availableNameAt(int folder, const std::string &name) {
    const size_t dot = name.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string stem = hasExtension ? name.substr(0, dot) : name;
    const std::string extension = hasExtension ? name.substr(dot) : std::string();
    for (int n = 2; n <= 9999; ++n) {
        std::string candidate = stem + " (" + std::to_string(n) + ")" + extension;
        if (!statAt(folder, candidate))
            return candidate;
    }
    throw ArchiveFailure(texts::noAvailableName);
}

// The name the staged file takes under the policy, whether it may replace what is there, or none to skip.
struct Choice {
    std::string name;
    bool replaces;
};

std::optional<Choice> choose(const Level &level, const std::string &name, ConflictPolicy policy,
                             const struct stat &staged) {
    const std::optional<struct stat> present = statAt(level.target.fd(), name);
    if (!present)
        return Choice{name, false};
    if (S_ISLNK(present->st_mode))
        throw ArchiveFailure(texts::destinationFileLink);
    // A folder in the way is not a conflict to settle: the move onto it fails as the platform reports.
    if (S_ISDIR(present->st_mode))
        return Choice{name, true};
    switch (policy) {
    case ConflictPolicy::skip:
        return std::nullopt;
    case ConflictPolicy::replace:
        return Choice{name, true};
    case ConflictPolicy::keepBoth:
        return Choice{availableNameAt(level.target.fd(), name), false};
    case ConflictPolicy::newer:
        if (newerThan(staged, *present))
            return Choice{name, true};
        return std::nullopt;
    }
    return std::nullopt;
}

// Renames, never replacing a file that appeared since the choice unless replacing was chosen. False when
// the rename cannot be done here (another file system) and a copy must do.
bool moveInto(const Level &level, const std::string &name, const Choice &choice) {
    const int flags = choice.replaces ? 0 : RENAME_NOREPLACE;
    int result = ::renameat2(level.staged.fd(), name.c_str(), level.target.fd(), choice.name.c_str(), flags);
    if (result != 0 && errno == EINVAL && flags) // a file system without the no-replace flag
        result = ::renameat(level.staged.fd(), name.c_str(), level.target.fd(), choice.name.c_str());
    if (result == 0)
        return true;
    if (errno == EXDEV)
        return false;
    fail("rename", choice.name);
}

class Placer {
public:
    Placer(const fs::path &staging, const fs::path &finalFolder, const StagedTree::Placing &placing)
        : m_finalText(bytepaths::toText(finalFolder)), m_placing(placing) {
        allowManyDescriptors();
        Level root;
        root.staged = Folder(::open(staging.c_str(), folderFlags));
        if (root.staged.fd() < 0)
            fail("open", staging.native());
        // The final folder was made and checked by the caller; only what lies below it is descended here.
        root.target = Folder(::open(finalFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (root.target.fd() < 0)
            fail("open", finalFolder.native());
        root.children = childrenOf(root.staged.fd(), staging.native());
        m_finalRoot = Folder(::fcntl(root.target.fd(), F_DUPFD_CLOEXEC, 0));
        if (m_finalRoot.fd() < 0)
            fail("open", finalFolder.native());
        m_levels.push_back(std::move(root));
    }

    QStringList run() {
        while (!m_levels.empty()) {
            Level &level = m_levels.back();
            if (level.next == level.children.size()) {
                keepTimes(level);
                m_levels.pop_back();
                continue;
            }
            const Child child = level.children[level.next++];
            if (child.kind == Kind::folder)
                enter(level, child.name);
            else if (child.kind == Kind::link)
                holdLink(level, child.name);
            else
                placeFile(level, child.name);
        }
        // Links come last, so no file or folder of this archive is ever written through one of them.
        for (const PendingLink &link : m_links)
            placeLink(link);
        return std::move(m_written);
    }

private:
    void enter(Level &level, const std::string &name) {
        if (!safeName(name))
            throw ArchiveFailure(texts::unsafeStagedFolder);
        Level below;
        below.staged = openStagedFolder(level.staged.fd(), name);
        bool made = false;
        below.target = openTargetFolder(level.target.fd(), name, made);
        below.relative = level.relative + name + '/';
        below.children = childrenOf(below.staged.fd(), below.relative);
        struct stat staged {};
        if (made && ::fstat(below.staged.fd(), &staged) == 0) {
            below.times = std::array<struct timespec, 2>{timespec{0, UTIME_OMIT}, staged.st_mtim};
            below.permissions = (staged.st_mode & 0777) | S_IRWXU;
        }
        // The last child of a level needs nothing more of it: a chain of single folders holds two
        // descriptors in all, not two per level.
        if (level.next == level.children.size()) {
            keepTimes(level);
            m_levels.back() = std::move(below);
        } else {
            m_levels.push_back(std::move(below));
        }
    }

    // A folder placing made takes the archive's time and permissions once nothing more lands in it; one that
    // was there already is the user's and keeps its own. What the file system refuses costs nothing but that.
    static void keepTimes(const Level &level) {
        if (level.permissions)
            ::fchmod(level.target.fd(), *level.permissions);
        if (level.times)
            ::futimens(level.target.fd(), level.times->data());
    }

    void placeFile(const Level &level, const std::string &name) {
        if (m_placing.cancel && m_placing.cancel->load())
            throw ArchiveFailure(texts::cancelled);
        if (!safeName(name))
            throw ArchiveFailure(texts::unsafeStagedFile);
        const std::string relative = level.relative + name;
        if (!m_placing.excluded.isEmpty() &&
            m_placing.excluded.contains(QFile::decodeName(QByteArray::fromStdString(relative))))
            return;
        const std::optional<struct stat> staged = statAt(level.staged.fd(), name);
        if (!staged)
            fail("stat", relative, ENOENT);
        const std::optional<Choice> choice = choose(level, name, m_placing.policy, *staged);
        if (!choice)
            return;
        // Set-user and set-group bits and the sticky bit never come along.
        if (staged->st_mode & 07000)
            if (::fchmodat(level.staged.fd(), name.c_str(), staged->st_mode & 0777, 0) != 0)
                fail("attributes", relative);
        // A file with other names shares its bytes with them; only a copy of its own may land.
        if (staged->st_nlink > 1 || !moveInto(level, name, *choice))
            filecopy::placeCopyAt(level.staged.fd(), name, level.target.fd(), choice->name);
        m_written.append(m_finalText + QLatin1Char('/') +
                         bytepaths::toShownText(level.relative + choice->name));
    }

    void holdLink(const Level &level, const std::string &name) {
        if (!safeName(name))
            throw ArchiveFailure(texts::unsafeStagedFile);
        const std::string relative = level.relative + name;
        const std::string target = linkTargetAt(level.staged.fd(), name);
        if (!listedLink(m_placing.links, relative, target))
            throw ArchiveFailure(texts::stagedLink);
        const std::optional<struct stat> staged = statAt(level.staged.fd(), name);
        if (!staged)
            fail("stat", relative, ENOENT);
        m_links.push_back({level.relative, name, target, staged->st_mtim, level.times});
    }

    // The link's folder, reached again from the final folder one level at a time without following links.
    Folder linkFolder(const std::string &folder) const {
        Folder at(::fcntl(m_finalRoot.fd(), F_DUPFD_CLOEXEC, 0));
        size_t start = 0;
        for (size_t slash = folder.find('/'); slash != std::string::npos; slash = folder.find('/', start)) {
            const std::string name = folder.substr(start, slash - start);
            const int fd = ::openat(at.fd(), name.c_str(), folderFlags);
            if (fd < 0) {
                if (errno == ELOOP || errno == ENOTDIR)
                    throw ArchiveFailure(texts::destinationLinkOutside);
                fail("open", folder.substr(0, slash));
            }
            at = Folder(fd);
            start = slash + 1;
        }
        return at;
    }

    // The name the link takes under the policy and whether it replaces what is there; none to leave it.
    std::optional<Choice> chooseForLink(int folder, const PendingLink &link) const {
        const std::optional<struct stat> present = statAt(folder, link.name);
        if (!present)
            return Choice{link.name, false};
        if (S_ISLNK(present->st_mode) && linkTargetAt(folder, link.name) == link.target)
            return std::nullopt; // the same link is there already
        if (S_ISDIR(present->st_mode))
            fail("create link", link.folder + link.name, EISDIR);
        switch (m_placing.policy) {
        case ConflictPolicy::skip:
            return std::nullopt;
        case ConflictPolicy::replace:
            return Choice{link.name, true};
        case ConflictPolicy::keepBoth:
            return Choice{availableNameAt(folder, link.name), false};
        case ConflictPolicy::newer: {
            struct stat staged {};
            staged.st_mtim = link.modified;
            if (newerThan(staged, *present))
                return Choice{link.name, true};
            return std::nullopt;
        }
        }
        return std::nullopt;
    }

    // A replaced entry is swapped for the new link in one rename, which never follows what it replaces.
    static void makeLinkAt(int folder, const std::string &target, const Choice &choice) {
        if (!choice.replaces) {
            if (::symlinkat(target.c_str(), folder, choice.name.c_str()) != 0)
                fail("create link", choice.name);
            return;
        }
        const std::string spare = availableNameAt(folder, choice.name + ".link");
        if (::symlinkat(target.c_str(), folder, spare.c_str()) != 0)
            fail("create link", spare);
        if (::renameat(folder, spare.c_str(), folder, choice.name.c_str()) != 0) {
            const int error = errno;
            ::unlinkat(folder, spare.c_str(), 0);
            fail("rename", choice.name, error);
        }
    }

    void placeLink(const PendingLink &link) {
        if (m_placing.cancel && m_placing.cancel->load())
            throw ArchiveFailure(texts::cancelled);
        const Folder folder = linkFolder(link.folder);
        const std::optional<Choice> choice = chooseForLink(folder.fd(), link);
        if (!choice)
            return;
        makeLinkAt(folder.fd(), link.target, *choice);
        const std::array<struct timespec, 2> times{timespec{0, UTIME_OMIT}, link.modified};
        ::utimensat(folder.fd(), choice->name.c_str(), times.data(), AT_SYMLINK_NOFOLLOW);
        // The new entry changed the folder's time, which placing had set to the archive's.
        if (link.folderTimes)
            ::futimens(folder.fd(), link.folderTimes->data());
        m_written.append(m_finalText + QLatin1Char('/') + bytepaths::toShownText(link.folder + choice->name));
    }

    const QString m_finalText;
    const StagedTree::Placing &m_placing;
    Folder m_finalRoot;
    std::vector<PendingLink> m_links;
    std::vector<Level> m_levels;
    QStringList m_written;
};

} // namespace

StagedTree StagedTree::list(const fs::path &staging) {
    StagedTree tree;
    tree.m_staging = staging;
    allowManyDescriptors();
    // Descends by descriptors, as placing does, so no path is resolved whole and depth costs nothing extra.
    // A folder is opened only when its turn comes; the ones waiting hold their parent's descriptor.
    struct Pending {
        std::shared_ptr<Folder> parent; // none for the staging folder itself
        std::string name;
        std::string relative; // "" or "a/b/"
    };
    std::vector<Pending> pending{{nullptr, staging.native(), std::string()}};
    while (!pending.empty()) {
        const Pending current = std::move(pending.back());
        pending.pop_back();
        auto folder =
            std::make_shared<Folder>(current.parent ? openStagedFolder(current.parent->fd(), current.name)
                                                    : Folder(::open(staging.c_str(), folderFlags)));
        if (folder->fd() < 0)
            fail("open", staging.native());
        const int copy = ::fcntl(folder->fd(), F_DUPFD_CLOEXEC, 0);
        DIR *stream = copy >= 0 ? ::fdopendir(copy) : nullptr;
        if (!stream) {
            if (copy >= 0)
                ::close(copy);
            fail("read folder", current.relative);
        }
        while (const dirent *entry = ::readdir(stream)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            struct stat info {};
            if (::fstatat(folder->fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            const std::string relative = current.relative + name;
            tree.m_items.push_back(
                {relative, typeOf(info.st_mode), S_ISREG(info.st_mode) ? std::uintmax_t(info.st_size) : 0,
                 S_ISLNK(info.st_mode) ? linkTargetAt(folder->fd(), name) : std::string()});
            if (S_ISDIR(info.st_mode))
                pending.push_back({folder, name, relative + '/'});
        }
        ::closedir(stream);
    }
    return tree;
}

bool StagedTree::holdsLink() const {
    return std::any_of(m_items.begin(), m_items.end(),
                       [](const Item &item) { return item.type == fs::file_type::symlink; });
}

std::optional<fs::path> StagedTree::unlistedLink(const QHash<QString, QString> &listed) const {
    for (const Item &item : m_items)
        if (item.type == fs::file_type::symlink && !listedLink(listed, item.relative, item.linkTarget))
            return fs::path(item.relative);
    return std::nullopt;
}

std::uintmax_t StagedTree::totalBytes() const {
    std::uintmax_t total = 0;
    for (const Item &item : m_items)
        total += item.size;
    return total;
}

QStringList StagedTree::place(const fs::path &finalFolder, const Placing &placing) const {
    return Placer(m_staging, finalFolder, placing).run();
}

} // namespace vorodorez
