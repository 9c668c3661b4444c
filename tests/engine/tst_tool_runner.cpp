/*
 * Tests the tool runner and the reading of archiver output. diagnose is checked against a table of
 * exit statuses, output and error texts, with the category, subject and damaged members it must
 * find. progressIn and MarkerLines are checked on raw chunks. The remaining cases run
 * ToolRunner::run on an ArchiveCore against the fake_tool helper, whose arguments are a script of
 * output, exit, signal, sleep and stdin-recording steps. Together they cover progress callbacks,
 * cancelling, one run or operation at a time, passwords on standard input, piping from a feeding
 * child, start failures, decoding, the child environment and finding the tools beside the
 * executable.
 */
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"
#include "engine/ToolOutput.h"
#include "engine/ToolRunner.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

// Rethrows the stored exception to read an ArchiveFailure's detail; no error or any other
// exception type gives the fixed text, so the comparison fails instead of an exception escaping
// the test.
template <typename T> QString detailOf(const TaskResult<T> &result) {
    try {
        if (result.error)
            std::rethrow_exception(result.error);
    } catch (const ArchiveFailure &failure) {
        return failure.detail();
    } catch (...) {
    }
    return QStringLiteral("no engine failure");
}

} // namespace

class ToolRunnerTest : public QObject {
    Q_OBJECT

    ToolRun fake(QStringList steps) {
        // Each string in steps becomes one command-line argument of fake_tool, scripting what the
        // child prints, how it exits and when.
        ToolRun run;
        run.executable = helperPath(QStringLiteral("fake_tool"));
        run.arguments = std::move(steps);
        return run;
    }

private Q_SLOTS:
    // Lines are read by their shape: a kind before a member, a whole line of the archiver's own, an errno.
    // Names and paths are only ever the last field, so none of them can pose as a kind.
    void diagnosis_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        QTest::addColumn<QStringList>("ownPaths");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QStringList>("damaged");
        QTest::addColumn<bool>("passwordGiven");
        const QStringList none;
        // A prompt on standard output with no password given means a password is required,
        // whatever the error output says.
        QTest::newRow("prompt") << 2 << "\nEnter password (will not be echoed):"
                                << "Break signaled\n"
                                << none << "passwordRequired"
                                << "" << none << false;
        QTest::newRow("prompt after progress")
            << 2 << "  0%\b\b\b\b    \b\b\b\bEnter password (will not be echoed):"
            << "" << none << "passwordRequired"
            << "" << none << false;
        // Lines beginning with Path = are member names, so prompt or CRC text inside them sets no
        // kind and the run is merely failed.
        QTest::newRow("member named like a prompt")
            << 2 << "Path = Enter password:\nPath = ERROR: CRC Failed : x\n"
            << "" << none << "failed"
            << "" << none << false;
        QTest::newRow("checksum") << 2 << ""
                                  << "ERROR: CRC Failed : f4.txt\n"
                                  << none << "checksumError"
                                  << "f4.txt" << QStringList{"f4.txt"} << false;
        // The kind is read from the start of the line and all after the first separator is the
        // name, so the embedded Wrong password stays part of the member name.
        QTest::newRow("a name holding another kind")
            << 2 << ""
            << "ERROR: CRC Failed : bad_ERROR: Wrong password : ok.txt\n"
            << none << "checksumError"
            << "bad_ERROR: Wrong password : ok.txt" << QStringList{"bad_ERROR: Wrong password : ok.txt"}
            << false;
        // A carriage return inside a name does not split the line, so Is not archive is not read
        // as a kind.
        QTest::newRow("a name holding a carriage return")
            << 2 << ""
            << "ERROR: Data Error : a\rIs not archive\n"
            << none << "dataError"
            << "a\rIs not archive" << QStringList{"a\rIs not archive"} << false;
        // With several damaged members the subject is the first, while damaged lists them all in
        // order.
        QTest::newRow("solid data errors, first named")
            << 2 << ""
            << "ERROR: Data Error : f4.txt\nERROR: Data Error : f5.txt\n"
            << none << "dataError"
            << "f4.txt" << QStringList{"f4.txt", "f5.txt"} << false;
        QTest::newRow("cut-off archive explains its members")
            << 2 << "ERRORS:\nUnexpected end of archive\n"
            << "ERRORS:\nUnexpected end of archive\nERROR: CRC Failed : f4.txt\n"
            << none << "truncated"
            << "f4.txt" << QStringList{"f4.txt"} << false;
        // The ERROR line naming the archive's own path describes the archive, not a member, so the
        // subject stays empty.
        QTest::newRow("not an archive") << 2 << ""
                                        << "ERROR: /d/fake.zip : /d/fake.zip\nOpen ERROR: Cannot open the "
                                           "file as [zip] archive\nERRORS:\nIs not archive\n"
                                        << QStringList{"/d/fake.zip"} << "notArchive"
                                        << "" << none << false;
        // When the archive's path reads like a kind, being one of ownPaths keeps it from counting
        // as truncated, and the later lines decide notArchive.
        QTest::newRow("a path that reads as a kind")
            << 2 << ""
            << "ERROR: Unexpected end of archive : Unexpected end of archive\nUnexpected end of archive\n"
               "Open ERROR: Cannot open the file as [zip] archive\nERRORS:\nIs not archive\n"
            << QStringList{"Unexpected end of archive"} << "notArchive"
            << "" << none << false;
        QTest::newRow("encrypted headers, wrong password")
            << 2 << ""
            << "ERROR: he.7z : Cannot open encrypted archive. Wrong password?\nERRORS:\nHeaders Error\n"
            << QStringList{"he.7z"} << "wrongPassword"
            << "" << none << false;
        // With a password given, the prompt does not mean a password is required; the
        // wrong-password line decides and names f0.txt.
        QTest::newRow("asked although a password was given") << 2 << "Enter password (will not be echoed):\n"
                                                             << "ERROR: Wrong password : f0.txt\n"
                                                             << QStringList() << "wrongPassword"
                                                             << "f0.txt" << QStringList{"f0.txt"} << true;
        QTest::newRow("encrypted data, wrong password")
            << 2 << ""
            << "ERROR: Data Error in encrypted file. Wrong password? : f0.txt\n"
            << none << "wrongPassword"
            << "f0.txt" << QStringList{"f0.txt"} << false;
        QTest::newRow("disk full") << 2 << ""
                                   << "System ERROR:\nerrno=28 : No space left on device\n"
                                   << none << "diskFull"
                                   << "" << none << false;
        // Everything after the errno text is the subject, its inner separator included: /d/a :
        // b.txt. Permission failures name no damaged member.
        QTest::newRow("permission, with its path")
            << 2 << ""
            << "ERROR: Can not open output file : errno=13 : Permission denied : /d/a : b.txt\n"
            << none << "permissionDenied"
            << "/d/a : b.txt" << none << false;
        QTest::newRow("name too long")
            << 2 << ""
            << "ERROR: Can not open output file : errno=36 : File name too long : /d/x\n"
            << none << "nameTooLong"
            << "/d/x" << none << false;
        // The trailing space after the volume name is dropped from the subject.
        QTest::newRow("missing volume") << 2 << ""
                                        << "ERROR: Missing volume : part.7z.002 \n"
                                        << none << "missingVolume"
                                        << "part.7z.002" << none << false;
        // Lower-case error markers, or ERROR without its colon, set no kind, so status 7 gives the
        // plain failure.
        QTest::newRow("markers are case-sensitive") << 7 << "error: nope\n"
                                                    << "ERROR nope\nerror: CRC Failed : x" << none << "failed"
                                                    << "" << none << false;
        QTest::newRow("signalled child") << -9 << ""
                                         << "" << none << "failed"
                                         << "" << none << false;
    }
    void diagnosis() {
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        QFETCH(QStringList, ownPaths);
        QFETCH(QString, category);
        QFETCH(QString, subject);
        QFETCH(QStringList, damaged);
        QFETCH(bool, passwordGiven);
        const tooloutput::Diagnosis found =
            tooloutput::diagnose(status, output, errors, ownPaths, passwordGiven);
        QCOMPARE(failureKey(found.text.category), category);
        QCOMPARE(found.subject, subject);
        QCOMPARE(found.damaged, damaged);
        // Unrecognized output falls back to the message built from the exit status, so the failed
        // rows check that text too.
        if (category == QLatin1String("failed"))
            QCOMPARE(found.text.message, texts::exitStatus(status).message);
    }

    void progressScan_data() {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<double>("fraction"); // -1: no call
        QTest::newRow("percent then file") << QByteArray(" 45% 3 + a.txt") << 0.45;
        // Only the last percentage in the chunk counts, so 10%, 20% and 100% give 1.0.
        QTest::newRow("last match wins") << QByteArray("10% 20%\b\b\b 100%") << 1.0;
        // Values above 100 give no result, so no progress call would be made.
        QTest::newRow("above 100") << QByteArray("150%") << -1.0;
        // Only the last three digits before the percent sign are read: 1050% becomes 050, which is
        // 0.5.
        QTest::newRow("four digits read as last three") << QByteArray("1050%") << 0.5;
        QTest::newRow("no digits") << QByteArray("% of") << -1.0;
        QTest::newRow("none") << QByteArray("Everything is Ok") << -1.0;
    }
    void progressScan() {
        QFETCH(QByteArray, chunk);
        QFETCH(double, fraction);
        const std::optional<double> found = tooloutput::progressIn(chunk);
        QCOMPARE(found.value_or(-1.0), fraction);
    }

    void markerLinesAcrossChunks() {
        tooloutput::MarkerLines lines;
        // The chunk ends in the middle of a marker; the part is held until the rest of the line
        // arrives.
        lines.feed("Path = a\nERR");
        lines.feed("OR: broken\nSize = 3\nPath = Eg\nWrong password : x\nError: y\nMissing vol");
        lines.feed("ume : b.002");
        // Kept lines are those starting with an archiver marker, joined across chunks ('ERR' +
        // 'OR: broken'); Path and Size lines are dropped, and the final partial line is kept
        // without a line feed.
        QCOMPARE(lines.text(),
                 QByteArray("ERROR: broken\nWrong password : x\nError: y\nMissing volume : b.002"));
    }

    void progressFromChunks() {
        ArchiveCore engine;
        QList<double> seen;
        // fake_tool writes each out step as a separate chunk, so each chunk is scanned for
        // progress on its own.
        ToolRun run = fake({"out: 45% 1 + a.txt", "drained", "out:100%", "drained", "out:150%"});
        run.onProgress = [&](const ProgressStep &step) { seen.append(step.fraction); };
        const auto result = finish(ToolRunner::run(&engine, run));
        QVERIFY(!result.error);
        // The result is all standard output joined with nothing in between, the out-of-range 150%
        // included.
        QCOMPARE(*result.value, QStringLiteral(" 45% 1 + a.txt100%150%"));
        // 150% is above 100 and makes no progress call, so only two calls arrive.
        QCOMPARE(seen, (QList<double>{0.45, 1.0}));
        QVERIFY(!engine.runningProcess());
    }

    void successIgnoresErrorLines() {
        ArchiveCore engine;
        // An escaped \n in a step prints a real line feed, as the returned text shows.
        const auto result = finish(ToolRunner::run(&engine, fake({"out:ERROR: harmless\\n", "exit:0"})));
        // Exit 0 means success, so an ERROR line in the output is just returned text.
        QCOMPARE(*result.value, QStringLiteral("ERROR: harmless\n"));
    }

    // Only the archiver's wording is known: another tool's lines decide nothing and stay the detail.
    void anotherToolsLinesAreOnlyDetail() {
        ArchiveCore engine;
        const auto result = finish(ToolRunner::run(
            &engine, fake({"out:Enter password:\\n", "err:ERROR: CRC Failed : x\\n", "exit:2"})));
        // The prompt is not read as a password request and the CRC line sets no kind; the failure
        // is the plain exit-status text.
        QCOMPARE(result.failure(), texts::exitStatus(2).message);
        // The error line, without its trailing line feed, becomes the failure's detail.
        QCOMPARE(detailOf(result), QStringLiteral("ERROR: CRC Failed : x"));
        QVERIFY(!engine.runningProcess());
    }

    void streamedOutputKeepsOnlyWhatRulesNeed() {
        ArchiveCore engine;
        QByteArray streamed;
        ToolRun run = fake({"out:Path = a\\nERR", "drained", "out:OR: cut\\n", "exit:2"});
        run.onOutput = [&](QByteArrayView chunk) { streamed.append(chunk); };
        const auto result = finish(ToolRunner::run(&engine, run));
        // The handler receives the streamed bytes of both chunks, here equal to the child's
        // standard output.
        QCOMPARE(streamed, QByteArray("Path = a\nERROR: cut\n"));
        QCOMPARE(result.failure(), texts::exitStatus(2).message);
    }

    void signalledChildReportsMinusSignal() {
        ArchiveCore engine;
        const auto result = finish(ToolRunner::run(&engine, fake({"signal:9"})));
        // A child killed by signal 9 reports status -9, the same value diagnose turns into its
        // signalled-child text.
        QCOMPARE(result.failure(), texts::exitStatus(-9).message);
    }

    void passwordsTravelThroughStandardInput_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("received");
        // The password is sent as UTF-8 followed by one line feed, so é arrives as two bytes.
        QTest::newRow("password") << QStringLiteral("s3cr ét") << QByteArray("s3cr \xc3\xa9t\n");
        // An empty but set password still sends its terminating line feed.
        QTest::newRow("empty password writes a lone line feed") << QString("") << QByteArray("\n");
        // With no password set, standard input is closed without any byte being written.
        QTest::newRow("no password closes at once") << QString() << QByteArray();
    }
    void passwordsTravelThroughStandardInput() {
        QFETCH(QString, password);
        QFETCH(QByteArray, received);
        QTemporaryDir folder;
        const QString record = folder.filePath(QStringLiteral("stdin"));
        ArchiveCore engine;
        ToolRun run = fake({"stdin:" + record});
        // The child writes its record of standard input into this folder, so the folder is listed
        // as writable.
        run.writableFolders = {folder.path()};
        // Only a non-null QString sets the password, which is what makes the empty-string row
        // differ from the null row.
        if (!password.isNull())
            run.password = password;
        const auto result = finish(ToolRunner::run(&engine, run));
        QVERIFY(!result.error);
        QCOMPARE(readFile(record), received);
    }

    void lineBreaksInPasswordsStartNothing_data() {
        QTest::addColumn<QString>("password");
        QTest::newRow("line feed") << QStringLiteral("a\nb");
        // A line break would end the password line early.
        QTest::newRow("carriage return") << QStringLiteral("a\rb");
    }
    void lineBreaksInPasswordsStartNothing() {
        QFETCH(QString, password);
        QTemporaryDir folder;
        const QString record = folder.filePath(QStringLiteral("stdin"));
        ArchiveCore engine;
        ToolRun run = fake({"stdin:" + record});
        run.password = password;
        const auto result = finish(ToolRunner::run(&engine, run));
        // A password holding a line break is refused with its own message.
        QCOMPARE(result.failure(), texts::passwordLineBreaks.message);
        // The missing record shows that the child never started.
        QVERIFY(!QFile::exists(record));
    }

    // Cancelled once the child is surely running; a child that were waited out instead would hold the suite
    // until its time limit.
    void cancelTerminatesTheChild() {
        ArchiveCore engine;
        bool running = false;
        ToolRun run = fake({"out:1%", "sleep:3600000"});
        run.onProgress = [&](const ProgressStep &) {
            // The callback runs only after the child printed 1%, so the engine must already report
            // a running process at this point.
            running = engine.runningProcess() != nullptr;
            engine.cancel();
        };
        const auto result = finish(ToolRunner::run(&engine, run));
        QVERIFY(running);
        QCOMPARE(result.failure(), texts::cancelled.message);
        // The engine must not keep hold of the killed child.
        QVERIFY(!engine.runningProcess());
    }

    void cancelWinsOverSuccess() {
        ArchiveCore engine;
        ToolRun run = fake({"out:5%", "exit:0"});
        // The child exits with 0 right after its progress line, yet the cancel made during the run
        // still decides the result.
        run.onProgress = [&](const ProgressStep &) { engine.cancel(); };
        QCOMPARE(finish(ToolRunner::run(&engine, run)).failure(), texts::cancelled.message);
    }

    void cancelBetweenRunsDoesNotStopTheNext() {
        ArchiveCore engine;
        // A cancel made while nothing runs is cleared when the next run begins, so that run
        // succeeds.
        engine.cancel();
        QVERIFY(!finish(ToolRunner::run(&engine, fake({"out:ok"}))).error);
    }

    void secondRunIsRefusedWhileOneIsAlive() {
        ArchiveCore engine;
        // Asked while the first run reads its child's output, so surely while it is alive; the refusal
        // comes before the second run's first suspension, and is collected once the first has ended.
        std::optional<QCoro::Task<QString>> second;
        ToolRun run = fake({"out:1%", "drained", "out:first"});
        run.onProgress = [&](const ProgressStep &) {
            // emplace starts the second run from inside the first run's progress callback.
            second.emplace(ToolRunner::run(&engine, fake({"out:second"})));
        };
        const auto first = finish(ToolRunner::run(&engine, run));
        QVERIFY(second);
        QCOMPARE(finish(std::move(*second)).failure(), texts::anotherTaskRunning.message);
        // The first run is unaffected by the refused one: its result is both of its chunks joined.
        QCOMPARE(*first.value, QStringLiteral("1%first"));
    }

    // Within one operation the flag is cleared once, when it begins: a cancel between two of its steps
    // stops the next step instead of being forgotten at that step's start.
    void cancelBetweenStepsOfAnOperationStopsTheNext() {
        ArchiveCore engine;
        // While this object lives the engine counts as busy with one operation, and both runs
        // below are steps of it.
        ArchiveCore::Operation operation(&engine);
        QVERIFY(!finish(ToolRunner::run(&engine, fake({"out:first"}))).error);
        engine.cancel();
        // The cancel made after the first step is still set, so the second step fails as
        // cancelled.
        QCOMPARE(finish(ToolRunner::run(&engine, fake({"out:second"}))).failure(), texts::cancelled.message);
    }

    // A second operation is refused without touching the running one's cancel flag.
    void aRefusedSecondOperationLeavesTheFirstAlone() {
        ArchiveCore engine;
        ArchiveCore::Operation first(&engine);
        engine.cancel();
        try {
            // Constructing a second Operation while the first lives throws ArchiveFailure, so
            // QFAIL is reached only if no exception is thrown.
            ArchiveCore::Operation second(&engine);
            QFAIL("a second operation started");
        } catch (const ArchiveFailure &failure) {
            QCOMPARE(failure.message(), texts::anotherTaskRunning.message);
        }
        // The cancel made before the refused attempt is still recorded for the first operation.
        QVERIFY(engine.cancelRequested());
    }

    // A feeding child's output is the child's input; its failure is the run's, and cancel ends both.
    void feedPipesOneChildIntoTheNext() {
        QTemporaryDir dir;
        const QString received = dir.filePath(QStringLiteral("received"));
        ArchiveCore engine;
        ToolRun run = fake({"stdin:" + received, "out:done"});
        run.writableFolders = {dir.path()};
        // The feeding child prints piped\nbytes on standard output, which the main child records
        // from its standard input; its 50% on standard error still reaches onProgress.
        run.feed =
            ToolFeed{helperPath(QStringLiteral("fake_tool")), {"out:piped\\nbytes", "err:50%"}, true, {}};
        QList<double> progress;
        run.onProgress = [&](const ProgressStep &step) { progress << step.fraction; };
        const auto result = finish(ToolRunner::run(&engine, run));
        QVERIFY2(!result.error, qPrintable(result.failure()));
        QCOMPARE(*result.value, QStringLiteral("done"));
        // The recorded bytes match exactly, with the escaped line feed turned into a real one.
        QCOMPARE(readFile(received), QByteArray("piped\nbytes"));
        QCOMPARE(progress, QList<double>{0.5});

        ToolRun failing = fake({"stdin:" + received, "out:done"});
        failing.writableFolders = {dir.path()};
        failing.feed =
            ToolFeed{helperPath(QStringLiteral("fake_tool")), {"err:ERROR: Data Error", "exit:2"}, false, {}};
        const auto failed = finish(ToolRunner::run(&engine, failing));
        QCOMPARE(failed.failure(), texts::exitStatus(2).message);
        QCOMPARE(detailOf(failed), QStringLiteral("ERROR: Data Error"));

        ToolRun slow = fake({"stdin:" + received});
        slow.writableFolders = {dir.path()};
        slow.feed = ToolFeed{helperPath(QStringLiteral("fake_tool")), {"sleep:20000"}, false, {}};
        // After 200 ms the cancel lands while the feeding child sleeps, and both children must
        // end.
        QTimer::singleShot(200, &engine, [&] { engine.cancel(); });
        QCOMPARE(finish(ToolRunner::run(&engine, slow)).failure(), texts::cancelled.message);
        QVERIFY(!engine.runningProcess());
    }

    // A program that cannot start fails as one that never started, naming itself, not as a run that ended.
    void programThatCannotStart() {
        ArchiveCore engine;
        ToolRun run;
        run.executable = QStringLiteral("/nonexistent/tool");
        const auto result = finish(ToolRunner::run(&engine, run));
        // A failure to start is not a diagnosed archive failure.
        QVERIFY(result.failedOtherwise());
        try {
            std::rethrow_exception(result.error);
        } catch (const ToolStartError &error) {
            // The start error's text begins with the executable path followed by a colon.
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(*run.executable + QLatin1Char(':')),
                     error.what());
        } catch (...) {
            QFAIL("not a failure to start");
        }
        QVERIFY(!engine.runningProcess());
        // The engine stays usable after a failed start, with no process left registered.
        QVERIFY(!finish(ToolRunner::run(&engine, fake({"out:again"}))).error);
    }

    void decodingKeepsSplitCharactersAndReplacesInvalidBytes() {
        ArchiveCore engine;
        const auto result =
            finish(ToolRunner::run(&engine, fake({"outhex:41c3", "drained", "outhex:a9ff42"})));
        // c3 a9 is rejoined as é across the chunk boundary, ff is invalid on its own and becomes
        // U+FFFD, and 41 and 42 stay A and B.
        QCOMPARE(*result.value, QStringLiteral("A\u00e9\ufffdB"));
    }

    // A child without TZ is pointed at the local zone's file, so the C library reads it once; a TZ that is
    // set stays as it is.
    void environmentIsHandedToTheChild_data() {
        QTest::addColumn<QString>("zone"); // empty: TZ unset
        QTest::addColumn<QString>("printed");
        // With TZ unset, the child gets TZ pointing at /etc/localtime, marked with a leading
        // colon.
        QTest::newRow("no zone") << QString() << "LC_ALL=C.UTF-8\nTZ=:/etc/localtime\n";
        QTest::newRow("zone kept") << "Asia/Tokyo"
                                   << "LC_ALL=C.UTF-8\nTZ=Asia/Tokyo\n";
    }
    void environmentIsHandedToTheChild() {
        QFETCH(QString, zone);
        QFETCH(QString, printed);
        // Only the row that needs /etc/localtime is skipped on machines without that file.
        if (!QFileInfo::exists(QStringLiteral("/etc/localtime")) && zone.isEmpty())
            QSKIP("no /etc/localtime on this machine");
        ArchiveCore engine;
        ToolRun run;
        // env prints the environment it receives, which shows exactly what the child was handed.
        run.executable = QStringLiteral("/usr/bin/env");
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        if (!zone.isEmpty())
            environment.insert(QStringLiteral("TZ"), zone);
        // The printed output holds just these variables plus TZ, so nothing else from the test's
        // own environment reaches the child.
        run.environment = environment;
        QCOMPARE(*finish(ToolRunner::run(&engine, run)).value, printed);
    }

    void toolsAreFoundBesideTheExecutable() {
        ArchiveCore engine;
        // Both tools are looked up in the runtime folder, beside the executable.
        QCOMPARE(engine.binaryPath(), runtimeFolder() + "/7zz");
        QCOMPARE(engine.zstdPath(), runtimeFolder() + "/zstd");

        // A copy of the probe in a folder without the tools finds neither; a link to the real probe
        // elsewhere still finds both.
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("engine_probe"));
        QVERIFY(QFile::copy(helperPath(QStringLiteral("engine_probe")), copy));
        // The copy sits in a folder without the tools, so it prints the two missing-tool messages,
        // one per line.
        QCOMPARE(runCommand(copy, {}).output,
                 (texts::engineMissing.message + '\n' + texts::zstdMissing.message + '\n').toUtf8());
        const QString link = folder.filePath(QStringLiteral("probe_link"));
        QVERIFY(QFile::link(helperPath(QStringLiteral("engine_probe")), link));
        // The link leads back to the real probe, so both tool paths resolve to the runtime folder.
        QCOMPARE(runCommand(link, {}).output,
                 (runtimeFolder() + "/7zz\n" + runtimeFolder() + "/zstd\n").toUtf8());
    }

    void encryptedNamesNeedThePassword() {
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("in/secret.txt")), "top secret");
        const QString archive = folder.filePath(QStringLiteral("names.7z"));
        // -mhe=on also encrypts the file names; -p with no value leaves 7zz to ask for the
        // password, which arrives as the input text right\n.
        const CommandResult made = runCommand(
            helperPath(QStringLiteral("7zz")),
            {"a", "-t7z", "-mhe=on", "-p", "--", archive, folder.filePath(QStringLiteral("in"))}, "right\n");
        QCOMPARE(made.exitCode, 0);

        ArchiveCore engine;
        ToolRun list;
        // Listing needs the names, so with encrypted headers even this listing depends on the
        // password.
        list.arguments = {"l", "-slt", "-ba", "-sccUTF-8", archive};
        list.readablePaths = {archive};
        // Without a password the encrypted names give password required, a wrong one gives wrong
        // password, and only the right one lists secret.txt.
        QCOMPARE(finish(ToolRunner::run(&engine, list)).failure(), texts::passwordRequired.message);
        list.password = QStringLiteral("wrong");
        QCOMPARE(finish(ToolRunner::run(&engine, list)).failure(), texts::wrongPassword.message);
        list.password = QStringLiteral("right");
        const auto listed = finish(ToolRunner::run(&engine, list));
        QVERIFY(listed.value && listed.value->contains(QStringLiteral("secret.txt")));
    }
};

QTEST_GUILESS_MAIN(ToolRunnerTest)
#include "tst_tool_runner.moc"
