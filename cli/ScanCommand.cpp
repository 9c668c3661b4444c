/*
 * Runs inspect through exitStatusOf. It reads an optional password and scans the archive while a
 * signal can cancel the engine. The scan goes to standard output as JSON, and a listing that ends
 * early adds a notice on standard error.
 */
#include "cli/ScanCommand.h"

#include "cli/CancelOnSignal.h"
#include "cli/CommandOutcome.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/ScanJson.h"
#include "engine/ArchiveCore.h"
#include "engine/EngineTexts.h"

#include <QDir>

#include <cstdio>

namespace vorodorez::cli {

namespace {

QCoro::Task<int> inspect(InspectRequest request) {
    std::optional<QString> password;
    if (request.passwordFromStdin)
        password = console::readPasswordLine();
    ArchiveCore engine;
    // An interrupted listing of a compressed tar still removes its staged copy and ends its archiver.
    CancelOnSignal interrupt([&engine] { engine.cancel(); });
    const ArchiveScan scan = co_await engine.inspect(QDir::current().absoluteFilePath(request.archive),
                                                     request.encoding, password);
    ScanJsonWriter(stdout).write(scan);
    // The JSON is complete before the notice, and the status stays success; the notice carries the
    // count of entries that were read.
    if (scan.endsEarly)
        console::printError(texts::endsEarly(scan.entries.size()));
    co_return exitstatus::success;
}

} // namespace

QCoro::Task<int> runInspect(InspectRequest request) {
    return exitStatusOf(inspect(std::move(request)));
}

} // namespace vorodorez::cli
