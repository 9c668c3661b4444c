// vorodorez-archive-cli: the engine from the command line.
#include "cli/ChangeCommand.h"
#include "cli/CliTexts.h"
#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "cli/CreateCommand.h"
#include "cli/ExitStatus.h"
#include "cli/ExtractCommand.h"
#include "cli/ScanCommand.h"
#include "cli/TestCommand.h"
#include "cli/VersionCommand.h"
#include "engine/BytePaths.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>

#include <cstdio>

using namespace vorodorez::cli;

namespace {

// Hands the request to its command. Version, help and usage errors return from main before this
// runs, so the last branch takes the inspect request with std::get.
QCoro::Task<int> runCommand(Request request) {
    if (auto *extract = std::get_if<ExtractRequest>(&request))
        co_return co_await runExtract(std::move(*extract));
    if (auto *create = std::get_if<CreateRequest>(&request))
        co_return co_await runCreate(std::move(*create));
    if (auto *test = std::get_if<TestRequest>(&request))
        co_return co_await runTest(std::move(*test));
    if (auto *add = std::get_if<AddRequest>(&request))
        co_return co_await runAdd(std::move(*add));
    if (auto *deletion = std::get_if<DeleteRequest>(&request))
        co_return co_await runDelete(std::move(*deletion));
    if (auto *rename = std::get_if<RenameRequest>(&request))
        co_return co_await runRename(std::move(*rename));
    co_return co_await runInspect(std::get<InspectRequest>(std::move(request)));
}

// Stores the status through the pointer and stops the loop; finished tells main whether the
// command ended before the loop was started.
QCoro::Task<> runToEnd(Request request, int *status, QEventLoop *loop, bool *finished) {
    *status = co_await runCommand(std::move(request));
    *finished = true;
    loop->quit();
}

// With JSON errors the reason goes through printUsageError. Otherwise the reason, a blank line and
// the usage text go to standard error. Both give status 64.
int usageFailure(const UsageError &error, bool json) {
    if (json)
        console::printUsageError(error.reason);
    else
        std::fprintf(stderr, "%s\n\n%s", console::visibleLine(error.reason).toUtf8().constData(),
                     texts::usage.toUtf8().constData());
    return exitstatus::usage;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    // Taken from argv itself: a file name that is not UTF-8 keeps its bytes (engine/BytePaths.h), where
    // QCoreApplication::arguments() would put U+FFFD in their place.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(vorodorez::bytepaths::toShownText(argv[i]));
    const std::variant<GlobalOptions, UsageError> global = takeGlobalOptions(arguments);
    // Errors in the global options always print as plain text, since the JSON error setting is not
    // known yet.
    if (const auto *error = std::get_if<UsageError>(&global))
        return usageFailure(*error, false);
    const GlobalOptions &options = std::get<GlobalOptions>(global);
    console::setJsonErrors(options.jsonErrors);
    // Verbose turns on debug output for every logging category under vorodorez.
    if (options.verbose)
        QLoggingCategory::setFilterRules(QStringLiteral("vorodorez.*.debug=true"));
    const Request request = parseCommandLine(arguments);
    if (std::holds_alternative<VersionRequest>(request))
        return runVersion();
    if (std::holds_alternative<HelpRequest>(request)) {
        std::fputs(texts::usage.toUtf8().constData(), stdout);
        return exitstatus::success;
    }
    if (const auto *error = std::get_if<UsageError>(&request))
        return usageFailure(*error, options.jsonErrors);
    int status = exitstatus::otherFailure;
    QEventLoop loop;
    bool finished = false;
    // A QCoro task starts at once, so a command that never suspends has already set finished and
    // quit the loop here. Quitting a loop that has not started would not stop a later exec, so the
    // loop is skipped in that case.
    runToEnd(request, &status, &loop, &finished);
    if (!finished)
        loop.exec();
    return status;
}
