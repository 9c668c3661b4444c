#include "cli/TestCommand.h"

#include "cli/CliTexts.h"
#include "cli/CommandOutcome.h"
#include "cli/ConsoleIo.h"
#include "engine/ArchiveCore.h"

#include <QDir>

namespace vorodorez::cli {

namespace {

QCoro::Task<> test(TestRequest request) {
    std::optional<QString> password;
    if (request.passwordFromStdin)
        password = console::readPasswordLine();
    ArchiveCore engine;
    co_await engine.test(QDir::current().absoluteFilePath(request.archive), password);
    console::printLine(texts::testPassed);
}

} // namespace

QCoro::Task<int> runTest(TestRequest request) {
    return exitStatusOf(test(std::move(request)));
}

} // namespace vorodorez::cli
