// Every subcommand stopped by a signal while its archiver runs. The companion runs from a folder of its own
// beside a stand-in 7zz and a stand-in archive reader that pass every run to the real ones (copied beside
// them), except the run named in HOLD_COMMAND: that one turns into "sleep" and waits until it is ended. So
// the signal always lands while a child runs, and the test can see afterwards whether that child was ended
// too.
#include "engine/EngineTexts.h"
#include "tests/cli/StalledArchiver.h"
#include "tests/support/TestTools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/types.h>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

QString sevenZip() {
    return helperPath(QStringLiteral("7zz"));
}

// The held run waits in sleep; with IGNORE_TERM set it first ignores the polite signals, as an archiver
// blocked in open() of a named pipe does, and ends only when killed.
void writeHoldingTool(const QString &path, const QString &real) {
    // The script compares only its first argument with HOLD_COMMAND: with HOLD_COMMAND=x, "7zz x
    // -y out a.zip" becomes sleep, while "7zz l a.zip" execs the real tool at %1 with every
    // argument unchanged. Because both branches use exec, the held run keeps its own pid, so the
    // pid the test finds is the sleeping process itself.
    writeFile(path, QStringLiteral("#!/bin/sh\n"
                                   "if [ \"$1\" = \"$HOLD_COMMAND\" ]; then\n"
                                   "    if [ -n \"$IGNORE_TERM\" ]; then trap '' TERM INT HUP; fi\n"
                                   "    exec sleep 600\n"
                                   "fi\n"
                                   "exec '%1' \"$@\"\n")
                        .arg(real)
                        .toUtf8());
    // writeFile leaves the script without an execute bit, and the companion could not start it
    // without one.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

bool processAlive(qint64 pid) {
    // Signal 0 delivers nothing and only checks the pid; ESRCH means no such process, while any
    // other error, such as EPERM, still proves the process exists and so counts as alive.
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

QStringList contentsOf(const QString &folder) {
    // Hidden and system entries are listed too, and . and .. are not, so an empty list means the
    // folder holds nothing at all, hidden work files included.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

// Each row runs the companion copied into tools/, beside the holding scripts; initTestCase must
// run first, since it fills m_cli and builds the fixture archives.
class CliCancelTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    QString m_cli;
    // The temporary folder, and with it every run folder made below, is removed when the test
    // object goes away.
    QString at(const QString &name) const { return m_folder.filePath(name); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        const QString tools = at(QStringLiteral("tools"));
        QVERIFY(QDir().mkpath(tools));
        m_cli = tools + QStringLiteral("/vorodorez-archive-cli");
        QVERIFY(QFile::copy(helperPath(QStringLiteral("vorodorez-archive-cli")), m_cli));
        QVERIFY(QFile::copy(helperPath(QStringLiteral("zstd")), tools + QStringLiteral("/zstd")));
        // The real tools keep their binaries under .real names, and the scripts written in their
        // place exec those copies, so an unheld run behaves like the real tool.
        QVERIFY(QFile::copy(sevenZip(), tools + QStringLiteral("/7zz.real")));
        writeHoldingTool(tools + QStringLiteral("/7zz"), tools + QStringLiteral("/7zz.real"));
        const QString reader = tools + QStringLiteral("/vorodorez-archive-reader");
        QVERIFY(QFile::copy(helperPath(QStringLiteral("vorodorez-archive-reader")), reader + ".real"));
        writeHoldingTool(reader, reader + ".real");

        // 1 MiB of seeded random bytes: fillRange writes size/4 words, which covers the whole
        // buffer, and seed 11 makes the same data on every run, so the archiver has real work in
        // each archive.
        QByteArray noise(1 << 20, Qt::Uninitialized);
        QRandomGenerator(11).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        writeFile(at(QStringLiteral("src/docs/noise.bin")), noise);
        writeFile(at(QStringLiteral("src/docs/a.txt")), "hello");
        // The fixture is built with the real 7zz, never the holding script, and from src, so the
        // member is stored as docs/noise.bin rather than under an absolute path.
        QCOMPARE(runCommand(sevenZip(), {"a", "-bd", "-tzip", at(QStringLiteral("docs.zip")), "docs"}, {},
                            at(QStringLiteral("src")))
                     .exitCode,
                 0);
        QCOMPARE(runCommand(QStringLiteral("/usr/bin/bsdtar"), {"-czf", at(QStringLiteral("docs.tar.gz")),
                                                                "-C", at(QStringLiteral("src")), "docs"})
                     .exitCode,
                 0);
    }

    // A held word matches whichever holding script receives it first: l, t, x and a are 7zz
    // commands, while list, test and extract reach the reader, which the compressed-tar rows go
    // through.
    void signalEndsTheCommandAndItsChild_data() {
        QTest::addColumn<QStringList>("arguments"); // "<out>" is the destination folder
        QTest::addColumn<QString>("held");          // the archiver command that waits for the signal
        QTest::addColumn<int>("signal");
        const QString zip = at(QStringLiteral("docs.zip"));
        const QString tarGz = at(QStringLiteral("docs.tar.gz"));
        const QString source = at(QStringLiteral("src/docs"));
        QTest::newRow("inspect, reading a compressed tar, interrupt")
            << QStringList{"inspect", tarGz} << "list" << SIGINT;
        QTest::newRow("inspect, listing, hang-up") << QStringList{"inspect", zip} << "l" << SIGHUP;
        QTest::newRow("test, reading a compressed tar, termination")
            << QStringList{"test", tarGz} << "test" << SIGTERM;
        QTest::newRow("test, testing, interrupt") << QStringList{"test", zip} << "t" << SIGINT;
        QTest::newRow("extract, unpacking, hang-up")
            << QStringList{"extract", "--to", "<out>", zip} << "x" << SIGHUP;
        QTest::newRow("extract, listing a compressed tar, termination")
            << QStringList{"extract", "--to", "<out>", tarGz} << "list" << SIGTERM;
        QTest::newRow("extract, unpacking a compressed tar, interrupt")
            << QStringList{"extract", "--to", "<out>", tarGz} << "extract" << SIGINT;
        QTest::newRow("create, building the tar, interrupt")
            << QStringList{"create", "--format", "tar.gz", source, "<out>/docs.tar.gz"} << "a" << SIGINT;
        QTest::newRow("create zip, termination")
            << QStringList{"create", source, "<out>/docs.zip"} << "a" << SIGTERM;
        QTest::newRow("create zip, interrupt, a child that ignores it")
            << QStringList{"create", source, "<out>/docs.zip", "<ignore>"} << "a" << SIGINT;
        QTest::newRow("add, changing, termination, a child that ignores it")
            << QStringList{"add", "<copy of docs.zip>", source, "<ignore>"} << "a" << SIGTERM;
    }
    void signalEndsTheCommandAndItsChild() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, held);
        QFETCH(int, signal);
        // Each row gets a run folder of its own, so a leftover from one row can neither fail nor
        // satisfy the emptiness checks of another.
        QTemporaryDir run(at(QStringLiteral("run-XXXXXX")));
        const QString temporary = run.filePath(QStringLiteral("tmp"));
        const QString destination = run.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(temporary) && QDir().mkpath(destination));
        // "<out>" becomes the row's destination and "<ignore>" is dropped and turns into
        // IGNORE_TERM; for example {"create", source, "<out>/docs.zip", "<ignore>"} runs as
        // {"create", source, destination + "/docs.zip"} with ignoring true.
        arguments.replaceInStrings(QStringLiteral("<out>"), destination);
        const bool ignoring = arguments.removeOne(QStringLiteral("<ignore>"));
        const QString copy = destination + QStringLiteral("/docs.zip");
        if (arguments.contains(QStringLiteral("<copy of docs.zip>"))) {
            QVERIFY(QFile::copy(at(QStringLiteral("docs.zip")), copy));
            arguments.replaceInStrings(QStringLiteral("<copy of docs.zip>"), copy);
        }
        // Only the add row names the copy, so copied is empty in every other row, and the check at
        // the end then wants the destination empty; for add it wants docs.zip back with unchanged
        // bytes.
        const QByteArray copied = arguments.contains(copy) ? readFile(copy) : QByteArray();

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // TMPDIR points into the run folder, so a temporary file left by the companion or its
        // child there shows up in the check on the temporary folder.
        environment.insert(QStringLiteral("TMPDIR"), temporary);
        environment.insert(QStringLiteral("HOLD_COMMAND"), held);
        if (ignoring)
            environment.insert(QStringLiteral("IGNORE_TERM"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        process.start(m_cli, arguments);
        QVERIFY(process.waitForStarted(-1));
        QElapsedTimer clock;
        clock.start();
        qint64 child = 0;
        // Polls every 5 ms until the held child appears, the companion ends on its own, or 60 s
        // pass; the signal must not be sent before the child exists, or it could land before any
        // archiver runs.
        while ((child = sleepingChild(process.processId())) == 0 && process.state() == QProcess::Running &&
               clock.elapsed() < 60000)
            QTest::qWait(5);
        QVERIFY2(child > 0, process.readAllStandardError().constData());
        QVERIFY(processAlive(child));
        // Whatever fails below, no stand-in outlives the test.
        const auto reap = qScopeGuard([child] {
            // The held sleep would otherwise run its full 600 s after a failed row; on success the
            // liveness check has already shown it is gone.
            if (QTest::currentTestFailed())
                ::kill(pid_t(child), SIGKILL);
        });

        // The signal goes to the companion's pid alone, not to its process group, so the child
        // ends only if the companion ends it itself.
        QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
        QVERIFY(process.waitForFinished(-1));
        // NormalExit with code 2 requires the companion to catch the signal and exit on its own;
        // dying from the signal would show as CrashExit.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), texts::cancelled.message + '\n');
        QVERIFY(process.readAllStandardOutput().isEmpty());
        QVERIFY2(!processAlive(child), "the archiver outlived the command");
        QCOMPARE(contentsOf(temporary), QStringList());
        if (copied.isEmpty()) {
            QCOMPARE(contentsOf(destination), QStringList());
        } else {
            QCOMPARE(contentsOf(destination), QStringList{"docs.zip"});
            QCOMPARE(readFile(copy), copied);
        }
    }

    // A change killed outright leaves its work folder beside the archive; the next start of the companion
    // finds that its owner is gone and takes it away, and leaves the work of a change that still runs.
    void killedChangeIsClearedAtTheNextStart() {
        QTemporaryDir run(at(QStringLiteral("killed-XXXXXX")));
        const QString box = run.filePath(QStringLiteral("box"));
        QVERIFY(QDir().mkpath(box));
        const QString archive = box + QStringLiteral("/docs.zip");
        QVERIFY(QFile::copy(at(QStringLiteral("docs.zip")), archive));
        const QByteArray bytes = readFile(archive);

        // Starts a delete whose 7zz update run is held, and returns the pid of that sleep, or 0 if
        // the start failed or no child appeared within 60 s.
        auto heldChange = [&](QProcess &process) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("HOLD_COMMAND"), QStringLiteral("u"));
            process.setProcessEnvironment(environment);
            process.start(m_cli, {"delete", archive, "docs/a.txt"});
            if (!process.waitForStarted(-1))
                return qint64(0);
            QElapsedTimer clock;
            clock.start();
            qint64 child = 0;
            while ((child = sleepingChild(process.processId())) == 0 &&
                   process.state() == QProcess::Running && clock.elapsed() < 60000)
                QTest::qWait(5);
            return child;
        };
        QProcess killed;
        const qint64 orphan = heldChange(killed);
        QVERIFY2(orphan > 0, killed.readAllStandardError().constData());
        // This guard runs in every case, because after the SIGKILL below nothing else ends the
        // orphaned sleep.
        const auto reap = qScopeGuard([orphan] { ::kill(pid_t(orphan), SIGKILL); });
        const qint64 killedId = killed.processId();
        // SIGKILL cannot be caught, so the companion gets no chance to remove the work folder it
        // made beside the archive.
        QCOMPARE(::kill(pid_t(killedId), SIGKILL), 0);
        QVERIFY(killed.waitForFinished(-1));
        const QStringList left = contentsOf(box).filter(QStringLiteral(".vorodorez-change-"));
        QCOMPARE(left.size(), 1);
        // The folder name carries its owner's pid between dashes, for example "-4242-" for pid
        // 4242, which is what lets a later start tell that its owner is dead.
        QVERIFY(left.first().contains(QLatin1Char('-') + QString::number(killedId) + QLatin1Char('-')));

        // Any start of the program clears it, here one that only lists the archive.
        QCOMPARE(runCommand(m_cli, {"inspect", archive}).exitCode, 0);
        // Only the archive is left: the dead owner's work folder is gone.
        QCOMPARE(contentsOf(box), QStringList{"docs.zip"});

        QProcess running;
        const qint64 held = heldChange(running);
        QVERIFY(held > 0);
        // Kills the held sleep, then waits for the companion, so it has finished before the run
        // folder is removed.
        const auto stop = qScopeGuard([&running, held] {
            ::kill(pid_t(held), SIGKILL);
            running.waitForFinished(-1);
        });
        QCOMPARE(runCommand(m_cli, {"inspect", archive}).exitCode, 0);
        const QStringList kept = contentsOf(box).filter(QStringLiteral(".vorodorez-change-"));
        QCOMPARE(kept.size(), 1);
        // The pid in the name shows that the folder that survived belongs to the live change and
        // not to the killed one.
        QVERIFY(kept.first().contains(QLatin1Char('-') + QString::number(running.processId()) +
                                      QLatin1Char('-')));
        // Neither delete got past its held update, so the archive keeps every byte it started
        // with.
        QCOMPARE(readFile(archive), bytes);
    }
};

QTEST_GUILESS_MAIN(CliCancelTest)
#include "tst_cli_cancel.moc"
