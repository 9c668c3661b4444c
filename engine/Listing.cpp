#include "engine/Listing.h"
#include "engine/ArchiveBackends.h"
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/ArchiveFormats.h"
#include "engine/EngineGuard.h"
#include "engine/EngineOperations.h"
#include "engine/EngineTexts.h"
#include "engine/FilenameEncoding.h"
#include "engine/FormatBackend.h"
#include "engine/ListingParser.h"
#include "engine/ReaderBackend.h"
#include "engine/SafetyRules.h"
#include "engine/SplitVolumes.h"
#include "engine/ToolRunner.h"
#include "engine/ZipNameRepair.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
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

// Runs a prepared listing and parses it as it streams, applying the per-member rules on the way.
QCoro::Task<ArchiveScan> listMembers(ArchiveCore *engine, ToolRun run, QString archivePath) {
    ListingParser parser(archivePath);
    MemberRiskCheck listedRisks;
    run.onOutput = [&parser, &listedRisks](QByteArrayView chunk) {
        parser.feed(chunk);
        listedRisks.catchUp(parser.entries());
    };
    try {
        co_await ToolRunner::run(engine, std::move(run));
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

} // namespace

QStringList listing::encodingArgs(const QString &encoding) {
    const std::optional<encodings::FilenameEncoding> known = encodings::find(encoding);
    if (!known)
        throw ArchiveFailure(texts::unsupportedEncoding);
    if (known->codePage.isEmpty())
        return {};
    return {QStringLiteral("-mcp=") + known->codePage};
}

QStringList listing::encodingArgsForArchive(const QString &path, const QString &encoding) {
    QStringList switches = encodingArgs(encoding);
    if (switches.isEmpty() || formats::isZipFamily(path))
        return switches;
    if (formats::isRar(path) && hasOldRarSignature(path))
        return switches;
    return {};
}

QCoro::Task<ArchiveScan> operations::inspect(ArchiveCore *engine, InspectRequest request) {
    const EngineGuard alive(engine);
    const ArchiveCore::Operation operation(engine);
    const QString resolved = co_await volumes::resolveFirstVolume(request.archive);
    co_return co_await listing::inspectResolved(alive(), resolved, request.encoding, request.password);
}

QCoro::Task<ArchiveScan> listing::inspectResolved(ArchiveCore *engine, QString resolved, QString encoding,
                                                  std::optional<QString> password) {
    if (!QFileInfo(resolved).isFile())
        throw ArchiveFailure(texts::archiveMissing);
    const FormatBackend &backend = backends::of(backends::forFile(resolved));
    co_return co_await backend.list(engine, resolved, encoding, password);
}

QCoro::Task<ArchiveScan> listing::withReader(ArchiveCore *engine, QString archive, QString encoding) {
    // Legacy code pages are read only for ZIP names, but an unknown key is refused the same everywhere.
    listing::encodingArgs(encoding);
    ArchiveScan scan = co_await readerbackend::list(engine, archive);
    MemberRiskCheck listedRisks;
    listedRisks.catchUp(scan.entries);
    scan.risks = listedRisks.risks(scan.entries);
    markFoldersWithMembers(scan.entries);
    // Risks are measured against what the user holds: the compressed stream, not the tar inside it.
    scan.archiveSize = co_await volumes::setSize(archive);
    safety::addSizeRisk(scan.risks, scan.unpackedBytes(), scan.archiveSize);
    safety::addCountRisk(scan.risks, scan.entries.size());
    co_return scan;
}

QCoro::Task<ArchiveScan> listing::withArchiver(ArchiveCore *engine, QString archive, QString encoding,
                                               std::optional<QString> password) {
    const QPointer<ArchiveCore> self(engine);
    ToolRun run;
    run.arguments = QStringList{QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-ba"),
                                QStringLiteral("-sccUTF-8")} +
                    listing::encodingArgsForArchive(archive, encoding) + QStringList{archive};
    run.password = password;
    run.readablePaths = co_await volumes::setFiles(archive);
    if (!self)
        throw ArchiveFailure(texts::cancelled);
    ArchiveScan scan = co_await listMembers(engine, std::move(run), archive);
    if (formats::isZipFamily(archive)) {
        if (!self)
            throw ArchiveFailure(texts::cancelled);
        if (const std::optional<ZipNameRepair> repair =
                co_await zipnames::repairArchive(engine, archive, scan.entries, encoding)) {
            scan = withRepairedNames(std::move(scan), *repair);
            MemberRiskCheck repairedRisks; // the rules must judge the names that will be written
            repairedRisks.catchUp(scan.entries);
            scan.risks = repairedRisks.risks(scan.entries);
        }
    }
    markFoldersWithMembers(scan.entries);
    scan.archiveSize = co_await volumes::setSize(archive);
    safety::addSizeRisk(scan.risks, scan.unpackedBytes(), scan.archiveSize);
    safety::addCountRisk(scan.risks, scan.entries.size());
    co_return scan;
}

} // namespace vorodorez
