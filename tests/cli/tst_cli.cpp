/*
 * Runs the vorodorez-archive-cli companion as a separate process and checks, for each case, its
 * exit code, its standard output and its standard error. The cases cover argument parsing,
 * inspect's JSON, create, test, add, delete and rename. The expected codes are 0 for success, 64
 * for a usage error, 2 for archive work that is refused or fails, and 1 for the unwritable-output
 * case. initTestCase fills one temporary folder that every later test shares: plain.tar, the
 * password-protected secret.7z, and named pipes. Several tests compare plain.tar and secret.7z
 * byte for byte before and after a run to prove a refusal left them untouched. The helpers at the
 * top parse inspect's JSON, run the companion with standard error on a pseudo-terminal, and find
 * characters a terminal would act on.
 */
#include "engine/EngineTexts.h"
#include "tests/cli/StalledArchiver.h"
#include "tests/engine/ListingFixtures.h"
#include "tests/support/TestTools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

// Most tests go through this one helper, which gathers exit code, standard output and standard
// error into one CommandResult. The input is written to the companion's standard input, which is
// how --password-stdin gets its password. The folder is where the companion starts, so relative
// archive and source names resolve there.
CommandResult cli(const QStringList &arguments, const QByteArray &input = {}, const QString &folder = {}) {
    return runCommand(helperPath(QStringLiteral("vorodorez-archive-cli")), arguments, input, folder);
}

// Standard output is parsed as one JSON document. Any parse error yields an empty object, so a
// failed inspect shows up as missing fields or an empty path list in the comparisons that follow.
QJsonObject scanOf(const CommandResult &result) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.output, &error);
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}

// Keeps the entries' order and adds one string per entry. An entry without a path adds an empty
// string, so the list's length still equals the number of entries.
QStringList pathsOf(const QJsonObject &scan) {
    QStringList paths;
    for (const QJsonValue &entry : scan.value(QLatin1String("entries")).toArray())
        paths.append(entry.toObject().value(QLatin1String("path")).toString());
    return paths;
}

// Runs the companion with its standard error on a terminal, as a person at a console would see it.
CommandResult cliOnTerminal(const QStringList &arguments) {
    // Both stay -1 unless openpty succeeds. The controller is this process's side of the
    // pseudo-terminal; the terminal end is what the companion gets.
    int controller = -1;
    int terminal = -1;
    CommandResult result;
    // Without a pseudo-terminal the companion is not run at all, and the default result comes
    // back.
    if (openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0)
        return result;
    // Non-blocking reads let drain return as soon as the controller holds nothing more, instead of
    // waiting for output that may never come.
    fcntl(controller, F_SETFL, O_NONBLOCK);
    QProcess process;
    // Runs in the child between fork and exec. Only standard error is pointed at the terminal;
    // standard input and standard output stay Qt's pipes, so the printed archive path is still
    // captured as usual.
    process.setChildProcessModifier([terminal] { dup2(terminal, STDERR_FILENO); });
    process.start(helperPath(QStringLiteral("vorodorez-archive-cli")), arguments);
    // Closing standard input right away means the companion reads end of file if it ever asks for
    // input.
    process.closeWriteChannel();
    // Appends everything the controller holds to the errors, because the terminal end carries only
    // standard error.
    const auto drain = [&] {
        char buffer[4096];
        for (ssize_t n; (n = read(controller, buffer, sizeof buffer)) > 0;)
            result.errors.append(buffer, n);
    };
    // Reading every 20 ms while the child runs keeps the terminal's buffer from filling. A full
    // buffer would block the companion's writes to standard error, and the companion could then
    // never exit.
    while (!process.waitForFinished(20))
        drain();
    // Closing the parent's copy of the terminal end before the last drain leaves only the bytes
    // the companion already wrote. The final drain collects them, and the loop ends at the first
    // failed or empty read.
    close(terminal);
    drain();
    close(controller);
    // A crash or a kill is reported as -1, so it can never pass for exit code 0 or 2.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Standard output went to a normal pipe, so it holds only what the companion printed there,
    // with no terminal translation.
    result.output = process.readAllStandardOutput();
    return result;
}

// What a terminal would act on instead of showing: C0 controls other than the line feed, DEL, the C1
// controls and the bidirectional controls.
QString firstTerminalControl(const QByteArray &printed) {
    // Checks UTF-16 code units one by one. A character beyond the Basic Multilingual Plane arrives
    // as two surrogates, and no surrogate falls in these ranges. For controlName printed raw, the
    // first hit is the escape, reported as "U+001b": lower-case hex, padded to four digits.
    for (const QChar character : QString::fromUtf8(printed)) {
        const char16_t c = character.unicode();
        if ((c < 0x20 && c != u'\n') || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
            (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F || c == 0x061C)
            return QStringLiteral("U+%1").arg(int(c), 4, 16, QLatin1Char('0'));
    }
    // An empty string means nothing was found; the tests compare against QString().
    return {};
}

// A name with an escape sequence, DEL, an 8-bit control sequence introducer and a right-to-left override.
const QString controlName = QStringLiteral("a\x1b[31mred\x7f\u009b2J\u202etxt.exe");

} // namespace

// QTest runs the private slots in the order they are declared, with initTestCase first. The one
// temporary folder lives as long as this object, so every test sees the fixtures it holds, and the
// whole folder is removed at the end.
class CliTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // The name may include subfolders, such as "src/docs/a.txt", and is resolved inside the shared
    // folder.
    QString at(const QString &name) const { return m_folder.filePath(name); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        // "hello" is five bytes. That is the size and the unpackedBytes that scanAsJson expects.
        writeFile(at("src/docs/a.txt"), "hello");
        // With -C src, the names stored are "docs" and "docs/a.txt", the two paths scanAsJson
        // lists.
        QVERIFY(
            runCommand(QStringLiteral("/usr/bin/bsdtar"), {"-cf", at("plain.tar"), "-C", at("src"), "docs"})
                .exitCode == 0);
        // -mhe=on encrypts the 7z headers too, so even listing secret.7z needs the password
        // "swordfish". Without it, inspect, test and add report passwordRequired.
        QVERIFY(runCommand(QStringLiteral("7zz"),
                           {"a", "-bd", "-mhe=on", "-pswordfish", at("secret.7z"), at("src/docs/a.txt")})
                    .exitCode == 0);
        // Named pipes nobody writes: an archiver that opened one would wait for ever.
        QVERIFY(QDir().mkpath(at("special/piped")) && QDir().mkpath(at("special/linked")));
        // special/piped holds an ordinary file beside a pipe, so the pipe has to be found inside a
        // folder, not only named directly.
        writeFile(at("special/piped/a.txt"), "a");
        // Mode 0600 on both pipes; nothing ever writes to them.
        QCOMPARE(::mkfifo(QFile::encodeName(at("special/pipe")).constData(), 0600), 0);
        QCOMPARE(::mkfifo(QFile::encodeName(at("special/piped/pipe")).constData(), 0600), 0);
        // A symbolic link to special/pipe: the source checks must follow it and still refuse.
        QVERIFY(QFile::link(at("special/pipe"), at("special/linked/to-pipe")));
    }

    // None of these archive names exists in the companion's folder. Exit 64 rather than 2
    // therefore shows the arguments are judged before any archive is looked for.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"list", "a.zip"};
        QTest::newRow("no archive") << QStringList{"inspect"};
        QTest::newRow("two archives") << QStringList{"inspect", "a.zip", "b.zip"};
        QTest::newRow("unknown option") << QStringList{"inspect", "--verbose", "a.zip"};
        QTest::newRow("encoding without value") << QStringList{"inspect", "a.zip", "--encoding"};
        QTest::newRow("encoding twice")
            << QStringList{"inspect", "--encoding", "utf8", "--encoding=big5", "a.zip"};
        // A password given as a value on the command line is a usage error; passwords come only
        // through --password-stdin.
        QTest::newRow("no password on the command line")
            << QStringList{"inspect", "--password", "x", "a.zip"};
        QTest::newRow("create without output") << QStringList{"create", "src"};
        QTest::newRow("create, volume size with an unknown suffix")
            << QStringList{"create", "--volume-size", "10t", "src", "x.zip"};
        // The size must be above zero.
        QTest::newRow("create, volume size zero") << QStringList{"create", "--volume-size=0", "src", "x.zip"};
        // 99999999999999 units of g cannot fit in 64 bits: even at 10^9 bytes each, that is about
        // 10^23, far beyond 2^64, about 1.8 × 10^19.
        QTest::newRow("create, volume size past 64 bits")
            << QStringList{"create", "--volume-size", "99999999999999g", "src", "x.zip"};
        QTest::newRow("create, volume size without a number")
            << QStringList{"create", "--volume-size", "m", "src", "x.zip"};
        QTest::newRow("create, unknown preset") << QStringList{"create", "--preset", "fast", "src", "x.zip"};
        QTest::newRow("create, format without value") << QStringList{"create", "src", "x.zip", "--format"};
        QTest::newRow("create, no password on the command line")
            << QStringList{"create", "--password", "x", "src", "x.zip"};
        QTest::newRow("test without archive") << QStringList{"test"};
        QTest::newRow("test, two archives") << QStringList{"test", "a.zip", "b.zip"};
        // test accepts no --encoding, even though inspect does.
        QTest::newRow("test, encoding is not its option")
            << QStringList{"test", "--encoding", "utf8", "a.zip"};
        QTest::newRow("add without a path") << QStringList{"add", "a.zip"};
        QTest::newRow("add, unknown policy") << QStringList{"add", "--policy", "merge", "a.zip", "x"};
        QTest::newRow("add, into without value") << QStringList{"add", "a.zip", "x", "--into"};
        QTest::newRow("delete without a member") << QStringList{"delete", "a.zip"};
        QTest::newRow("rename without a new name") << QStringList{"rename", "a.zip", "x"};
        // rename takes exactly three operands: the archive, the member and the new name.
        QTest::newRow("rename, four operands") << QStringList{"rename", "a.zip", "x", "y", "z"};
    }
    // Every row expects exit 64, nothing on standard output, and a usage text on standard error
    // containing the inspect line. So even a create or rename mistake prints the usage text that
    // includes the inspect command.
    void usageErrors() {
        QFETCH(QStringList, arguments);
        const CommandResult result = cli(arguments);
        QCOMPARE(result.exitCode, 64);
        QVERIFY(result.output.isEmpty());
        QVERIFY(result.errors.contains("Usage: vorodorez-archive-cli inspect"));
    }

    // Help is the normal outcome of --help: it goes to standard output with exit 0, unlike the
    // usage text of a refusal.
    void help() {
        const CommandResult result = cli({"--help"});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.output.startsWith("Usage: "));
    }

    // A command's arguments read from the left: the first that asks for help or cannot be taken decides,
    // and its message quotes it as typed.
    void firstDecidingArgument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("refusal"); // the first line on standard error; empty: the help
        // --help decides first, so the later --bogus and the --to left without a value are never
        // judged.
        QTest::newRow("help before a fault")
            << QStringList{"extract", "--help", "--bogus", "--to"} << QString();
        QTest::newRow("help, short, after an operand") << QStringList{"delete", "a.zip", "-h"} << QString();
        QTest::newRow("a fault before help")
            << QStringList{"extract", "--bogus=1", "--help"} << "Unknown option: --bogus=1";
        QTest::newRow("help with one dash too many")
            << QStringList{"inspect", "--h"} << "Unknown option: --h";
        QTest::newRow("letters run together") << QStringList{"inspect", "-hh"} << "Unknown option: -hh";
        QTest::newRow("a long name with one dash")
            << QStringList{"inspect", "-encoding", "utf8", "a.zip"} << "Unknown option: -encoding";
        QTest::newRow("a value for an option that takes none")
            << QStringList{"test", "--password-stdin=yes", "a.zip"} << "Unknown option: --password-stdin=yes";
        // The repeat is caught at the second --password-stdin, before the unknown -x is reached.
        QTest::newRow("given twice before an unknown option")
            << QStringList{"rename", "--password-stdin", "--password-stdin", "-x"}
            << "Option given twice: --password-stdin";
        // --help is taken as the value of --to, so it asks for nothing; the next argument,
        // --bogus, decides.
        QTest::newRow("a value that looks like an option")
            << QStringList{"extract", "--to", "--help", "--bogus", "a.zip"} << "Unknown option: --bogus";
        QTest::newRow("the last option without its value")
            << QStringList{"create", "--format=7z", "src", "x.7z", "--preset"}
            << "Option needs a value: --preset";
    }
    // An empty refusal means help: exit 0, usage on standard output and nothing on standard error.
    // Otherwise only the first line of standard error is compared, because the usage text may
    // follow it.
    void firstDecidingArgument() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, refusal);
        const CommandResult result = cli(arguments);
        if (refusal.isEmpty()) {
            QCOMPARE(result.exitCode, 0);
            QVERIFY(result.output.startsWith("Usage: "));
            QVERIFY(result.errors.isEmpty());
            return;
        }
        QCOMPARE(result.exitCode, 64);
        QCOMPARE(QString::fromUtf8(result.errors).section(QLatin1Char('\n'), 0, 0), refusal);
    }

    // Arguments here parse correctly, and the engine's refusal gives exit 2 and its message alone.
    void archiveFailures_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing archive")
            << QStringList{"inspect", "absent.zip"} << texts::archiveMissing.message;
        // "Latin1" is not one of the keys, yet it is not a usage error: it is handed on and
        // refused by the engine.
        QTest::newRow("unknown encoding passed on unchanged")
            << QStringList{"inspect", "--encoding", "Latin1", "plain.tar"}
            << texts::unsupportedEncoding.message;
        QTest::newRow("password needed")
            << QStringList{"inspect", "secret.7z"} << texts::passwordRequired.message;
    }
    void archiveFailures() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // Runs in the shared folder so "plain.tar" and "secret.7z" resolve to the fixtures.
        const CommandResult result = cli(arguments, {}, m_folder.path());
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(QString::fromUtf8(result.errors), message + QLatin1Char('\n'));
        QVERIFY(result.output.isEmpty());
    }

    // A relative path is taken from the current folder; every field of the scan is present.
    void scanAsJson() {
        // Uses the "--encoding=auto" spelling. "--" ends the options, so "plain.tar" is taken as
        // the archive.
        const CommandResult result =
            cli({"inspect", "--encoding=auto", "--", "plain.tar"}, {}, m_folder.path());
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.errors.isEmpty());
        const QJsonObject scan = scanOf(result);
        QCOMPARE(pathsOf(scan), (QStringList{"docs", "docs/a.txt"}));
        // Entry 1 is docs/a.txt; entry 0 is the docs folder, checked below.
        const QJsonObject file = scan.value(QLatin1String("entries")).toArray().at(1).toObject();
        QCOMPARE(file.value(QLatin1String("size")).toInteger(), 5);
        // A tar stores no packed size of its members: the field is there, and says nothing.
        QCOMPARE(file.value(QLatin1String("packedSize")).toInteger(), 0);
        QCOMPARE(file.value(QLatin1String("isFolder")), QJsonValue(false));
        QCOMPARE(file.value(QLatin1String("encrypted")), QJsonValue(false));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(file.value(QLatin1String("modified")).toString())
                    .hasMatch());
        QCOMPARE(file.value(QLatin1String("attributes")).toString(), QStringLiteral("-rw-r--r--"));
        // A tar gives no data offset here; the ar test expects a real one.
        QVERIFY(file.value(QLatin1String("dataOffset")).isNull());
        QVERIFY(scan.value(QLatin1String("entries"))
                    .toArray()
                    .at(0)
                    .toObject()
                    .value(QLatin1String("isFolder"))
                    .toBool());
        QCOMPARE(scan.value(QLatin1String("risks")).toArray(), QJsonArray());
        // archiveSize is the archive file's size on disk.
        QCOMPARE(scan.value(QLatin1String("archiveSize")).toInteger(), QFileInfo(at("plain.tar")).size());
        QCOMPARE(scan.value(QLatin1String("encoding")).toString(), QStringLiteral("auto"));
        // 5 is the one file's five bytes.
        QCOMPARE(scan.value(QLatin1String("unpackedBytes")).toInteger(), 5);
        QCOMPARE(scan.value(QLatin1String("unsafe")), QJsonValue(false));
        QCOMPARE(scan.value(QLatin1String("requiresConsent")), QJsonValue(false));
    }

    // Whatever the companion prints, listing JSON, errors as JSON or as text, usage errors included,
    // carries no character a terminal would act on; the JSON still decodes to the exact name.
    void terminalControlsAreEscapedEverywhere_data() {
        // Every row writes controls.zip afresh, then runs its arguments in the shared folder.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("decoded"); // "stdout" or "stderr" JSON whose field must give the name
        QTest::addColumn<QString>("field");
        QTest::newRow("listing") << QStringList{"inspect", "controls.zip"} << "stdout"
                                 << "path";
        // The control name is glued to "--" to form an unknown option, so the usage message quotes
        // it.
        QTest::newRow("usage error") << QStringList{"inspect", "--" + controlName, "controls.zip"}
                                     << QString() << QString();
        QTest::newRow("usage error as JSON")
            << QStringList{"--error-format", "json", "inspect", "--x" + controlName, "controls.zip"}
            << "stderr"
            << "message";
        // Deleting a member that is not there makes the failure message quote the name, with
        // controlName plus "x".
        QTest::newRow("failure") << QStringList{"delete", "controls.zip", controlName + "x"} << QString()
                                 << QString();
        // A rename into the unsafe name "b/..." fails, and the JSON error's member field must
        // carry controlName.
        QTest::newRow("failure as JSON") << QStringList{"--error-format", "json",      "rename",
                                                        "controls.zip",   controlName, "b/" + controlName}
                                         << "stderr"
                                         << "member";
    }
    void terminalControlsAreEscapedEverywhere() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, decoded);
        QFETCH(QString, field);
        // The control-named member is written first and keep.txt second, so entry 0 of the listing
        // holds the name.
        const CommandResult made =
            runCommand(QStringLiteral("/usr/bin/python3"), {"-c",
                                                            "import sys, zipfile\n"
                                                            "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                                            "    z.writestr(sys.argv[2], 'x')\n"
                                                            "    z.writestr('keep.txt', 'x')\n",
                                                            at("controls.zip"), controlName});
        QCOMPARE(made.exitCode, 0);
        const CommandResult result = cli(arguments, {}, m_folder.path());
        // Without this check, an empty run would pass the two scans below with nothing scanned.
        QVERIFY(!result.output.isEmpty() || !result.errors.isEmpty());
        QCOMPARE(firstTerminalControl(result.output), QString());
        QCOMPARE(firstTerminalControl(result.errors), QString());
        if (decoded.isEmpty())
            return;
        // trimmed drops the line ending after the JSON error object before it is parsed.
        const QByteArray json = decoded == QLatin1String("stdout") ? result.output : result.errors.trimmed();
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        // The decoded value must contain the exact name. So the controls are JSON escapes that
        // decode back, not characters dropped or replaced.
        const QString value =
            field == QLatin1String("path") ? pathsOf(object).value(0) : object.value(field).toString();
        QVERIFY2(value.contains(controlName), json.constData());
    }

    // 7-Zip stores the instant; the companion shows it as the wall clock of the local zone.
    void modifiedIsLocalWallClock_data() {
        QTest::addColumn<QDateTime>("stored");
        QTest::addColumn<QString>("shown");
        // 07:08:09.999 UTC at UTC+9 is 16:08:09 in Tokyo; the milliseconds are not shown.
        QTest::newRow("after 1970") << QDateTime(QDate(2021, 5, 6), QTime(7, 8, 9, 999), Qt::UTC)
                                    << "2021-05-06 16:08:09";
        // 20:17:40 UTC plus nine hours crosses midnight: 05:17:40 on 21 July, before the 1970
        // epoch.
        QTest::newRow("before 1970, across a day")
            << QDateTime(QDate(1969, 7, 20), QTime(20, 17, 40), Qt::UTC) << "1969-07-21 05:17:40";
    }
    void modifiedIsLocalWallClock() {
        QFETCH(QDateTime, stored);
        QFETCH(QString, shown);
        // Each row has its own file under time/, named after its data tag, so archives never
        // collide.
        const QString source = at(QStringLiteral("time/") + QTest::currentDataTag() + QStringLiteral(".txt"));
        writeFile(source, "t");
        QFile file(source);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stored, QFileDevice::FileModificationTime));
        file.close();
        const QString archive = source + QStringLiteral(".7z");
        // 7zz stores the file's modification time as the instant the companion later shows.
        QCOMPARE(runCommand(QStringLiteral("7zz"), {"a", "-bd", archive, source}).exitCode, 0);
        // TZ is set only around the companion's run. Asia/Tokyo has a fixed UTC+9 offset with no
        // daylight saving, so the expected strings hold all year.
        qputenv("TZ", "Asia/Tokyo");
        const CommandResult result = cli({"inspect", archive});
        // Unset again so later tests run in the default zone.
        qunsetenv("TZ");
        QCOMPARE(result.exitCode, 0);
        const QJsonObject entry = scanOf(result).value(QLatin1String("entries")).toArray().at(0).toObject();
        QCOMPARE(entry.value(QLatin1String("modified")).toString(), shown);
    }

    void unsafeArchive() {
        // The third name holds a quote, a backslash and a tab, which the JSON must escape and
        // decode back unchanged.
        const QString tar =
            pythonTar(at("evil.tar"), {"ok.txt", "../../outside.txt", "quote\"back\\slash\ttab"});
        QVERIFY(!tar.isEmpty());
        const CommandResult result = cli({"inspect", tar});
        // A risky archive is still listed with exit 0; the danger is reported in risks and unsafe,
        // not as a refusal.
        QCOMPARE(result.exitCode, 0);
        const QJsonObject scan = scanOf(result);
        QCOMPARE(pathsOf(scan), (QStringList{"ok.txt", "../../outside.txt", "quote\"back\\slash\ttab"}));
        QCOMPARE(scan.value(QLatin1String("risks")).toArray(), QJsonArray{QStringLiteral("traversal")});
        QCOMPARE(scan.value(QLatin1String("unsafe")), QJsonValue(true));
    }

    void legacyNamesRepaired() {
        // The names are stored in GB18030 bytes. The folder's trailing slash is gone in the
        // listing, which shows "中文".
        const QString zip =
            legacyZip(m_folder.path(), QStringLiteral("legacy.zip"), QStringLiteral("GB18030"),
                      {QStringLiteral("中文/"), QStringLiteral("中文/文件.txt")});
        QVERIFY(!zip.isEmpty());
        const CommandResult result = cli({"inspect", zip});
        QCOMPARE(result.exitCode, 0);
        const QJsonObject scan = scanOf(result);
        // The detected encoding is reported by its lower-case key.
        QCOMPARE(scan.value(QLatin1String("encoding")).toString(), QStringLiteral("gb18030"));
        QCOMPARE(pathsOf(scan), (QStringList{"中文", "中文/文件.txt"}));
    }

    // Every key is taken on the command line, and inspect says which encoding the names were read in.
    void everyEncodingKey_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QStringList>("names");
        // These names, stored as cp1251 bytes, are what auto and the right key must bring back.
        const QStringList russian{"Отчёт.doc", "Привет.txt"};
        QTest::newRow("auto detects") << "auto"
                                      << "cp1251" << russian;
        QTest::newRow("the right key") << "cp1251"
                                       << "cp1251" << russian;
        // A wrong single-byte key is still applied and reported, and it yields other names.
        QTest::newRow("a wrong key reads other names") << "cp866"
                                                       << "cp866" << QStringList{"╬Єў╕Є.doc", "╧ЁштхЄ.txt"};
        // A single-byte code page maps every byte, so the re-reading always succeeds and the key
        // is reported. Names are not compared for these rows.
        for (const char *key : {"cp437", "cp850", "cp874", "cp1252"})
            QTest::addRow("%s, single-byte, reads every byte", key)
                << QString::fromLatin1(key) << QString::fromLatin1(key) << QStringList{};
        // These bytes break a multi-byte reading: the names stay as 7-Zip listed them, and inspect says no
        // re-reading took place.
        for (const char *key : {"utf8", "gb18030", "big5", "shift_jis", "cp949"})
            QTest::addRow("%s, multi-byte, cannot read them", key)
                << QString::fromLatin1(key) << QStringLiteral("auto") << QStringList{};
    }
    void everyEncodingKey() {
        QFETCH(QString, key);
        QFETCH(QString, reported);
        QFETCH(QStringList, names);
        // The same archive is rebuilt for each row.
        const QString zip =
            rawNameZip(at("cp1251.zip"), QStringLiteral("cp1251"), {"Отчёт.doc", "Привет.txt"});
        QVERIFY(!zip.isEmpty());
        const CommandResult result = cli({"inspect", "--encoding", key, zip});
        QCOMPARE(result.exitCode, 0);
        const QJsonObject scan = scanOf(result);
        QCOMPARE(scan.value(QLatin1String("encoding")).toString(), reported);
        // Two entries in every case: the key may change the names, never their count.
        QCOMPARE(pathsOf(scan).size(), 2);
        if (!names.isEmpty())
            QCOMPARE(pathsOf(scan), names);
    }

    void arMembersCarryTheirOffsets() {
        // The name is longer than an ar header's 16-byte name field, so ar stores it apart from
        // the member's header.
        writeFile(at("ar/a_rather_long_member_name.o"), "abc");
        QCOMPARE(runCommand(QStringLiteral("ar"), {"rc", at("lib.ar"), "a_rather_long_member_name.o"}, {},
                            at("ar"))
                     .exitCode,
                 0);
        const CommandResult result = cli({"inspect", at("lib.ar")});
        QCOMPARE(result.exitCode, 0);
        const QJsonObject scan = scanOf(result);
        QCOMPARE(pathsOf(scan), QStringList{"a_rather_long_member_name.o"});
        const QJsonObject member = scan.value(QLatin1String("entries")).toArray().at(0).toObject();
        // A missing field reads as -1, and mid(-1, 3) cannot give "abc", so the comparison catches
        // it.
        const qint64 offset = member.value(QLatin1String("dataOffset")).toInteger(-1);
        // The three bytes at the reported offset must be the member's contents, "abc".
        QCOMPARE(readFile(at("lib.ar")).mid(offset, 3), QByteArray("abc"));
        QVERIFY(member.value(QLatin1String("modified")).isNull());
    }

    void passwordFromStandardInput_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        // Only the first line is the password; the rest of the input is ignored.
        QTest::newRow("first line") << QByteArray("swordfish\nignored\n") << 0;
        QTest::newRow("CRLF line") << QByteArray("swordfish\r\n") << 0;
        QTest::newRow("no line ending") << QByteArray("swordfish") << 0;
        QTest::newRow("wrong") << QByteArray("trout\n") << 2;
        // No input is an empty password. For inspect that simply fails with exit 2; create refuses
        // an empty line with 64 instead, in passwordsForCreateAndTest.
        QTest::newRow("no input is an empty password") << QByteArray() << 2;
    }
    void passwordFromStandardInput() {
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        // The archive is given as an absolute path, so no folder is needed.
        const CommandResult result = cli({"inspect", "--password-stdin", at("secret.7z")}, input);
        QCOMPARE(result.exitCode, status);
        if (status == 0)
            QCOMPARE(pathsOf(scanOf(result)), QStringList{"a.txt"});
        else
            QVERIFY(result.errors.contains("password"));
    }

    // Relative paths are taken from the current folder; the archive's absolute path is the only output.
    void createThenTest_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("type"); // as 7zz reports the outer layer
        QTest::newRow("defaults: zip") << QStringList{} << "made/default.zip"
                                       << "zip";
        QTest::newRow("7z, smallest") << QStringList{"--format", "7z", "--preset=smallest"} << "made/s.7z"
                                      << "7z";
        QTest::newRow("tar, fastest") << QStringList{"--format=tar", "--preset", "fastest"} << "made/f.tar"
                                      << "tar";
        QTest::newRow("tar.gz") << QStringList{"--format", "tar.gz"} << "made/g.tar.gz"
                                << "gzip";
        QTest::newRow("tar.xz, longterm")
            << QStringList{"--format", "tar.xz", "--preset", "longterm"} << "made/x.tar.xz"
            << "xz";
        QTest::newRow("tar.zst") << QStringList{"--format", "tar.zst"} << "made/z.tar.zst"
                                 << "zstd";
        // Written exactly at the name given, ending or not.
        QTest::newRow("zip named without its ending") << QStringList{} << "made/bare-zip"
                                                      << "zip";
        QTest::newRow("tar.gz named without its ending")
            << QStringList{"--format", "tar.gz"} << "made/bare-gz"
            << "gzip";
    }
    void createThenTest() {
        QFETCH(QStringList, options);
        QFETCH(QString, output);
        QFETCH(QString, type);
        // Both the source and the output are relative, and they resolve in the shared folder.
        const CommandResult made =
            cli(QStringList{"create"} + options + QStringList{"src/docs", output}, {}, m_folder.path());
        QCOMPARE(made.exitCode, 0);
        // The only output is the absolute path of the file made, followed by a line ending.
        QCOMPARE(QString::fromUtf8(made.output), at(output) + QLatin1Char('\n'));
        QVERIFY(made.errors.isEmpty());
        const QString name = QFileInfo(output).fileName();
        // Nothing named after the output plus an extra ending, for example "default.zip.tmp", and
        // no hidden file may remain beside it.
        QCOMPARE(QDir(at("made"))
                     .entryList({name + ".*", ".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        // The 7zz helper lists the archive's technical fields independently of the companion.
        const CommandResult technical =
            runCommand(helperPath(QStringLiteral("7zz")), {"l", "-slt", at(output)});
        QVERIFY(technical.output.contains("Type = " + type.toUtf8() + '\n'));

        const CommandResult tested = cli({"test", output}, {}, m_folder.path());
        QCOMPARE(tested.exitCode, 0);
        QCOMPARE(tested.output, QByteArray("Archive test passed.\n"));
        QVERIFY(tested.errors.isEmpty());
    }

    void createAndTestFailures_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("message");
        // An unknown format is a value the engine refuses with exit 2, not a usage error.
        QTest::newRow("format passed on to the engine")
            << QStringList{"create", "--format", "rar", "src/docs", "x.rar"} << QByteArray()
            << texts::unsupportedCreationFormat.message;
        QTest::newRow("missing source")
            << QStringList{"create", "absent", "x.zip"} << QByteArray() << texts::sourceMissing.message;
        QTest::newRow("password with tar")
            << QStringList{"create", "--format", "tar", "--password-stdin", "src/docs", "x.tar"}
            << QByteArray("pw\n") << texts::encryptionZip7zOnly.message;
        // The output named is the plain.tar fixture; the byte comparison below proves it was not
        // overwritten.
        QTest::newRow("existing output")
            << QStringList{"create", "src/docs", "plain.tar"} << QByteArray() << texts::outputExists.message;
        // src/docs lies in src while src/docs/a.txt lies in src/docs, so the sources do not share
        // a folder.
        QTest::newRow("sources of two folders")
            << QStringList{"create", "src/docs", "src/docs/a.txt", "two.zip"} << QByteArray()
            << texts::sourcesInDifferentFolders.message;
        QTest::newRow("volumes of a tar")
            << QStringList{"create", "--format", "tar", "--volume-size", "1m", "src/docs", "v.tar"}
            << QByteArray() << texts::volumesZip7zOnly.message;
        QTest::newRow("a named pipe as the source") << QStringList{"create", "special/pipe", "pipe.zip"}
                                                    << QByteArray() << texts::specialSource.message;
        QTest::newRow("a named pipe inside the source")
            << QStringList{"create", "--format", "tar.gz", "special/piped", "piped.tar.gz"} << QByteArray()
            << texts::specialSource.message;
        QTest::newRow("a link to a named pipe inside the source")
            << QStringList{"create", "special/linked", "linked.7z"} << QByteArray()
            << texts::specialSource.message;
        QTest::newRow("test, missing archive")
            << QStringList{"test", "absent.7z"} << QByteArray() << texts::archiveMissing.message;
        QTest::newRow("test, password needed")
            << QStringList{"test", "secret.7z"} << QByteArray() << texts::passwordRequired.message;
    }
    void createAndTestFailures() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, message);
        // Saved before every row and compared after, so no refusal may touch the shared tar.
        const QByteArray before = readFile(at("plain.tar"));
        const CommandResult result = cli(arguments, input, m_folder.path());
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(QString::fromUtf8(result.errors), message + QLatin1Char('\n'));
        QVERIFY(result.output.isEmpty());
        QCOMPARE(readFile(at("plain.tar")), before);
    }

    // Several sources of one folder, each under its own name; with a volume size the set is printed by its
    // first volume, which the test command opens. Sizes read as 7zz reads its own switch.
    void createFromSeveralSourcesAndInVolumes_data() {
        // volumes is the number of volume files expected; 0 means a single plain archive.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<int>("volumes");
        QTest::newRow("one zip") << QStringList{} << "made/several.zip"
                                 << "made/several.zip" << 0;
        // 4k is 4096 bytes. The 10000 random bytes plus headers need more than 8192 bytes and fit
        // in 12288, so there are three volumes, .001 to .003.
        QTest::newRow("7z in 4k volumes")
            << QStringList{"--format", "7z", "--volume-size", "4k"} << "made/several.7z"
            << "made/several.7z.001" << 3;
        // 5000-byte volumes: 10000 bytes plus headers need more than two volumes, so three.
        QTest::newRow("zip in volumes of bytes") << QStringList{"--volume-size=5000"} << "made/bytes.zip"
                                                 << "made/bytes.zip.001" << 3;
        QTest::newRow("upper-case suffix, one volume is enough")
            << QStringList{"--format", "7z", "--volume-size", "1M"} << "made/one.7z"
            << "made/one.7z.001" << 1;
    }
    void createFromSeveralSourcesAndInVolumes() {
        QFETCH(QStringList, options);
        QFETCH(QString, output);
        QFETCH(QString, printed);
        QFETCH(int, volumes);
        // The first 10000 bytes of a generator seeded with 3: the same bytes every run. Random
        // bytes barely compress, which keeps the volume counts above predictable.
        QByteArray noise(10000, Qt::Uninitialized);
        // 2500 quint32 values fill the 10000 bytes exactly.
        QRandomGenerator(3).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        writeFile(at("pick/noise.bin"), noise);
        writeFile(at("pick/folder/b.txt"), "b");
        // This file is not named as a source, so it must not appear in the listing.
        writeFile(at("pick/not-picked.txt"), "no");
        const CommandResult made =
            cli(QStringList{"create"} + options + QStringList{"pick/noise.bin", "pick/folder", output}, {},
                m_folder.path());
        QVERIFY2(made.exitCode == 0, made.errors.constData());
        QCOMPARE(QString::fromUtf8(made.output), at(printed) + QLatin1Char('\n'));
        const QString name = QFileInfo(output).fileName();
        // Counts the files starting with the output's name: one archive, or the numbered volumes.
        const QStringList parts = QDir(at("made")).entryList({name + "*"}, QDir::Files);
        QCOMPARE(parts.size(), volumes == 0 ? 1 : volumes);

        const CommandResult tested = cli({"test", printed}, {}, m_folder.path());
        QCOMPARE(tested.exitCode, 0);
        // Lists the set through its first volume with 7zz, independently of the companion's test.
        const CommandResult listed =
            runCommand(helperPath(QStringLiteral("7zz")), {"l", "-ba", "-slt", at(printed)});
        QStringList paths;
        for (const QString &line : QString::fromUtf8(listed.output).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("Path = ")))
                paths.append(line.mid(7));
        // Sorting makes the check independent of the order in which members are stored.
        paths.sort();
        // Names are stored relative to the sources' shared folder, pick, so "pick/" does not
        // appear and not-picked.txt is absent.
        QCOMPARE(paths, (QStringList{"folder", "folder/b.txt", "noise.bin"}));
    }

    void passwordsForCreateAndTest() {
        const QString archive = at("made/locked.7z");
        // The archive is made with the password "pike"; each later run must supply it again.
        QCOMPARE(
            cli({"create", "--format", "7z", "--password-stdin", at("src/docs"), archive}, "pike\n").exitCode,
            0);
        const CommandResult withoutPassword = cli({"test", archive});
        QCOMPARE(withoutPassword.exitCode, 2);
        QVERIFY(withoutPassword.errors.contains("password"));
        // The wrong password, "carp", is refused with exit 2.
        QCOMPARE(cli({"test", "--password-stdin", archive}, "carp\n").exitCode, 2);
        QCOMPARE(cli({"test", "--password-stdin", archive}, "pike\n").output,
                 QByteArray("Archive test passed.\n"));

        // An empty line would encrypt with an empty password: refused before anything is written.
        const CommandResult empty =
            cli({"create", "--password-stdin", at("src/docs"), at("made/empty.zip")}, "\n");
        // 64 rather than 2: an empty password is refused as a usage error, and no archive is
        // created.
        QCOMPARE(empty.exitCode, 64);
        QVERIFY(!empty.errors.isEmpty());
        QVERIFY(!QFileInfo::exists(at("made/empty.zip")));
    }

    void progressOnlyOnATerminal() {
        // 8 MiB of one byte; the regular expression below needs at least one percentage shown.
        writeFile(at("big/noise.bin"), QByteArray(8 << 20, 'x'));
        const CommandResult shown =
            cliOnTerminal({"create", "--format", "7z", at("big"), at("made/progress.7z")});
        QCOMPARE(shown.exitCode, 0);
        QCOMPARE(shown.output, (at("made/progress.7z") + QLatin1Char('\n')).toUtf8());
        // Only percentages, each after a carriage return, then five spaces and a carriage return
        // to blank the line. For example "\r 42%\r100%\r     \r" matches. Standard output still
        // carries only the path.
        QVERIFY2(QRegularExpression(QStringLiteral("^(\r *\\d{1,3}%)+\r     \r$"))
                     .match(QString::fromUtf8(shown.errors))
                     .hasMatch(),
                 shown.errors.constData());

        // The same output path again now exists, so it fails with 2. The message ends in "\r\n"
        // because the terminal turns the line feed into carriage return and line feed.
        const CommandResult failed = cliOnTerminal({"create", at("big"), at("made/progress.7z")});
        QCOMPARE(failed.exitCode, 2);
        QVERIFY(failed.errors.endsWith((texts::outputExists.message + QStringLiteral("\r\n")).toUtf8()));
    }

    // An interrupt while the tar is compressed ends as a cancellation that leaves no intermediate tar.
    void interruptedCreation() {
        writeFile(at("noisy/noise.bin"), QByteArray(4096, 'n'));
        QDir().mkpath(at("stopped"));
        // A copy of the companion whose 7zz does each step and then sleeps after the one carrying
        // "-txz". That is the xz step run on the tar already made.
        const QString companion = companionWithStalledArchiver(at("stalled"), QStringLiteral("-txz"));
        QVERIFY(!companion.isEmpty());
        QProcess process;
        // The stopped folder was made beforehand, so it can be listed empty at the end.
        process.start(companion, {"create", "--format", "tar.xz", at("noisy"), at("stopped/n.tar.xz")});
        QVERIFY(process.waitForStarted(-1));
        // Waits up to 120 seconds for the sleep, or for the companion to end early.
        QTRY_VERIFY_WITH_TIMEOUT(archiverStalled(process.processId()) || process.state() != QProcess::Running,
                                 120000);
        // Carries the companion's errors into the failure message if it ended before its archiver
        // slept.
        QVERIFY2(archiverStalled(process.processId()), process.readAllStandardError().constData());
        // SIGINT goes to the companion alone while its archiver sleeps, so the cancellation must
        // stop that child itself.
        kill(pid_t(process.processId()), SIGINT);
        QVERIFY(process.waitForFinished(-1));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // An interrupt is a normal exit with code 2 and the cancelled message, not death by
        // signal.
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), texts::cancelled.message + '\n');
        // No n.tar.xz, no intermediate tar and no hidden file may remain.
        QCOMPARE(QDir(at("stopped")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // Relative paths are taken from the current folder; each change prints the archive's absolute path and
    // leaves nothing beside it.
    void changesInPlace() {
        const QString archive = at("changed/docs.zip");
        QCOMPARE(cli({"create", "src/docs", archive}, {}, m_folder.path()).exitCode, 0);
        writeFile(at("more/new.txt"), "new");
        // docs/new.txt is added, then docs/a.txt becomes docs/b.txt, within its folder. Adding
        // new.txt again with "docs/" meets the existing docs/new.txt and becomes "docs/new
        // (2).txt". The delete then removes the first docs/new.txt.
        const QList<QStringList> changes{{"add", "--into", "docs", "changed/docs.zip", "more/new.txt"},
                                         {"rename", "changed/docs.zip", "docs/a.txt", "b.txt"},
                                         {"add", "--into", "docs/", "changed/docs.zip", "more/new.txt"},
                                         {"delete", "changed/docs.zip", "docs/new.txt"}};
        for (const QStringList &change : changes) {
            const CommandResult result = cli(change, {}, m_folder.path());
            QVERIFY2(result.exitCode == 0, result.errors.constData());
            QCOMPARE(QString::fromUtf8(result.output), archive + QLatin1Char('\n'));
        }
        // What the four changes leave, traced above. The trailing slash in "docs/" is accepted
        // like "docs".
        QCOMPARE(pathsOf(scanOf(cli({"inspect", archive}))),
                 (QStringList{"docs", "docs/b.txt", "docs/new (2).txt"}));
        // The folder holds only the archive itself, so no temporary file was left behind.
        QCOMPARE(QDir(at("changed")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"docs.zip"});
    }

    // A refused change exits with 2 and its message, and leaves the archive as it was.
    void changeFailures_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("message");
        QTest::newRow("add to a missing archive")
            << QStringList{"add", "absent.zip", "src/docs"} << QByteArray() << texts::archiveMissing.message;
        QTest::newRow("add to an encrypted 7z without its password")
            << QStringList{"add", "secret.7z", "src/docs"} << QByteArray() << texts::passwordRequired.message;
        QTest::newRow("add with a wrong password")
            << QStringList{"add", "--password-stdin", "secret.7z", "src/docs"} << QByteArray("carp\n")
            << texts::wrongPassword.message;
        // The message quotes the member as given.
        QTest::newRow("delete an absent member")
            << QStringList{"delete", "plain.tar", "docs/none.txt"} << QByteArray()
            << ArchiveFailure(texts::selectionMissing, QStringLiteral("docs/none.txt")).message();
        // The new name must stay in the member's folder; "../a.txt" is refused and quoted.
        QTest::newRow("rename into another folder")
            << QStringList{"rename", "plain.tar", "docs/a.txt", "../a.txt"} << QByteArray()
            << ArchiveFailure(texts::addedNameUnsafe, QStringLiteral("../a.txt")).message();
    }
    void changeFailures() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, message);
        // Both fixtures are read before the run so each row can prove they were left unchanged.
        const QByteArray tar = readFile(at("plain.tar"));
        const QByteArray secret = readFile(at("secret.7z"));
        const CommandResult result = cli(arguments, input, m_folder.path());
        QCOMPARE(QString::fromUtf8(result.errors), message + QLatin1Char('\n'));
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.output.isEmpty());
        QCOMPARE(readFile(at("plain.tar")), tar);
        QCOMPARE(readFile(at("secret.7z")), secret);
    }

    // A change goes through the archive's own protection: one the user could not write, or could not give
    // back to its owner, is refused; one the user may change keeps its mode and owner. As root the companion
    // runs as nobody, for whom the bits bind.
    void changeRespectsTheArchivesProtection_data() {
        QTest::addColumn<bool>("ownedByRunner");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("refused");
        // Mode 0444: the owner cannot write it, so the change is refused.
        QTest::newRow("read-only, the user's own") << true << 0444 << true;
        // The folder is open to all, but the file is someone else's with mode 0644, so it is
        // refused.
        QTest::newRow("another user's, in a folder open to all") << false << 0644 << true;
        // Writable by everyone, yet owned by someone else. Replacing it could not give it back to
        // its owner, so it is refused.
        QTest::newRow("another user's, writable by all") << false << 0666 << true;
        // The user's own with group read: allowed, and mode 0640 must survive the change.
        QTest::newRow("the user's own, readable by its group") << true << 0640 << false;
    }
    void changeRespectsTheArchivesProtection() {
        QFETCH(bool, ownedByRunner);
        QFETCH(int, mode);
        QFETCH(bool, refused);
        const bool asRoot = ::geteuid() == 0;
        // Without root no other user's file can be made, so rows with ownedByRunner false are
        // skipped.
        if (!asRoot && !ownedByRunner)
            QSKIP("only root can make another user's archive");
        const struct passwd *nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        // Made apart from the shared folder and opened to all below with 0777, so the runner can
        // always write the folder. Only the archive's own mode and owner then decide.
        QTemporaryDir open(QDir::tempPath() + QStringLiteral("/protection-XXXXXX"));
        QVERIFY(open.isValid());
        const QString archive = open.filePath(QStringLiteral("docs.zip"));
        // 7zz runs inside src, so the members are "docs" and "docs/a.txt".
        QCOMPARE(runCommand(QStringLiteral("7zz"), {"a", "-bd", archive, "docs"}, {}, at("src")).exitCode, 0);
        const QByteArray folder = QFile::encodeName(open.path());
        const QByteArray file = QFile::encodeName(archive);
        QCOMPARE(::chmod(folder.constData(), 0777), 0);
        // The user the companion will run as: nobody under root, otherwise whoever runs the test.
        const uid_t runner = asRoot ? nobody->pw_uid : ::geteuid();
        const gid_t runnerGroup = asRoot ? nobody->pw_gid : ::getegid();
        // As root, owned rows give the file to nobody. Rows with ownedByRunner false leave it
        // root's, another user's to nobody.
        if (asRoot && ownedByRunner)
            QCOMPARE(::chown(file.constData(), runner, runnerGroup), 0);
        QCOMPARE(::chmod(file.constData(), mode_t(mode)), 0);
        struct stat before {};
        QCOMPARE(::stat(file.constData(), &before), 0);
        const QByteArray bytes = readFile(archive);

        // The first element is the program; as root it becomes setpriv's last operand instead.
        QStringList command{helperPath(QStringLiteral("vorodorez-archive-cli")), "rename", archive,
                            "docs/a.txt", "b.txt"};
        // setpriv drops to nobody's user and group and clears the supplementary groups, so root's
        // powers do not override the mode bits.
        if (asRoot)
            command = QStringList{"--reuid=nobody", "--regid=" + QString::number(nobody->pw_gid),
                                  "--clear-groups", "--"} +
                      command;
        const CommandResult result =
            runCommand(asRoot ? QStringLiteral("/usr/bin/setpriv") : command.takeFirst(), command);
        struct stat after {};
        QCOMPARE(::stat(file.constData(), &after), 0);
        // Whether refused or done, the archive keeps its owner, group and mode.
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_mode, before.st_mode);
        // No temporary or backup file may remain beside the archive.
        QCOMPARE(QDir(open.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"docs.zip"});
        if (refused) {
            QCOMPARE(result.exitCode, 2);
            QCOMPARE(QString::fromUtf8(result.errors), texts::archiveReadOnly.message + QLatin1Char('\n'));
            QCOMPARE(readFile(archive), bytes);
        } else {
            QVERIFY2(result.exitCode == 0, result.errors.constData());
            // The rename happened: docs/a.txt is now docs/b.txt.
            QCOMPARE(pathsOf(scanOf(cli({"inspect", archive}))), (QStringList{"docs", "docs/b.txt"}));
        }
    }

    void unwritableOutputIsAnOtherError() {
        QProcess process;
        // Every write to /dev/full fails because the device reports no space, so the listing
        // cannot be printed.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(helperPath(QStringLiteral("vorodorez-archive-cli")), {"inspect", at("plain.tar")});
        QVERIFY(process.waitForFinished(-1));
        // A failed write of the output gives exit 1, with a message on standard error.
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(!process.readAllStandardError().isEmpty());
    }
};

// Builds main with a QCoreApplication, so no display is needed. The moc include below supplies the
// Q_OBJECT code for a class declared in this .cpp file.
QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
