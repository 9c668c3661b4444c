// The file managers' actions, installed as a package installs them, each run the way its file manager
// runs it against a stand-in program that records the arguments it was started with.
#include "tests/support/TestTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace vorodorez::testing;

namespace {

// The Exec value split into arguments as the desktop entry format reads it: double quotes group, and a
// backslash inside them takes the next character as it is.
QStringList execArguments(const QString &exec) {
    QStringList arguments;
    QString current;
    bool quoted = false;
    bool started = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted && c == QLatin1Char('\\') && i + 1 < exec.size()) {
            current.append(exec.at(++i));
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
            started = true;
        } else if (c == QLatin1Char(' ') && !quoted) {
            if (started)
                arguments.append(current);
            current.clear();
            started = false;
        } else {
            current.append(c);
            started = true;
        }
    }
    if (started)
        arguments.append(current);
    return arguments;
}

// One group's keys of a key file.
QHash<QString, QString> groupOf(const QString &file, const QString &group) {
    QHash<QString, QString> keys;
    bool inside = false;
    for (const QString &line : QString::fromUtf8(readFile(file)).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) {
            inside = line == QLatin1Char('[') + group + QLatin1Char(']');
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inside && equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

// A stand-in program and paths with spaces, quotes and a leading dash in their names.
class Recorder {
public:
    explicit Recorder(const QString &program) : m_program(program) {
        QDir().mkpath(QFileInfo(program).absolutePath());
        writeFile(program, "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$VORODOREZ_RECORD\"\n");
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    }
    QString record() const { return m_folder.filePath(QStringLiteral("record")); }
    QStringList recorded() const {
        QStringList arguments = QString::fromUtf8(readFile(record())).split(QChar(0));
        if (!arguments.isEmpty() && arguments.constLast().isEmpty())
            arguments.removeLast();
        return arguments;
    }
    void forget() const { QFile::remove(record()); }
    QStringList files() const {
        return {m_folder.filePath(QStringLiteral("holiday photos.zip")),
                m_folder.filePath(QStringLiteral("it's \"quoted\".7z")),
                m_folder.filePath(QStringLiteral("-dash $HOME.tar"))};
    }
    // Runs a command as its file manager would: a program and its arguments, no shell in between.
    int run(const QString &program, const QStringList &arguments,
            const QString &workingDirectory = {}) const {
        QProcess process;
        process.setWorkingDirectory(workingDirectory);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VORODOREZ_RECORD"), record());
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForFinished(-1))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private:
    QString m_program;
    QTemporaryDir m_folder;
};

// The stand-in modules the Nautilus extension imports, and a driver that lists the items it offers for
// the files given as JSON and activates the one named.
const char *const stubGi = R"(
class GObject:
    class GObject:
        pass

class _Nautilus:
    class MenuProvider:
        pass

    class MenuItem:
        def __init__(self, name, label, tip="", icon=""):
            self.name, self.label, self._handlers = name, label, []

        def connect(self, signal, handler, *data):
            assert signal == "activate"
            self._handlers.append((handler, data))

        def activate(self):
            for handler, data in self._handlers:
                handler(self, *data)

Nautilus = _Nautilus
)";

const char *const nautilusDriver = R"(
import importlib.util, json, os, sys

class Location:
    def __init__(self, path): self.path = path
    def get_path(self): return self.path

class File:
    def __init__(self, spec): self.spec = spec
    def get_uri_scheme(self): return self.spec["scheme"]
    def get_location(self): return Location(self.spec["path"])
    def get_mime_type(self): return self.spec["type"]

spec = importlib.util.spec_from_file_location("extension", sys.argv[1])
extension = importlib.util.module_from_spec(spec)
spec.loader.exec_module(extension)
files = [File(item) for item in json.loads(sys.argv[2])]
provider = extension.VorodorezArchiveMenu()
older = [item.name for item in provider.get_file_items(None, files)]
items = provider.get_file_items(files)
assert older == [item.name for item in items], "the window argument changes the items"
print(json.dumps([item.name for item in items]))
for item in items:
    if item.name == sys.argv[3]:
        item.activate()
        # The program was started without waiting; wait for it here, unless it was reaped already.
        try:
            os.wait()
        except ChildProcessError:
            pass
)";

// Asks the installed bash completion what it offers for the words given (the last one being completed),
// through the function its `complete` line registers for the command.
const char *const bashCompletionDriver = R"(
source "$1"; shift
registered=$(complete -p vorodorez-archive-cli) || exit 3
function=${registered##*-F }; function=${function%% *}
COMP_WORDS=(vorodorez-archive-cli "$@"); COMP_CWORD=$#
COMP_LINE="${COMP_WORDS[*]}"; COMP_POINT=${#COMP_LINE}
"$function" vorodorez-archive-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
)";

// Asks the installed zsh completion what it offers, in an interactive zsh on a pseudo-terminal: compinit
// reads the folder given, a key runs the completion of the words typed, and every candidate added is
// printed with a mark before the completion ends.
const char *const zshCompletionDriver = R"(
zmodload zsh/zpty
folder=$1; shift
zpty z zsh -f -i
zpty -w z "PROMPT=''; fpath=(${(q)folder} \$fpath); autoload -U compinit; compinit -u -D"
zpty -w z 'compadd () { local -a m; builtin compadd -O m "$@"; print -rl -- "<""m>"${^m}; builtin compadd "$@"; }'
zpty -w z 'offer () { zle complete-word; print -r -- "<do""ne>"; zle send-break }; zle -N offer; bindkey "^T" offer'
zpty -n -w z "vorodorez-archive-cli ${(j: :)@}"$'\C-t'
while zpty -r z line; do
    [[ $line == *'<done>'* ]] && break
    [[ $line == *'<m>'* ]] && print -r -- ${${${line##*<m>}%$'\n'}%$'\r'}
done
zpty -d z
)";

} // namespace

class IntegrationsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_prefix;
    QString at(const QString &relative) const { return m_prefix.filePath(relative); }
    QString program() const { return at(QStringLiteral("bin/VORODOREZ_Archive")); }
    QStringList zshCompletion(const QStringList &words) const {
        const CommandResult offered = runCommand(
            QStringLiteral("zsh"),
            QStringList{QStringLiteral("-f"), QStringLiteral("-c"), QString::fromUtf8(zshCompletionDriver),
                        QStringLiteral("zsh"), at(QStringLiteral("share/zsh/vendor-completions"))} +
                words);
        if (offered.exitCode != 0)
            return {QStringLiteral("failed: ") + QString::fromUtf8(offered.errors)};
        QStringList candidates =
            QString::fromUtf8(offered.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        candidates.removeDuplicates();
        candidates.sort();
        return candidates;
    }
    QStringList bashCompletion(const QStringList &words) const {
        const CommandResult offered = runCommand(
            QStringLiteral("/bin/bash"),
            QStringList{QStringLiteral("-c"), QString::fromUtf8(bashCompletionDriver), QStringLiteral("bash"),
                        at(QStringLiteral("share/bash-completion/completions/vorodorez-archive-cli"))} +
                words);
        if (offered.exitCode != 0 || !offered.errors.isEmpty())
            return {QStringLiteral("failed: ") + QString::fromUtf8(offered.errors)};
        QStringList candidates =
            QString::fromUtf8(offered.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        candidates.sort();
        return candidates;
    }

private Q_SLOTS:
    void initTestCase() {
        for (const QString &component : QStringList{QStringLiteral("desktop"), QStringLiteral("terminal")}) {
            const CommandResult install = runCommand(
                QStringLiteral(VORODOREZ_CMAKE_COMMAND),
                {QStringLiteral("--install"), QStringLiteral(VORODOREZ_BUILD_DIR),
                 QStringLiteral("--component"), component, QStringLiteral("--prefix"), m_prefix.path()});
            QVERIFY2(install.exitCode == 0, install.errors.constData());
        }
    }

    // Every entry of the desktop entry format passes the validator without a word.
    void desktopFilesValidate_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("our entry") << "share/applications/net.vorodorez.archive.desktop";
        QTest::newRow("Dolphin, extract") << "share/kio/servicemenus/net.vorodorez.archive-extract.desktop";
        QTest::newRow("Dolphin, compress") << "share/kio/servicemenus/net.vorodorez.archive-compress.desktop";
    }
    void desktopFilesValidate() {
        QFETCH(QString, file);
        const CommandResult validation = runCommand(QStringLiteral("desktop-file-validate"), {at(file)});
        QVERIFY2(validation.exitCode == 0, (validation.output + validation.errors).constData());
        QCOMPARE(validation.output + validation.errors, QByteArray());
    }

    // Each declared action's Exec, its %F given three awkward paths, starts the program with the action's
    // option and the paths unchanged. They are data, read by their file managers, so none is executable
    // (Dolphin trusts service menus installed for the whole system as they are).
    void declaredCommands_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("option");
        const QString entry = QStringLiteral("share/applications/net.vorodorez.archive.desktop");
        const QString dolphinExtract =
            QStringLiteral("share/kio/servicemenus/net.vorodorez.archive-extract.desktop");
        const QString dolphinCompress =
            QStringLiteral("share/kio/servicemenus/net.vorodorez.archive-compress.desktop");
        const QString nemo = QStringLiteral("share/nemo/actions/vorodorez-archive-%1.nemo_action");
        QTest::newRow("entry, extract here") << entry << "Desktop Action ExtractHere"
                                             << "--extract-here";
        QTest::newRow("entry, extract to") << entry << "Desktop Action ExtractTo"
                                           << "--extract-to";
        QTest::newRow("entry, compress") << entry << "Desktop Action Compress"
                                         << "--compress";
        QTest::newRow("Dolphin, extract here") << dolphinExtract << "Desktop Action extractHere"
                                               << "--extract-here";
        QTest::newRow("Dolphin, extract to") << dolphinExtract << "Desktop Action extractTo"
                                             << "--extract-to";
        QTest::newRow("Dolphin, compress") << dolphinCompress << "Desktop Action compress"
                                           << "--compress";
        QTest::newRow("Nemo, extract here") << nemo.arg("extract-here") << "Nemo Action"
                                            << "--extract-here";
        QTest::newRow("Nemo, extract to") << nemo.arg("extract-to") << "Nemo Action"
                                          << "--extract-to";
        QTest::newRow("Nemo, compress") << nemo.arg("compress") << "Nemo Action"
                                        << "--compress";
    }
    void declaredCommands() {
        QFETCH(QString, file);
        QFETCH(QString, group);
        QFETCH(QString, option);
        const Recorder recorder(program());
        const QHash<QString, QString> keys = groupOf(at(file), group);
        QVERIFY2(keys.contains(QStringLiteral("Exec")), qPrintable(file + QStringLiteral(": ") + group));
        QStringList command;
        for (const QString &argument : execArguments(keys.value(QStringLiteral("Exec")))) {
            if (argument == QLatin1String("%F"))
                command += recorder.files();
            else
                command.append(argument);
        }
        QCOMPARE(recorder.run(command.constFirst(), command.mid(1)), 0);
        QCOMPARE(recorder.recorded(), QStringList{option} + recorder.files());
        QVERIFY(!QFileInfo(at(file)).isExecutable());
    }

    // Nemo offers extraction for the archive types of the desktop entry, by MIME type: a list of suffixes
    // matched the ends of names ("ar" of "calendar"). Compression is offered for anything.
    void nemoActionsMatchArchiveTypes_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("archivesOnly");
        QTest::newRow("extract here") << "extract-here" << true;
        QTest::newRow("extract to") << "extract-to" << true;
        QTest::newRow("compress") << "compress" << false;
    }
    void nemoActionsMatchArchiveTypes() {
        QFETCH(QString, action);
        QFETCH(bool, archivesOnly);
        const QHash<QString, QString> keys =
            groupOf(at(QStringLiteral("share/nemo/actions/vorodorez-archive-%1.nemo_action").arg(action)),
                    QStringLiteral("Nemo Action"));
        const QString entryTypes =
            groupOf(at(QStringLiteral("share/applications/net.vorodorez.archive.desktop")),
                    QStringLiteral("Desktop Entry"))
                .value(QStringLiteral("MimeType"));
        QVERIFY(entryTypes.contains(QLatin1String("application/zip;")));
        if (archivesOnly) {
            QCOMPARE(keys.value(QStringLiteral("Mimetypes")), entryTypes);
            QVERIFY(!keys.contains(QStringLiteral("Extensions")));
        } else {
            QCOMPARE(keys.value(QStringLiteral("Extensions")), QStringLiteral("any;"));
        }
    }

    // Software centres list the program from its metainfo, which names our desktop entry.
    void metainfoValidates() {
        const QString metainfo = at(QStringLiteral("share/metainfo/net.vorodorez.archive.metainfo.xml"));
        const CommandResult validation = runCommand(
            QStringLiteral("appstreamcli"),
            {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"), metainfo});
        QVERIFY2(validation.exitCode == 0, (validation.output + validation.errors).constData());
        QVERIFY(
            readFile(metainfo).contains("<launchable type=\"desktop-id\">net.vorodorez.archive.desktop<"));
        QVERIFY(QFileInfo::exists(at(QStringLiteral("share/applications/net.vorodorez.archive.desktop"))));
    }

    // Thunar's archive plugin runs the script in the folder it names, with its action, that folder and the
    // files. The folder is where they are, or, for "Extract here" on archives dropped on a folder, that
    // folder: only one that holds every archive is "here" (the settings' place), any other is where they
    // go. A name ending in a line break still sits in its folder.
    void thunarScript_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("folder"); // shown, shown/ (with a slash), parent, elsewhere
        QTest::addColumn<QString>("option"); // none: refused
        QTest::newRow("create") << "create"
                                << "shown"
                                << "--compress";
        QTest::newRow("extract here") << "extract-here"
                                      << "shown"
                                      << "--extract-here";
        QTest::newRow("extract here, the folder with a slash") << "extract-here"
                                                               << "shown/"
                                                               << "--extract-here";
        QTest::newRow("extract here, dropped on a folder") << "extract-here"
                                                           << "elsewhere"
                                                           << "--extract-into";
        QTest::newRow("extract here, dropped on the parent") << "extract-here"
                                                             << "parent"
                                                             << "--extract-into";
        QTest::newRow("extract to") << "extract-to"
                                    << "shown"
                                    << "--extract-to";
        QTest::newRow("an action it does not know") << "list"
                                                    << "shown" << QString();
    }
    void thunarScript() {
        QFETCH(QString, action);
        QFETCH(QString, folder);
        QFETCH(QString, option);
        const Recorder recorder(program());
        const QString script = at(QStringLiteral("libexec/thunar-archive-plugin/net.vorodorez.archive.tap"));
        QVERIFY(QFileInfo(script).isExecutable());
        const QString shown = QFileInfo(recorder.files().constFirst()).absolutePath();
        QTemporaryDir elsewhere;
        const QHash<QString, QString> folders{
            {"shown", shown},
            {"shown/", shown + QLatin1Char('/')},
            {"parent", QFileInfo(shown).absolutePath()},
            {"elsewhere", elsewhere.filePath(QStringLiteral("drop -here"))}};
        const QString named = folders.value(folder);
        QVERIFY(QDir().mkpath(named));
        const QStringList archives =
            recorder.files() + QStringList{shown + QStringLiteral("/line break\n.zip")};
        const int status = recorder.run(script, QStringList{action, named} + archives, named);
        if (option.isNull()) {
            QCOMPARE(status, 1);
            QVERIFY(!QFileInfo::exists(recorder.record()));
            return;
        }
        QCOMPARE(status, 0);
        QStringList expected{option};
        if (option == QLatin1String("--extract-into"))
            expected.append(named);
        QCOMPARE(recorder.recorded(), expected + archives);
    }

    // The companion's bash completion: commands after the global options, each command's own options,
    // the values an option takes; nothing where a member name or a size is typed, and archives are left to
    // bash's file names.
    void bashCompletion_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("the command") << QStringList{""}
                                     << QStringList{"--error-format", "--help",  "--verbose",
                                                    "--version",      "add",     "create",
                                                    "delete",         "extract", "inspect",
                                                    "rename",         "test"};
        QTest::newRow("a command begun") << QStringList{"ex"} << QStringList{"extract"};
        QTest::newRow("after global options")
            << QStringList{"--verbose", "--error-format", "json", "t"} << QStringList{"test"};
        QTest::newRow("the error format") << QStringList{"--error-format", ""} << QStringList{"json", "text"};
        QTest::newRow("extract's options begun")
            << QStringList{"extract", "--p"} << QStringList{"--password-stdin", "--policy"};
        QTest::newRow("inspect's options")
            << QStringList{"inspect", "-"} << QStringList{"--encoding", "--help", "--password-stdin"};
        QTest::newRow("an option of another command") << QStringList{"test", "--f"} << QStringList{};
        QTest::newRow("the formats of tar") << QStringList{"create", "a", "--format", "tar"}
                                            << QStringList{"tar", "tar.gz", "tar.xz", "tar.zst"};
        QTest::newRow("the policies")
            << QStringList{"add", "--policy", ""} << QStringList{"keepBoth", "newer", "replace", "skip"};
        QTest::newRow("a code page") << QStringList{"extract", "--encoding", "cp8"}
                                     << QStringList{"cp850", "cp866", "cp874"};
        QTest::newRow("a member name") << QStringList{"extract", "a.zip", "--select", ""} << QStringList{};
        QTest::newRow("an archive") << QStringList{"inspect", ""} << QStringList{};
    }
    void bashCompletion() {
        QFETCH(QStringList, words);
        QFETCH(QStringList, offered);
        QCOMPARE(bashCompletion(words), offered);
    }

    // Every option the companion's help names is offered by the completion of some command, so an option
    // added to the companion without its completion shows here.
    void bashCompletionKnowsEveryOption() {
        const CommandResult help =
            runCommand(helperPath(QStringLiteral("vorodorez-archive-cli")), {QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        QSet<QString> documented;
        const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*[a-z]"));
        for (auto match = option.globalMatch(QString::fromUtf8(help.output)); match.hasNext();)
            documented.insert(match.next().captured());
        QVERIFY(documented.contains(QStringLiteral("--keep-intact")));
        QSet<QString> completed;
        for (const QString &command : bashCompletion({QString()}))
            completed.insert(command);
        const QStringList commands{"inspect", "extract", "create", "test", "add", "delete", "rename"};
        for (const QString &command : commands) {
            for (const QString &candidate : bashCompletion({command, QStringLiteral("-")}))
                completed.insert(candidate);
        }
        QCOMPARE(documented - completed, QSet<QString>());
    }

    // The companion's zsh completion, found by compinit where Debian's zsh looks for packages' completions:
    // commands, each command's own options and the values an option takes.
    void zshCompletion_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("the command") << QStringList{""}
                                     << QStringList{"add",     "create", "delete", "extract",
                                                    "inspect", "rename", "test"};
        QTest::newRow("after a global option") << QStringList{"--verbose", "t"} << QStringList{"test"};
        QTest::newRow("extract's options begun")
            << QStringList{"extract", "--p"} << QStringList{"--password-stdin", "--policy"};
        QTest::newRow("an option of another command") << QStringList{"test", "--f"} << QStringList{};
        QTest::newRow("a code page") << QStringList{"extract", "--encoding", "cp8"}
                                     << QStringList{"cp850", "cp866", "cp874"};
        QTest::newRow("the policies") << QStringList{"add", "a.zip", "--policy", ""}
                                      << QStringList{"keepBoth", "newer", "replace", "skip"};
        QTest::newRow("the formats of tar") << QStringList{"create", "a", "--format", "tar"}
                                            << QStringList{"tar", "tar.gz", "tar.xz", "tar.zst"};
    }
    void zshCompletion() {
        QFETCH(QStringList, words);
        QFETCH(QStringList, offered);
        QCOMPARE(zshCompletion(words), offered);
    }

    // Each command's manual page, made from its own help, describes its options and reads without a warning
    // from groff, as Debian's checks read it.
    void manualPages_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("option");
        QTest::newRow("the program") << "VORODOREZ_Archive"
                                     << "--extract-into";
        QTest::newRow("the companion") << "vorodorez-archive-cli"
                                       << "--keep-intact";
    }
    void manualPages() {
        QFETCH(QString, page);
        QFETCH(QString, option);
        const QString file = at(QStringLiteral("share/man/man1/%1.1.gz").arg(page));
        const CommandResult shown = runCommand(QStringLiteral("man"),
                                               {QStringLiteral("--warnings"), QStringLiteral("-E"),
                                                QStringLiteral("UTF-8"), QStringLiteral("-l"), file},
                                               {}, {});
        QVERIFY2(shown.exitCode == 0, shown.errors.constData());
        QCOMPARE(shown.errors, QByteArray());
        QVERIFY2(QString::fromUtf8(shown.output).contains(option), shown.output.constData());
        QVERIFY(QString::fromUtf8(shown.output).contains(page));
    }

    // The Nautilus extension offers extraction only when every file is an archive, compression for any
    // local selection and nothing for files elsewhere; each item starts the program with its option.
    void nautilusExtension_data() {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QStringList>("items");
        const QStringList all{"VorodorezArchive::ExtractHere", "VorodorezArchive::ExtractTo",
                              "VorodorezArchive::Compress"};
        QTest::newRow("archives") << QStringList{"application/zip", "application/x-7z-compressed",
                                                 "application/x-tar"}
                                  << "file" << all;
        QTest::newRow("an archive and a text")
            << QStringList{"application/zip", "text/plain", "application/x-tar"} << "file"
            << QStringList{"VorodorezArchive::Compress"};
        QTest::newRow("files elsewhere")
            << QStringList{"application/zip", "application/zip", "application/zip"} << "sftp"
            << QStringList{};
    }
    void nautilusExtension() {
        QFETCH(QStringList, types);
        QFETCH(QString, scheme);
        QFETCH(QStringList, items);
        const Recorder recorder(program());
        QTemporaryDir modules;
        writeFile(modules.filePath(QStringLiteral("gi/__init__.py")), "");
        writeFile(modules.filePath(QStringLiteral("gi/repository/__init__.py")), stubGi);
        const QString extension = at(QStringLiteral("share/nautilus-python/extensions/vorodorez-archive.py"));
        QJsonArray files;
        for (qsizetype i = 0; i < types.size(); ++i)
            files.append(
                QJsonObject{{"scheme", scheme}, {"path", recorder.files().at(i)}, {"type", types.at(i)}});
        const QString selection = QString::fromUtf8(QJsonDocument(files).toJson(QJsonDocument::Compact));

        const QHash<QString, QString> options{{"VorodorezArchive::ExtractHere", "--extract-here"},
                                              {"VorodorezArchive::ExtractTo", "--extract-to"},
                                              {"VorodorezArchive::Compress", "--compress"}};
        for (const QString &name : QStringList{QString()} + items) {
            recorder.forget();
            const EnvironmentOverride path("PYTHONPATH", modules.path().toUtf8());
            const EnvironmentOverride record("VORODOREZ_RECORD", recorder.record().toUtf8());
            const CommandResult listed = runCommand(QStringLiteral("/usr/bin/python3"),
                                                    {"-c", nautilusDriver, extension, selection, name});
            QVERIFY2(listed.exitCode == 0, listed.errors.constData());
            QStringList offered;
            for (const QJsonValue &value : QJsonDocument::fromJson(listed.output).array())
                offered.append(value.toString());
            QCOMPARE(offered, items);
            if (name.isNull())
                QVERIFY(!QFileInfo::exists(recorder.record()));
            else
                QCOMPARE(recorder.recorded(), QStringList{options.value(name)} + recorder.files());
        }
    }
};

QTEST_GUILESS_MAIN(IntegrationsTest)
#include "tst_integrations.moc"
