/*
 * Runs test. It reads an optional password and has the engine test the archive while a signal can
 * cancel it, then prints the passed line. Anything the test throws becomes the exit status through
 * exitStatusOf.
 */
#include "cli/TestCommand.h"

#include "cli/CancelOnSignal.h"
#include "cli/CliTexts.h"
#include "cli/CommandOutcome.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "engine/ArchiveCore.h"

#include <QDir>

namespace vorodorez::cli {

namespace {

QCoro::Task<int> test(TestRequest request) {
    std::optional<QString> password;
    if (request.passwordFromStdin)
        password = console::readPasswordLine();
    ArchiveCore engine;
    // An interrupted test of a compressed tar still removes its staged copy.
    CancelOnSignal interrupt([&engine] { engine.cancel(); });
    co_await engine.test(QDir::current().absoluteFilePath(request.archive), password);
    // Reached only when the awaited test returned without throwing.
    console::printLine(texts::testPassed);
    co_return exitstatus::success;
}

} // namespace

QCoro::Task<int> runTest(TestRequest request) {
    return exitStatusOf(test(std::move(request)));
}

} // namespace vorodorez::cli
