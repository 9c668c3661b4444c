#include "engine/ArchiveBackends.h"
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/ArchiveFormats.h"
#include "engine/EngineTexts.h"
#include "engine/FilenameEncoding.h"
#include "engine/ListingParser.h"
#include "engine/ReaderBackend.h"
#include "engine/SafetyRules.h"
#include "engine/SplitVolumes.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <filesystem>

namespace vorodorez {

namespace {

// RAR before version 5 stores names in a code page; RAR 5 always in UTF-8.
bool hasOldRarSignature(const QString &path) {
    static const QByteArray signature("Rar!\x1a\x07\x00", 7);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(8).startsWith(signature);
}

// Applies the per-member rules to entries as they are parsed, so the rules run while the tool is still
// printing instead of after it; the risks come out in the same order either way. The link rule needs the
// whole listing and runs once at the end.
class MemberRiskCheck {
public:
    void catchUp(const QList<ArchiveEntry> &entries) {
        for (; m_checked < entries.size(); ++m_checked)
            safety::addMemberRisks(m_risks, entries.at(m_checked));
    }
    RiskSet risks(const QList<ArchiveEntry> &entries) const {
        RiskSet all = m_risks;
        safety::addLinkRisks(all, entries);
        return all;
    }

private:
    RiskSet m_risks;
    qsizetype m_checked = 0;
};

// 7z records say nothing of folders that hold members only through deeper paths; an entry that other
// members lie below is a folder whatever its record said. Each folder path is walked up once.
void markFoldersWithMembers(QList<ArchiveEntry> &entries) {
    QSet<QStringView> holders;
    for (const ArchiveEntry &entry : std::as_const(entries)) {
        QStringView path(entry.path);
        for (qsizetype slash = path.lastIndexOf(QLatin1Char('/')); slash > 0;
             slash = path.lastIndexOf(QLatin1Char('/'))) {
            path = path.first(slash);
            if (holders.contains(path))
                break;
            holders.insert(path);
        }
    }
    if (holders.isEmpty())
        return;
    for (ArchiveEntry &entry : entries)
        if (!entry.isFolder && holders.contains(QStringView(entry.path)))
            entry.isFolder = true;
}

// Repair gives one name per entry, in entry order; everything else of an entry stays as listed.
ArchiveScan withRepairedNames(ArchiveScan scan, const ZipNameRepair &repair) {
    for (qsizetype i = 0; i < scan.entries.size(); ++i)
        scan.entries[i].path = repair.names.at(i);
    scan.encoding = repair.encoding;
    return scan;
}

} // namespace

QStringList ArchiveCore::_encodingArgs(const QString &encoding) {
    const std::optional<encodings::FilenameEncoding> known = encodings::find(encoding);
    if (!known)
        throw ArchiveFailure(texts::unsupportedEncoding);
    if (known->codePage.isEmpty())
        return {};
    return {QStringLiteral("-mcp=") + known->codePage};
}

QStringList ArchiveCore::_encodingArgsForArchive(const QString &path, const QString &encoding) {
    QStringList switches = _encodingArgs(encoding);
    if (switches.isEmpty() || formats::isZipFamily(path))
        return switches;
    if (formats::isRar(path) && hasOldRarSignature(path))
        return switches;
    return {};
}

QCoro::Task<ArchiveScan> ArchiveCore::inspect(QString archivePath, QString encoding,
                                              std::optional<QString> password) {
    const Operation operation(this);
    const QString resolved = co_await _resolveFirstVolume(archivePath);
    co_return co_await _inspectResolved(resolved, encoding, password);
}

QCoro::Task<ArchiveScan> ArchiveCore::_inspectResolved(QString resolved, QString encoding,
                                                       std::optional<QString> password) {
    if (!QFileInfo(resolved).isFile())
        throw ArchiveFailure(texts::archiveMissing);
    if (backends::forFile(resolved) != ArchiveBackend::reader)
        co_return co_await _inspectSingle(resolved, encoding, password);

    // Legacy code pages are read only for ZIP names, but an unknown key is refused the same everywhere.
    _encodingArgs(encoding);
    ArchiveScan scan = co_await readerbackend::list(this, resolved);
    MemberRiskCheck listedRisks;
    listedRisks.catchUp(scan.entries);
    scan.risks = listedRisks.risks(scan.entries);
    markFoldersWithMembers(scan.entries);
    // Risks are measured against what the user holds: the compressed stream, not the tar inside it.
    scan.archiveSize = co_await volumes::setSize(resolved);
    safety::addSizeRisk(scan.risks, scan.unpackedBytes(), scan.archiveSize);
    safety::addCountRisk(scan.risks, scan.entries.size());
    co_return scan;
}

QCoro::Task<ArchiveScan> ArchiveCore::listMembers(ToolRun run, QString archivePath) {
    ListingParser parser(archivePath);
    MemberRiskCheck listedRisks;
    run.onOutput = [&parser, &listedRisks](QByteArrayView chunk) {
        parser.feed(chunk);
        listedRisks.catchUp(parser.entries());
    };
    try {
        co_await _run(std::move(run));
    } catch (const ArchiveFailure &failure) {
        // A listing the archiver gave up on for no reason it names is one that cannot be read.
        if (failure.category() != FailureCategory::failed)
            throw;
        throw ArchiveFailure(texts::emptyListing, {}, failure.detail());
    }
    parser.finish();
    listedRisks.catchUp(parser.entries());
    if (parser.unreadable())
        throw ArchiveFailure(texts::emptyListing);

    ArchiveScan scan;
    scan.entries = parser.takeEntries();
    if (scan.entries.isEmpty())
        throw ArchiveFailure(texts::emptyListing);
    scan.risks = listedRisks.risks(scan.entries);
    co_return scan;
}

QCoro::Task<ArchiveScan> ArchiveCore::_inspectSingle(QString path, QString encoding,
                                                     std::optional<QString> password) {
    if (!QFileInfo(path).isFile())
        throw ArchiveFailure(texts::archiveMissing);
    if (backends::forFile(path) == ArchiveBackend::ar) {
        if (std::optional<ArchiveScan> arScan = co_await _inspectAr(path)) {
            arScan->backend = ArchiveBackend::ar;
            co_return std::move(*arScan);
        }
    }

    ToolRun run;
    run.arguments = QStringList{QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-ba"),
                                QStringLiteral("-sccUTF-8")} +
                    _encodingArgsForArchive(path, encoding) + QStringList{path};
    run.password = password;
    run.readablePaths = co_await volumes::setFiles(path);
    ArchiveScan scan = co_await listMembers(std::move(run), path);
    if (formats::isZipFamily(path)) {
        if (const std::optional<ZipNameRepair> repair =
                co_await _repairZipNames(path, scan.entries, encoding)) {
            scan = withRepairedNames(std::move(scan), *repair);
            MemberRiskCheck repairedRisks; // the rules must judge the names that will be written
            repairedRisks.catchUp(scan.entries);
            scan.risks = repairedRisks.risks(scan.entries);
        }
    }
    markFoldersWithMembers(scan.entries);
    scan.archiveSize = co_await volumes::setSize(path);
    safety::addSizeRisk(scan.risks, scan.unpackedBytes(), scan.archiveSize);
    safety::addCountRisk(scan.risks, scan.entries.size());
    co_return scan;
}

} // namespace vorodorez
