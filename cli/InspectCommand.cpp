/*
 * Runs inspect without exitStatusOf. The archive is read and its scan written to standard output
 * as JSON. Each failure is reported on standard error with its own status.
 */
#include "cli/InspectCommand.h"

#include "cli/CliTexts.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/ScanJson.h"
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"

#include <QDir>

#include <stdexcept>

namespace vorodorez::cli {

QCoro::Task<int> runInspect(InspectRequest request) {
    try {
        std::optional<QString> password;
        if (request.passwordFromStdin)
            password = console::readPasswordLine();
        ArchiveCore engine;
        const ArchiveScan scan = co_await engine.inspect(QDir::current().absoluteFilePath(request.archive),
                                                         request.encoding, password);
        // Throws std::runtime_error when standard output fails, which the std::exception catch
        // below turns into status 1.
        ScanJsonWriter(stdout).write(scan);
        co_return exitstatus::success;
    } catch (const ArchiveFailure &failure) {
        console::printError(failure.message());
        co_return exitstatus::archiveFailure;
    } catch (const std::exception &error) {
        console::printError(QString::fromUtf8(error.what()));
    } catch (...) {
        console::printError(texts::unexpectedFailure);
    }
    // Reached only from the two later catches; an ArchiveFailure has already returned status 2.
    co_return exitstatus::otherFailure;
}

} // namespace vorodorez::cli
