// Runs one engine operation from wherever it is copied to, so tests can place it beside stand-in tools, or
// beside none, and see which children the operation starts:
//   engine_task create SOURCE OUTPUT FORMAT PRESET [--password-stdin]
//   engine_task test ARCHIVE [--password-stdin]
// Prints the result (or "created") on success, "failure: " and the engine's message otherwise.
#include "engine/ArchiveCore.h"
#include "tests/support/TaskResult.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

using namespace vorodorez;

namespace {

std::optional<QString> passwordFrom(QStringList &arguments) {
    if (!arguments.removeOne(QStringLiteral("--password-stdin")))
        return std::nullopt;
    QTextStream input(stdin);
    return input.readLine();
}

template <typename T> int report(const testing::TaskResult<T> &result, const QString &success) {
    if (!result.error) {
        std::printf("%s\n", qPrintable(success));
        return 0;
    }
    const QString failure = result.failure();
    std::printf("failure: %s\n",
                qPrintable(failure.isEmpty() ? QStringLiteral("not an engine failure") : failure));
    return 1;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    const std::optional<QString> password = passwordFrom(arguments);
    ArchiveCore engine;
    if (arguments.size() == 5 && arguments[0] == QLatin1String("create"))
        return report(testing::finish(engine.create(arguments[1], arguments[2], arguments[3], {}, password,
                                                    arguments[4])),
                      QStringLiteral("created"));
    if (arguments.size() == 2 && arguments[0] == QLatin1String("test")) {
        const auto result = testing::finish(engine.test(arguments[1], password));
        return report(result, result.value.value_or(QString()).trimmed());
    }
    std::fprintf(stderr,
                 "usage: engine_task create SOURCE OUTPUT FORMAT PRESET | test ARCHIVE [--password-stdin]\n");
    return 2;
}
