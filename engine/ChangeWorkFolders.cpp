/*
 * Makes hidden work folders whose names carry the owner's process number and boot id, and records
 * each one in a per-user cache file. Later calls remove folders whose owner no longer runs. make
 * creates the folder and its record, and remove deletes both. removeAbandoned sweeps the records
 * first and then the given parent folder, so a folder is found either way.
 */
#include "engine/ChangeWorkFolders.h"
#include "engine/BytePaths.h"
#include "engine/TemporaryFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <unistd.h>

namespace vorodorez::changework {

namespace {

namespace fs = std::filesystem;

const QString folderPrefix = QStringLiteral(".vorodorez-change-");

QString bootId() {
    static const QString id = [] {
        QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("noboot");
        // Hyphens are removed so that the tag "<pid>-<boot id>" splits into exactly two '-'
        // sections; without the file, every tag says "noboot".
        return QString::fromLatin1(file.readAll().trimmed()).remove(QLatin1Char('-'));
    }();
    return id;
}

// "<pid>-<boot id>": whose folder it is.
QString ownerTag() {
    return QString::number(::getpid()) + QLatin1Char('-') + bootId();
}

QString recordFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/VORODOREZ Archive/changes");
}

QString recordOf(const QString &folder) {
    // The record's name starts with the owner tag, so its owner is known without opening it; the
    // first 32 hex digits of the path's SHA-256 keep one process's folders apart.
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(folder), QCryptographicHash::Sha256);
    return recordFolder() + QLatin1Char('/') + ownerTag() + QLatin1Char('-') +
           QString::fromLatin1(hash.toHex().left(32));
}

// A process of another boot is gone whatever its number; one of this boot runs while the kernel knows it.
bool ownerRuns(const QString &tag) {
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,10})-([0-9a-z]+)-"));
    const QRegularExpressionMatch match = shape.match(tag);
    if (!match.hasMatch())
        return true; // not ours to judge: leave it
    if (match.captured(2) != bootId())
        return false;
    const pid_t pid = pid_t(match.captured(1).toLongLong());
    // Signal 0 only probes: any answer but ESRCH, such as EPERM for another user's process, counts
    // as running, as does a number of zero or less.
    return pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH;
}

void removeFile(const QString &path) {
    std::error_code ignored;
    fs::remove(bytepaths::fromText(path), ignored);
}

// Only a folder of our own name is ever removed, whatever a record says.
void removeWorkFolder(const QString &folder, const QString &tag) {
    const QString name = QFileInfo(folder).fileName();
    // The tag given is "<pid>-<boot id>-", so a record can only remove a folder made by the same
    // owner, and symlink_status keeps a link with such a name from being followed.
    if (!QDir::isAbsolutePath(folder) || !name.startsWith(folderPrefix + tag))
        return;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(bytepaths::fromText(folder), error);
    if (!error && fs::is_directory(status))
        temporaryfolder::remove(folder);
}

void removeAbandonedRecords() {
    const QDir records(recordFolder());
    for (const QString &tag : records.entryList(QDir::Files | QDir::Hidden)) {
        if (ownerRuns(tag))
            continue;
        QFile record(records.filePath(tag));
        // Reads at most 4096 bytes of the path; the record itself is deleted whether or not its
        // folder could be read or removed.
        if (record.open(QIODevice::ReadOnly)) {
            const QString owner = tag.section(QLatin1Char('-'), 0, 1) + QLatin1Char('-');
            removeWorkFolder(QFile::decodeName(record.read(4096)), owner);
        }
        removeFile(records.filePath(tag));
    }
}

void removeAbandonedIn(const QString &parentFolder) {
    const QDir parent(parentFolder);
    // QDir::Hidden is needed because the prefix begins with a dot.
    const QStringList work =
        parent.entryList({folderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : work) {
        const QString tag = name.mid(folderPrefix.size());
        if (!ownerRuns(tag))
            removeWorkFolder(parent.filePath(name), tag.section(QLatin1Char('-'), 0, 1) + QLatin1Char('-'));
    }
}

} // namespace

QString make(const QString &parentFolder) {
    const QString folder = temporaryfolder::make(parentFolder + QLatin1Char('/') + folderPrefix + ownerTag() +
                                                 QStringLiteral("-XXXXXX"));
    // Without its record the folder is still found beside the archive when the next change starts there.
    QDir().mkpath(recordFolder());
    QFile record(recordOf(folder));
    if (record.open(QIODevice::WriteOnly | QIODevice::Truncate))
        record.write(QFile::encodeName(folder));
    return folder;
}

void remove(const QString &folder) {
    temporaryfolder::remove(folder);
    removeFile(recordOf(folder));
}

void removeAbandoned(const QString &parentFolder) {
    removeAbandonedRecords();
    if (!parentFolder.isEmpty())
        removeAbandonedIn(parentFolder);
}

} // namespace vorodorez::changework
