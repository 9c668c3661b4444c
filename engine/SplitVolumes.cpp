#include "engine/SplitVolumes.h"
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/BytePaths.h"
#include "engine/EngineTexts.h"
#include "engine/OffThread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <functional>
#include <limits>

namespace vorodorez {

namespace {

constexpr auto caseBlind = QRegularExpression::CaseInsensitiveOption;

// letters: a file cut by split(1), "name_aa", "name_ab", ..., which the archiver opens from its first piece.
enum class Scheme { numbered, oldRar, splitZip, letters };

// What the chosen file's name says about the set it belongs to.
struct VolumeQuery {
    Scheme scheme = Scheme::numbered;
    QString prefix;          // numbered: the name up to its number; otherwise the base name
    int width = 0;           // numbered: digits in the chosen name
    QString suffix;          // numbered: what follows the number
    bool partChosen = false; // old RAR or split ZIP: a numbered part was chosen, not the main file
};

std::optional<VolumeQuery> queryFor(const QString &name) {
    static const QRegularExpression numbered7zZip(QStringLiteral("^(.*\\.(?:7z|zip)\\.)(\\d{3,})$"),
                                                  caseBlind);
    static const QRegularExpression rarParts(QStringLiteral("^(.*\\.part)(\\d+)(\\.rar)$"), caseBlind);
    static const QRegularExpression oldRarVolume(QStringLiteral("^(.*)\\.([r-z])(\\d{2})$"), caseBlind);
    static const QRegularExpression zipPart(QStringLiteral("^(.*)\\.z(\\d{2,})$"), caseBlind);
    static const QRegularExpression firstPiece(QStringLiteral("^(.+)aa$"), caseBlind);

    for (const QRegularExpression *pattern : {&numbered7zZip, &rarParts}) {
        const QRegularExpressionMatch match = pattern->match(name);
        if (match.hasMatch())
            return VolumeQuery{Scheme::numbered, match.captured(1), int(match.capturedLength(2)),
                               match.captured(3)};
    }
    const QString lowered = name.toLower();
    const QRegularExpressionMatch zip = zipPart.match(name);
    // A .z01 name is a ZIP part, never an old RAR volume.
    const QRegularExpressionMatch rar = zip.hasMatch() ? QRegularExpressionMatch() : oldRarVolume.match(name);
    if (rar.hasMatch() || lowered.endsWith(QLatin1String(".rar")))
        return VolumeQuery{
            Scheme::oldRar, rar.hasMatch() ? rar.captured(1) : name.chopped(4), 0, {}, rar.hasMatch()};
    if (zip.hasMatch() || lowered.endsWith(QLatin1String(".zip")))
        return VolumeQuery{
            Scheme::splitZip, zip.hasMatch() ? zip.captured(1) : name.chopped(4), 0, {}, zip.hasMatch()};
    if (const QRegularExpressionMatch piece = firstPiece.match(name); piece.hasMatch())
        return VolumeQuery{Scheme::letters, piece.captured(1), 0, {}, false};
    return std::nullopt;
}

QStringList regularFiles(const QString &folder) {
    // Hidden names count, and links to files, which the archiver reads through; folders, special files and
    // links that lead nowhere do not.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

qint64 volumeNumber(const QString &digits) {
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    // Too many digits to hold: later than any volume that could be expected.
    return ok ? number : std::numeric_limits<qint64>::max();
}

using NumberOf = std::function<qint64(const QRegularExpressionMatch &)>;

// Listed names that belong to the set, by volume number; a later name with the same number wins.
QMap<qint64, QString> siblings(const QString &pattern, const QStringList &names, const NumberOf &numberOf) {
    const QRegularExpression sibling(pattern, caseBlind);
    QMap<qint64, QString> table;
    for (const QString &name : names) {
        const QRegularExpressionMatch match = sibling.match(name);
        if (match.hasMatch())
            table.insert(numberOf(match), name);
    }
    return table;
}

// The first number from `first` on that the table lacks, when the numbers do not run without a gap.
std::optional<qint64> firstGap(const QMap<qint64, QString> &table, qint64 first) {
    qint64 expected = first;
    for (auto it = table.keyBegin(); it != table.keyEnd(); ++it, ++expected)
        if (*it != expected)
            return expected;
    return std::nullopt;
}

std::optional<QString> named(const QStringList &names, const QString &wanted) {
    const QString lowered = wanted.toLower();
    for (const QString &name : names)
        if (name.toLower() == lowered)
            return name;
    return std::nullopt;
}

[[noreturn]] void missing(const QString &name) {
    throw ArchiveFailure(texts::missingVolume(name), name);
}

QString padded(qint64 number, int width) {
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

// The set's numbered files by volume number. The main file of an old RAR or split ZIP set has no number
// and is not among them.
QMap<qint64, QString> partsOf(const VolumeQuery &query, const QStringList &names) {
    const QString prefix = QLatin1Char('^') + QRegularExpression::escape(query.prefix);
    switch (query.scheme) {
    case Scheme::numbered:
        return siblings(prefix + QStringLiteral("(\\d+)") + QRegularExpression::escape(query.suffix) +
                            QLatin1Char('$'),
                        names, [](const auto &match) { return volumeNumber(match.captured(1)); });
    case Scheme::oldRar:
        // r00 to r99 are 0 to 99, s00 is 100, and so on up to z99.
        return siblings(prefix + QStringLiteral("\\.([r-z])(\\d{2})$"), names, [](const auto &match) {
            const char16_t letter = match.captured(1).toLower().at(0).unicode();
            return (letter - u'r') * 100 + match.captured(2).toLongLong();
        });
    case Scheme::splitZip:
        return siblings(prefix + QStringLiteral("\\.z(\\d{2,})$"), names,
                        [](const auto &match) { return volumeNumber(match.captured(1)); });
    case Scheme::letters:
        // aa to zz are 0 to 675.
        return siblings(prefix + QStringLiteral("([a-z])([a-z])$"), names, [](const auto &match) {
            const QString letters = match.captured(0).right(2).toLower();
            return qint64(letters.at(0).unicode() - u'a') * 26 + (letters.at(1).unicode() - u'a');
        });
    }
    return {};
}

// Each resolver answers with the name of the file to read, or none for "the chosen file itself".
std::optional<QString> numberedFirst(const VolumeQuery &query, const QStringList &names) {
    const auto table = partsOf(query, names);
    // A set whose first volume is not listed at all (the chosen name may be a link) misses volume 1.
    const std::optional<qint64> gap = table.isEmpty() ? 1 : firstGap(table, 1);
    if (gap)
        missing(query.prefix + padded(*gap, query.width) + query.suffix);
    return table.value(1);
}

std::optional<QString> oldRarFirst(const VolumeQuery &query, const QStringList &names) {
    const auto table = partsOf(query, names);
    if (table.isEmpty() && !query.partChosen)
        return std::nullopt;
    const std::optional<QString> main = named(names, query.prefix + QLatin1String(".rar"));
    if (!main)
        missing(query.prefix + QLatin1String(".rar"));
    if (const std::optional<qint64> gap = firstGap(table, 0))
        missing(query.prefix + QLatin1Char('.') + QChar(char16_t(u'r' + *gap / 100)) + padded(*gap % 100, 2));
    return main;
}

std::optional<QString> splitZipFirst(const VolumeQuery &query, const QStringList &names) {
    const auto table = partsOf(query, names);
    if (table.isEmpty() && !query.partChosen)
        return std::nullopt;
    if (const std::optional<qint64> gap = firstGap(table, 1))
        missing(query.prefix + QLatin1String(".z") + padded(*gap, 2));
    const std::optional<QString> main = named(names, query.prefix + QLatin1String(".zip"));
    if (!main)
        missing(query.prefix + QLatin1String(".zip"));
    return main;
}

std::optional<QString> firstVolumeName(const VolumeQuery &query, const QStringList &names) {
    switch (query.scheme) {
    case Scheme::numbered:
        return numberedFirst(query, names);
    case Scheme::oldRar:
        return oldRarFirst(query, names);
    case Scheme::splitZip:
        return splitZipFirst(query, names);
    case Scheme::letters:
        return std::nullopt; // only the first piece opens the set
    }
    return std::nullopt;
}

// Every file of the set that a resolved first volume opens; an archive that is no set is one of one.
QStringList volumesOf(const QString &firstVolume) {
    const QFileInfo first(firstVolume);
    const std::optional<VolumeQuery> query = queryFor(first.fileName());
    if (!query)
        return {first.absoluteFilePath()};
    const QDir folder(first.absolutePath());
    QStringList volumes;
    // The numbered and letter schemes' first volume is their first part; the others open their main file
    // first.
    if (query->scheme != Scheme::numbered && query->scheme != Scheme::letters)
        volumes.append(first.absoluteFilePath());
    for (const QString &name : partsOf(*query, regularFiles(folder.path())))
        volumes.append(folder.filePath(name));
    return volumes;
}

// A cabinet of a set names the next (and the one before) inside its header, and the archiver opens those by
// itself: which files they are is not known here, so it may read the cabinet's folder.
bool cabinetOfASet(const QString &file) {
    constexpr qint64 headerSize = 36;
    constexpr quint16 previousOrNext = 0x0001 | 0x0002;
    if (!file.endsWith(QLatin1String(".cab"), Qt::CaseInsensitive))
        return false;
    QFile cabinet(file);
    if (!cabinet.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = cabinet.read(headerSize);
    if (header.size() < headerSize || !header.startsWith("MSCF"))
        return false;
    const quint16 flags = quint16(uchar(header.at(30)) | (uchar(header.at(31)) << 8));
    return (flags & previousOrNext) != 0;
}

QStringList readableForSet(const QString &firstVolume) {
    QStringList readable = volumesOf(firstVolume);
    if (cabinetOfASet(firstVolume))
        readable.append(QFileInfo(firstVolume).absolutePath());
    return readable;
}

qint64 totalSize(const QStringList &files) {
    qint64 total = 0;
    for (const QString &file : files)
        total += QFileInfo(file).size();
    return total;
}

qint64 volumeSetSize(const QString &firstVolume) {
    return totalSize(volumesOf(firstVolume));
}

} // namespace

QCoro::Task<QString> volumes::resolveFirstVolume(QString path) {
    // From here on every step reads the archive by a path Qt and the children can reach.
    const QFileInfo chosen(bytepaths::reachable(path));
    const QString absolute = chosen.absoluteFilePath();
    if (!chosen.isFile())
        throw ArchiveFailure(texts::archiveMissing);
    const std::optional<VolumeQuery> query = queryFor(chosen.fileName());
    if (!query)
        co_return absolute;
    const QString folder = chosen.absolutePath();
    auto listFolder = [folder] { return regularFiles(folder); };
    const QStringList names = co_await offThread(std::move(listFolder));
    const std::optional<QString> first = firstVolumeName(*query, names);
    co_return first ? QDir(folder).filePath(*first) : absolute;
}

QCoro::Task<qint64> volumes::setSize(QString firstVolume) {
    auto adding = [firstVolume] { return volumeSetSize(firstVolume); };
    co_return co_await offThread(std::move(adding));
}

QCoro::Task<QStringList> volumes::setFiles(QString firstVolume) {
    // Named outside the co_await: GCC 12 destroys temporaries of a co_await expression twice.
    QFuture<QStringList> listing = QtConcurrent::run(readableForSet, firstVolume);
    co_return co_await listing;
}

} // namespace vorodorez
