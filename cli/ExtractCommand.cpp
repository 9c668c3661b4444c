#include "cli/ExtractCommand.h"

#include "cli/CancelOnSignal.h"
#include "cli/CliTexts.h"
#include "cli/CommandOutcome.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/ProgressLine.h"
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"

#include <QDir>

#include <cstdio>
#include <stdexcept>

namespace vorodorez::cli {

namespace {

// The window would refuse or ask for consent here; a script says yes with --accept-risks, or stops.
std::optional<int> refusal(const ArchiveScan &scan, const ExtractRequest &request) {
    if (scan.unsafe() && request.selections.isEmpty())
        throw ArchiveFailure(vorodorez::texts::unsafeArchive);
    if (scan.risks.isEmpty() || request.acceptRisks)
        return std::nullopt;
    console::printError(texts::risksNotAccepted);
    for (ArchiveRisk risk : scan.risks)
        console::printError(riskName(risk));
    return exitstatus::risksNotAccepted;
}

void printWritten(const QStringList &paths) {
    for (const QString &path : paths)
        std::fprintf(stdout, "%s\n", console::visibleLine(path).toUtf8().constData());
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw std::runtime_error(texts::outputFailed.toStdString());
}

QCoro::Task<int> extract(ExtractRequest request) {
    std::optional<QString> password;
    if (request.passwordFromStdin)
        password = console::readPasswordLine();
    ArchiveCore engine;
    CancelOnSignal interrupt([&engine] { engine.cancel(); });
    const QString archive = QDir::current().absoluteFilePath(request.archive);
    const ArchiveScan scan = co_await engine.inspect(archive, request.encoding, password);
    if (const std::optional<int> status = refusal(scan, request))
        co_return *status;

    std::optional<QString> chosen;
    if (request.destination)
        chosen = QDir::current().absoluteFilePath(*request.destination);
    const QString destination = engine.extractionDirectory(archive, chosen);
    IntactExtraction result;
    {
        ProgressLine progress;
        const ProgressCallback onProgress = progress.callback();
        if (request.keepIntact)
            result =
                co_await engine.extractIntact(archive, destination, request.encoding, onProgress, password,
                                              request.policy, scan, request.selections, request.acceptRisks);
        else
            result.placed =
                co_await engine.extract(archive, destination, request.encoding, onProgress, password,
                                        request.policy, scan, request.selections, request.acceptRisks);
    }
    printWritten(result.placed);
    if (result.damaged.isEmpty())
        co_return exitstatus::success;
    console::printDamaged(result.damaged);
    co_return exitstatus::archiveFailure;
}

} // namespace

QCoro::Task<int> runExtract(ExtractRequest request) {
    return exitStatusOf(extract(std::move(request)));
}

} // namespace vorodorez::cli
