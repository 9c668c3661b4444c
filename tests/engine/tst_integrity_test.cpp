/*
 * Checks the engine's integrity test against real archives that are built at run time in one
 * temporary folder using 7zz, ar, gzip, zstd and xz. initTestCase makes three source files,
 * plain.tar, a damaged.tar whose later headers have bad checksums, a genuine lib.ar and a 7z
 * archive named not-ar.ar. Later slots build their own compressed, split and encrypted archives
 * from these. Some rows run a copy of the engine_task helper kept in a folder without 7zz, so its
 * printed result shows whether a child process had to start. After every test, cleanup requires
 * that no vorodorez-tar-* staging folder is left in the system temp folder.
 */
#include "engine/ArchiveCore.h"
#include "engine/ArchiveJobs.h"
#include "engine/EngineTexts.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

// Hidden entries are included too, so a staging folder that is left behind is still found.
QStringList tarStageFolders() {
    return QDir(QDir::tempPath())
        .entryList({QStringLiteral("vorodorez-tar-*")}, QDir::AllEntries | QDir::Hidden);
}

QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed seed of 7 gives the same bytes on every run, so the archives and the test results
    // can be repeated.
    QRandomGenerator generator(7);
    // Only the low byte of each generated 32-bit value is kept.
    for (char &byte : bytes)
        byte = char(generator.generate());
    return bytes;
}

// Breaks the checksum of every tar header after the first, so the tar stops making sense after one member.
QByteArray withDamagedHeaders(QByteArray tar) {
    // Walks the data in 512-byte blocks, starting at the second block so the first header stays
    // intact. A block counts as a header when "ustar" sits at offset 257. Its 8-byte checksum
    // field at offset 148 is then overwritten. For example, a header at offset 1024 has bytes 1172
    // to 1179 replaced.
    for (qsizetype offset = 512; offset + 512 <= tar.size(); offset += 512)
        if (tar.mid(offset + 257, 5) == "ustar")
            tar.replace(offset + 148, 8, QByteArray("9999999\0", 8));
    return tar;
}

} // namespace

// All slots share the m_work folder and the one engine. The fixtures written in initTestCase must
// exist before any other slot runs.
class IntegrityTestTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_work{QDir::tempPath() + QStringLiteral("/integrity-XXXXXX")};
    // One engine serves every test. compressedTars checks that it has no child process left after
    // each run.
    ArchiveCore m_engine;

    QString sevenZip() const { return helperPath(QStringLiteral("7zz")); }
    QString path(const QString &name) const { return m_work.filePath(name); }

    // Runs the program in the work folder, feeding it input on stdin. It fails the test with the
    // program's error output unless the exit code is 0. If stdoutTo is given, the captured stdout
    // becomes that file; this is how the gzip, zstd and xz rows produce their archives. QVERIFY2
    // returns only from this helper, so the caller keeps running after a failure, although the
    // test is already marked as failed.
    void make(const QString &program, const QStringList &arguments, const QString &stdoutTo = {},
              const QByteArray &input = {}) {
        const CommandResult result = runCommand(program, arguments, input, m_work.path());
        QVERIFY2(result.exitCode == 0, result.errors.constData());
        if (!stdoutTo.isEmpty())
            writeFile(path(stdoutTo), result.output);
    }

    // The task helper copied to a folder without 7zz: any child the engine tried to start would end the
    // task with the missing-engine failure instead.
    QString helperWithoutTools() {
        // The copy is made on the first call and reused by later rows.
        const QString copy = path(QStringLiteral("no-tools/engine_task"));
        if (!QFileInfo::exists(copy)) {
            QDir().mkpath(QFileInfo(copy).absolutePath());
            QFile::copy(helperPath(QStringLiteral("engine_task")), copy);
        }
        return copy;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_work.isValid());
        writeFile(path(QStringLiteral("src/a.txt")), "first member\n");
        writeFile(path(QStringLiteral("src/b.bin")), randomBytes(40000));
        writeFile(path(QStringLiteral("src/c.txt")), "third member\n");
        // The "--" ends the switches, so "src" is read as a path. The 40000 random bytes in b.bin
        // make the middle member span many tar blocks.
        make(sevenZip(), {"a", "-ttar", "plain.tar", "--", "src"});
        writeFile(path(QStringLiteral("damaged.tar")),
                  withDamagedHeaders(readFile(path(QStringLiteral("plain.tar")))));
        // The real ar archive holds only the two text members. It is the fixture for the "read by
        // the engine, no child" row.
        make(QStringLiteral("/usr/bin/ar"), {"rc", "lib.ar", "src/a.txt", "src/c.txt"});
        // A 7z archive under an .ar name. It lacks the ar signature, so the engine must pass it to
        // 7zz.
        make(sevenZip(), {"a", "-t7z", "not-ar.ar", "--", "src"});
    }

    // This runs after each test function and each data row, so a leftover stage is blamed on the
    // row that left it.
    void cleanup() { QCOMPARE(tarStageFolders(), QStringList()); }

    // Which runs a test makes is seen from a copy of the task helper with no 7zz beside it.
    void childrenStarted_data() {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("output");
        // Each expected output is the helper's trimmed stdout. A failure is printed as "failure: "
        // followed by the engine's message.
        QTest::newRow("valid ar: read by the engine, no child") << "lib.ar"
                                                                << "Everything is Ok";
        // The tool-less helper cannot start 7zz, so the missing-engine failure shows that a child
        // was attempted.
        QTest::newRow("ar ending without the signature goes to 7zz")
            << "not-ar.ar"
            << "failure: " + texts::engineMissing.message;
        QTest::newRow("damaged ar fails in the reader") << "broken.ar"
                                                        << "failure: " + texts::damagedArHeader.message;
        // Only volumes .001 and .003 exist. Asking about .003 must name the absent .002, and the
        // message must not be the missing-engine one, so the gap is found before 7zz would be
        // started.
        QTest::newRow("missing volume named before any child")
            << "split.7z.003"
            << "failure: " + texts::missingVolume("split.7z.002").message;
        QTest::newRow("missing archive") << "absent.7z"
                                         << "failure: " + texts::archiveMissing.message;
    }
    void childrenStarted() {
        QFETCH(QString, archive);
        QFETCH(QString, output);
        // This has the ar signature but a header too short to parse. It is rewritten for every
        // row, like the split volumes that follow.
        writeFile(path(QStringLiteral("broken.ar")), "!<arch>\nshort header");
        // The volumes hold only the text "volume". Only their names take part in the
        // missing-volume row.
        for (const char *volume : {"split.7z.001", "split.7z.003"})
            writeFile(path(QString::fromUtf8(volume)), "volume");
        const CommandResult result = runCommand(helperWithoutTools(), {"test", path(archive)});
        QCOMPARE(QString::fromUtf8(result.output).trimmed(), output);
    }

    // The whole value is compared, not searched, so the ar reader's result must be exactly this
    // text.
    void arResultText() {
        const auto result = finish(m_engine.test(path(QStringLiteral("lib.ar"))));
        QCOMPARE(result.value.value_or(QString()), QStringLiteral("Everything is Ok"));
    }

    void compressedTars_data() {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("passes");
        // "passes" means the engine reports no error. In that case its text must contain
        // "Everything is Ok"; otherwise it must give a non-empty failure.
        QTest::newRow("intact tar.gz") << "good.tar.gz"
                                       << "/usr/bin/gzip" << QStringList{"-c", "plain.tar"} << true;
        QTest::newRow("intact tar.zst") << "good.tar.zst"
                                        << "/usr/bin/zstd" << QStringList{"-q", "-c", "plain.tar"} << true;
        QTest::newRow("intact gzip over a damaged tar")
            << "bad-inner.tar.gz"
            << "/usr/bin/gzip" << QStringList{"-c", "damaged.tar"} << false;
        // The upper-case ".TGZ" name checks that the archive is still treated as a gzipped tar.
        QTest::newRow("intact gzip over a damaged tar, upper-case tgz name")
            << "bad-inner.TGZ"
            << "/usr/bin/gzip" << QStringList{"-c", "damaged.tar"} << false;
        // The xz data is built from the intact tar; the damage is applied to the compressed file
        // in the test body.
        QTest::newRow("damaged xz layer") << "bad-outer.tar.xz"
                                          << "/usr/bin/xz" << QStringList{"-c", "plain.tar"} << false;
    }
    void compressedTars() {
        QFETCH(QString, archive);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(bool, passes);
        make(program, arguments, archive);
        const bool innerDamaged = archive.startsWith(QLatin1String("bad-inner"));
        if (archive.startsWith(QLatin1String("bad-outer"))) {
            QByteArray bytes = readFile(path(archive));
            // XOR with 0x5a is non-zero, so the middle byte always changes. For example, 0x00
            // becomes 0x5a and 0x5a becomes 0x00.
            bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x5a);
            writeFile(path(archive), bytes);
        }
        // The compressed layer alone passes; only the second run, over the inner tar, can find the damage.
        if (innerDamaged)
            QCOMPARE(runCommand(sevenZip(), {"t", path(archive)}).exitCode, 0);

        const auto result = finish(m_engine.test(path(archive)));
        QCOMPARE(!result.error, passes);
        if (passes)
            QVERIFY(result.value->contains(QStringLiteral("Everything is Ok")));
        else
            QVERIFY(!result.failure().isEmpty());
        // The archiver says the inner headers are broken, and the failure says so.
        if (innerDamaged)
            QCOMPARE(result.failure(), texts::dataError.message);
        // Whether the run passed or failed, the engine must not keep a child process once the
        // result is in.
        QVERIFY(!m_engine.runningProcess());
    }

    void splitSets() {
        QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/split-XXXXXX"));
        // The 350000 random bytes are stored with -mx=0 in 100k volumes. The data alone fills more
        // than three volumes, so the set reaches set.7z.004, as checked next.
        writeFile(folder.filePath(QStringLiteral("data/noise.bin")), randomBytes(350000));
        const CommandResult made = runCommand(
            sevenZip(), {"a", "-t7z", "-mx=0", "-v100k", "set.7z", "--", "data"}, {}, folder.path());
        QCOMPARE(made.exitCode, 0);
        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("set.7z.004"))));
        // 7zz cannot open a middle volume by itself, so a pass means the set was read from its first volume.
        QVERIFY(runCommand(sevenZip(), {"t", folder.filePath(QStringLiteral("set.7z.003"))}).exitCode != 0);

        // Testing from the first, a middle and the last volume must all pass, so the engine
        // reaches the whole set from any of them.
        for (const char *volume : {"set.7z.001", "set.7z.003", "set.7z.004"}) {
            const auto result = finish(m_engine.test(folder.filePath(QString::fromUtf8(volume))));
            QVERIFY2(!result.error, qPrintable(result.failure()));
            QVERIFY(result.value->contains(QStringLiteral("Everything is Ok")));
        }
        // Damage in the last volume fails the test of any volume.
        QFile last(folder.filePath(QStringLiteral("set.7z.004")));
        QVERIFY(last.open(QIODevice::ReadWrite));
        // 64 bytes of 0x55 overwrite the last volume starting at offset 10.
        last.seek(10);
        last.write(QByteArray(64, '\x55'));
        last.close();
        // This starts from .002, a volume not used above, and the damage must still be found.
        QVERIFY(!finish(m_engine.test(folder.filePath(QStringLiteral("set.7z.002")))).failure().isEmpty());
    }

    // A job reports each step through its signal and its request's callback alike; one whose engine went
    // before it ran ends as cancelled without starting anything.
    void jobs() {
        make(QStringLiteral("/usr/bin/gzip"), {"-c", "plain.tar"}, QStringLiteral("job.tar.gz"));
        QList<ProgressStep> called;
        // The request has no password (nullopt) and a callback that records each step. The same
        // request is reused for the orphan job below.
        const TestRequest request{path(QStringLiteral("job.tar.gz")), std::nullopt,
                                  [&called](const ProgressStep &step) { called.append(step); }};
        TestJob job(&m_engine, request);
        QList<ProgressStep> signalled;
        connect(&job, &ArchiveJob::progressed, this,
                [&signalled](const ProgressStep &step) { signalled.append(step); });
        const auto result = finish(job.run());
        QVERIFY2(!result.error, qPrintable(result.failure()));
        QVERIFY(!called.isEmpty());
        // The signal and the callback must agree in the number of steps and in the fraction and
        // member of the last one.
        QCOMPARE(signalled.size(), called.size());
        QCOMPARE(signalled.last().fraction, called.last().fraction);
        QCOMPARE(signalled.last().member, called.last().member);

        // The engine is deleted before run(), so the orphan differs from the first job only in its
        // missing engine.
        auto *gone = new ArchiveCore;
        TestJob orphan(gone, request);
        delete gone;
        QCOMPARE(finish(orphan.run()).failure(), texts::cancelled.message);
    }

    // Every failure for want of the right password names it, which the interface maps to its password text.
    void passwords_data() {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QStringList>("switches");
        // Each row is one archive format or encryption mode. All of them are locked with the
        // password "right".
        QTest::newRow("7z, names in clear") << "locked.7z" << QStringList{"-t7z"};
        QTest::newRow("7z, names encrypted") << "hidden.7z" << QStringList{"-t7z", "-mhe=on"};
        QTest::newRow("zip, AES-256") << "locked.zip" << QStringList{"-tzip", "-mem=AES256"};
        QTest::newRow("zip, ZipCrypto") << "legacy.zip" << QStringList{"-tzip"};
    }
    void passwords() {
        QFETCH(QString, archive);
        QFETCH(QStringList, switches);
        // With "-p" and no value, 7zz asks for the password, which is supplied on stdin as
        // "right".
        make(sevenZip(), QStringList{"a"} + switches + QStringList{"-p", archive, "--", "src"}, {},
             "right\n");

        // Both missing and wrong passwords must fail with a message that mentions "password", in
        // any letter case.
        for (const std::optional<QString> &password :
             {std::optional<QString>(), std::optional<QString>(QStringLiteral("wrong"))}) {
            const auto result = finish(m_engine.test(path(archive), password));
            QVERIFY2(result.failure().contains(QStringLiteral("password"), Qt::CaseInsensitive),
                     qPrintable(result.failure()));
        }
        // The right password must pass, which shows that the failures above were about the
        // password alone.
        const auto right = finish(m_engine.test(path(archive), QStringLiteral("right")));
        QVERIFY2(!right.error, qPrintable(right.failure()));
    }
};

// The tests run under QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(IntegrityTestTest)
#include "tst_integrity_test.moc"
