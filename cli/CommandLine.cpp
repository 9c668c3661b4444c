#include "cli/CommandLine.h"

#include "cli/CliTexts.h"
#include "settings/AllowedValues.h"

#include <QHash>

namespace vorodorez::cli {

namespace {

bool isHelp(const QString &argument) {
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

// A subcommand's arguments split into the options it knows and its operands.
struct Parsed {
    QHash<QString, QString> values; // options with a value, by name
    bool passwordFromStdin = false;
    QStringList operands;
    bool help = false;
};

// Reads "--name VALUE", "--name=VALUE", the flag "--password-stdin", "--" and operands; each option at most
// once. A lone "-" is an operand.
std::variant<Parsed, UsageError> parseOptions(const QStringList &arguments, const QStringList &valueOptions) {
    Parsed parsed;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            parsed.operands.append(argument);
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (isHelp(argument)) {
            parsed.help = true;
            return parsed;
        } else if (argument == QLatin1String("--password-stdin")) {
            if (parsed.passwordFromStdin)
                return UsageError{texts::repeatedOption(argument)};
            parsed.passwordFromStdin = true;
        } else if (valueOptions.contains(name)) {
            if (parsed.values.contains(name))
                return UsageError{texts::repeatedOption(name)};
            if (argument.contains(QLatin1Char('=')))
                parsed.values.insert(name, argument.section(QLatin1Char('='), 1));
            else if (i + 1 < arguments.size())
                parsed.values.insert(name, arguments.at(++i));
            else
                return UsageError{texts::missingValue(argument)};
        } else {
            return UsageError{texts::unknownOption(argument)};
        }
    }
    return parsed;
}

Request parseInspect(const Parsed &parsed) {
    if (parsed.operands.isEmpty())
        return UsageError{texts::missingArchive};
    if (parsed.operands.size() > 1)
        return UsageError{texts::tooManyArchives};
    InspectRequest request;
    request.archive = parsed.operands.constFirst();
    request.encoding = parsed.values.value(QStringLiteral("--encoding"), request.encoding);
    request.passwordFromStdin = parsed.passwordFromStdin;
    return request;
}

Request parseCreate(const Parsed &parsed) {
    if (parsed.operands.size() != 2)
        return UsageError{texts::sourceAndOutput};
    CreateRequest request;
    request.source = parsed.operands.at(0);
    request.output = parsed.operands.at(1);
    request.format = parsed.values.value(QStringLiteral("--format"), request.format);
    request.preset = parsed.values.value(QStringLiteral("--preset"), request.preset);
    // The engine takes any unknown preset as the middle one; here a typing mistake should not pass unnoticed.
    if (!compressionPresets().contains(request.preset))
        return UsageError{texts::unknownPreset(request.preset)};
    request.passwordFromStdin = parsed.passwordFromStdin;
    return request;
}

Request parseTest(const Parsed &parsed) {
    if (parsed.operands.isEmpty())
        return UsageError{texts::missingArchive};
    if (parsed.operands.size() > 1)
        return UsageError{texts::tooManyArchives};
    return TestRequest{parsed.operands.constFirst(), parsed.passwordFromStdin};
}

} // namespace

Request parseCommandLine(const QStringList &arguments) {
    if (arguments.isEmpty())
        return UsageError{texts::missingCommand};
    const QString &command = arguments.constFirst();
    if (isHelp(command))
        return HelpRequest{};

    using Build = Request (*)(const Parsed &);
    struct Command {
        QStringList valueOptions;
        Build build;
    };
    static const QHash<QString, Command> commands{
        {QStringLiteral("inspect"), {{QStringLiteral("--encoding")}, parseInspect}},
        {QStringLiteral("create"), {{QStringLiteral("--format"), QStringLiteral("--preset")}, parseCreate}},
        {QStringLiteral("test"), {{}, parseTest}},
    };
    const auto found = commands.constFind(command);
    if (found == commands.cend())
        return UsageError{texts::unknownCommand(command)};
    const auto options = parseOptions(arguments.mid(1), found->valueOptions);
    if (const auto *error = std::get_if<UsageError>(&options))
        return *error;
    const Parsed &parsed = std::get<Parsed>(options);
    if (parsed.help)
        return HelpRequest{};
    return found->build(parsed);
}

} // namespace vorodorez::cli
