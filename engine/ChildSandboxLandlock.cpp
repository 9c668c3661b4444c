#include "engine/ChildSandbox.h"
#include "engine/EngineLog.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vorodorez {

namespace {

// The kernel's values, written out because the build machine's headers may be older than the kernel.
namespace fs {
constexpr quint64 execute = 1ULL << 0;
constexpr quint64 writeFile = 1ULL << 1;
constexpr quint64 readFile = 1ULL << 2;
constexpr quint64 readDir = 1ULL << 3;
constexpr quint64 makeChar = 1ULL << 6;
constexpr quint64 makeBlock = 1ULL << 11;
constexpr quint64 firstAbi = (1ULL << 13) - 1; // execute through making symbolic links
constexpr quint64 refer = 1ULL << 13;          // ABI 2: linking or renaming across folders
constexpr quint64 truncate = 1ULL << 14;       // ABI 3
constexpr quint64 ioctlDev = 1ULL << 15;       // ABI 5
// The rights a rule on a file, not a folder, may carry.
constexpr quint64 onFile = execute | writeFile | readFile | truncate | ioctlDev;
} // namespace fs

constexpr quint64 bindTcp = 1ULL << 0;             // ABI 4
constexpr quint64 connectTcp = 1ULL << 1;          // ABI 4
constexpr quint64 abstractUnixSockets = 1ULL << 0; // ABI 6: only to peers in the same confinement
constexpr quint64 signals = 1ULL << 1;             // ABI 6

// ABI 7 adds only audit-logging flags, whose defaults suit us: denials after the exec are not logged, so
// an archiver probing for files does not fill the audit log.
constexpr int newestKnownAbi = 7;

constexpr quint64 reading = fs::readFile | fs::readDir;
constexpr quint64 running = reading | fs::execute;

// The version a newer kernel's structure has grown to; an older kernel reads the fields it knows and only
// asks that the rest be zero.
struct RulesetAttributes {
    quint64 handledFs = 0;
    quint64 handledNet = 0;
    quint64 scoped = 0;
};

RulesetAttributes handledBy(int abi) {
    RulesetAttributes handled;
    handled.handledFs = fs::firstAbi;
    if (abi >= 2)
        handled.handledFs |= fs::refer;
    if (abi >= 3)
        handled.handledFs |= fs::truncate;
    if (abi >= 5)
        handled.handledFs |= fs::ioctlDev;
    if (abi >= 4)
        handled.handledNet = bindTcp | connectTcp;
    if (abi >= 6)
        handled.scoped = abstractUnixSockets | signals;
    return handled;
}

int createRuleset(int abi) {
    const RulesetAttributes attributes = handledBy(abi);
    return int(::syscall(SYS_landlock_create_ruleset, &attributes, sizeof attributes, 0U));
}

int kernelAbi() {
    const long abi = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    return abi > 0 ? int(abi) : 0;
}

// The newest ABI whose ruleset the kernel really accepts: some vendor kernels report a version without
// all of what it brings.
int usableAbi() {
    const int reported = kernelAbi();
    if (reported == 0)
        qCDebug(lcSandbox) << "no Landlock in this kernel, errno" << errno << "- children run unconfined";
    for (int abi = std::min(reported, newestKnownAbi); abi > 0; --abi) {
        const int ruleset = createRuleset(abi);
        if (ruleset >= 0) {
            ::close(ruleset);
            qCDebug(lcSandbox) << "children are confined with Landlock ABI" << abi << "- the kernel reports"
                               << reported;
            return abi;
        }
    }
    return 0;
}

bool switchedOff() {
    return qEnvironmentVariable("VORODOREZ_SANDBOX") == QLatin1String("off");
}

// Grants rights below path (or on it, when it is a file); a path that does not exist is left out, and the
// child then finds nothing there either.
bool allow(int ruleset, const QString &path, quint64 rights) {
    if (path.isEmpty())
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && !S_ISDIR(status.st_mode))
        rights &= fs::onFile;
    landlock_path_beneath_attr rule{};
    rule.allowed_access = rights;
    rule.parent_fd = fd;
    const long added = ::syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &rule, 0U);
    ::close(fd);
    return added == 0;
}

// What every child may touch: the system's programs and libraries, its settings (the loader's cache, the
// zone file the runner names in TZ, locales, character sets), and the devices a program opens as a matter
// of course. Of /proc only the child's own entry, added in the child (enter()): other processes'
// environments live there.
struct SystemPlace {
    const char *path;
    quint64 rights;
};

constexpr SystemPlace systemPlaces[] = {
    {"/usr", running},
    {"/bin", running},
    {"/sbin", running},
    {"/lib", running},
    {"/lib32", running},
    {"/lib64", running},
    {"/libx32", running},
    {"/etc", reading},
    {"/dev/null", fs::readFile | fs::writeFile | fs::truncate},
    {"/dev/urandom", fs::readFile},
    {"/sys/devices/system/cpu", reading}, // how many processors there are, for the archiver's threads
};

// Everything but running what it wrote and making device nodes: a node made by a child that runs as root
// would open a whole disk to it. The archivers unpack devices as empty files anyway.
quint64 writing(quint64 handledFs) {
    return handledFs & ~(fs::execute | fs::makeChar | fs::makeBlock);
}

// A child's own /proc entry can be named only from inside it: the parent's /proc/self is the parent's. Its
// memory map is what a sanitizer or a self-locating program reads. A raw open, one rule and a close, so it
// is safe between fork and exec.
void allowOwnProcessEntry(int ruleset) noexcept {
    const int fd = ::open("/proc/self", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    landlock_path_beneath_attr rule{};
    rule.allowed_access = reading;
    rule.parent_fd = fd;
    ::syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &rule, 0U);
    ::close(fd);
}

// 7zz reads '*' and '?' in any path it is handed as wildcards, in the folders of the path too, and lists the
// folder where the first of them stands to expand it. Listing names there, never reading a file, lets such
// a path still reach its own file; any other file the pattern matches stays closed.
std::optional<QString> wildcardFolder(const QString &path) {
    qsizetype sign = path.indexOf(QLatin1Char('*'));
    const qsizetype question = path.indexOf(QLatin1Char('?'));
    if (sign < 0 || (question >= 0 && question < sign))
        sign = question;
    if (sign < 0)
        return std::nullopt;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'), sign);
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString programFolder(const QString &executable) {
    const QFileInfo program(executable);
    const QString real = program.canonicalFilePath();
    return real.isEmpty() ? program.absolutePath() : QFileInfo(real).absolutePath();
}

} // namespace

ChildSandbox::ChildSandbox(const ChildAccess &access) {
    const SandboxState current = state();
    if (!current.confines())
        return;
    const quint64 handled = handledBy(current.landlockAbi).handledFs;
    m_ruleset = createRuleset(current.landlockAbi);
    // It worked when the kernel was probed; failing now (out of descriptors) must not start an unconfined
    // child.
    if (m_ruleset < 0)
        throw std::system_error(errno, std::generic_category(), "Landlock ruleset");
    int rules = 0;
    for (const SystemPlace &place : systemPlaces)
        rules += allow(m_ruleset, QString::fromLatin1(place.path), place.rights & handled);
    rules += allow(m_ruleset, programFolder(access.executable), running);
    for (const QString &path : access.readable)
        rules += allow(m_ruleset, path, reading);
    for (const QString &folder : access.writable)
        rules += allow(m_ruleset, folder, writing(handled));
    for (const QStringList *paths : {&access.readable, &access.writable})
        for (const QString &path : *paths)
            if (const std::optional<QString> folder = wildcardFolder(path))
                rules += allow(m_ruleset, *folder, fs::readDir);
    qCDebug(lcSandbox) << "confined" << access.executable << "rules" << rules << "reading"
                       << access.readable.size() << "places, writing" << access.writable.size();
}

ChildSandbox::~ChildSandbox() {
    if (m_ruleset >= 0)
        ::close(m_ruleset);
}

void ChildSandbox::enter() const noexcept {
    if (m_ruleset < 0)
        return;
    allowOwnProcessEntry(m_ruleset);
    // Without this the kernel refuses the rules to an unprivileged process; it also keeps a set-user-ID
    // program from gaining rights the confinement did not foresee.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
        ::syscall(SYS_landlock_restrict_self, m_ruleset, 0U) == 0)
        return;
    // 126, as a shell reports a program it found but could not run.
    ::_exit(126);
}

SandboxState ChildSandbox::state() {
    static const int abi = usableAbi();
    return SandboxState{abi, switchedOff()};
}

} // namespace vorodorez
