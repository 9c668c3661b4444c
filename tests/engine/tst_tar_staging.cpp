/*
 * Tests the staging of one tar file out of a compressed tar stream. Fixture archives are built in
 * a temporary work folder with system compressors and the bundled 7zz helper.
 * tarstaging::materialize is then run through a shared ArchiveCore, and the test checks where the
 * stage folder lands and what the staged tar holds. initTestCase builds the reference tar that the
 * staging cases compress or pack. After each test, cleanup asserts that no stage folder is left in
 * the system temp folder, so a successful case must remove its own folder and a failing case
 * relies on materialize removing it.
 */
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFormats.h"
#include "engine/EngineTexts.h"
#include "engine/TarStaging.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

// Lists entries in the system temp folder that carry the stage prefix, hidden ones included, so
// cleanup catches any folder a staging left behind.
QStringList stageFolders() {
    return QDir(QDir::tempPath())
        .entryList({QStringLiteral("vorodorez-tar-*")}, QDir::AllEntries | QDir::Hidden);
}

} // namespace

class TarStagingTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_work{QDir::tempPath() + QStringLiteral("/fixtures-XXXXXX")};
    // Shared by every case; folderGoneAfterFailure checks that it holds no running process after a
    // failed staging.
    ArchiveCore m_engine;
    // Bytes of the reference tar built in initTestCase; every staged tar file must equal them byte
    // for byte.
    QByteArray m_tar;

    QString sevenZip() const { return helperPath(QStringLiteral("7zz")); }

    // Runs a fixture tool in the work folder, its standard output saved as `output` when given.
    void make(const QString &program, const QStringList &arguments, const QString &output = {}) {
        // A nonzero exit fails the check with the tool's error output as the message; QVERIFY2
        // returns from make only, so the calling test keeps going.
        const CommandResult result = runCommand(program, arguments, {}, m_work.path());
        QVERIFY2(result.exitCode == 0, result.errors.constData());
        // Tools run with -c write the compressed stream to standard output, so the stream is saved
        // under the archive name given by the caller.
        if (!output.isEmpty())
            writeFile(m_work.filePath(output), result.output);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_work.isValid());
        writeFile(m_work.filePath(QStringLiteral("src/hello.txt")), "hello tar\n");
        // The reference tar is made by 7zz with the tar type and reused as the payload of the
        // staging cases.
        make(sevenZip(), {QStringLiteral("a"), QStringLiteral("-ttar"), QStringLiteral("inner.tar"),
                          QStringLiteral("./src/hello.txt")});
        m_tar = readFile(m_work.filePath(QStringLiteral("inner.tar")));
        // A tar archive ends with two 512-byte zero blocks, so any valid tar is at least 1024
        // bytes long.
        QVERIFY(m_tar.size() >= 1024);
    }

    // QTest runs this after every test function and every data row, so a leftover stage folder
    // fails the row that produced it.
    void cleanup() { QCOMPARE(stageFolders(), QStringList()); }

    void tarStreamNames_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("stream");
        // Matching ignores case and needs the suffix at the very end: .tgz, .tar.gz, .tar.xz and
        // .tar.zst count, while .tar.bz2, a lone .gz and .tgz.bak do not.
        QTest::newRow("tgz, upper case") << "/x/names.TGZ" << true;
        QTest::newRow("tar.zst, mixed case") << "a.tar.Zst" << true;
        QTest::newRow("tar.gz") << "a.tar.gz" << true;
        QTest::newRow("tar.xz") << "a.tar.xz" << true;
        QTest::newRow("gz alone") << "a.gz" << false;
        QTest::newRow("plain tar") << "a.tar" << false;
        QTest::newRow("tar.bz2") << "a.tar.bz2" << false;
        QTest::newRow("suffix not at the end") << "a.tgz.bak" << false;
    }
    void tarStreamNames() {
        QFETCH(QString, path);
        QFETCH(bool, stream);
        QCOMPARE(formats::isTarStream(path), stream);
    }

    void innerTarStaged_data() {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("innerName"); // how the stream names its one file
        // gzip -c on a named file records that name, so the staged file is inner.tar even though
        // the archive is a.tar.gz.
        QTest::newRow("gzip") << "a.tar.gz"
                              << "/usr/bin/gzip" << QStringList{"-c", "inner.tar"} << "inner.tar";
        // xz stores no file name, so the staged name comes from the archive name minus its
        // compression suffix: b.tar.xz gives b.tar.
        QTest::newRow("xz") << "b.tar.xz"
                            << "/usr/bin/xz" << QStringList{"-c", "inner.tar"} << "b.tar";
        QTest::newRow("zstd") << "c.tar.zst"
                              << "/usr/bin/zstd" << QStringList{"-q", "-c", "inner.tar"} << "c.tar";
        QTest::newRow("7zz gzip, tgz") << "d.tgz" << helperPath(QStringLiteral("7zz"))
                                       << QStringList{"a", "-tgzip", "d.tgz", "inner.tar"} << "inner.tar";
        QTest::newRow("inner file without .tar")
            << "e.tgz"
            << "/usr/bin/gzip" << QStringList{"-c", "payload.bin"} << "payload.bin";
        // A 7z archive under a .tar.gz name: its one member keeps its folder, so the staged path
        // is sub/inner.tar beneath the stage folder.
        QTest::newRow("one file in a subfolder")
            << "f.tar.gz" << helperPath(QStringLiteral("7zz")) << QStringList{"a", "-t7z", "f.tar.gz", "sub"}
            << "sub/inner.tar";
    }
    void innerTarStaged() {
        QFETCH(QString, archive);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, innerName);
        // Both payload files are written for every row, so each tool finds its input whichever row
        // runs.
        writeFile(m_work.filePath(QStringLiteral("payload.bin")), m_tar);
        writeFile(m_work.filePath(QStringLiteral("sub/inner.tar")), m_tar);
        // Only the -c rows stream to standard output; the 7zz rows write the archive themselves,
        // so nothing is saved for them.
        const bool toStdout = arguments.contains(QStringLiteral("-c"));
        make(program, arguments, toStdout ? archive : QString());

        const auto result = finish(tarstaging::materialize(&m_engine, m_work.filePath(archive)));
        QVERIFY2(!result.error, qPrintable(result.failure()));
        const TarStage stage = *result.value;
        // The stage folder must sit directly in the system temp folder and carry the prefix that
        // cleanup looks for.
        QCOMPARE(QFileInfo(stage.folder).dir(), QDir(QDir::tempPath()));
        QVERIFY(QFileInfo(stage.folder).fileName().startsWith(QStringLiteral("vorodorez-tar-")));
        QCOMPARE(stage.tarFile, stage.folder + QLatin1Char('/') + innerName);
        QCOMPARE(readFile(stage.tarFile), m_tar);
        // The caller owns the folder.
        QVERIFY(QDir(stage.folder).removeRecursively());
    }

    void folderGoneAfterFailure_data() {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("failure"); // empty: the tool's own failure text
        // Two members, or none at all, both give the single-payload failure; the damaged and
        // absent rows expect only some non-empty failure text from the tool.
        QTest::newRow("two files in the stream") << "two.tar.gz" << texts::noSingleTarPayload.message;
        QTest::newRow("nothing in the stream") << "empty.tar.gz" << texts::noSingleTarPayload.message;
        QTest::newRow("damaged stream") << "bad.tar.xz" << QString();
        QTest::newRow("no such archive") << "absent.tar.zst" << QString();
    }
    void folderGoneAfterFailure() {
        QFETCH(QString, archive);
        QFETCH(QString, failure);
        // All fixtures are built for every row, even though each row stages only one of them.
        writeFile(m_work.filePath(QStringLiteral("two/a.tar")), m_tar);
        writeFile(m_work.filePath(QStringLiteral("two/b.tar")), m_tar);
        QDir(m_work.path()).mkpath(QStringLiteral("nothing/folder"));
        // A 7z archive holding two tar files under a .tar.gz name, which must be refused as not a
        // single payload.
        make(sevenZip(), {QStringLiteral("a"), QStringLiteral("-t7z"), QStringLiteral("two.tar.gz"),
                          QStringLiteral("./two/*")});
        // The only entry is an empty folder, so the stream yields no file to stage.
        make(sevenZip(), {QStringLiteral("a"), QStringLiteral("-t7z"), QStringLiteral("empty.tar.gz"),
                          QStringLiteral("./nothing/folder")});
        // A short byte string under an .xz name, which the decompressor is expected to reject.
        writeFile(m_work.filePath(QStringLiteral("bad.tar.xz")), QByteArray("\xfd"
                                                                            "7zXZ\0 broken",
                                                                            12));

        const auto result = finish(tarstaging::materialize(&m_engine, m_work.filePath(archive)));
        if (failure.isEmpty())
            QVERIFY2(!result.failure().isEmpty(), "expected the tool's failure");
        else
            QCOMPARE(result.failure(), failure);
        // No child process may outlive the failure; the check that no stage folder remains follows
        // in cleanup.
        QVERIFY(!m_engine.runningProcess());
    }

    void cancelledWhileDecompressing() {
        make(QStringLiteral("/usr/bin/zstd"),
             {QStringLiteral("-q"), QStringLiteral("-c"), QStringLiteral("inner.tar")},
             QStringLiteral("cancel.tar.zst"));
        // A zero-interval timer fires on each pass of the event loop, so cancel is sent as soon as
        // the engine reports a running child, which is while zstd is decompressing.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &m_engine, [this] {
            if (m_engine.runningProcess())
                m_engine.cancel();
        });
        poll.start(0);
        const auto result =
            finish(tarstaging::materialize(&m_engine, m_work.filePath(QStringLiteral("cancel.tar.zst"))));
        // A cancel mid-staging must report the cancelled text; cleanup then confirms that the
        // partial stage folder was removed.
        QCOMPARE(result.failure(), texts::cancelled.message);
    }
};

QTEST_GUILESS_MAIN(TarStagingTest)
#include "tst_tar_staging.moc"
