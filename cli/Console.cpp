#include "cli/Console.h"

#include "cli/CliTexts.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace vorodorez::cli::console {

void printError(const QString &message) {
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

void printLine(const QString &text) {
    const QByteArray line = text.toUtf8() + '\n';
    if (std::fwrite(line.constData(), 1, size_t(line.size()), stdout) != size_t(line.size()) ||
        std::fflush(stdout) != 0)
        throw std::runtime_error(texts::outputFailed.toStdString());
}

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

} // namespace vorodorez::cli::console
