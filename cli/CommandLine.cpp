#include "cli/CommandLine.h"

#include "cli/CliTexts.h"
#include "engine/CreationChoices.h"
#include "engine/VolumeSize.h"

#include <QHash>
#include <QSet>

namespace vorodorez::cli {

namespace {

bool isHelp(const QString &argument) {
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

// The options of one command, each given at most once unless it may be repeated, and its operands.
struct Options {
    QHash<QString, QString> values;
    QHash<QString, QStringList> repeated; // the values of the options that may be given more than once
    QSet<QString> flags;
    QStringList operands;
};

using Parsed = std::variant<Options, HelpRequest, UsageError>;

Parsed readOptions(const QStringList &arguments, const QStringList &valueNames, const QStringList &flagNames,
                   const QStringList &repeatableNames = {}) {
    Options options;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            options.operands.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (isHelp(argument))
            return HelpRequest{};
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        if (flagNames.contains(argument)) {
            if (options.flags.contains(argument))
                return UsageError{texts::repeatedOption(argument)};
            options.flags.insert(argument);
        } else if (valueNames.contains(name) || repeatableNames.contains(name)) {
            if (options.values.contains(name) && !repeatableNames.contains(name))
                return UsageError{texts::repeatedOption(name)};
            QString value;
            if (argument.contains(QLatin1Char('=')))
                value = argument.section(QLatin1Char('='), 1);
            else if (i + 1 < arguments.size())
                value = arguments.at(++i);
            else
                return UsageError{texts::missingValue(argument)};
            options.values.insert(name, value);
            if (repeatableNames.contains(name))
                options.repeated[name].append(value);
        } else {
            return UsageError{texts::unknownOption(argument)};
        }
    }
    return options;
}

// The commands that take one archive.
std::optional<UsageError> notOneArchive(const Options &options) {
    if (options.operands.isEmpty())
        return UsageError{texts::missingArchive};
    if (options.operands.size() > 1)
        return UsageError{texts::tooManyArchives};
    return std::nullopt;
}

const QString encodingOption = QStringLiteral("--encoding");
const QString passwordOption = QStringLiteral("--password-stdin");

Request parseInspect(const QStringList &arguments) {
    const Parsed parsed = readOptions(arguments, {encodingOption}, {passwordOption});
    if (const auto *help = std::get_if<HelpRequest>(&parsed))
        return *help;
    if (const auto *error = std::get_if<UsageError>(&parsed))
        return *error;
    const Options &options = std::get<Options>(parsed);
    if (const auto error = notOneArchive(options))
        return *error;
    InspectRequest request;
    request.archive = options.operands.constFirst();
    request.encoding = options.values.value(encodingOption, request.encoding);
    request.passwordFromStdin = options.flags.contains(passwordOption);
    return request;
}

Request parseExtract(const QStringList &arguments) {
    const QString to = QStringLiteral("--to");
    const QString select = QStringLiteral("--select");
    const QString policy = QStringLiteral("--policy");
    const QString acceptRisks = QStringLiteral("--accept-risks");
    const QString keepIntact = QStringLiteral("--keep-intact");
    const Parsed parsed = readOptions(arguments, {to, policy, encodingOption},
                                      {passwordOption, acceptRisks, keepIntact}, {select});
    if (const auto *help = std::get_if<HelpRequest>(&parsed))
        return *help;
    if (const auto *error = std::get_if<UsageError>(&parsed))
        return *error;
    const Options &options = std::get<Options>(parsed);
    if (options.operands.isEmpty())
        return UsageError{texts::missingArchive};
    // A member path means something in one archive only.
    if (options.values.contains(select) && options.operands.size() > 1)
        return UsageError{texts::selectNeedsOneArchive};
    ExtractRequest request;
    request.archives = options.operands;
    if (options.values.contains(to))
        request.destination = options.values.value(to);
    request.selections = options.repeated.value(select);
    if (options.values.contains(policy)) {
        const std::optional<ConflictPolicy> chosen = conflictPolicyFromName(options.values.value(policy));
        if (!chosen)
            return UsageError{texts::unknownPolicy(options.values.value(policy))};
        request.policy = *chosen;
    }
    request.encoding = options.values.value(encodingOption, request.encoding);
    request.passwordFromStdin = options.flags.contains(passwordOption);
    request.acceptRisks = options.flags.contains(acceptRisks);
    request.keepIntact = options.flags.contains(keepIntact);
    return request;
}

Request parseCreate(const QStringList &arguments) {
    const QString format = QStringLiteral("--format");
    const QString preset = QStringLiteral("--preset");
    const QString volumeSize = QStringLiteral("--volume-size");
    const Parsed parsed = readOptions(arguments, {format, preset, volumeSize}, {passwordOption});
    if (const auto *help = std::get_if<HelpRequest>(&parsed))
        return *help;
    if (const auto *error = std::get_if<UsageError>(&parsed))
        return *error;
    const Options &options = std::get<Options>(parsed);
    if (options.operands.size() < 2)
        return UsageError{texts::sourceAndOutput};
    CreateRequest request;
    request.sources = options.operands.mid(0, options.operands.size() - 1);
    request.output = options.operands.constLast();
    if (options.values.contains(volumeSize)) {
        const std::optional<qint64> bytes = volumesize::fromText(options.values.value(volumeSize));
        if (!bytes)
            return UsageError{texts::unknownVolumeSize(options.values.value(volumeSize))};
        request.volumeBytes = *bytes;
    }
    request.format = options.values.value(format, request.format);
    request.preset = options.values.value(preset, request.preset);
    // The engine takes any unknown preset as the middle one; a typing mistake should not pass unnoticed here.
    if (!compressionPresets().contains(request.preset))
        return UsageError{texts::unknownPreset(request.preset)};
    request.passwordFromStdin = options.flags.contains(passwordOption);
    return request;
}

Request parseTest(const QStringList &arguments) {
    const Parsed parsed = readOptions(arguments, {}, {passwordOption});
    if (const auto *help = std::get_if<HelpRequest>(&parsed))
        return *help;
    if (const auto *error = std::get_if<UsageError>(&parsed))
        return *error;
    const Options &options = std::get<Options>(parsed);
    if (const auto error = notOneArchive(options))
        return *error;
    return TestRequest{options.operands.constFirst(), options.flags.contains(passwordOption)};
}

std::variant<ConflictPolicy, UsageError> policyOf(const Options &options, ConflictPolicy fallback) {
    const QString policy = QStringLiteral("--policy");
    if (!options.values.contains(policy))
        return fallback;
    const std::optional<ConflictPolicy> chosen = conflictPolicyFromName(options.values.value(policy));
    if (!chosen)
        return UsageError{texts::unknownPolicy(options.values.value(policy))};
    return *chosen;
}

Request parseAdd(const QStringList &arguments) {
    const QString into = QStringLiteral("--into");
    const Parsed parsed = readOptions(arguments, {into, QStringLiteral("--policy")}, {passwordOption});
    if (const auto *help = std::get_if<HelpRequest>(&parsed))
        return *help;
    if (const auto *error = std::get_if<UsageError>(&parsed))
        return *error;
    const Options &options = std::get<Options>(parsed);
    if (options.operands.size() < 2)
        return UsageError{texts::archiveAndPaths};
    const auto policy = policyOf(options, ConflictPolicy::keepBoth);
    if (const auto *error = std::get_if<UsageError>(&policy))
        return *error;
    return AddRequest{options.operands.constFirst(), options.operands.mid(1), options.values.value(into),
                      std::get<ConflictPolicy>(policy), options.flags.contains(passwordOption)};
}

Request parseDelete(const QStringList &arguments) {
    const Parsed parsed = readOptions(arguments, {}, {passwordOption});
    if (const auto *help = std::get_if<HelpRequest>(&parsed))
        return *help;
    if (const auto *error = std::get_if<UsageError>(&parsed))
        return *error;
    const Options &options = std::get<Options>(parsed);
    if (options.operands.size() < 2)
        return UsageError{texts::archiveAndMembers};
    return DeleteRequest{options.operands.constFirst(), options.operands.mid(1),
                         options.flags.contains(passwordOption)};
}

Request parseRename(const QStringList &arguments) {
    const Parsed parsed = readOptions(arguments, {}, {passwordOption});
    if (const auto *help = std::get_if<HelpRequest>(&parsed))
        return *help;
    if (const auto *error = std::get_if<UsageError>(&parsed))
        return *error;
    const Options &options = std::get<Options>(parsed);
    if (options.operands.size() != 3)
        return UsageError{texts::archiveMemberAndName};
    return RenameRequest{options.operands.at(0), options.operands.at(1), options.operands.at(2),
                         options.flags.contains(passwordOption)};
}

} // namespace

std::variant<GlobalOptions, UsageError> takeGlobalOptions(QStringList &arguments) {
    const QString errorFormat = QStringLiteral("--error-format");
    GlobalOptions global;
    QSet<QString> seen;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.constFirst();
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        if (name != errorFormat && argument != QLatin1String("--verbose"))
            break;
        if (seen.contains(name))
            return UsageError{texts::repeatedOption(name)};
        seen.insert(name);
        arguments.removeFirst();
        if (argument == QLatin1String("--verbose")) {
            global.verbose = true;
            continue;
        }
        QString value;
        if (argument.contains(QLatin1Char('=')))
            value = argument.section(QLatin1Char('='), 1);
        else if (!arguments.isEmpty())
            value = arguments.takeFirst();
        else
            return UsageError{texts::missingValue(errorFormat)};
        if (value != QLatin1String("json") && value != QLatin1String("text"))
            return UsageError{texts::unknownErrorFormat(value)};
        global.jsonErrors = value == QLatin1String("json");
    }
    return global;
}

Request parseCommandLine(const QStringList &arguments) {
    if (arguments.isEmpty())
        return UsageError{texts::missingCommand};
    const QString &command = arguments.constFirst();
    if (isHelp(command))
        return HelpRequest{};
    if (command == QLatin1String("--version") && arguments.size() == 1)
        return VersionRequest{};
    if (command == QLatin1String("inspect"))
        return parseInspect(arguments.mid(1));
    if (command == QLatin1String("extract"))
        return parseExtract(arguments.mid(1));
    if (command == QLatin1String("create"))
        return parseCreate(arguments.mid(1));
    if (command == QLatin1String("test"))
        return parseTest(arguments.mid(1));
    if (command == QLatin1String("add"))
        return parseAdd(arguments.mid(1));
    if (command == QLatin1String("delete"))
        return parseDelete(arguments.mid(1));
    if (command == QLatin1String("rename"))
        return parseRename(arguments.mid(1));
    return UsageError{texts::unknownCommand(command)};
}

} // namespace vorodorez::cli
