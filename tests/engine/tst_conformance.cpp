// Real archives, made in the test by the tools people make them with (GNU tar, bsdtar in every format it
// writes, ar, dpkg-deb, the stand-alone compressors) and a few real RAR archives: each is extracted by the
// engine and by `bsdtar -x`, and the two trees must match byte for byte: names, kinds, contents, link
// targets and permissions. What no bsdtar can read is compared with what its own tool writes.
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;
using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

// Every item below folder, links not followed: its kind and permissions, and its content or target.
std::map<std::string, std::string> treeOf(const fs::path &folder) {
    // Keys are paths relative to the folder, so two trees extracted to different places can
    // compare equal. Each value joins the kind, the permission bits in decimal and the contents in
    // hex, so a change in any of these breaks equality. For example, a 0755 script becomes "file
    // 493 " followed by its hex bytes.
    std::map<std::string, std::string> items;
    // Without follow_directory_symlink the recursive iterator does not descend through a link to a
    // folder, so the link is listed once, as a link, and its target is not walked a second time.
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path path = it->path();
        // symlink_status describes a link as itself, not as what it points at, so the engine and
        // bsdtar must both write a link where the archive holds one.
        const fs::file_status status = fs::symlink_status(path);
        const std::string relative = fs::relative(path, folder).native();
        // The mask keeps the nine rwx bits plus setuid, setgid and sticky, and int() turns them
        // into a plain number: 0644 gives 420.
        const auto permissions = int(status.permissions() & fs::perms::mask);
        std::string described;
        if (fs::is_symlink(status))
            described = "link -> " + fs::read_symlink(path).native();
        else if (fs::is_directory(status))
            described = "folder " + std::to_string(permissions);
        else
            described = "file " + std::to_string(permissions) + " " +
                        readFile(QString::fromStdString(path.native())).toHex().toStdString();
        // Relative paths inside one tree are unique, so emplace never meets a key that is already
        // there.
        items.emplace(relative, described);
    }
    return items;
}

// A path missing on one side, or described differently on the two sides, is printed from each side
// that has it, so a mismatch shows both versions next to each other. Descriptions are cut to 80
// characters so the hex of a large file cannot flood the failure message.
QString describeDifference(const std::map<std::string, std::string> &ours,
                           const std::map<std::string, std::string> &theirs) {
    QStringList lines;
    for (const auto &[path, item] : ours)
        if (!theirs.count(path) || theirs.at(path) != item)
            lines << QStringLiteral("ours:   %1 %2")
                         .arg(QString::fromStdString(path), QString::fromStdString(item).left(80));
    for (const auto &[path, item] : theirs)
        if (!ours.count(path) || ours.at(path) != item)
            lines << QStringLiteral("bsdtar: %1 %2")
                         .arg(QString::fromStdString(path), QString::fromStdString(item).left(80));
    // An empty string means the two maps are equal; this is only called after they were found to
    // differ.
    return lines.join(QLatin1Char('\n'));
}

// The source tree the archives are made of: nested folders, an empty one, odd names, an executable, a file
// that is mostly a hole, and a hard link.
const char *const sourceTree = R"(
set -e
mkdir -p src/sub/deeper src/empty
printf 'hello\n' > src/a.txt
printf 'spaced out\n' > 'src/sub/with space.txt'
printf 'unicode\n' > 'src/sub/Grüße – 東京.txt'
printf '#!/bin/sh\necho run\n' > src/sub/run.sh && chmod 755 src/sub/run.sh
head -c 70000 /dev/urandom > src/sub/deeper/random.bin
truncate -s 3M src/disk.img && printf 'tail' >> src/disk.img
ln src/a.txt src/sub/hard.txt
)";

} // namespace

// The tests share one temporary work folder. initTestCase makes src/ in it once, every row script
// runs there and names its archive relatively, and extraction folders are numbered so that no row
// writes into a tree left by an earlier one.
class ConformanceTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set from m_dir in initTestCase. It is the working directory of every shell script and the
    // parent of every fresh folder.
    QString m_work;
    // Counts freshFolder calls across all rows, so folder names never repeat during one run.
    int m_run = 0;

    QString fixture(const QString &name) const { return QStringLiteral(VORODOREZ_TEST_FIXTURES "/") + name; }

    // Runs the script with /bin/sh -c in the work folder. A nonzero exit returns false and logs
    // the script with its error output, so a failing QVERIFY(shell(...)) shows which tool broke.
    bool shell(const QString &script) const {
        const CommandResult result =
            runCommand(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, {}, m_work);
        if (result.exitCode != 0)
            qWarning() << "fixture script failed:" << script << result.errors;
        return result.exitCode == 0;
    }

    QString freshFolder(const QString &name) {
        // The third call with "ours" gives <work>/ours-3. The suffix keeps each row's extraction
        // apart from every earlier one.
        const QString folder = m_work + QStringLiteral("/%1-%2").arg(name).arg(++m_run);
        QDir().mkpath(folder);
        return folder;
    }

    // Extracts the whole archive with the engine; the failure when there is one.
    TaskResult<QStringList> extractWithEngine(const QString &archive, const QString &destination) {
        // The inspection must come first because extract takes the scan result as its last
        // argument. A failed scan is returned at once, with no value and the scan's error.
        ArchiveCore engine;
        const auto scan = finish(engine.inspect(archive, QStringLiteral("auto")));
        if (!scan.value)
            return {std::nullopt, scan.error};
        // The arguments are no progress callback, no password and keepBoth for conflicts. The
        // destination is fresh, so conflicts cannot arise here.
        return finish(engine.extract(archive, destination, QStringLiteral("auto"), {}, std::nullopt,
                                     ConflictPolicy::keepBoth, *scan.value));
    }

    // The engine puts an archive of several top-level names into a folder of its own; bsdtar never does.
    static fs::path ownFolderOf(const fs::path &ours, const fs::path &theirs) {
        // Example: bsdtar writes a.txt and sub/ straight into its folder, two items, while the
        // engine writes one folder holding both. Then that folder, not ours, is compared. An
        // archive whose only top item is src gives one item on each side, and ours is kept.
        std::vector<fs::path> top;
        for (const auto &item : fs::directory_iterator(ours))
            top.push_back(item.path());
        // Only whether bsdtar produced more than one top-level item matters, so its entries are
        // counted rather than collected.
        const auto theirCount = std::distance(fs::directory_iterator(theirs), fs::directory_iterator());
        return top.size() == 1 && theirCount > 1 && fs::is_directory(fs::symlink_status(top.front()))
                   ? top.front()
                   : ours;
    }

private Q_SLOTS:
    // This runs once before any row. The src tree it makes is read by every archive script below,
    // so a broken tool here fails the whole case early.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_work = m_dir.path();
        QVERIFY(shell(QString::fromUtf8(sourceTree)));
    }

    // A null script, given to QString::fromUtf8, yields an empty string. sameAsBsdtar takes that
    // as a sign to read a ready archive from the libarchive fixtures instead of building one.
    void sameAsBsdtar_data() {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("script"); // makes the archive from src/, in the work folder

        const auto row = [](const char *name, const char *archive, const char *script) {
            QTest::newRow(name) << QString::fromUtf8(archive) << QString::fromUtf8(script);
        };
        row("GNU tar, sparse, pax", "sparse-pax.tar", "tar --sparse --format=pax -cf sparse-pax.tar src");
        row("GNU tar, sparse, gnu", "sparse-gnu.tar", "tar --sparse --format=gnu -cf sparse-gnu.tar src");
        row("GNU tar, gzip", "gnu.tar.gz", "tar -czf gnu.tar.gz src");
        row("bsdtar, ustar", "b.tar", "bsdtar --format ustar -cf b.tar src");
        row("bsdtar, pax", "b-pax.tar", "bsdtar --format pax -cf b-pax.tar src");
        row("bsdtar, gnutar", "b-gnu.tar", "bsdtar --format gnutar -cf b-gnu.tar src");
        row("bsdtar, cpio odc", "b.cpio", "bsdtar --format odc -cf b.cpio src");
        row("bsdtar, cpio newc", "b-newc.cpio", "bsdtar --format newc -cf b-newc.cpio src");
        // bsdtar cannot read back the larger files of its own WARC: small ones are compared.
        row("bsdtar, warc", "b.warc", "bsdtar --format warc -cf b.warc src/a.txt src/sub/run.sh");
        row("bsdtar, zip", "b.zip", "bsdtar --format zip -cf b.zip src");
        row("bsdtar, 7z", "b.7z", "bsdtar --format 7zip -cf b.7z src");
        row("tar.bz2", "t.tar.bz2", "bsdtar -cjf t.tar.bz2 src");
        row("tbz", "t.tbz", "bsdtar -cjf t.tbz src");
        row("txz", "t.txz", "bsdtar -cJf t.txz src");
        row("tar.zst", "t.tar.zst", "bsdtar --zstd -cf t.tar.zst src");
        row("tar.lz4", "t.tar.lz4", "bsdtar --lz4 -cf t.tar.lz4 src");
        row("tar.lz", "t.tar.lz", "bsdtar --lzip -cf t.tar.lz src");
        row("tar.lzo", "t.tar.lzo", "bsdtar --lzop -cf t.tar.lzo src");
        row("tar.Z", "t.tar.Z", "bsdtar -cZf t.tar.Z src");
        row("tar.lzma", "t.tar.lzma", "bsdtar --lzma -cf t.tar.lzma src");
        row("compressed cpio", "c.cpio.gz", "bsdtar --format newc -czf c.cpio.gz src");
        row("a tar.gz under a name without its ending", "renamed", "bsdtar -czf renamed src");
        // The Python step removes every trailing all-zero 512-byte block from a complete ustar
        // archive, so the file ends without its end-of-archive blocks.
        row("a tar without its end blocks", "no-end.tar",
            "bsdtar --format ustar -cf full.tar src && python3 -c \"import sys; "
            "d=open('full.tar','rb').read();"
            " z=bytes(512)\nwhile d.endswith(z): d=d[:-512]\nopen('no-end.tar','wb').write(d)\"");
        // The text is appended after bsdtar's end blocks, so it follows the whole archive.
        row("bytes after the payload", "junk.tar",
            "bsdtar -cf junk.tar src && printf 'trailing junk' >> junk.tar");
        // Two relative symlinks that resolve inside links/, one of them through another link, a
        // link to a folder and a hard link. All of them stay inside the extracted tree.
        row("GNU tar, links that stay inside", "links.tar",
            "mkdir -p links/bin links/lib && printf 'x' > links/lib/real.so.1 && ln -s real.so.1 "
            "links/lib/real.so && "
            "ln -s ../lib/real.so links/bin/tool && ln -s lib links/libdir && ln links/lib/real.so.1 "
            "links/hard && "
            "tar -cf links.tar links");
        row("ar", "x.a", "cd src && ar rc ../x.a a.txt sub/run.sh");
        // -Zxz compresses the package members with xz, and --root-owner-group records root as
        // every file's owner and group.
        row("Debian package", "pkg.deb",
            "mkdir -p pkg/DEBIAN pkg/usr/share/pkg && cp -r src/sub pkg/usr/share/pkg/ && "
            "printf 'Package: pkg\\nVersion: 1\\nArchitecture: all\\nMaintainer: m <m@x>\\nDescription: "
            "d\\n' "
            "> pkg/DEBIAN/control && dpkg-deb -Zxz --root-owner-group --build pkg pkg.deb >/dev/null");
        // The RAR and LHA rows have no script: their archives come from the fixtures folder.
        row("RAR 4", "rar.rar", nullptr);
        row("RAR 5, stored", "rar5_stored.rar", nullptr);
        row("RAR 5, compressed", "rar5_compressed.rar", nullptr);
        row("RAR 5, solid", "rar5_solid.rar", nullptr);
        row("RAR 5, Unicode names", "rar5_unicode.rar", nullptr);
        row("RAR 4, Unicode names", "rar_unicode.rar", nullptr);
        row("RAR 5, links", "rar5_symlink.rar", nullptr);
        row("LHA, links", "lha_header1.lzh", nullptr);
    }

    // An archive is built only when it is not already in the work folder, so two rows that named
    // the same file would share the first build.
    void sameAsBsdtar() {
        QFETCH(QString, archive);
        QFETCH(QString, script);
        QString path = m_work + QLatin1Char('/') + archive;
        if (script.isEmpty())
            path = fixture(QStringLiteral("libarchive/") + archive);
        else if (!QFileInfo::exists(path))
            QVERIFY(shell(script));
        const QString ours = freshFolder(QStringLiteral("ours"));
        const QString theirs = freshFolder(QStringLiteral("bsdtar"));
        // bsdtar extracts first, and a nonzero exit stops the row, since its tree is the reference
        // that the engine's tree must match.
        const CommandResult bsdtar = runCommand(QStringLiteral("/usr/bin/bsdtar"),
                                                {QStringLiteral("-xf"), path, QStringLiteral("-C"), theirs});
        QVERIFY2(bsdtar.exitCode == 0, bsdtar.errors.constData());

        const auto extracted = extractWithEngine(path, ours);
        QVERIFY2(!extracted.error, qPrintable(extracted.failure()));
        // The engine's folder is adjusted by ownFolderOf before the two trees are compared.
        const fs::path oursRoot = ownFolderOf(ours.toStdString(), theirs.toStdString());
        const auto ourTree = treeOf(oursRoot);
        const auto theirTree = treeOf(theirs.toStdString());
        // This keeps two empty trees from passing as a match.
        QVERIFY(!theirTree.empty());
        QVERIFY2(ourTree == theirTree, qPrintable(describeDifference(ourTree, theirTree)));
    }

    // A bare compressed stream is one member named after the archive, holding what its own tool writes.
    void singleStreams_data() {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("compress"); // writes the archive from notes.txt
        QTest::addColumn<QString>("member");
        QTest::newRow("gzip") << "notes.txt.gz"
                              << "gzip -k -c notes.txt > notes.txt.gz"
                              << "notes.txt";
        QTest::newRow("bzip2") << "notes.txt.bz2"
                               << "bzip2 -k -c notes.txt > notes.txt.bz2"
                               << "notes.txt";
        QTest::newRow("xz") << "notes.txt.xz"
                            << "xz -k -c notes.txt > notes.txt.xz"
                            << "notes.txt";
        QTest::newRow("zstd") << "notes.txt.zst"
                              << "zstd -q -c notes.txt > notes.txt.zst"
                              << "notes.txt";
        QTest::newRow("lz4") << "notes.txt.lz4"
                             << "lz4 -q -c notes.txt > notes.txt.lz4"
                             << "notes.txt";
        QTest::newRow("lzip") << "notes.txt.lz"
                              << "lzip -k -c notes.txt > notes.txt.lz"
                              << "notes.txt";
        QTest::newRow("lzma") << "notes.txt.lzma"
                              << "xz --format=lzma -c notes.txt > notes.txt.lzma"
                              << "notes.txt";
        QTest::newRow("compress") << "notes.txt.Z"
                                  << "compress -c notes.txt > notes.txt.Z"
                                  << "notes.txt";
        QTest::newRow("gzip stored under another name") << "renamed.gz"
                                                        << "gzip -c -N notes.txt > renamed.gz"
                                                        << "renamed";
    }

    void singleStreams() {
        QFETCH(QString, archive);
        QFETCH(QString, compress);
        QFETCH(QString, member);
        // Each row writes a new notes.txt, 50000 random bytes in base64, which is 66,668
        // characters plus line breaks. It then compresses that copy, so content and archive always
        // belong together.
        QVERIFY(shell(QStringLiteral("head -c 50000 /dev/urandom | base64 > notes.txt && ") + compress));
        const QString ours = freshFolder(QStringLiteral("stream"));
        const auto extracted = extractWithEngine(m_work + QLatin1Char('/') + archive, ours);
        QVERIFY2(!extracted.error, qPrintable(extracted.failure()));
        // Exactly one entry, so no temporary or extra file may remain beside the member.
        QCOMPARE(QDir(ours).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{member});
        // The reference is the notes.txt this row just wrote.
        QCOMPARE(readFile(ours + QLatin1Char('/') + member), readFile(m_work + QStringLiteral("/notes.txt")));
    }

    // An archive that stops in the middle shows the members read up to there, says so, and a rescue places
    // the intact ones; the member cut short never lands.
    void endsEarlyKeepsWhatWasRead() {
        // cut.tar keeps 4000 bytes. 1.txt and 2.txt each take a 512-byte header plus one 512-byte
        // data block, which ends at 2048. 3.bin's header ends at 2560, so only 1440 of its 200000
        // bytes remain.
        QVERIFY(shell(QStringLiteral(
            "mkdir -p cut && printf 'first\\n' > cut/1.txt && printf 'second\\n' > cut/2.txt && "
            "head -c 200000 /dev/urandom > cut/3.bin && bsdtar --format ustar -cf cut-whole.tar cut/1.txt "
            "cut/2.txt cut/3.bin && head -c 4000 cut-whole.tar > cut.tar")));
        const QString archive = m_work + QStringLiteral("/cut.tar");
        ArchiveCore engine;
        const auto scan = finish(engine.inspect(archive, QStringLiteral("auto")));
        QVERIFY2(scan.value, qPrintable(scan.failure()));
        QVERIFY(scan.value->endsEarly);
        QStringList listed;
        for (const ArchiveEntry &entry : scan.value->entries)
            listed << entry.path;
        // 3.bin is listed too, because its header survived the cut.
        QCOMPARE(listed, (QStringList{"cut/1.txt", "cut/2.txt", "cut/3.bin"}));

        const QString plain = freshFolder(QStringLiteral("cut"));
        // A plain extract of an archive that ends early fails as truncated and must write nothing,
        // not even hidden partial files.
        const auto refused = finish(engine.extract(archive, plain, QStringLiteral("auto"), {}, std::nullopt,
                                                   ConflictPolicy::keepBoth, *scan.value));
        QCOMPARE(refused.archiveFailure()->category(), FailureCategory::truncated);
        QVERIFY(QDir(plain).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

        const QString rescued = freshFolder(QStringLiteral("rescued"));
        // extractIntact writes the members that were read whole and names the cut one in damaged.
        const auto intact = finish(engine.extractIntact(archive, rescued, QStringLiteral("auto"), {},
                                                        std::nullopt, ConflictPolicy::keepBoth, *scan.value));
        QVERIFY2(intact.value, qPrintable(intact.failure()));
        QCOMPARE(intact.value->damaged, QStringList{"cut/3.bin"});
        QCOMPARE(readFile(rescued + QStringLiteral("/cut/1.txt")), QByteArray("first\n"));
        QCOMPARE(readFile(rescued + QStringLiteral("/cut/2.txt")), QByteArray("second\n"));
        QVERIFY(!QFileInfo::exists(rescued + QStringLiteral("/cut/3.bin")));
    }

    // Names carry whatever bytes the attacker chose, record markers of the reader's own among them: each
    // member is listed once under its own name, and none is invented.
    void forgedNamesStayNames() {
        // Python's tarfile writes five PAX members, each holding the single byte 'x'. Their names
        // contain line breaks, a carriage return, control and escape bytes, and text shaped like a
        // record line.
        QVERIFY(shell(QStringLiteral(
            "python3 -c \"import tarfile, io\n"
            "names = ['a\\nE d 0 0 755 0 0 =forged =\\nD 1', 'b =c %41', 'c\\rd', 'e\\x1b[2J', "
            "'f\\x7f\\x9b']\n"
            "with tarfile.open('forged.tar', 'w', format=tarfile.PAX_FORMAT) as t:\n"
            "    for n in names:\n"
            "        i = tarfile.TarInfo(n); i.size = 1; t.addfile(i, io.BytesIO(b'x'))\n\"")));
        ArchiveCore engine;
        const auto scan =
            finish(engine.inspect(m_work + QStringLiteral("/forged.tar"), QStringLiteral("auto")));
        QVERIFY2(scan.value, qPrintable(scan.failure()));
        QStringList listed;
        for (const ArchiveEntry &entry : scan.value->entries)
            listed << entry.path;
        // Python stores PAX names as UTF-8, so the character written as \x9b comes back as the two
        // bytes C2 9B.
        QCOMPARE(listed, (QStringList{QStringLiteral("a\nE d 0 0 755 0 0 =forged =\nD 1"),
                                      QStringLiteral("b =c %41"), QStringLiteral("c\rd"),
                                      QStringLiteral("e\x1b[2J"), QString::fromUtf8("f\x7f\xc2\x9b")}));
        // The forged record text must not end the listing early or mark it as cut.
        QVERIFY(!scan.value->endsEarly);
    }

    // What cannot be read is said as what it is, and nothing lands.
    void refusals_data() {
        // An empty named passes any message, because every string contains the empty string.
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("named"); // what the message must name, when anything
        QTest::newRow("encrypted RAR")
            << "rar_encryption_data.rar" << QString() << int(FailureCategory::unsupported) << QString();
        // src holds 70000 random bytes that xz cannot shrink, so the compressed stream is far
        // longer than 20000 bytes and the cut falls inside it.
        QTest::newRow("a truncated tar.xz")
            << "cut.tar.xz"
            << "bsdtar -cJf whole.tar.xz src && head -c 20000 whole.tar.xz > cut.tar.xz"
            << int(FailureCategory::truncated) << QString();
        // Only out/evil points outside. The message must name it, while the inside link "in" must
        // not keep the whole archive from being refused.
        QTest::newRow("a link that leads out beside one that stays inside")
            << "out.tar"
            << "mkdir -p out && printf 'x' > out/a && ln -s a out/in && ln -s /etc/passwd out/evil && "
               "tar -cf out.tar out"
            << int(FailureCategory::unsafe) << QStringLiteral("out/evil");
        QTest::newRow("text") << "plain.txt"
                              << "printf 'not an archive\\n' > plain.txt" << int(FailureCategory::notArchive)
                              << QString();
        QTest::newRow("gzip of nothing an archive holds")
            << "broken.gz"
            << "printf '\\037\\213\\010\\000garbage' > broken.gz" << int(FailureCategory::truncated)
            << QString();
    }

    // Unlike sameAsBsdtar, this always runs a row's script, even when its file already exists.
    void refusals() {
        QFETCH(QString, archive);
        QFETCH(QString, script);
        QFETCH(int, category);
        QFETCH(QString, named);
        QString path = m_work + QLatin1Char('/') + archive;
        if (script.isEmpty())
            path = fixture(QStringLiteral("libarchive/") + archive);
        else
            QVERIFY(shell(script));
        const QString ours = freshFolder(QStringLiteral("refused"));
        const auto extracted = extractWithEngine(path, ours);
        QVERIFY(extracted.error);
        // An empty optional means the error was not an ArchiveFailure at all, so the category
        // cannot be checked.
        const std::optional<ArchiveFailure> failure = extracted.archiveFailure();
        QVERIFY2(failure, "not an archive failure");
        QCOMPARE(int(failure->category()), category);
        QVERIFY2(failure->message().contains(named), qPrintable(failure->message()));
        // The checks include hidden entries, so a refused extraction may not leave even a hidden
        // partial file behind.
        QVERIFY(QDir(ours).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
};

// QTEST_GUILESS_MAIN runs the test object under a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(ConformanceTest)
#include "tst_conformance.moc"
