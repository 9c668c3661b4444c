// Archives built to blind the safety check: bytes in names, comments and link targets that try to pass for
// the archiver's own lines, streams that do not say how large they grow, and shapes that make placing slow.
// After every case nothing outside the destination has changed and no private folder is left.
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"
#include "engine/SafetyRules.h"
#include "tests/engine/ExtractionFixtures.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

QString text(const fs::path &path) {
    return QString::fromStdString(path.native());
}

QStringList riskNames(const ArchiveScan &scan) {
    QStringList names;
    for (ArchiveRisk risk : scan.risks)
        names << riskName(risk);
    names.sort();
    return names;
}

QStringList entryPaths(const ArchiveScan &scan) {
    QStringList paths;
    for (const ArchiveEntry &entry : scan.entries)
        paths << entry.path;
    paths.sort();
    return paths;
}

// Each member is "kind:name" with any bytes in name as \r escapes of Python; the script turns the list into
// the archive with the forging bytes where the kind puts them.
const QString forgingScript = QStringLiteral(R"(
import io, sys, tarfile, zipfile
path, kind = sys.argv[1], sys.argv[2]
cr = '\r'
if kind.startswith('zip'):
    with zipfile.ZipFile(path, 'w') as z:
        if kind == 'zip-name':
            z.writestr('../../evil' + cr + 'Path = good.txt', b'x')
        elif kind == 'zip-phantom':
            z.writestr('x' + cr + cr + 'Path = ghost', b'y')
        elif kind == 'zip-comment':
            info = zipfile.ZipInfo('a.txt')
            info.comment = ('c' + cr + 'Size = 1' + cr + 'Attributes = D').encode()
            z.writestr(info, b'hello')
            z.writestr('../up.txt', b'u')
        elif kind == 'zip-honest':
            z.writestr('a.txt', b'hello')
            z.writestr('../up.txt', b'u')
else:
    with tarfile.open(path, 'w', format=tarfile.PAX_FORMAT) as t:
        link = tarfile.TarInfo('link'); link.type = tarfile.SYMTYPE
        link.linkname = '/etc' + cr + 'Hard Link = ' + cr + 'Mode = -rw-r--r--'
        data = tarfile.TarInfo('data.txt'); data.size = 3
        data.uname = 'u' + cr + 'Size = 0'
        data.pax_headers = {'comment': 'c' + cr + 'Mode = lrwxrwxrwx'}
        if kind == 'tar-honest':
            link.linkname = '/etc'; data.uname = 'u'; data.pax_headers = {}
        t.addfile(link)
        t.addfile(data, io.BytesIO(b'abc'))
)");

bool forge(const QString &archive, const QString &kind) {
    return runPython(forgingScript, {archive, kind});
}

// A single compressed stream of zeros, made by the tool the suffix names.
bool zeroStream(const fs::path &archive, qsizetype bytes) {
    static const QString script = QStringLiteral(R"(
import bz2, gzip, subprocess, sys
path, size = sys.argv[1], int(sys.argv[2])
data = bytes(size)
if path.endswith('.bz2'):
    open(path, 'wb').write(bz2.compress(data))
elif path.endswith('.gz'):
    open(path, 'wb').write(gzip.compress(data))
else:
    subprocess.run([sys.argv[3], '-q', '-o', path], input=data, check=True)
)");
    return runPython(script, {text(archive), QString::number(bytes), helperPath(QStringLiteral("zstd"))});
}

} // namespace

class HostileArchivesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    fs::path m_base;
    fs::path m_archives;
    fs::path m_destination;
    TreeSnapshot m_before;
    int m_run = 0;

    QString archive(const QString &name) const { return text(m_archives / name.toStdString()); }

    TaskResult<ArchiveScan> inspect(ArchiveCore &engine, const QString &path) {
        return finish(engine.inspect(path, QStringLiteral("auto")));
    }

    TaskResult<QStringList> extract(ArchiveCore &engine, const QString &path, const ArchiveScan &scan,
                                    std::optional<QString> selection = std::nullopt,
                                    bool expansionAccepted = false) {
        return finish(engine.extract(path, text(m_destination), QStringLiteral("auto"), {}, std::nullopt,
                                     ConflictPolicy::keepBoth, scan,
                                     selection ? QStringList{*selection} : QStringList(), expansionAccepted));
    }

private Q_SLOTS:
    void initTestCase() {
        m_base = m_dir.path().toStdString();
        m_archives = m_base / "archives";
        fs::create_directories(m_archives);
    }

    void cleanupTestCase() {
        std::error_code ignored;
        fs::remove_all(m_base, ignored);
    }

    void init() {
        m_destination = m_base / ("dest-" + std::to_string(++m_run));
        m_before = snapshot(m_base, {m_destination, m_archives});
    }

    void cleanup() {
        QCOMPARE(snapshot(m_base, {m_destination, m_archives}), m_before);
        QVERIFY(leftovers(m_destination, ".vorodorez-archive-").isEmpty());
        QVERIFY(leftovers(QDir::tempPath().toStdString(), "vorodorez-tar-").isEmpty());
    }

    // A carriage return is printed raw by the archiver; the scan must see the real members and risks,
    // exactly those of the same archive without the forging bytes.
    void forgedListings_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("honest");
        QTest::addColumn<QStringList>("risks");
        QTest::addColumn<int>("members");
        QTest::newRow("name forging a safe path") << "zip-name" << QString() << QStringList{"traversal"} << 1;
        QTest::newRow("name forging a second record") << "zip-phantom" << QString() << QStringList{} << 1;
        QTest::newRow("comment forging size and folder") << "zip-comment"
                                                         << "zip-honest" << QStringList{"traversal"} << 2;
        QTest::newRow("link target, user name and pax comment") << "tar"
                                                                << "tar-honest" << QStringList{"link"} << 2;
    }
    void forgedListings() {
        QFETCH(QString, kind);
        QFETCH(QString, honest);
        QFETCH(QStringList, risks);
        QFETCH(int, members);
        const QString suffix =
            kind.startsWith(QLatin1String("zip")) ? QStringLiteral(".zip") : QStringLiteral(".tar");
        QVERIFY(forge(archive(kind + suffix), kind));
        ArchiveCore engine;
        const auto scan = inspect(engine, archive(kind + suffix));
        QVERIFY2(!scan.error, qPrintable(scan.failure()));
        QCOMPARE(riskNames(*scan.value), risks);
        QCOMPARE(scan.value->entries.size(), members);
        for (const ArchiveEntry &entry : scan.value->entries) {
            QVERIFY(entry.path != QLatin1String("good.txt") && entry.path != QLatin1String("ghost"));
            QVERIFY(!entry.isFolder);
        }
        if (!honest.isEmpty()) {
            QVERIFY(forge(archive(honest + suffix), honest));
            const auto plain = inspect(engine, archive(honest + suffix));
            QVERIFY2(!plain.error, qPrintable(plain.failure()));
            QCOMPARE(riskNames(*scan.value), riskNames(*plain.value));
            // A link's listed size is its target's length, which the forging bytes lengthen.
            for (qsizetype i = 0; i < plain.value->entries.size(); ++i) {
                QCOMPARE(scan.value->entries[i].path, plain.value->entries[i].path);
                QCOMPARE(scan.value->entries[i].isFolder, plain.value->entries[i].isFolder);
                if (scan.value->entries[i].path != QLatin1String("link"))
                    QCOMPARE(scan.value->entries[i].size, plain.value->entries[i].size);
            }
        }
        // Refused as the honest archive would be: nothing lands.
        if (!risks.isEmpty()) {
            const std::optional<qsizetype> out = safety::firstMemberOut(scan.value->entries);
            QVERIFY(out);
            QCOMPARE(extract(engine, archive(kind + suffix), *scan.value).failure(),
                     texts::unsafeMember(scan.value->entries.at(*out).path).message);
            QVERIFY(!fs::exists(m_destination));
        }
    }

    // Streams that do not record their size (bz2, zst) or record it modulo 4 GiB (gz) are stopped as soon
    // as what they write passes the expansion limit, keep nothing, and finish when the user accepts.
    void expansionLimitHoldsWhileWriting_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("bzip2") << "zeros.bz2";
        QTest::newRow("zstd") << "zeros.zst";
        QTest::newRow("gzip") << "zeros.gz";
    }
    void expansionLimitHoldsWhileWriting() {
        QFETCH(QString, name);
        constexpr qsizetype written = 3 << 20;
        QVERIFY(zeroStream(m_archives / name.toStdString(), written));
        ArchiveCore engine;
        engine.setExpansionFloor(1 << 20);
        const auto scan = inspect(engine, archive(name));
        QVERIFY2(!scan.error, qPrintable(scan.failure()));
        QCOMPARE(scan.value->entries.size(), 1);
        // A bare stream's size is known only at its end: no listing can flag it, writing must stop it.
        QVERIFY(!scan.value->entries.first().sizeKnown);
        QVERIFY(!scan.value->risks.contains(ArchiveRisk::bomb));

        ArchiveScan unflagged = *scan.value;
        unflagged.risks = RiskSet(); // as a gz past 4 GiB lists: far smaller than it is
        QCOMPARE(extract(engine, archive(name), unflagged).failure(), texts::expansionStopped.message);
        QCOMPARE(snapshot(m_destination).size(), size_t(0));

        const auto accepted = extract(engine, archive(name), unflagged, std::nullopt, true);
        QVERIFY2(!accepted.error, qPrintable(accepted.failure()));
        QCOMPARE(accepted.value->size(), 1);
        QCOMPARE(fs::file_size(accepted.value->first().toStdString()), std::uintmax_t(written));
    }

    // Listing a compressed tar reads it as it streams: with no temporary folder to write to at all, it
    // still lists, and the scan is the one of the plain tar.
    void compressedTarListsWithoutWritingIt() {
        QVERIFY(writeTar(
            archive("plain.tar"),
            {{"docs/a.txt", "file", "a"}, {"docs/ln", "symlink", "/etc/passwd"}, {"b.txt", "file", "bb"}}));
        QCOMPARE(
            runCommand(helperPath("zstd"), {"-q", "-k", archive("plain.tar"), "-o", archive("plain.tar.zst")})
                .exitCode,
            0);
        ArchiveCore engine;
        const auto plain = inspect(engine, archive("plain.tar"));
        QVERIFY2(!plain.error, qPrintable(plain.failure()));

        const QByteArray tmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QByteArray::fromStdString((m_base / "no-such-folder").native()));
        const auto streamed = inspect(engine, archive("plain.tar.zst"));
        qputenv("TMPDIR", tmp);
        QVERIFY2(!streamed.error, qPrintable(streamed.failure()));
        QCOMPARE(streamed.value->entries, plain.value->entries);
        QCOMPARE(riskNames(*streamed.value), riskNames(*plain.value));
        QVERIFY(!fs::exists(m_base / "no-such-folder"));
    }

    // A gzip whose stored name ends in ".ar" is read by the ar reader; its members come from the inner
    // file, not from the compressed bytes at the same offsets.
    void arInsideGzipExtractsTheRightBytes() {
        writeBytes(m_base / "lib.ar", arArchive({{"hello.txt", "hello"}, {"data.bin", "0123456789"}}));
        QVERIFY(
            runPython(QStringLiteral("import gzip, sys\n"
                                     "with open(sys.argv[1], 'rb') as f, open(sys.argv[2], 'wb') as out:\n"
                                     "    gzip.GzipFile('lib.ar', 'wb', fileobj=out).write(f.read())\n"),
                      {text(m_base / "lib.ar"), archive("lib.tar.gz")}));
        fs::remove(m_base / "lib.ar");
        ArchiveCore engine;
        const auto scan = inspect(engine, archive("lib.tar.gz"));
        QVERIFY2(!scan.error, qPrintable(scan.failure()));
        QCOMPARE(entryPaths(*scan.value), (QStringList{"data.bin", "hello.txt"}));
        const auto written = extract(engine, archive("lib.tar.gz"), *scan.value);
        QVERIFY2(!written.error, qPrintable(written.failure()));
        QCOMPARE(readBytes(m_destination / "lib/hello.txt"), QByteArray("hello"));
        QCOMPARE(readBytes(m_destination / "lib/data.bin"), QByteArray("0123456789"));
    }

    // A name the scan lists but no member carries makes the archiver write nothing: that is a failure.
    void selectionOfAGhostFails() {
        QVERIFY(writeZip(archive("real.zip"), {{"real.txt", "r"}, {"other.txt", "o"}}));
        ArchiveCore engine;
        const auto scan = inspect(engine, archive("real.zip"));
        QVERIFY(scan.value);
        ArchiveScan withGhost = *scan.value;
        ArchiveEntry ghost;
        ghost.path = QStringLiteral("ghost.txt");
        withGhost.entries.append(ghost);
        QCOMPARE(extract(engine, archive("real.zip"), withGhost, QStringLiteral("ghost.txt")).failure(),
                 texts::selectionMissing.message);
        QCOMPARE(snapshot(m_destination).size(), size_t(0));
    }

    // 7z prints no folder key: folders, the program's own 7z output included, are read from the
    // attributes and from the members below them; a stored link is a link for the scan.
    void sevenZipFoldersAndLinks() {
        writeBytes(m_base / "src/docs/inner/a.txt", "a");
        writeBytes(m_base / "src/top.txt", "t");
        fs::create_symlink("top.txt", m_base / "src/ln");
        const QString sevenZip = helperPath(QStringLiteral("7zz"));
        QCOMPARE(runCommand(sevenZip, {"a", "--", archive("plain.7z"), "docs", "top.txt"}, {},
                            text(m_base / "src"))
                     .exitCode,
                 0);
        QCOMPARE(runCommand(sevenZip, {"a", "-snl", "--", archive("link.7z"), "ln", "top.txt"}, {},
                            text(m_base / "src"))
                     .exitCode,
                 0);
        fs::remove_all(m_base / "src");
        ArchiveCore engine;
        const auto plain = inspect(engine, archive("plain.7z"));
        QVERIFY2(!plain.error, qPrintable(plain.failure()));
        QStringList folders;
        for (const ArchiveEntry &entry : plain.value->entries)
            if (entry.isFolder)
                folders << entry.path;
        folders.sort();
        QCOMPARE(folders, (QStringList{"docs", "docs/inner"}));
        QVERIFY(!plain.value->unsafe());

        const auto linked = inspect(engine, archive("link.7z"));
        QVERIFY2(!linked.error, qPrintable(linked.failure()));
        QVERIFY(linked.value->risks.contains(ArchiveRisk::link));
    }

    // The archiver unpacks devices and FIFOs as empty files; none may land.
    void specialFilesNeverLand() {
        QVERIFY(runPython(QStringLiteral(R"(
import io, sys, tarfile
with tarfile.open(sys.argv[1], 'w') as t:
    for name, kind in (('dev', tarfile.CHRTYPE), ('fifo', tarfile.FIFOTYPE), ('blk', tarfile.BLKTYPE)):
        info = tarfile.TarInfo('box/' + name); info.type = kind; info.devmajor = 1; info.devminor = 3
        t.addfile(info)
    info = tarfile.TarInfo('box/file.txt'); info.size = 2
    t.addfile(info, io.BytesIO(b'ok'))
)"),
                          {archive("special.tar")}));
        ArchiveCore engine;
        const auto scan = inspect(engine, archive("special.tar"));
        QVERIFY2(!scan.error, qPrintable(scan.failure()));
        const auto written = extract(engine, archive("special.tar"), *scan.value);
        QVERIFY2(!written.error, qPrintable(written.failure()));
        QCOMPARE(*written.value, QStringList{text(m_destination / "box/file.txt")});
        for (const char *name : {"dev", "fifo", "blk"})
            QVERIFY(!fs::exists(fs::symlink_status(m_destination / "box" / name)));
    }

    // Placing descends by descriptors, so deep trees place in one pass; every level lands and the file at
    // the bottom has its bytes. (The archiver's own unpacking of deep trees is slow, so the depth here is
    // modest; placing alone is tried at 2,000 levels with the staging steps.)
    void deepTreePlaces() {
        QVERIFY(runPython(QStringLiteral(R"(
import io, sys, tarfile
with tarfile.open(sys.argv[1], 'w', format=tarfile.PAX_FORMAT) as t:
    path = ''
    for level in range(300):
        path += 'd/'
        info = tarfile.TarInfo(path[:-1]); info.type = tarfile.DIRTYPE; t.addfile(info)
    info = tarfile.TarInfo(path + 'f.txt'); info.size = 2
    t.addfile(info, io.BytesIO(b'hi'))
)"),
                          {archive("deep.tar")}));
        ArchiveCore engine;
        const auto scan = inspect(engine, archive("deep.tar"));
        QVERIFY2(!scan.error, qPrintable(scan.failure()));
        const auto written = extract(engine, archive("deep.tar"), *scan.value);
        QVERIFY2(!written.error, qPrintable(written.failure()));
        QCOMPARE(written.value->size(), 1);
        QVERIFY(written.value->first().endsWith(QLatin1String("/d/d/f.txt")));
        QCOMPARE(written.value->first().mid(text(m_destination).size()).count(QLatin1String("/d")), 300);
        fs::path bottom = m_destination;
        for (int level = 0; level < 300; ++level)
            bottom /= "d";
        QCOMPARE(readBytes(bottom / "f.txt"), QByteArray("hi"));
    }
};

QTEST_GUILESS_MAIN(HostileArchivesTest)
#include "tst_hostile_archives.moc"
