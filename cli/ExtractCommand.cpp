#include "cli/ExtractCommand.h"

#include "cli/CancelOnSignal.h"
#include "cli/CliTexts.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"

#include <QDir>

#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace vorodorez::cli {

namespace {

// Whole percentages, rewritten in place; only for a person watching a terminal.
class ProgressLine {
public:
    ProgressLine() : m_shown(::isatty(::fileno(stderr)) == 1) {}
    ~ProgressLine() {
        if (m_shown && m_last >= 0)
            std::fputs("\r     \r", stderr);
    }
    ProgressLine(const ProgressLine &) = delete;
    ProgressLine &operator=(const ProgressLine &) = delete;

    ProgressCallback callback() {
        if (!m_shown)
            return {};
        return [this](double fraction) {
            const int percent = int(fraction * 100.0);
            if (percent == m_last)
                return;
            m_last = percent;
            std::fprintf(stderr, "\r%3d%%", percent);
            std::fflush(stderr);
        };
    }

private:
    bool m_shown;
    int m_last = -1;
};

// The window would refuse or ask for consent here; a script says yes with --accept-risks, or stops.
std::optional<int> refusal(const ArchiveScan &scan, const ExtractRequest &request) {
    if (scan.unsafe() && !request.selection)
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
        std::fprintf(stdout, "%s\n", path.toUtf8().constData());
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw std::runtime_error(texts::outputFailed.toStdString());
}

} // namespace

QCoro::Task<int> runExtract(ExtractRequest request) {
    try {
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
        QStringList written;
        {
            ProgressLine progress;
            const ProgressCallback onProgress = progress.callback();
            written = co_await engine.extract(archive, destination, request.encoding, onProgress, password,
                                              request.policy, scan, request.selection);
        }
        printWritten(written);
        co_return exitstatus::success;
    } catch (const ArchiveFailure &failure) {
        console::printError(failure.message());
        co_return exitstatus::archiveFailure;
    } catch (const std::exception &error) {
        console::printError(QString::fromUtf8(error.what()));
    } catch (...) {
        console::printError(texts::unexpectedFailure);
    }
    co_return exitstatus::otherFailure;
}

} // namespace vorodorez::cli
