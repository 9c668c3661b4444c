#include "cli/InspectCommand.h"

#include "cli/CliTexts.h"
#include "cli/ExitStatus.h"
#include "cli/ScanJson.h"
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"

#include <QDir>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace vorodorez::cli {

namespace {

void printError(const QString &message) {
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

// The first line of standard input without its line ending; no line at all is an empty password.
QString readPasswordLine() {
    std::string line;
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
        line += char(c);
    if (std::ferror(stdin))
        throw std::runtime_error(texts::inputFailed.toStdString());
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

} // namespace

QCoro::Task<int> runInspect(InspectRequest request) {
    try {
        std::optional<QString> password;
        if (request.passwordFromStdin)
            password = readPasswordLine();
        ArchiveCore engine;
        const ArchiveScan scan = co_await engine.inspect(QDir::current().absoluteFilePath(request.archive),
                                                         request.encoding, password);
        ScanJsonWriter(stdout).write(scan);
        co_return exitstatus::success;
    } catch (const ArchiveFailure &failure) {
        printError(failure.message());
        co_return exitstatus::archiveFailure;
    } catch (const std::exception &error) {
        printError(QString::fromUtf8(error.what()));
    } catch (...) {
        printError(texts::unexpectedFailure);
    }
    co_return exitstatus::otherFailure;
}

} // namespace vorodorez::cli
