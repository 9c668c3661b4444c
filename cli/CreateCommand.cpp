/*
 * Runs the create command. It reads an optional password from standard input and resolves the
 * output and sources against the current directory. The engine then builds the archive while a
 * progress line shows, and the command prints where the archive went. Anything thrown on the way
 * becomes the exit status through exitStatusOf.
 */
#include "cli/CreateCommand.h"

#include "cli/CancelOnSignal.h"
#include "cli/CliTexts.h"
#include "cli/CommandOutcome.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/ProgressLine.h"
#include "engine/ArchiveCore.h"

#include <QDir>

namespace vorodorez::cli {

namespace {

QCoro::Task<int> create(CreateRequest request) {
    std::optional<QString> password;
    if (request.passwordFromStdin) {
        password = console::readPasswordLine();
        // An empty line would make an archive that only looks protected.
        if (password->isEmpty())
            throw UsageFailure(texts::emptyPassword);
    }
    // Only the output goes through cleanPath; the sources stay as absoluteFilePath gives them.
    const QString output = QDir::cleanPath(QDir::current().absoluteFilePath(request.output));
    QStringList sources;
    for (const QString &source : std::as_const(request.sources))
        sources.append(QDir::current().absoluteFilePath(source));
    ArchiveCore engine;
    // An interrupted creation still removes its intermediate tar.
    CancelOnSignal interrupt([&engine] { engine.cancel(); });
    {
        // Scoped so the progress line is destroyed, and so wiped, before the path is printed
        // below.
        ProgressLine progress;
        co_await engine.create(sources, output, request.format, progress.callback(), password, request.preset,
                               archiveoutput::Existing::refuse, request.volumeBytes);
    }
    // With volumeBytes above zero the printed name is the first volume's: out.7z is shown as
    // out.7z.001.
    console::printLine(request.volumeBytes > 0 ? output + QStringLiteral(".001") : output);
    co_return exitstatus::success;
}

} // namespace

QCoro::Task<int> runCreate(CreateRequest request) {
    return exitStatusOf(create(std::move(request)));
}

} // namespace vorodorez::cli
