// Extraction of real archives, built at test time, with the hostile ones first. After every case nothing
// outside the destination has changed and no staging or tar-stage folder is left.
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"
#include "engine/SafetyRules.h"
#include "tests/engine/ExtractionFixtures.h"
#include "tests/engine/ListingFixtures.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace fs = std::filesystem;
using namespace vorodorez;
using namespace vorodorez::testing;

// Builds real archives once in initTestCase, using zip and tar writers, GNU tar, bsdtar, 7zz and a
// Python script, then drives ArchiveCore's inspect and extract against them, one data row at a
// time. Each row gets a fresh destination folder that init only names. init also snapshots
// everything else under the temporary base, and cleanup compares that snapshot and looks for
// staging and tar-stage leftovers, so every row doubles as a check that nothing leaked. The order
// is initTestCase, then for each row init, the slot and cleanup, with m_base, m_archives,
// m_destination and m_before shared between them. The metatype declaration lets ConflictPolicy
// serve as a QTest data column.
Q_DECLARE_METATYPE(vorodorez::ConflictPolicy)

namespace {

// Converts the path's native bytes with fromStdString, which reads them as UTF-8. Every path the
// tests report or compare goes through here, so both sides of a comparison are built the same way.
QString text(const fs::path &path) {
    return QString::fromStdString(path.native());
}

// The generator is seeded with 7, so two calls with the same size give the same bytes. That is why
// otherKindsOfArchive can compare split/part.bin with a fresh randomBytes(6000). fillRange writes
// size / 4 words, and both callers pass multiples of four: 48 << 20, and 6000, which is 1500
// words.
QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// An even second some years back: what every format here keeps of a folder's time (a DOS time counts in
// steps of two).
fs::file_time_type datedFolderTime() {
    // 1615000000 is even, so a two-second DOS step keeps it whole, and folderTimesComeAlong can
    // compare folders with it to the second.
    return fs::file_time_type::clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(1615000000)));
}

// The whole-archive refusal of an unsafe scan, naming the member its rules find first.
QString refusalOf(const ArchiveScan &scan) {
    const std::optional<qsizetype> out = safety::firstMemberOut(scan.entries);
    // When the rules name no member, the refusal is the general one, which carries no member name.
    return out ? texts::unsafeMember(scan.entries.at(*out).path).message : texts::unsafeArchive.message;
}

} // namespace

// All slots share one QTemporaryDir. The archives under m_archives are written once and afterwards
// only read, while each data row extracts into its own new destination. Because that destination
// is not created up front, a refused extraction shows up as the destination not existing at all.
class ExtractionTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Root of the whole test tree; the snapshots and the outside check cover everything below it.
    fs::path m_base;
    fs::path m_archives;
    // Holds sentinel.txt, the file the hostile archives aim at with ../, absolute names and links.
    fs::path m_outside;
    // dest-1, dest-2 and so on, one per row, set by init and never created by it.
    fs::path m_destination;
    // Everything under m_base except the destination, as it stood when the row began;
    // untouchedOutside compares against it.
    TreeSnapshot m_before;
    // Counts rows so that every row gets a destination name no earlier row used.
    int m_run = 0;

    // A name that is not among the fixtures gives a path to nothing, which missingArchive relies
    // on.
    QString archive(const char *name) const { return text(m_archives / name); }

    // Runs inspect to completion through finish and logs the reason on failure. It returns the
    // result's value, so the caller's QVERIFY(scan) fails with the reason already printed.
    std::optional<ArchiveScan> inspect(ArchiveCore &engine, const QString &path,
                                       const QString &encoding = "auto") {
        const auto scan = finish(engine.inspect(path, encoding));
        if (scan.error)
            qWarning() << "inspect failed:" << scan.failure();
        return scan.value;
    }

    // Every extraction here goes to m_destination with the encoding "auto". A single selection
    // becomes a one-name list, and no selection becomes an empty list, which extracts the whole
    // archive, as the rows passing std::nullopt show.
    TaskResult<QStringList> extract(ArchiveCore &engine, const QString &path, const ArchiveScan &scan,
                                    std::optional<QString> selection = std::nullopt,
                                    ConflictPolicy policy = ConflictPolicy::keepBoth,
                                    std::optional<QString> password = std::nullopt,
                                    ProgressCallback progress = {}) {
        return finish(engine.extract(path, text(m_destination), QStringLiteral("auto"), std::move(progress),
                                     std::move(password), policy, scan,
                                     selection ? QStringList{*selection} : QStringList()));
    }

    // Maps names relative to the destination to the absolute strings extract reports, in the same
    // order, so the two compare once both are sorted.
    QStringList inDestination(const QStringList &relative) const {
        QStringList paths;
        for (const QString &name : relative)
            paths << text(m_destination / name.toStdString());
        return paths;
    }

    // Nothing outside the destination changed, and no private folder of the engine is left anywhere.
    bool untouchedOutside() const {
        bool clean = true;
        // The destination is left out on both sides, so nothing a row writes there counts as
        // change.
        if (snapshot(m_base, {m_destination}) != m_before) {
            qWarning("something outside the destination changed");
            clean = false;
        }
        // Staging folders start with .vorodorez-archive- inside the destination, and tar stages
        // start with vorodorez-tar- in the system temporary folder. Either one surviving a row,
        // whether the row passed or failed, fails cleanup.
        if (!leftovers(m_destination, ".vorodorez-archive-").isEmpty() ||
            !leftovers(QDir::tempPath().toStdString(), "vorodorez-tar-").isEmpty()) {
            qWarning("a staging or tar-stage folder was left behind");
            clean = false;
        }
        return clean;
    }

    // Sized so the names outrun a command line. Each name is many/ plus five digits, 200 n and
    // .txt, which is 214 bytes, so 12000 names make 2 568 000 bytes, more than the 2 097 152 of 2
    // MiB.
    static constexpr int manyMembers = 12000;

    // Links as packages hold them, written from disk by GNU tar and bsdtar: every one stays inside,
    // a hard link among them. None climbs with "..": 7zz leaves such links out unless told to write
    // every link, which it is not. Beside them, packages with one link that leads out and a harmless file.
    bool makeLinkArchives() {
        const QString gnuTar = QStringLiteral("/usr/bin/tar");
        const QString bsdtar = QStringLiteral("/usr/bin/bsdtar");
        const fs::path inside = m_base / "inside";
        // The tree mirrors a small package: a script with a symbolic and a hard second name, a
        // two-step library link chain and a link to a folder. Counting pkg itself it holds 13
        // entries, the count linksThatStayInside expects after each extraction.
        writeBytes(inside / "pkg/bin/bzdiff", "#!/bin/sh\n");
        fs::create_symlink("bzdiff", inside / "pkg/bin/bzcmp");
        // bzless shares bzdiff's inode, so tar stores it as a hard-link member rather than as a
        // second copy of the bytes.
        fs::create_hard_link(inside / "pkg/bin/bzdiff", inside / "pkg/bin/bzless");
        writeBytes(inside / "pkg/lib/libz.so.1.2", "library");
        fs::create_symlink("libz.so.1.2", inside / "pkg/lib/libz.so.1");
        fs::create_symlink("libz.so.1", inside / "pkg/lib/libz.so");
        writeBytes(inside / "pkg/share/doc/README", "read me");
        fs::create_symlink("share/doc", inside / "pkg/doc");
        const std::vector<std::pair<QString, QStringList>> insideArchives{
            {gnuTar, {"-cf", archive("inside-gnu.tar"), "pkg"}},
            {gnuTar, {"-czf", archive("inside-gnu.tar.gz"), "pkg"}},
            {bsdtar, {"-cf", archive("inside-bsd.tar"), "pkg"}},
            {bsdtar, {"--format", "pax", "-cJf", archive("inside-bsd.tar.xz"), "pkg"}},
        };
        // Each tool runs inside the tree, so members are stored relative, as pkg/... Any failing
        // command makes the whole fixture fail in initTestCase.
        for (const auto &[tool, arguments] : insideArchives)
            if (runCommand(tool, arguments, {}, text(inside)).exitCode != 0)
                return false;
        // The tree goes before the leading trees are built beside it in m_base.
        fs::remove_all(inside);

        // One archive per way a link can lead out: the archive's name, the link member, and the
        // text the link points at.
        struct Leading {
            const char *archive;
            const char *link;
            const char *target;
        };
        // For parent, ../.. from dest-N/pkg/out climbs to m_base, so outside/sentinel.txt is the
        // real sentinel. For absolute, the target is /etc. For through, pkg/l points at hop/f,
        // which exists only by way of the link pkg/hop to sub, and linksThatLeadOut expects pkg/l
        // to be the member named.
        const Leading leading[] = {{"parent-gnu.tar", "pkg/out", "../../outside/sentinel.txt"},
                                   {"parent-bsd.tar", "pkg/out", "../../outside/sentinel.txt"},
                                   {"absolute-gnu.tar", "pkg/abs", "/etc"},
                                   {"through-gnu.tar", "pkg/l", "hop/f"}};
        for (const Leading &one : leading) {
            // The tree is rebuilt for each archive and removed afterwards, so every archive holds
            // the same ok.txt, sub with f and hop link, plus its own link.
            const fs::path tree = m_base / "leading";
            writeBytes(tree / "pkg/ok.txt", "harmless");
            writeBytes(tree / "pkg/sub/f", "f");
            fs::create_symlink("sub", tree / "pkg/hop");
            fs::create_symlink(one.target, tree / one.link);
            // Archive names containing -bsd are written by bsdtar, the rest by GNU tar.
            const QString tool = QByteArray(one.archive).contains("-bsd") ? bsdtar : gnuTar;
            // Members are named one by one, so the archive holds exactly these four, the link
            // included.
            const QStringList members{"pkg/ok.txt", "pkg/sub", "pkg/hop", one.link};
            const bool made =
                runCommand(tool, QStringList{"-cf", archive(one.archive)} + members, {}, text(tree))
                    .exitCode == 0;
            // The tree is removed before the result is checked, so a failed command leaves nothing
            // behind either.
            fs::remove_all(tree);
            if (!made)
                return false;
        }
        // No file system holds a member below a link; only a hand-written tar does.
        return writeTar(archive("written-through.tar"), {{"pkg/ok.txt", "file", "harmless"},
                                                         {"pkg/real", "dir", ""},
                                                         {"pkg/lnk", "symlink", "real"},
                                                         {"pkg/lnk/x", "file", "through the link"}});
    }

private Q_SLOTS:
    // Every slot only reads what is built here. A failed QVERIFY or QCOMPARE here stops the run
    // before any slot.
    void initTestCase() {
        m_base = m_dir.path().toStdString();
        m_archives = m_base / "archives";
        m_outside = m_base / "outside";
        writeBytes(m_outside / "sentinel.txt", "outside");
        fs::create_directories(m_archives);
        // The absolute paths of outside and its sentinel become member names and link targets, so
        // the hostile archives point at real places in the test tree.
        const QByteArray outside = QByteArray::fromStdString(m_outside.native());
        const QByteArray sentinel = outside + "/sentinel.txt";

        // Both separators climb out. docs/a.txt gives a folder to select, and ok.txt is the one
        // harmless file hostileArchives takes out.
        QVERIFY(writeZip(archive("dotdot.zip"), {{"ok.txt", "harmless"},
                                                 {"docs/a.txt", "a"},
                                                 {"../evil.txt", "evil"},
                                                 {"..\\evil2.txt", "evil"}}));
        // Three kinds of absolute name: one that names the sentinel itself, a drive letter
        // followed by a slash, and a drive letter with no separator after it.
        QVERIFY(writeZip(archive("absolute.zip"), {{"ok.txt", "harmless"},
                                                   {"docs/a.txt", "a"},
                                                   {sentinel, "evil"},
                                                   {"C:/drive.txt", "evil"},
                                                   {"c:rel.txt", "evil"}}));
        // docs/out points at the outside folder itself.
        QVERIFY(writeTar(
            archive("symlink.tar"),
            {{"ok.txt", "file", "harmless"}, {"docs/a.txt", "file", "a"}, {"docs/out", "symlink", outside}}));
        // The hard-link target is the sentinel's absolute path.
        QVERIFY(writeTar(archive("hardlink.tar"), {{"ok.txt", "file", "harmless"},
                                                   {"docs/a.txt", "file", "a"},
                                                   {"docs/hard", "hardlink", sentinel}}));
        // Read as text, l/x normalises to a/x; on disk l leads through a/b/l to outside.
        QVERIFY(writeTar(archive("chain.tar"), {{"ok.txt", "file", "harmless"},
                                                {"a/b/l", "symlink", outside},
                                                {"l", "symlink", "a/b/l/../../"},
                                                {"l/x", "file", "evil"}}));

        // a.txt and docs are two top-level names, so a whole extraction goes under the stem
        // several.
        QVERIFY(
            writeZip(archive("several.zip"), {{"a.txt", "a"}, {"docs/b.txt", "b"}, {"docs/sub/c.txt", "c"}}));
        // A single top-level folder, so a whole extraction puts it directly in the destination.
        QVERIFY(writeZip(archive("onefolder.zip"), {{"only/a.txt", "a"}, {"only/b.txt", "b"}}));
        // a1.txt is what a[1].txt would match if it were read as a pattern; the other two names
        // carry * and ?.
        QVERIFY(writeZip(archive("wild.zip"),
                         {{"a[1].txt", "1"}, {"star*.txt", "2"}, {"q?.txt", "3"}, {"a1.txt", "4"}}));
        // Member names that look like switches or list files.
        QVERIFY(
            writeZip(archive("dashes.zip"), {{"-y.txt", "dash"}, {"@list.txt", "at"}, {"other.txt", "o"}}));
        // Names a line of a list file would not carry exactly.
        QVERIFY(writeZip(archive("edges.zip"), {{" lead.txt", "1"},
                                                {"trail.txt ", "2"},
                                                {"\"quoted.txt\"", "3"},
                                                {"\tab.txt", "5"},
                                                {"plain.txt", "6"},
                                                {"lead.txt", "7"}}));
        // More name bytes than a command line holds (the kernel caps it at 2 MiB). The number leads each
        // name: the archiver compares every name it is given with every member, and names that differ only at
        // their end kept it at that for minutes.
        QVERIFY(runPython(QStringLiteral(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    for i in range(int(sys.argv[2])):
        z.writestr("many/%05d" % i + "n" * 200 + ".txt", str(i))
)"),
                          {archive("many.zip"), QString::number(manyMembers)}));

        // The length is given because the literal starts with a NUL byte; without it the array
        // would be empty.
        writeBytes(m_archives / "lib.ar",
                   arArchive({{"hello.txt", "hello"}, {"data.bin", QByteArray("\0\1\2\3", 4)}}));
        // evil.ar climbs out with ../. nested.ar holds a file x and a member below it whose path
        // climbs two levels past x.
        writeBytes(m_archives / "evil.ar", arArchive({{"hello.txt", "hello"}, {"../evil.txt", "evil"}}));
        writeBytes(m_archives / "nested.ar", arArchive({{"x", "x"}, {"x/../../evil", "evil"}}));

        // Single bytes that are not valid UTF-8, used in a file name and in a folder name.
        QVERIFY(writeTar(archive("latin.tar"),
                         {{"caf\xe9.txt", "file", "latin-1"}, {"\xff\xfe-dir/inner.txt", "file", "inner"}}));

        // Names stored in GB18030 without a mark, as legacy systems write them.
        const fs::path chinese = m_base / "fixture-src";
        // legacyZip writes gb.zip into m_base and returns its path. The zip is then moved among
        // the archives, and the folder it was built from is removed.
        QCOMPARE(legacyZip(text(m_base), "gb.zip", "GB18030", {"中文/", "中文/说明.txt", "文件.txt"}),
                 text(m_base / "gb.zip"));
        fs::rename(m_base / "gb.zip", m_archives / "gb.zip");
        fs::remove_all(m_base / "src-gb.zip");
        // These two files feed secret.7z, through 文件.txt, and stream.tar.xz, through 中文; they are
        // not part of gb.zip.
        writeBytes(chinese / "中文/说明.txt", "说明");
        writeBytes(chinese / "文件.txt", "文件");

        // Every 7zz archive below is built from inside fixture-src or one of its folders.
        const QString sevenZip = helperPath("7zz");
        // 48 MiB of random bytes stored with -mx=0 gives a large, incompressible member, so
        // extracting it runs long enough for a cancel to land while the archiver is still running.
        writeBytes(chinese / "big/random.bin", randomBytes(48 << 20));
        QCOMPARE(
            runCommand(sevenZip, {"a", "-tzip", "-mx=0", "--", archive("big.zip"), "big"}, {}, text(chinese))
                .exitCode,
            0);
        // -v2k cuts the 7z into 2 KiB volumes. 6000 random bytes need at least three, split.7z.001
        // onward, and otherKindsOfArchive opens the second.
        writeBytes(chinese / "split/part.bin", randomBytes(6000));
        QCOMPARE(
            runCommand(sevenZip, {"a", "-t7z", "-v2k", "--", archive("split.7z"), "split"}, {}, text(chinese))
                .exitCode,
            0);
        // -p with no value has 7zz ask for the password, and the third argument carries the
        // answer, right, which otherKindsOfArchive passes later to open the archive.
        QCOMPARE(runCommand(sevenZip, {"a", "-t7z", "-p", "--", archive("secret.7z"), "文件.txt"}, "right\n",
                            text(chinese))
                     .exitCode,
                 0);
        QCOMPARE(runInLocale("/usr/bin/bsdtar", {"-cJf", archive("stream.tar.xz"), "中文"}, text(chinese))
                     .exitCode,
                 0);
        // own.7z holds the folder docs with a.txt inside it, and the file other.txt.
        writeBytes(chinese / "own/docs/a.txt", "a");
        writeBytes(chinese / "own/other.txt", "o");
        QCOMPARE(runCommand(sevenZip, {"a", "--", archive("own.7z"), "docs", "other.txt"}, {},
                            text(chinese / "own"))
                     .exitCode,
                 0);
        // own-evil.7z is a copy in which 7zz rn renames other.txt to ../evil.txt, so the same docs
        // folder sits beside a member that climbs out.
        fs::copy_file(m_archives / "own.7z", m_archives / "own-evil.7z");
        QCOMPARE(runCommand(sevenZip, {"rn", archive("own-evil.7z"), "other.txt", "../evil.txt"}).exitCode,
                 0);
        // The link is made only after own.7z and own-evil.7z exist, so it enters links.7z alone.
        // -snl stores it as a link rather than as the folder it points at.
        fs::create_directory_symlink(m_outside, chinese / "own/docs/out");
        QCOMPARE(
            runCommand(sevenZip, {"a", "-snl", "--", archive("links.7z"), "docs"}, {}, text(chinese / "own"))
                .exitCode,
            0);
        // Folders with times of their own, in each unpacker's archives.
        writeBytes(chinese / "dated/docs/sub/c.txt", "c");
        writeBytes(chinese / "dated/docs/b.txt", "b");
        for (const char *folder : {"dated/docs/sub", "dated/docs"})
            fs::last_write_time(chinese / folder, datedFolderTime());
        // 7zz picks the format from each name's extension, so one tree goes into 7z, zip and tar.
        for (const char *name : {"dated.7z", "dated.zip", "dated.tar"})
            QCOMPARE(runCommand(sevenZip, {"a", "--", archive(name), "docs"}, {}, text(chinese / "dated"))
                         .exitCode,
                     0);
        // fixture-src is removed before the link trees are built in m_base.
        fs::remove_all(chinese);
        QVERIFY(makeLinkArchives());
    }

    // QTemporaryDir cannot name every byte sequence; std::filesystem can.
    void cleanupTestCase() {
        // remove_all with an error_code reports a failure there instead of throwing.
        std::error_code ignored;
        fs::remove_all(m_base, ignored);
    }

    void init() {
        // The destination is only named here; it exists only once an extraction makes it.
        m_destination = m_base / ("dest-" + std::to_string(++m_run));
        // The destination is excluded now, while it does not yet exist, just as untouchedOutside
        // excludes it later.
        m_before = snapshot(m_base, {m_destination});
    }

    // Runs after every row, passed or failed, and a failure here marks that row failed.
    void cleanup() { QVERIFY(untouchedOutside()); }

    // Links that stay inside, as package tarballs hold them: the archive is not unsafe, each symbolic link
    // lands as the link it was, a hard link as a link or a copy, and a second extraction over the first
    // settles the links by the policy instead of failing on them.
    void linksThatStayInside_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("GNU tar") << "inside-gnu.tar";
        QTest::newRow("GNU tar, gzip") << "inside-gnu.tar.gz";
        QTest::newRow("bsdtar") << "inside-bsd.tar";
        QTest::newRow("bsdtar pax, xz") << "inside-bsd.tar.xz";
    }
    void linksThatStayInside() {
        QFETCH(QString, name);
        ArchiveCore engine;
        const auto scan = inspect(engine, archive(name.toUtf8()));
        QVERIFY(scan);
        QVERIFY(!scan->unsafe());
        QVERIFY(scan->risks.isEmpty());
        // bzcmp, libz.so.1, libz.so, doc and the second name of bzdiff
        QCOMPARE(safety::linkReport(scan->entries).inside, qsizetype(5));

        // keepBoth runs first, into the empty destination, and replace then runs over what it
        // wrote. The count of 13 after each run shows no second copy and no (2) name appeared.
        for (const ConflictPolicy policy : {ConflictPolicy::keepBoth, ConflictPolicy::replace}) {
            const auto result = extract(engine, archive(name.toUtf8()), *scan, std::nullopt, policy);
            QVERIFY2(!result.error, qPrintable(result.failure()));
            const fs::path pkg = m_destination / "pkg";
            // The targets are checked as the stored relative text, so the links still resolve
            // wherever the tree lands.
            QCOMPARE(fs::read_symlink(pkg / "bin/bzcmp"), fs::path("bzdiff"));
            QCOMPARE(fs::read_symlink(pkg / "lib/libz.so"), fs::path("libz.so.1"));
            QCOMPARE(fs::read_symlink(pkg / "lib/libz.so.1"), fs::path("libz.so.1.2"));
            QCOMPARE(fs::read_symlink(pkg / "doc"), fs::path("share/doc"));
            // Reading through libz.so follows two links to libz.so.1.2, and doc/README is reached
            // through the folder link.
            QCOMPARE(readBytes(pkg / "lib/libz.so"), QByteArray("library"));
            QCOMPARE(readBytes(pkg / "doc/README"), QByteArray("read me"));
            // Both names of the hard link are plain files holding the script's bytes, whether they
            // were written as a link or as a copy.
            for (const char *hard : {"bin/bzdiff", "bin/bzless"}) {
                QVERIFY(!fs::is_symlink(pkg / hard));
                QCOMPARE(readBytes(pkg / hard), QByteArray("#!/bin/sh\n"));
            }
            QCOMPARE(snapshot(m_destination).size(), size_t(13));
        }
    }

    // One link that leads out refuses the whole archive and names that member; a single harmless file
    // still comes out. Should the scan miss the risk, the staged tree is checked again and nothing is
    // written through a link or outside the destination.
    void linksThatLeadOut_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("named");
        QTest::newRow("../ past the root, GNU tar") << "parent-gnu.tar"
                                                    << "pkg/out";
        QTest::newRow("../ past the root, bsdtar") << "parent-bsd.tar"
                                                   << "pkg/out";
        QTest::newRow("absolute target") << "absolute-gnu.tar"
                                         << "pkg/abs";
        QTest::newRow("through another link") << "through-gnu.tar"
                                              << "pkg/l";
        QTest::newRow("a member written through a link to a folder") << "written-through.tar"
                                                                     << "pkg/lnk/x";
    }
    void linksThatLeadOut() {
        QFETCH(QString, name);
        QFETCH(QString, named);
        ArchiveCore engine;
        const auto scan = inspect(engine, archive(name.toUtf8()));
        QVERIFY(scan);
        QVERIFY(scan->unsafe());
        QVERIFY(scan->risks.contains(ArchiveRisk::link));
        // For written-through.tar the member named is pkg/lnk/x, the file below the link, not the
        // link itself.
        const std::optional<qsizetype> out = safety::firstMemberOut(scan->entries);
        QVERIFY(out);
        QCOMPARE(scan->entries.at(*out).path, named);
        // The refusal comes before anything is made, so the destination does not exist afterwards.
        QCOMPARE(extract(engine, archive(name.toUtf8()), *scan).failure(),
                 texts::unsafeMember(named).message);
        QVERIFY(!fs::exists(m_destination));

        // Selecting only pkg/ok.txt takes no link, and that one file comes out.
        const auto harmless = extract(engine, archive(name.toUtf8()), *scan, QStringLiteral("pkg/ok.txt"));
        QVERIFY2(!harmless.error, qPrintable(harmless.failure()));
        QCOMPARE(*harmless.value, inDestination({"pkg/ok.txt"}));

        // A copy of the scan with its risks emptied stands for a scan that missed them, and
        // extraction must still fail.
        ArchiveScan missed = *scan;
        missed.risks = RiskSet();
        QVERIFY(extract(engine, archive(name.toUtf8()), missed).error);
        // The file is found neither where pkg/lnk/x would land through the link nor directly
        // beside it.
        QVERIFY(!fs::exists(m_destination / "pkg/real/x"));
        QVERIFY(!fs::exists(m_destination / "pkg/x"));
        QCOMPARE(snapshot(m_destination).size(), size_t(2)); // pkg and pkg/ok.txt
    }

    void hostileArchives_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::newRow("../ and ..\\ members") << "dotdot.zip"
                                              << "docs";
        QTest::newRow("absolute and drive-letter paths") << "absolute.zip"
                                                         << "docs";
        QTest::newRow("symbolic link member") << "symlink.tar"
                                              << "docs";
        QTest::newRow("hard link to an outside path") << "hardlink.tar"
                                                      << "docs";
        QTest::newRow("link chain leading out on disk") << "chain.tar"
                                                        << "a";
    }
    // Guard: the unsafe-scan precondition. Only one harmless file may leave such an archive.
    void hostileArchives() {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        ArchiveCore engine;
        const auto scan = inspect(engine, archive(name.toUtf8()));
        QVERIFY(scan);
        QVERIFY(scan->unsafe());

        // Extracting the whole archive is refused, naming the member the rules find first.
        QCOMPARE(extract(engine, archive(name.toUtf8()), *scan).failure(), refusalOf(*scan));
        // Selecting a folder of an unsafe archive is refused as a whole, without a member name.
        QCOMPARE(extract(engine, archive(name.toUtf8()), *scan, folder).failure(),
                 texts::unsafeArchive.message);
        QVERIFY(!fs::exists(m_destination));

        // The count of 1 afterwards shows nothing but ok.txt was made.
        const auto harmless = extract(engine, archive(name.toUtf8()), *scan, QStringLiteral("ok.txt"));
        QVERIFY2(!harmless.error, qPrintable(harmless.failure()));
        QCOMPARE(*harmless.value, inDestination({"ok.txt"}));
        QCOMPARE(readBytes(m_destination / "ok.txt"), QByteArray("harmless"));
        QCOMPARE(snapshot(m_destination).size(), size_t(1));
    }

    void finalFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("takenFolder");
        QTest::newRow("several top-level names get the stem")
            << "several.zip" << QString()
            << QStringList{"several/a.txt", "several/docs/b.txt", "several/docs/sub/c.txt"} << QString();
        QTest::newRow("a stem folder already there is not merged into")
            << "several.zip" << QString()
            << QStringList{"several (2)/a.txt", "several (2)/docs/b.txt", "several (2)/docs/sub/c.txt"}
            << "several";
        QTest::newRow("one top-level folder lands in the root")
            << "onefolder.zip" << QString() << QStringList{"only/a.txt", "only/b.txt"} << QString();
        QTest::newRow("a selected file keeps its folder part, never the stem")
            << "several.zip"
            << "docs/b.txt" << QStringList{"docs/b.txt"} << QString();
        QTest::newRow("a folder chosen by prefix only")
            << "several.zip"
            << "docs" << QStringList{"docs/b.txt", "docs/sub/c.txt"} << QString();
        QTest::newRow("a deeper prefix") << "several.zip"
                                         << "docs/sub" << QStringList{"docs/sub/c.txt"} << QString();
        QTest::newRow("names that look like switches") << "dashes.zip"
                                                       << "-y.txt" << QStringList{"-y.txt"} << QString();
        QTest::newRow("names that look like list files")
            << "dashes.zip"
            << "@list.txt" << QStringList{"@list.txt"} << QString();
    }
    void finalFolder() {
        QFETCH(QString, name);
        QFETCH(QString, selection);
        QFETCH(QStringList, written);
        QFETCH(QString, takenFolder);
        // A folder already named like the stem pushes the extraction to several (2) instead of
        // into it.
        if (!takenFolder.isEmpty())
            fs::create_directories(m_destination / takenFolder.toStdString());
        ArchiveCore engine;
        const auto scan = inspect(engine, archive(name.toUtf8()));
        QVERIFY(scan);
        const auto result = extract(engine, archive(name.toUtf8()), *scan,
                                    selection.isNull() ? std::nullopt : std::optional(selection));
        QVERIFY2(!result.error, qPrintable(result.failure()));
        QStringList paths = *result.value;
        paths.sort();
        QCOMPARE(paths, inDestination(written));
        // Every member of these zips holds at least one byte, so an empty file means a wrong copy.
        for (const QString &path : written)
            QCOMPARE(readBytes(m_destination / path.toStdString()).size() > 0, true);
    }

    // A folder the extraction makes takes the archive's time, as its files do, once nothing more lands in
    // it; a folder that was there before is the user's and is left its own.
    void folderTimesComeAlong_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("docsThereBefore");
        for (const char *name : {"dated.7z", "dated.zip", "dated.tar"}) {
            QTest::addRow("%s", name) << name << false;
            QTest::addRow("%s into a folder already there", name) << name << true;
        }
    }
    void folderTimesComeAlong() {
        QFETCH(QString, name);
        QFETCH(bool, docsThereBefore);
        // One hour back, far later than the dated archive time, so the later check can tell which
        // of the two times a folder carries.
        const fs::file_time_type before = fs::file_time_type::clock::now() - std::chrono::hours(1);
        if (docsThereBefore) {
            fs::create_directories(m_destination / "docs");
            fs::last_write_time(m_destination / "docs", before);
        }
        ArchiveCore engine;
        const auto scan = inspect(engine, archive(name.toUtf8()));
        QVERIFY(scan);
        const auto result = extract(engine, archive(name.toUtf8()), *scan, std::nullopt);
        QVERIFY2(!result.error, qPrintable(result.failure()));
        QCOMPARE(readBytes(m_destination / "docs/sub/c.txt"), QByteArray("c"));
        const auto seconds = [](fs::file_time_type time) {
            return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
        };
        // docs/sub is new in every row, so it takes the archive's time.
        QCOMPARE(seconds(fs::last_write_time(m_destination / "docs/sub")), seconds(datedFolderTime()));
        // A folder made by the test keeps a time no earlier than before, which rules out the
        // archive's much older time.
        if (docsThereBefore)
            QVERIFY(seconds(fs::last_write_time(m_destination / "docs")) >= seconds(before));
        else
            QCOMPARE(seconds(fs::last_write_time(m_destination / "docs")), seconds(datedFolderTime()));
    }

    void aFolderWithItsOwnEntry() {
        // The selection names an entry, so it goes to the archiver bare and takes what lies below.
        ArchiveCore engine;
        const auto scan = inspect(engine, archive("own.7z"));
        QVERIFY(scan);
        const auto result = extract(engine, archive("own.7z"), *scan, QStringLiteral("docs"));
        QVERIFY2(!result.error, qPrintable(result.failure()));
        // Only the file is reported; the folder entry adds no file of its own.
        QCOMPARE(*result.value, inDestination({"docs/a.txt"}));
    }

    // Guard: the unsafe-scan precondition, for a folder the 7z listing does not mark as one.
    void unmarkedFolderOfAnUnsafe7z() {
        ArchiveCore engine;
        const auto scan = inspect(engine, archive("own-evil.7z"));
        QVERIFY(scan);
        QVERIFY(scan->unsafe());
        // docs is refused for the unsafe archive just as a folder marked as one would be.
        QCOMPARE(extract(engine, archive("own-evil.7z"), *scan, QStringLiteral("docs")).failure(),
                 texts::unsafeArchive.message);
        // A single file inside that folder still comes out.
        const auto one = extract(engine, archive("own-evil.7z"), *scan, QStringLiteral("docs/a.txt"));
        QVERIFY2(!one.error, qPrintable(one.failure()));
        QCOMPARE(*one.value, inDestination({"docs/a.txt"}));
    }

    // A 7z symbolic link stored on Unix shows only in its Unix mode ("A lrwxrwxrwx"): the scan sees it.
    // Guard: should a link still slip past the scan, the staged tree's own check refuses it.
    void sevenZipLinksAreSeenTwice() {
        ArchiveCore engine;
        const auto scan = inspect(engine, archive("links.7z"));
        QVERIFY(scan);
        QVERIFY(scan->risks.contains(ArchiveRisk::link));
        QCOMPARE(extract(engine, archive("links.7z"), *scan).failure(), refusalOf(*scan));
        ArchiveScan missed = *scan;
        missed.risks = RiskSet();
        // With the risks emptied, the staged tree's own check refuses the link with its own
        // message, and the destination stays empty.
        QCOMPARE(extract(engine, archive("links.7z"), missed).failure(), texts::stagedLink.message);
        QVERIFY(snapshot(m_destination).empty());
    }

    void selectionsRefusedBeforeAnythingIsCreated_data() {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("failure");
        QTest::newRow("[") << "a[1].txt" << texts::selectionUnsafe.message;
        QTest::newRow("*") << "star*.txt" << texts::selectionUnsafe.message;
        QTest::newRow("?") << "q?.txt" << texts::selectionUnsafe.message;
        QTest::newRow("not in the archive") << "a2.txt" << texts::selectionMissing.message;
        QTest::newRow("a prefix that is no folder") << "a" << texts::selectionMissing.message;
    }
    void selectionsRefusedBeforeAnythingIsCreated() {
        QFETCH(QString, selection);
        QFETCH(QString, failure);
        ArchiveCore engine;
        const auto scan = inspect(engine, archive("wild.zip"));
        QVERIFY(scan);
        QCOMPARE(extract(engine, archive("wild.zip"), *scan, selection).failure(), failure);
        // No destination folder is made for any of these refusals.
        QVERIFY(!fs::exists(m_destination));
    }

    // Several selections go out in one extraction, whichever route unpacks them, each with its folder part.
    void severalSelections_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("selections");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("a file and a deeper folder")
            << "several.zip" << QStringList{"a.txt", "docs/sub"} << QStringList{"a.txt", "docs/sub/c.txt"};
        QTest::newRow("a folder with a file of its own also selected")
            << "several.zip" << QStringList{"docs/b.txt", "docs", "a.txt"}
            << QStringList{"a.txt", "docs/b.txt", "docs/sub/c.txt"};
        QTest::newRow("names that look like switches and list files")
            << "dashes.zip" << QStringList{"-y.txt", "@list.txt"} << QStringList{"-y.txt", "@list.txt"};
        QTest::newRow("the ar route")
            << "lib.ar" << QStringList{"data.bin", "hello.txt"} << QStringList{"data.bin", "hello.txt"};
        QTest::newRow("re-decoded names")
            << "gb.zip" << QStringList{"中文", "文件.txt"} << QStringList{"中文/说明.txt", "文件.txt"};
        QTest::newRow("harmless files of an unsafe archive")
            << "dotdot.zip" << QStringList{"ok.txt", "docs/a.txt"} << QStringList{"docs/a.txt", "ok.txt"};
        QTest::newRow("a folder of a 7z with its own entry")
            << "own.7z" << QStringList{"docs", "other.txt"} << QStringList{"docs/a.txt", "other.txt"};
        // Leading and trailing spaces, quotes and a tab must all reach the archiver exactly.
        // lead.txt, the same name without its space, sits in the archive unselected, so a trimmed
        // name would show in the landed check.
        const QStringList edges{" lead.txt", "trail.txt ", "\"quoted.txt\"", "\tab.txt", "plain.txt"};
        QTest::newRow("names a list line would change") << "edges.zip" << edges << edges;
        // Numbers 1 to 11999 are padded to five digits, as %05d wrote them, leaving out only
        // member 00000, whose absence the landed check confirms.
        QStringList many;
        for (int i = 1; i < manyMembers; ++i)
            many << QStringLiteral("many/%1%2.txt").arg(i, 5, 10, QLatin1Char('0')).arg(QString(200, u'n'));
        QTest::newRow("every member but one of thousands") << "many.zip" << many << many;
    }
    void severalSelections() {
        QFETCH(QString, name);
        QFETCH(QStringList, selections);
        QFETCH(QStringList, written);
        // Rows list files in any order, and sorting them here matches the sorted results.
        written.sort();
        ArchiveCore engine;
        const auto scan = inspect(engine, archive(name.toUtf8()));
        QVERIFY(scan);
        // engine.extract is called directly because the extract helper takes only one selection.
        const auto result = finish(engine.extract(archive(name.toUtf8()), text(m_destination), "auto", {},
                                                  std::nullopt, ConflictPolicy::keepBoth, *scan, selections));
        QVERIFY2(!result.error, qPrintable(result.failure()));
        QStringList paths = *result.value;
        paths.sort();
        QCOMPARE(paths, inDestination(written));
        // Nothing else landed: the archiver was handed exactly these names.
        QStringList landed;
        // Only regular files count, so folders made on the way are not compared, but any file
        // beyond the selections would show.
        for (const fs::directory_entry &item : fs::recursive_directory_iterator(m_destination))
            if (item.is_regular_file())
                landed << text(item.path().lexically_relative(m_destination));
        landed.sort();
        QCOMPARE(landed, written);
    }

    // One bad selection among good ones refuses the whole extraction, as it would alone, before anything
    // is written.
    void severalSelectionsHeldToTheRulesOfOne_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("selections");
        QTest::addColumn<QString>("failure");
        QTest::newRow("a folder of an unsafe archive")
            << "dotdot.zip" << QStringList{"ok.txt", "docs"} << texts::unsafeArchive.message;
        QTest::newRow("an unsafe member of an unsafe archive")
            << "dotdot.zip" << QStringList{"ok.txt", "../evil.txt"} << texts::unsafeArchive.message;
        QTest::newRow("a link of an unsafe archive")
            << "symlink.tar" << QStringList{"ok.txt", "docs/out"} << texts::unsafeArchive.message;
        QTest::newRow("a wildcard name")
            << "wild.zip" << QStringList{"a1.txt", "q?.txt"} << texts::selectionUnsafe.message;
        QTest::newRow("a name not in the archive")
            << "wild.zip" << QStringList{"a1.txt", "a2.txt"} << texts::selectionMissing.message;
        QTest::newRow("a prefix that is no folder")
            << "wild.zip" << QStringList{"a1.txt", "a"} << texts::selectionMissing.message;
    }
    void severalSelectionsHeldToTheRulesOfOne() {
        QFETCH(QString, name);
        QFETCH(QStringList, selections);
        QFETCH(QString, failure);
        ArchiveCore engine;
        const auto scan = inspect(engine, archive(name.toUtf8()));
        QVERIFY(scan);
        // The selections go in one call, in the order the row gives, with the bad one last.
        const auto result = finish(engine.extract(archive(name.toUtf8()), text(m_destination), "auto", {},
                                                  std::nullopt, ConflictPolicy::keepBoth, *scan, selections));
        QCOMPARE(result.failure(), failure);
        QVERIFY(!fs::exists(m_destination));
        // The window names the refused member before it starts: the last one of each such row.
        if (scan->unsafe())
            QCOMPARE(ArchiveCore::refusedFromUnsafe(*scan, selections), QStringList{selections.constLast()});
    }

    void policiesOnASecondExtraction_data() {
        QTest::addColumn<ConflictPolicy>("policy");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("keepBoth") << ConflictPolicy::keepBoth
                                  << QStringList{"only/a (2).txt", "only/b (2).txt"};
        QTest::newRow("replace") << ConflictPolicy::replace << QStringList{"only/a.txt", "only/b.txt"};
        QTest::newRow("skip") << ConflictPolicy::skip << QStringList{};
        QTest::newRow("newer, same times") << ConflictPolicy::newer << QStringList{};
    }
    void policiesOnASecondExtraction() {
        QFETCH(ConflictPolicy, policy);
        QFETCH(QStringList, written);
        ArchiveCore engine;
        const auto scan = inspect(engine, archive("onefolder.zip"));
        QVERIFY(scan);
        // The first extraction puts only/a.txt and only/b.txt straight into the destination.
        QVERIFY(!extract(engine, archive("onefolder.zip"), *scan).error);
        writeBytes(m_destination / "only/b.txt", "changed by the user");
        // a.txt carries the archive's time, so b.txt now has the same time as its member. Under
        // newer the member is then not newer, and nothing is written.
        fs::last_write_time(m_destination / "only/b.txt", fs::last_write_time(m_destination / "only/a.txt"));
        const auto second = extract(engine, archive("onefolder.zip"), *scan, std::nullopt, policy);
        QVERIFY2(!second.error, qPrintable(second.failure()));
        QStringList paths = *second.value;
        paths.sort();
        // keepBoth adds (2) names beside both files, skip and newer write nothing, and replace
        // writes both over.
        QCOMPARE(paths, inDestination(written));
        // Only replace brings back the archive's content for b.txt.
        QCOMPARE(readBytes(m_destination / "only/b.txt"),
                 policy == ConflictPolicy::replace ? QByteArray("b") : QByteArray("changed by the user"));
    }

    void linksInTheDestination_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("linkName");
        QTest::addColumn<QString>("linkTarget");
        QTest::addColumn<QString>("failure");
        // Guard: _safeDirectory.
        QTest::newRow("member folder linked to outside")
            << "onefolder.zip"
            << "only"
            << "outside" << texts::destinationLinkOutside.message;
        QTest::newRow("dangling link where a member folder must be made")
            << "onefolder.zip"
            << "only"
            << "outside/missing" << texts::destinationLinkOutside.message;
        // The folder of the archive's own is always new: a link that bears its name is passed over.
        QTest::newRow("a link named like the archive's folder") << "several.zip"
                                                                << "several"
                                                                << "outside" << QString();
        // Guard: the target file's own type.
        QTest::newRow("target file linked to outside")
            << "onefolder.zip"
            << "only/a.txt"
            << "outside/sentinel.txt" << texts::destinationFileLink.message;
    }
    void linksInTheDestination() {
        QFETCH(QString, name);
        QFETCH(QString, linkName);
        QFETCH(QString, linkTarget);
        QFETCH(QString, failure);
        // The link is made in the destination before extraction and points at m_base/linkTarget.
        // In the dangling row, outside/missing does not exist.
        const fs::path link = m_destination / linkName.toStdString();
        fs::create_directories(link.parent_path());
        fs::create_symlink(m_base / linkTarget.toStdString(), link);
        ArchiveCore engine;
        const auto scan = inspect(engine, archive(name.toUtf8()));
        QVERIFY(scan);
        // Under replace an existing only/a.txt is a conflict to overwrite, and the last row
        // expects a refusal instead.
        QCOMPARE(
            extract(engine, archive(name.toUtf8()), *scan, std::nullopt, ConflictPolicy::replace).failure(),
            failure);
        // Nothing was created through the links: no missing folder appeared outside, and no a.txt
        // or docs was written there.
        QVERIFY(!fs::exists(m_outside / "missing"));
        QVERIFY(!fs::exists(m_outside / "a.txt") && !fs::exists(m_outside / "docs"));
        // Where no failure is expected, the archive went to several (2), beside the link that
        // bears the name several.
        if (failure.isEmpty())
            QCOMPARE(readBytes(m_destination / "several (2)/a.txt").isEmpty(), false);
    }

    // Guard: the ar route's own copy, by offset, one member at a time.
    void arRoute() {
        ArchiveCore engine;
        const auto scan = inspect(engine, archive("lib.ar"));
        QVERIFY(scan);
        QList<double> progress;
        const auto whole =
            extract(engine, archive("lib.ar"), *scan, std::nullopt, ConflictPolicy::keepBoth, std::nullopt,
                    [&](const ProgressStep &step) { progress << step.fraction; });
        QVERIFY2(!whole.error, qPrintable(whole.failure()));
        QStringList paths = *whole.value;
        paths.sort();
        // lib.ar has two top-level names, so a whole extraction goes under the stem lib.
        QCOMPARE(paths, inDestination({"lib/data.bin", "lib/hello.txt"}));
        QCOMPARE(readBytes(m_destination / "lib/hello.txt"), QByteArray("hello"));
        QCOMPARE(readBytes(m_destination / "lib/data.bin"), QByteArray("\0\1\2\3", 4));
        // One step per member of two: 1/2, then 2/2.
        QCOMPARE(progress, (QList<double>{0.5, 1.0}));
    }

    void arRouteWithDotDot() {
        ArchiveCore engine;
        const auto evil = inspect(engine, archive("evil.ar"));
        QVERIFY(evil);
        QCOMPARE(extract(engine, archive("evil.ar"), *evil).failure(), refusalOf(*evil));
        // hello.txt alone still comes out of evil.ar.
        const auto one = extract(engine, archive("evil.ar"), *evil, QStringLiteral("hello.txt"));
        QVERIFY2(!one.error, qPrintable(one.failure()));
        QCOMPARE(*one.value, inDestination({"hello.txt"}));

        // A file with members below it counts as a folder, whatever the listing says.
        const auto nested = inspect(engine, archive("nested.ar"));
        QVERIFY(nested);
        QCOMPARE(extract(engine, archive("nested.ar"), *nested, QStringLiteral("x")).failure(),
                 texts::unsafeArchive.message);

        // Guard: the route's own path check, for a scan that does not tell the truth about its risks.
        ArchiveScan stale = *nested;
        stale.risks = RiskSet();
        // With its risks emptied the scan lets the ar route start, and the route's own check on
        // x/../../evil refuses the file.
        QCOMPARE(extract(engine, archive("nested.ar"), stale).failure(), texts::unsafeStagedFile.message);
    }

    void arRouteCancelledBetweenMembers() {
        ArchiveCore engine;
        const auto scan = inspect(engine, archive("lib.ar"));
        QVERIFY(scan);
        // The cancel comes at the first progress step, which arRoute shows at 0.5, after one of
        // the two members was copied.
        const auto result = extract(engine, archive("lib.ar"), *scan, std::nullopt, ConflictPolicy::keepBoth,
                                    std::nullopt, [&](const ProgressStep &) { engine.cancel(); });
        QCOMPARE(result.failure(), texts::cancelled.message);
        // Nothing stays, not even the member copied before the cancel.
        QCOMPARE(snapshot(m_destination).size(), size_t(0));
    }

    // Guard: the bsdtar route with the locale mend; the test's own locale cannot write these names.
    void legacyZipNames() {
        // LC_ALL=C holds while the three extractions run and is reset before the checks.
        std::optional<EnvironmentOverride> locale(std::in_place, "LC_ALL", "C");
        ArchiveCore engine;
        const auto scan = inspect(engine, archive("gb.zip"));
        QVERIFY(scan);
        // From the encoding auto, the scan settles on GB18030 by itself.
        QCOMPARE(scan->encoding, QStringLiteral("gb18030"));
        const auto whole = extract(engine, archive("gb.zip"), *scan);
        const auto folder =
            extract(engine, archive("gb.zip"), *scan, QStringLiteral("中文"), ConflictPolicy::replace);
        const auto withPassword = extract(engine, archive("gb.zip"), *scan, std::nullopt,
                                          ConflictPolicy::keepBoth, QStringLiteral("pw"));
        locale.reset();
        QVERIFY2(!whole.error, qPrintable(whole.failure()));
        QStringList paths = *whole.value;
        paths.sort();
        // 中文 and 文件.txt are two top-level names, so the whole archive goes under the stem gb.
        QCOMPARE(paths, inDestination({"gb/中文/说明.txt", "gb/文件.txt"}));
        // Each member holds its own name as content, as this comparison expects.
        QCOMPARE(readBytes(m_destination / "gb/中文/说明.txt"), QByteArray("中文/说明.txt"));
        QVERIFY2(!folder.error, qPrintable(folder.failure()));
        QCOMPARE(*folder.value, inDestination({"中文/说明.txt"}));
        // Asking for a password together with these legacy names is refused with the
        // legacyRepairEncrypted message.
        QCOMPARE(withPassword.failure(), texts::legacyRepairEncrypted.message);
    }

    void namesThatAreNotUtf8StayBytes() {
        ArchiveCore engine;
        const auto scan = inspect(engine, archive("latin.tar"));
        QVERIFY(scan);
        const auto result = extract(engine, archive("latin.tar"), *scan);
        QVERIFY2(!result.error, qPrintable(result.failure()));
        // Two files, under the stem latin.
        QCOMPARE(result.value->size(), 2);
        // The paths are built from the raw bytes, so the names are checked exactly as stored.
        QCOMPARE(readBytes(m_destination / "latin" / "caf\xe9.txt"), QByteArray("latin-1"));
        QCOMPARE(readBytes(m_destination / "latin" / "\xff\xfe-dir" / "inner.txt"), QByteArray("inner"));
    }

    void otherKindsOfArchive() {
        ArchiveCore engine;
        const auto stream = inspect(engine, archive("stream.tar.xz"));
        QVERIFY(stream);
        const auto unpacked = extract(engine, archive("stream.tar.xz"), *stream);
        QVERIFY2(!unpacked.error, qPrintable(unpacked.failure()));
        // 中文 is the stream's single top-level folder, so it lands directly in the destination.
        QCOMPARE(*unpacked.value, inDestination({"中文/说明.txt"}));

        // Any volume of a split set stands for the whole set.
        const auto split = inspect(engine, archive("split.7z.002"));
        QVERIFY(split);
        const auto joined = extract(engine, archive("split.7z.002"), *split);
        QVERIFY2(!joined.error, qPrintable(joined.failure()));
        // The same seeded bytes that went into the split archive.
        QCOMPARE(readBytes(m_destination / "split/part.bin"), randomBytes(6000));

        const auto secret = inspect(engine, archive("secret.7z"));
        QVERIFY(secret);
        QCOMPARE(extract(engine, archive("secret.7z"), *secret).failure(), texts::passwordRequired.message);
        // right is the answer 7zz was given when secret.7z was made.
        const auto opened = extract(engine, archive("secret.7z"), *secret, std::nullopt,
                                    ConflictPolicy::keepBoth, QStringLiteral("right"));
        QVERIFY2(!opened.error, qPrintable(opened.failure()));
        QCOMPARE(readBytes(m_destination / "文件.txt"), QByteArray("文件"));
    }

    void cancelledWhileTheArchiverRuns() {
        ArchiveCore engine;
        const auto scan = inspect(engine, archive("big.zip"));
        QVERIFY(scan);
        bool asked = false;
        const auto result = extract(engine, archive("big.zip"), *scan, std::nullopt, ConflictPolicy::keepBoth,
                                    std::nullopt, [&](const ProgressStep &) {
                                        // std::exchange lets only the first step cancel; later
                                        // steps do nothing.
                                        if (!std::exchange(asked, true))
                                            engine.cancel();
                                    });
        QCOMPARE(result.failure(), texts::cancelled.message);
        QCOMPARE(snapshot(m_destination).size(), size_t(0));
        // After the cancel no archiver process is left running.
        QVERIFY(!engine.runningProcess());
    }

    // The archiver would take "what?x" as a pattern: the sibling "whatyx/a.zip" would be read along with
    // the archive asked for, or in its place when it is missing.
    void archiveNamesAreNeverPatterns() {
        // A folder of its own outside m_base, so neither the snapshot nor the destination sees the
        // decoy.
        QTemporaryDir place;
        const fs::path base = place.path().toStdString();
        fs::create_directories(base / "whatyx");
        QVERIFY(writeZip(text(base / "whatyx" / "a.zip"), {{"decoy.txt", "decoy"}}));
        fs::create_directories(base / "what?x");
        const QString asked = text(base / "what?x" / "a.zip");
        ArchiveCore engine;
        // With what?x/a.zip still missing, inspect must fail rather than list whatyx/a.zip.
        QVERIFY(finish(engine.inspect(asked, QStringLiteral("auto"))).error);

        QVERIFY(writeZip(asked, {{"real.txt", "real"}}));
        const auto scan = inspect(engine, asked);
        QVERIFY(scan);
        // A single entry, real.txt, with no decoy.txt beside it.
        QCOMPARE(scan->entries.size(), 1);
        const auto result = extract(engine, asked, *scan);
        QVERIFY2(!result.error, qPrintable(result.failure()));
        QCOMPARE(*result.value, inDestination({"real.txt"}));
    }

    void missingArchive() {
        ArchiveCore engine;
        // Even with an empty ArchiveScan, the failure reported is archiveMissing.
        QCOMPARE(extract(engine, archive("gone.zip"), ArchiveScan{}).failure(),
                 texts::archiveMissing.message);
        QVERIFY(!fs::exists(m_destination));
    }

    void extractionDirectory() {
        ArchiveCore engine;
        // A chosen folder wins over the archive's own folder.
        QCOMPARE(engine.extractionDirectory("/a/b/x.zip", QStringLiteral("/chosen")),
                 QStringLiteral("/chosen"));
        QCOMPARE(engine.extractionDirectory("/a/b/x.zip"), QStringLiteral("/a/b"));
        // A relative archive path is resolved against the current folder.
        QCOMPARE(engine.extractionDirectory("sub/x.zip"), QDir::current().absoluteFilePath("sub"));
        // A bare file name has the current folder as its own.
        QCOMPARE(engine.extractionDirectory("x.zip"), QDir::currentPath());
    }
};

// Runs every slot under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(ExtractionTest)
#include "tst_extraction.moc"
