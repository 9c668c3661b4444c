#include "cli/CommandLine.h"

#include "cli/CliTexts.h"
#include "engine/CreationChoices.h"
#include "engine/VolumeSize.h"

#include <QCommandLineParser>
#include <QSet>

#include <array>

namespace vorodorez::cli {

namespace {

bool isHelp(const QString &argument) {
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

const QString helpName = QStringLiteral("help");
const QString encodingName = QStringLiteral("encoding");
const QString passwordName = QStringLiteral("password-stdin");
const QString policyName = QStringLiteral("policy");

// How one command's options are spelled, by their names without the dashes.
struct OptionNames {
    QStringList values;     // options that take a value, given at most once
    QStringList repeatable; // options that take a value and may be given again
    QStringList flags;
};

void addOptions(QCommandLineParser &parser, const OptionNames &names) {
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), helpName}));
    for (const QString &name : names.values + names.repeatable)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("VALUE")));
    for (const QString &name : names.flags)
        parser.addOption(QCommandLineOption(name));
}

bool isHelpName(const QString &name) {
    return name == helpName || name == QLatin1String("h");
}

// An option that only means something once, given again.
std::optional<QString> repeatedOption(const QCommandLineParser &parser, const OptionNames &names) {
    QSet<QString> seen;
    for (const QString &name : parser.optionNames()) {
        if (isHelpName(name) || names.repeatable.contains(name))
            continue;
        if (seen.contains(name))
            return name;
        seen.insert(name);
    }
    return std::nullopt;
}

bool parse(QCommandLineParser &parser, const QStringList &arguments) {
    // The program's name comes first, and the parser skips it.
    return parser.parse(QStringList{QString()} + arguments);
}

// Reads the first count arguments. An option among them whose value would come after them gets a stand-in:
// its value is not missing yet.
bool parseFirst(QCommandLineParser &parser, const QStringList &arguments, qsizetype count) {
    return parse(parser, arguments.mid(0, count) << QString());
}

// Whether one of the first count arguments asks for help or cannot be taken.
bool decidedWithin(QCommandLineParser &parser, const OptionNames &names, const QStringList &arguments,
                   qsizetype count) {
    const bool parsed = parseFirst(parser, arguments, count);
    return !parsed || parser.isSet(helpName) || repeatedOption(parser, names);
}

// The parser takes every argument and then tells all it found; a command line still reads from the left:
// the first argument that asks for help or cannot be taken decides. Once some arguments hold one, so do
// all that start with them, so halving finds how many it takes. Nothing when no argument decides.
std::optional<qsizetype> decidingArgument(QCommandLineParser &parser, const OptionNames &names,
                                          const QStringList &arguments) {
    qsizetype undecided = 0; // this many arguments hold none
    qsizetype decided = arguments.size() + 1;
    while (decided - undecided > 1) {
        const qsizetype middle = undecided + (decided - undecided) / 2;
        if (middle <= arguments.size() && decidedWithin(parser, names, arguments, middle))
            decided = middle;
        else
            undecided = middle;
    }
    if (decided > arguments.size())
        return std::nullopt;
    return decided - 1;
}

// What the deciding argument means: help, or why the command line cannot be run.
Request decision(QCommandLineParser &parser, const OptionNames &names, const QStringList &arguments,
                 qsizetype deciding) {
    const QString &argument = arguments.at(deciding);
    // Unknown, or a value given to an option that takes none ("--password-stdin=yes").
    if (!parseFirst(parser, arguments, deciding + 1))
        return UsageError{texts::unknownOption(argument)};
    if (const auto name = repeatedOption(parser, names))
        return UsageError{texts::repeatedOption(QStringLiteral("--") + *name)};
    // The parser also takes "--h" for help, and letters run together ("-hh").
    if (!isHelp(argument))
        return UsageError{texts::unknownOption(argument)};
    return HelpRequest{};
}

// Turns what a command's parser read into that command's request, or says why it cannot be one.
using RequestReader = Request (*)(const QCommandLineParser &parser);

// Every command reads its options the same way, with --help and -h, and "--" ending the options.
Request parseCommand(const QStringList &arguments, const OptionNames &names, RequestReader read) {
    QCommandLineParser parser;
    addOptions(parser, names);
    if (const auto deciding = decidingArgument(parser, names, arguments))
        return decision(parser, names, arguments, *deciding);
    // Read whole, only the last argument can still fail: an option whose value never came.
    if (!parse(parser, arguments))
        return UsageError{texts::missingValue(arguments.constLast())};
    return read(parser);
}

// The commands that take one archive.
std::optional<UsageError> notOneArchive(const QStringList &operands) {
    if (operands.isEmpty())
        return UsageError{texts::missingArchive};
    if (operands.size() > 1)
        return UsageError{texts::tooManyArchives};
    return std::nullopt;
}

std::variant<ConflictPolicy, UsageError> policyOf(const QCommandLineParser &parser, ConflictPolicy fallback) {
    if (!parser.isSet(policyName))
        return fallback;
    const std::optional<ConflictPolicy> chosen = conflictPolicyFromName(parser.value(policyName));
    if (!chosen)
        return UsageError{texts::unknownPolicy(parser.value(policyName))};
    return *chosen;
}

Request readInspect(const QCommandLineParser &parser) {
    const QStringList operands = parser.positionalArguments();
    if (const auto error = notOneArchive(operands))
        return *error;
    InspectRequest request;
    request.archive = operands.constFirst();
    if (parser.isSet(encodingName))
        request.encoding = parser.value(encodingName);
    request.passwordFromStdin = parser.isSet(passwordName);
    return request;
}

const QString toName = QStringLiteral("to");
const QString selectName = QStringLiteral("select");
const QString acceptRisksName = QStringLiteral("accept-risks");
const QString keepIntactName = QStringLiteral("keep-intact");

Request readExtract(const QCommandLineParser &parser) {
    const QStringList operands = parser.positionalArguments();
    if (operands.isEmpty())
        return UsageError{texts::missingArchive};
    // A member path means something in one archive only.
    if (parser.isSet(selectName) && operands.size() > 1)
        return UsageError{texts::selectNeedsOneArchive};
    ExtractRequest request;
    request.archives = operands;
    if (parser.isSet(toName))
        request.destination = parser.value(toName);
    request.selections = parser.values(selectName);
    const auto policy = policyOf(parser, request.policy);
    if (const auto *error = std::get_if<UsageError>(&policy))
        return *error;
    request.policy = std::get<ConflictPolicy>(policy);
    if (parser.isSet(encodingName))
        request.encoding = parser.value(encodingName);
    request.passwordFromStdin = parser.isSet(passwordName);
    request.acceptRisks = parser.isSet(acceptRisksName);
    request.keepIntact = parser.isSet(keepIntactName);
    return request;
}

const QString formatName = QStringLiteral("format");
const QString presetName = QStringLiteral("preset");
const QString volumeSizeName = QStringLiteral("volume-size");

Request readCreate(const QCommandLineParser &parser) {
    const QStringList operands = parser.positionalArguments();
    if (operands.size() < 2)
        return UsageError{texts::sourceAndOutput};
    CreateRequest request;
    request.sources = operands.mid(0, operands.size() - 1);
    request.output = operands.constLast();
    if (parser.isSet(volumeSizeName)) {
        const std::optional<qint64> bytes = volumesize::fromText(parser.value(volumeSizeName));
        if (!bytes)
            return UsageError{texts::unknownVolumeSize(parser.value(volumeSizeName))};
        request.volumeBytes = *bytes;
    }
    if (parser.isSet(formatName))
        request.format = parser.value(formatName);
    if (parser.isSet(presetName))
        request.preset = parser.value(presetName);
    // The engine takes any unknown preset as the middle one; a typing mistake should not pass unnoticed here.
    if (!compressionPresets().contains(request.preset))
        return UsageError{texts::unknownPreset(request.preset)};
    request.passwordFromStdin = parser.isSet(passwordName);
    return request;
}

Request readTest(const QCommandLineParser &parser) {
    const QStringList operands = parser.positionalArguments();
    if (const auto error = notOneArchive(operands))
        return *error;
    return TestRequest{operands.constFirst(), parser.isSet(passwordName)};
}

const QString intoName = QStringLiteral("into");

Request readAdd(const QCommandLineParser &parser) {
    const QStringList operands = parser.positionalArguments();
    if (operands.size() < 2)
        return UsageError{texts::archiveAndPaths};
    const auto policy = policyOf(parser, ConflictPolicy::keepBoth);
    if (const auto *error = std::get_if<UsageError>(&policy))
        return *error;
    return AddRequest{operands.constFirst(), operands.mid(1), parser.value(intoName),
                      std::get<ConflictPolicy>(policy), parser.isSet(passwordName)};
}

Request readDelete(const QCommandLineParser &parser) {
    const QStringList operands = parser.positionalArguments();
    if (operands.size() < 2)
        return UsageError{texts::archiveAndMembers};
    return DeleteRequest{operands.constFirst(), operands.mid(1), parser.isSet(passwordName)};
}

Request readRename(const QCommandLineParser &parser) {
    const QStringList operands = parser.positionalArguments();
    if (operands.size() != 3)
        return UsageError{texts::archiveMemberAndName};
    return RenameRequest{operands.at(0), operands.at(1), operands.at(2), parser.isSet(passwordName)};
}

// A command: its name, the options it takes and how its request is read.
struct Command {
    QLatin1String name;
    OptionNames options;
    RequestReader read;
};

const std::array<Command, 7> &commands() {
    static const std::array<Command, 7> all{{
        {QLatin1String("inspect"), {{encodingName}, {}, {passwordName}}, readInspect},
        {QLatin1String("extract"),
         {{toName, policyName, encodingName}, {selectName}, {passwordName, acceptRisksName, keepIntactName}},
         readExtract},
        {QLatin1String("create"), {{formatName, presetName, volumeSizeName}, {}, {passwordName}}, readCreate},
        {QLatin1String("test"), {{}, {}, {passwordName}}, readTest},
        {QLatin1String("add"), {{intoName, policyName}, {}, {passwordName}}, readAdd},
        {QLatin1String("delete"), {{}, {}, {passwordName}}, readDelete},
        {QLatin1String("rename"), {{}, {}, {passwordName}}, readRename},
    }};
    return all;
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
    for (const Command &known : commands())
        if (command == known.name)
            return parseCommand(arguments.mid(1), known.options, known.read);
    return UsageError{texts::unknownCommand(command)};
}

} // namespace vorodorez::cli
