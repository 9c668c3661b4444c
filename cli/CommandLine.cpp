#include "cli/CommandLine.h"

#include "cli/CliTexts.h"

namespace vorodorez::cli {

namespace {

bool isHelp(const QString &argument) {
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

Request parseInspect(const QStringList &arguments) {
    InspectRequest request;
    bool encodingGiven = false;
    QStringList archives;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            archives.append(argument);
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (isHelp(argument)) {
            return HelpRequest{};
        } else if (argument == QLatin1String("--password-stdin")) {
            if (request.passwordFromStdin)
                return UsageError{texts::repeatedOption(argument)};
            request.passwordFromStdin = true;
        } else if (argument == QLatin1String("--encoding") ||
                   argument.startsWith(QLatin1String("--encoding="))) {
            if (encodingGiven)
                return UsageError{texts::repeatedOption(QStringLiteral("--encoding"))};
            encodingGiven = true;
            if (argument.contains(QLatin1Char('='))) {
                request.encoding = argument.section(QLatin1Char('='), 1);
            } else if (i + 1 < arguments.size()) {
                request.encoding = arguments.at(++i);
            } else {
                return UsageError{texts::missingValue(argument)};
            }
        } else {
            return UsageError{texts::unknownOption(argument)};
        }
    }
    if (archives.isEmpty())
        return UsageError{texts::missingArchive};
    if (archives.size() > 1)
        return UsageError{texts::tooManyArchives};
    request.archive = archives.constFirst();
    return request;
}

} // namespace

Request parseCommandLine(const QStringList &arguments) {
    if (arguments.isEmpty())
        return UsageError{texts::missingCommand};
    const QString &command = arguments.constFirst();
    if (isHelp(command))
        return HelpRequest{};
    if (command == QLatin1String("inspect"))
        return parseInspect(arguments.mid(1));
    return UsageError{texts::unknownCommand(command)};
}

} // namespace vorodorez::cli
