#include "cli/ExtractCommand.h"

#include "cli/CancelOnSignal.h"
#include "cli/CliTexts.h"
#include "cli/CommandOutcome.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/ProgressLine.h"
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/BatchFolders.h"
#include "engine/EngineTexts.h"
#include "engine/SafetyRules.h"

#include <QDir>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace vorodorez::cli {

namespace {

// Each risk of the scan with the members that raised it; the size and count risks are the whole archive's.
QList<console::RiskMembers> risksWithMembers(const ArchiveScan &scan) {
    QList<console::RiskMembers> listed;
    for (ArchiveRisk risk : scan.risks.inOrder())
        listed.append({riskName(risk), {}});
    for (const ArchiveEntry &entry : scan.entries) {
        RiskSet own;
        safety::addMemberRisks(own, entry);
        for (ArchiveRisk risk : own.inOrder()) {
            const qsizetype at = scan.risks.inOrder().indexOf(risk);
            if (at >= 0)
                listed[at].members.append(entry.path);
        }
    }
    return listed;
}

// The window would refuse or ask for consent here; a script says yes with --accept-risks, or stops.
std::optional<int> refusal(const ArchiveScan &scan, const ExtractRequest &request) {
    if (scan.unsafe() && request.selections.isEmpty()) {
        const std::optional<qsizetype> out = safety::firstMemberOut(scan.entries);
        throw ArchiveFailure(out ? vorodorez::texts::unsafeMember(scan.entries.at(*out).path)
                                 : vorodorez::texts::unsafeArchive);
    }
    if (scan.risks.isEmpty() || request.acceptRisks)
        return std::nullopt;
    console::printRisks(texts::risksNotAccepted, risksWithMembers(scan));
    return exitstatus::risksNotAccepted;
}

void printWritten(const QStringList &paths) {
    for (const QString &path : paths)
        std::fprintf(stdout, "%s\n", console::visibleLine(path).toUtf8().constData());
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw std::runtime_error(texts::outputFailed.toStdString());
}

// One archive of the request, its password already read.
QCoro::Task<int> extract(ArchiveCore *engine, ExtractRequest request, QString archivePath,
                         std::optional<QString> password, bool severalArchives) {
    const QString archive = QDir::current().absoluteFilePath(archivePath);
    const ArchiveScan scan = co_await engine->inspect(archive, request.encoding, password);
    if (const std::optional<int> status = refusal(scan, request))
        co_return *status;

    std::optional<QString> chosen;
    if (request.destination)
        chosen = QDir::current().absoluteFilePath(*request.destination);
    QString destination = engine->extractionDirectory(archive, chosen);
    // One of several archives whose members would mix with the others' or with files there keeps apart.
    if (severalArchives && request.selections.isEmpty()) {
        QCoro::Task<QString> deciding = batchfolders::destinationOf(scan, archive, destination);
        destination = co_await std::move(deciding);
    }
    IntactExtraction result;
    {
        ProgressLine progress;
        const ProgressCallback onProgress = progress.callback();
        if (request.keepIntact)
            result =
                co_await engine->extractIntact(archive, destination, request.encoding, onProgress, password,
                                               request.policy, scan, request.selections, request.acceptRisks);
        else
            result.placed =
                co_await engine->extract(archive, destination, request.encoding, onProgress, password,
                                         request.policy, scan, request.selections, request.acceptRisks);
    }
    printWritten(result.placed);
    if (result.damaged.isEmpty())
        co_return exitstatus::success;
    console::printDamaged(result.damaged);
    co_return exitstatus::archiveFailure;
}

// Each archive has its own outcome, printed as it ends; an interrupt stops the running one and the rest,
// since every later one would be cancelled the same way.
QCoro::Task<int> extractEach(ExtractRequest request) {
    std::optional<QString> password;
    if (request.passwordFromStdin)
        password = console::readPasswordLine();
    ArchiveCore engine;
    bool interrupted = false;
    CancelOnSignal interrupt([&engine, &interrupted] {
        interrupted = true;
        engine.cancel();
    });
    int worst = exitstatus::success;
    const qsizetype count = request.archives.size();
    for (qsizetype i = 0; i < count && !interrupted; ++i) {
        const QString archive = request.archives.at(i);
        if (count > 1)
            console::printArchiveStart(texts::batchArchive(i + 1, count, archive), archive, i + 1, count);
        QCoro::Task<int> one = exitStatusOf(extract(&engine, request, archive, password, count > 1));
        const int status = co_await std::move(one);
        worst = std::max(worst, status);
    }
    co_return worst;
}

} // namespace

QCoro::Task<int> runExtract(ExtractRequest request) {
    return extractEach(std::move(request));
}

} // namespace vorodorez::cli
