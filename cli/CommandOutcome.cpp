/*
 * Awaits a command's coroutine and turns how it ended into an exit status, printing any exception
 * through the console first.
 */
#include "cli/CommandOutcome.h"

#include "cli/CliTexts.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "engine/ArchiveFailure.h"

#include <exception>

namespace vorodorez::cli {

QCoro::Task<int> exitStatusOf(QCoro::Task<int> work) {
    try {
        co_return co_await std::move(work);
    } catch (const ArchiveFailure &failure) {
        console::printFailure(failure);
        co_return exitstatus::archiveFailure;
    } catch (const UsageFailure &failure) {
        console::printUsageError(QString::fromUtf8(failure.what()));
        co_return exitstatus::usage;
    } catch (const std::exception &error) {
        console::printError(QString::fromUtf8(error.what()));
    } catch (...) {
        console::printError(texts::unexpectedFailure);
    }
    co_return exitstatus::otherFailure;
}

} // namespace vorodorez::cli
