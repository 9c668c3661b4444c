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
    int run(const QString &program, const QStringList &arguments) const {
        QProcess process;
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

} // namespace

class IntegrationsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_prefix;
    QString at(const QString &relative) const { return m_prefix.filePath(relative); }
    QString program() const { return at(QStringLiteral("bin/VORODOREZ_Archive")); }

private Q_SLOTS:
    void initTestCase() {
        const CommandResult install = runCommand(
            QStringLiteral(VORODOREZ_CMAKE_COMMAND),
            {QStringLiteral("--install"), QStringLiteral(VORODOREZ_BUILD_DIR), QStringLiteral("--component"),
             QStringLiteral("desktop"), QStringLiteral("--prefix"), m_prefix.path()});
        QVERIFY2(install.exitCode == 0, install.errors.constData());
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
    // option and the paths unchanged. Dolphin runs service menus only when they are executable.
    void declaredCommands_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("executable");
        const QString entry = QStringLiteral("share/applications/net.vorodorez.archive.desktop");
        const QString dolphinExtract =
            QStringLiteral("share/kio/servicemenus/net.vorodorez.archive-extract.desktop");
        const QString dolphinCompress =
            QStringLiteral("share/kio/servicemenus/net.vorodorez.archive-compress.desktop");
        const QString nemo = QStringLiteral("share/nemo/actions/vorodorez-archive-%1.nemo_action");
        QTest::newRow("entry, extract here") << entry << "Desktop Action ExtractHere"
                                             << "--extract-here" << false;
        QTest::newRow("entry, extract to") << entry << "Desktop Action ExtractTo"
                                           << "--extract-to" << false;
        QTest::newRow("entry, compress") << entry << "Desktop Action Compress"
                                         << "--compress" << false;
        QTest::newRow("Dolphin, extract here") << dolphinExtract << "Desktop Action extractHere"
                                               << "--extract-here" << true;
        QTest::newRow("Dolphin, extract to") << dolphinExtract << "Desktop Action extractTo"
                                             << "--extract-to" << true;
        QTest::newRow("Dolphin, compress") << dolphinCompress << "Desktop Action compress"
                                           << "--compress" << true;
        QTest::newRow("Nemo, extract here") << nemo.arg("extract-here") << "Nemo Action"
                                            << "--extract-here" << false;
        QTest::newRow("Nemo, extract to") << nemo.arg("extract-to") << "Nemo Action"
                                          << "--extract-to" << false;
        QTest::newRow("Nemo, compress") << nemo.arg("compress") << "Nemo Action"
                                        << "--compress" << false;
    }
    void declaredCommands() {
        QFETCH(QString, file);
        QFETCH(QString, group);
        QFETCH(QString, option);
        QFETCH(bool, executable);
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
        if (executable)
            QVERIFY(QFileInfo(at(file)).isExecutable());
    }

    // Thunar's archive plugin calls the script with its action, the folder shown and the files.
    void thunarScript_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("option"); // none: refused
        QTest::newRow("create") << "create"
                                << "--compress";
        QTest::newRow("extract here") << "extract-here"
                                      << "--extract-here";
        QTest::newRow("extract to") << "extract-to"
                                    << "--extract-to";
        QTest::newRow("an action it does not know") << "list" << QString();
    }
    void thunarScript() {
        QFETCH(QString, action);
        QFETCH(QString, option);
        const Recorder recorder(program());
        const QString script = at(QStringLiteral("lib/thunar-archive-plugin/net.vorodorez.archive.tap"));
        QVERIFY(QFileInfo(script).isExecutable());
        const int status = recorder.run(
            script,
            QStringList{action, QFileInfo(recorder.files().constFirst()).absolutePath()} + recorder.files());
        if (option.isNull()) {
            QCOMPARE(status, 1);
            QVERIFY(!QFileInfo::exists(recorder.record()));
            return;
        }
        QCOMPARE(status, 0);
        QCOMPARE(recorder.recorded(), QStringList{option} + recorder.files());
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
