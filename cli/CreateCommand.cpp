#include "cli/CreateCommand.h"

#include "cli/CliTexts.h"
#include "cli/CommandOutcome.h"
#include "cli/ConsoleIo.h"
#include "engine/ArchiveCore.h"

#include <QDir>

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace vorodorez::cli {

namespace {

// A percentage rewritten in place on a terminal; its line is ended when the work ends, however it ends,
// before the result or the failure is printed.
class TerminalProgress {
public:
    ~TerminalProgress() {
        if (m_shown)
            std::fputc('\n', stderr);
    }
    void show(double fraction) {
        std::fprintf(stderr, "\r%3d%%", int(fraction * 100.0 + 0.5));
        std::fflush(stderr);
        m_shown = true;
    }

private:
    bool m_shown = false;
};

QCoro::Task<> create(CreateRequest request) {
    std::optional<QString> password;
    if (request.passwordFromStdin) {
        password = console::readPasswordLine();
        if (password->isEmpty())
            throw UsageFailure(texts::emptyPassword);
    }
    const QString output = QDir::cleanPath(QDir::current().absoluteFilePath(request.output));
    ArchiveCore engine;
    {
        std::optional<TerminalProgress> progress;
        ProgressCallback onProgress;
        if (isatty(STDERR_FILENO)) {
            TerminalProgress *shown = &progress.emplace();
            onProgress = [shown](double fraction) { shown->show(fraction); };
        }
        co_await engine.create(QDir::current().absoluteFilePath(request.source), output, request.format,
                               std::move(onProgress), password, request.preset);
    }
    console::printLine(output);
}

} // namespace

QCoro::Task<int> runCreate(CreateRequest request) {
    return exitStatusOf(create(std::move(request)));
}

} // namespace vorodorez::cli
