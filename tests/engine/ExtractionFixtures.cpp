/*
 * Helpers that let extraction tests build input archives and check what extraction left on disk.
 * snapshot records each item's lstat identity and times, so comparing a before and an after
 * snapshot reveals any touched item without reading file contents; leftovers lists the names in
 * one folder that start with a prefix. ZIP and tar archives are built by short Python scripts that
 * receive every name and content as hex, while ar archives are assembled in memory. writeBytes and
 * readBytes use C stdio, so any byte sequence can serve as a path.
 */
#include "tests/engine/ExtractionFixtures.h"
#include "tests/support/TestTools.h"

#include <QFile>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace vorodorez::testing {

// Keyed by the native path bytes. Each value joins mode, inode, size, mtime and ctime to the
// nanosecond, plus the link target for a symlink. A skipped path is left out itself and is not
// entered. Directory links are not followed, and the iterator throws if folder cannot be read.
TreeSnapshot snapshot(const fs::path &folder, const std::vector<fs::path> &skipped) {
    TreeSnapshot items;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path &path = it->path();
        if (std::find(skipped.begin(), skipped.end(), path) != skipped.end()) {
            // Stops the iterator from descending into a skipped folder.
            it.disable_recursion_pending();
            continue;
        }
        // Any write or change of metadata moves ctime, which nobody can set back; no need to read the bytes.
        struct stat info {};
        ::lstat(path.c_str(), &info);
        std::string what = std::to_string(info.st_mode) + ":" + std::to_string(info.st_ino) + ":" +
                           std::to_string(info.st_size) + ":" + std::to_string(info.st_mtim.tv_sec) + "." +
                           std::to_string(info.st_mtim.tv_nsec) + ":" + std::to_string(info.st_ctim.tv_sec) +
                           "." + std::to_string(info.st_ctim.tv_nsec);
        // lstat describes the link itself, so its target is appended separately.
        if (S_ISLNK(info.st_mode))
            what += ":" + fs::read_symlink(path).native();
        items[path.native()] = what;
    }
    return items;
}

// Lists direct entries only, with names decoded from local 8-bit bytes. The error_code form of the
// iterator does not throw, so an unreadable folder gives an empty list.
QStringList leftovers(const fs::path &folder, const QString &prefix) {
    QStringList found;
    std::error_code error;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder, error)) {
        const QString name = QFile::decodeName(QByteArray::fromStdString(entry.path().filename().native()));
        if (name.startsWith(prefix))
            found << name;
    }
    return found;
}

// Creates any missing parent folders first. If the file cannot be opened, nothing is written and
// no error is reported.
void writeBytes(const fs::path &path, const QByteArray &bytes) {
    fs::create_directories(path.parent_path());
    // QFile cannot name every byte sequence; a plain stream can.
    FILE *out = std::fopen(path.c_str(), "wb");
    if (!out)
        return;
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
    std::fclose(out);
}

QByteArray readBytes(const fs::path &path) {
    QByteArray bytes;
    FILE *in = std::fopen(path.c_str(), "rb");
    if (!in)
        return bytes;
    // Reads in 64 KiB chunks until fread returns 0, at end of file or on error. A file that cannot
    // be opened yields empty bytes.
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        bytes.append(buffer, qsizetype(n));
    std::fclose(in);
    return bytes;
}

// On a non-zero exit, logs the script's error output before returning false.
bool runPython(const QString &script, const QStringList &arguments) {
    const CommandResult result =
        runCommand(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    if (result.exitCode != 0)
        qWarning("%s", result.errors.constData());
    return result.exitCode == 0;
}

namespace {

// Arguments travel as hex so that any byte can be a name.
QString hex(const QByteArray &bytes) {
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

// Arguments are the archive path, then hex name and hex data pairs. Each name is decoded as UTF-8
// with surrogateescape. A name ending in "/" gets directory mode 0755 and any other name gets file
// mode 0644, stored in the high 16 bits of the entry's external attributes.
bool writeZip(const QString &archive, const std::vector<std::pair<QByteArray, QByteArray>> &members) {
    QStringList arguments{archive};
    for (const auto &[name, data] : members)
        arguments << hex(name) << hex(data);
    return runPython(QStringLiteral(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    for i in range(2, len(sys.argv), 2):
        info = zipfile.ZipInfo(bytes.fromhex(sys.argv[i]).decode("utf-8", "surrogateescape"))
        info.external_attr = (0o40755 if info.filename.endswith("/") else 0o100644) << 16
        z.writestr(info, bytes.fromhex(sys.argv[i + 1]))
)"),
                     arguments);
}

// Each member takes three arguments: hex name, kind and hex data. Every member gets the same fixed
// mtime. A file carries data as its contents, and a dir gets mode 0755. Any other kind is a
// symlink when it says "symlink" and otherwise a hard link, with data as the target.
bool writeTar(const QString &archive, const std::vector<TarMember> &members) {
    QStringList arguments{archive};
    for (const TarMember &member : members)
        arguments << hex(member.name) << member.kind << hex(member.data);
    return runPython(QStringLiteral(R"(
import io, sys, tarfile
with tarfile.open(sys.argv[1], "w", format=tarfile.GNU_FORMAT, encoding="utf-8", errors="surrogateescape") as t:
    for i in range(2, len(sys.argv), 3):
        name = bytes.fromhex(sys.argv[i]).decode("utf-8", "surrogateescape")
        kind, data = sys.argv[i + 1], bytes.fromhex(sys.argv[i + 2])
        info = tarfile.TarInfo(name)
        info.mtime = 1700000000
        if kind == "file":
            info.size = len(data)
            t.addfile(info, io.BytesIO(data))
            continue
        if kind == "dir":
            info.type, info.mode = tarfile.DIRTYPE, 0o755
        else:
            info.type = tarfile.SYMTYPE if kind == "symlink" else tarfile.LNKTYPE
            info.linkname = data.decode("utf-8", "surrogateescape")
        t.addfile(info)
)"),
                     arguments);
}

// Each header is 60 bytes: the name with "/" in 16 bytes, mtime 12, owner 6, group 6, mode 8, size
// 10, then the two-byte end marker. Only the name field is cut, so a name of 16 bytes or more
// loses its tail. Odd-sized data gets one newline of padding, so 3 bytes of data take 4.
QByteArray arArchive(const std::vector<std::pair<QByteArray, QByteArray>> &members) {
    QByteArray bytes("!<arch>\n");
    for (const auto &[name, data] : members) {
        QByteArray header = (name + '/').leftJustified(16, ' ', true);
        header += QByteArray("0").leftJustified(12, ' ');
        header += QByteArray("0").leftJustified(6, ' ');
        header += QByteArray("0").leftJustified(6, ' ');
        header += QByteArray("644").leftJustified(8, ' ');
        header += QByteArray::number(data.size()).leftJustified(10, ' ');
        header += "`\n";
        bytes += header + data;
        if (data.size() % 2)
            bytes += '\n';
    }
    return bytes;
}

} // namespace vorodorez::testing
