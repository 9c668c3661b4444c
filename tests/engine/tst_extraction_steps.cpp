// The extraction steps that no archive reaches through the archiver, run on trees the test lays out.
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"
#include "engine/ExtractionSteps.h"
#include "engine/StagedTree.h"
#include "engine/StagingFolder.h"
#include "tests/engine/ExtractionFixtures.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace vorodorez;
using namespace vorodorez::testing;

// Registering ConflictPolicy as a metatype is what lets the data slots use it as a column type in
// addColumn and lets the test slots read it back with QFETCH.
Q_DECLARE_METATYPE(vorodorez::ConflictPolicy)

namespace {

// The QString path is turned into a std::filesystem path through toStdString, which encodes it as
// UTF-8.
fs::path pathOf(const QTemporaryDir &dir) {
    return fs::path(dir.path().toStdString());
}

// A staged tree beside a destination, in one sandbox, with a folder outside both that must never change.
struct Sandbox {
    // This must stay the first member. Members are initialised in declaration order, and root
    // reads the temporary folder's path, so the folder has to exist before root is set.
    QTemporaryDir dir;
    fs::path root = pathOf(dir);
    // Staging lies inside the destination and carries the ".vorodorez-archive-" prefix that
    // leftovers() searches for. This is why the placing tests expect this one name to remain after
    // placing.
    fs::path staging = root / "dest/.vorodorez-archive-test";
    fs::path destination = root / "dest";
    // A sibling of dest, so nothing placed into dest can reach it by a plain path. Its sentinel
    // holds "keep me", which tests read back after placing.
    fs::path outside = root / "outside";

    // Creating staging also creates dest above it. So every test starts with both folders present
    // and the sentinel written.
    Sandbox() {
        fs::create_directories(staging);
        writeBytes(outside / "sentinel.txt", "keep me");
    }
    // QTemporaryDir cannot name every byte sequence; std::filesystem can.
    ~Sandbox() {
        // The error_code overload keeps remove_all from throwing out of a destructor.
        // QTemporaryDir's own removal still runs after this body, on whatever is left.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // A record of the sandbox with the destination passed to snapshot. Tests take it before and
    // after placing and compare the two, to show placing touched nothing but the destination.
    TreeSnapshot outsideNow() const { return snapshot(root, {destination}); }
    // Returns the ArchiveFailure message, or an empty string when placing succeeds. Exceptions of
    // any other type pass through to the test.
    QString placeFailure(ConflictPolicy policy = ConflictPolicy::keepBoth) const {
        try {
            StagedTree::list(staging).place(destination, policy);
        } catch (const ArchiveFailure &failure) {
            return failure.message();
        }
        return {};
    }
};

// Nested folders "d" below base, made level by level, with a file "f.txt" at the bottom.
bool makeDeepTree(const fs::path &base, int levels, const QByteArray &bottom) {
    // Every level is made with mkdirat relative to the descriptor of the level above and then
    // opened with openat. No call ever resolves the whole path, which could not be resolved at
    // once at 2,000 levels.
    int folder = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < levels && folder >= 0; ++level) {
        // If mkdirat fails, next becomes -1, which ends the loop. The old descriptor is closed
        // every round, so at most two are open at a time.
        const int next = ::mkdirat(folder, "d", 0755) == 0
                             ? ::openat(folder, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                             : -1;
        ::close(folder);
        folder = next;
    }
    // This covers a failed open of base as well as any failed level.
    if (folder < 0)
        return false;
    // O_CREAT without O_TRUNC: the tree is expected to be fresh, so no older f.txt is there to
    // shorten.
    const int file = ::openat(folder, "f.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ::close(folder);
    // A short write counts as failure: the byte count must equal the whole buffer.
    const bool written =
        file >= 0 && ::write(file, bottom.constData(), size_t(bottom.size())) == bottom.size();
    // When the open failed, file is -1 and close fails, so this returns false even though written
    // is already false. A failed close also fails the whole step.
    return ::close(file) == 0 && written;
}

// Walks down with O_NOFOLLOW, so a symbolic link standing in for any level makes openat fail and
// the result empty. A placed tree passes only if it is made of real folders.
QByteArray readDeepTree(const fs::path &base, int levels) {
    int folder = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < levels && folder >= 0; ++level) {
        const int next = ::openat(folder, "d", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = next;
    }
    if (folder < 0)
        return {};
    const int file = ::openat(folder, "f.txt", O_RDONLY | O_CLOEXEC);
    ::close(folder);
    // A single read of at most 64 bytes is enough for the short contents the test compares.
    // Anything longer would come back cut off.
    char bytes[64];
    const ssize_t got = file >= 0 ? ::read(file, bytes, sizeof(bytes)) : -1;
    ::close(file);
    // Any failure, whether in opening or reading, gives an empty array, which never equals the
    // non-empty expected contents.
    return got >= 0 ? QByteArray(bytes, got) : QByteArray();
}

} // namespace

// QTest runs each private slot as a test function. A slot ending in _data supplies the rows for
// the test of the same name, which fetches them column by column.
class ExtractionStepsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Example rows: "/a/Photos.PART12.Rar" gives "Photos". The part number and the rar suffix go
    // whatever their case, and the stem keeps its own. A name that is only a suffix gives
    // "Archive". A name with no dot gives "backup contents", so the folder never takes the archive
    // file's own name.
    void archiveStem_data() {
        QTest::addColumn<QString>("firstVolume");
        QTest::addColumn<QString>("stem");
        QTest::newRow("rar part") << "/a/photos.part1.rar"
                                  << "photos";
        QTest::newRow("rar part, any case") << "/a/Photos.PART12.Rar"
                                            << "Photos";
        QTest::newRow("tar.gz before gz") << "/a/data.tar.gz"
                                          << "data";
        QTest::newRow("tar.zst") << "x.tar.zst"
                                 << "x";
        QTest::newRow("upper case keeps its case") << "/a/DATA.ZIP"
                                                   << "DATA";
        QTest::newRow("7z volume") << "/a/set.7z.001"
                                   << "set";
        QTest::newRow("zip volume") << "/a/set.zip.001"
                                    << "set";
        QTest::newRow("only a suffix") << "/a/.zip"
                                       << "Archive";
        QTest::newRow("only a rar part") << "/a/.part1.rar"
                                         << "Archive";
        QTest::newRow("dots inside the stem") << "/a/v1.2.tar"
                                              << "v1.2";
        QTest::newRow("other: last extension goes") << "/a/backup.tgz"
                                                    << "backup";
        QTest::newRow("other: cab") << "/a/setup.cab"
                                    << "setup";
        QTest::newRow("other: two extensions") << "/a/tool.v2.jar"
                                               << "tool.v2";
        QTest::newRow("other: nothing before the dot") << "/a/.tgz"
                                                       << "Archive";
        QTest::newRow("other: no dot is never the archive itself") << "/a/backup"
                                                                   << "backup contents";
        QTest::newRow("other: trailing dot") << "/a/backup."
                                             << "backup";
    }
    void archiveStem() {
        QFETCH(QString, firstVolume);
        QFETCH(QString, stem);
        // archiveStem works on the path string alone; no file is created for it.
        QCOMPARE(extraction::archiveStem(firstVolume), stem);
    }

    // The number goes before the last extension only: "x.tar.gz" becomes "x.tar (2).gz". A
    // leading-dot name like ".env" is treated as having no extension and gets " (2)" at its end. A
    // trailing slash in the present column marks an entry to be made as a folder.
    void availableName_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first free") << "report.pdf" << QStringList{"report.pdf"} << "report (2).pdf";
        QTest::newRow("skips taken numbers")
            << "a.txt" << QStringList{"a.txt", "a (2).txt", "a (3).txt"} << "a (4).txt";
        QTest::newRow("dot file") << ".env" << QStringList{".env"} << ".env (2)";
        QTest::newRow("double extension") << "x.tar.gz" << QStringList{"x.tar.gz"} << "x.tar (2).gz";
        QTest::newRow("no extension") << "README" << QStringList{"README"} << "README (2)";
        QTest::newRow("a folder takes a name too")
            << "a.txt" << QStringList{"a.txt", "a (2).txt/"} << "a (3).txt";
    }
    void availableName() {
        QFETCH(QString, target);
        QFETCH(QStringList, present);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // Lays out the taken names. chopped(1) strips the marking slash before the folder is
        // created.
        for (const QString &name : present) {
            if (name.endsWith('/'))
                fs::create_directories(pathOf(dir) / name.chopped(1).toStdString());
            else
                writeBytes(pathOf(dir) / name.toStdString(), "x");
        }
        // The expected value is built with dir.filePath, so the result must keep the target's
        // folder and change only the last name.
        const auto result = finish(extraction::availableName(pathOf(dir) / target.toStdString()));
        QVERIFY(result.value);
        QCOMPARE(QString::fromStdString(result.value->native()), dir.filePath(expected));
    }

    // The dangling link "a (2).txt" counts as taken, though following it finds nothing, so the
    // first free name is "a (3).txt". That call also shows the search starts at (2) even while
    // a.txt itself is absent.
    void availableNameCountsDanglingLinksAndRunsOut() {
        QTemporaryDir dir;
        const fs::path folder = pathOf(dir);
        fs::create_symlink(folder / "gone", folder / "a (2).txt");
        auto result = finish(extraction::availableName(folder / "a.txt"));
        QCOMPARE(QString::fromStdString(result.value->filename().native()), QStringLiteral("a (3).txt"));

        // With every number from 2 to 9999 taken, the second search gives up with
        // texts::noAvailableName instead of going on.
        for (int n = 3; n <= 9999; ++n)
            writeBytes(folder / ("a (" + std::to_string(n) + ").txt"), {});
        QCOMPARE(finish(extraction::availableName(folder / "a.txt")).failure(),
                 texts::noAvailableName.message);
    }

    // "root2" starts with the root's name but is outside it, so containment is judged by whole
    // path parts. Links are followed: root/out leads to root2 and is outside, while root/in leads
    // to root/a/b and is inside.
    void withinRoot_data() {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<bool>("within");
        QTest::newRow("the root itself") << "root" << true;
        QTest::newRow("below") << "root/a/b" << true;
        QTest::newRow("sibling sharing the name's start") << "root2" << false;
        QTest::newRow("link inside pointing out") << "root/out" << false;
        QTest::newRow("link inside pointing in") << "root/in" << true;
        QTest::newRow("dot-dot back into the root") << "root/a/../a" << true;
    }
    void withinRoot() {
        QFETCH(QString, candidate);
        QFETCH(bool, within);
        QTemporaryDir dir;
        const fs::path base = pathOf(dir);
        fs::create_directories(base / "root/a/b");
        fs::create_directories(base / "root2");
        fs::create_directory_symlink(base / "root2", base / "root/out");
        // The relative target "a/b" resolves from the link's own folder, so root/in leads to
        // root/a/b.
        fs::create_directory_symlink("a/b", base / "root/in");
        QCOMPARE(*finish(extraction::withinRoot(base / candidate.toStdString(), base / "root")).value,
                 within);
    }

    // On success, created names the folder that must exist afterwards. On failure, it names a
    // folder that must not have been made. The dangling-link row checks that outside/missing was
    // never created by following the link.
    void safeDirectory_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("created");
        QTest::newRow("creates missing levels") << "root/a/b/c" << QString() << "root/a/b/c";
        QTest::newRow("through a link to outside")
            << "root/out/new" << texts::destinationLinkOutside.message << "outside/new";
        QTest::newRow("the link to outside itself")
            << "root/out" << texts::destinationLinkOutside.message << QString();
        QTest::newRow("dangling link where a folder must be made")
            << "root/dangling/x" << texts::destinationLinkOutside.message << "outside/missing";
        // root/in leads to "a", so making root/in/new must produce root/a/new.
        QTest::newRow("through a link that stays inside") << "root/in/new" << QString() << "root/a/new";
    }
    void safeDirectory() {
        QFETCH(QString, folder);
        QFETCH(QString, failure);
        QFETCH(QString, created);
        QTemporaryDir dir;
        const fs::path base = pathOf(dir);
        fs::create_directories(base / "root/a");
        fs::create_directories(base / "outside");
        fs::create_directory_symlink(base / "outside", base / "root/out");
        fs::create_directory_symlink(base / "outside/missing", base / "root/dangling");
        fs::create_directory_symlink("a", base / "root/in");
        const TreeSnapshot outside = snapshot(base / "outside");

        const auto result = finish(extraction::safeDirectory(base / folder.toStdString(), base / "root"));
        // Success rows expect an empty failure string, which is why the empty QString doubles as
        // "no failure".
        QCOMPARE(result.failure(), failure);
        if (failure.isEmpty()) {
            QVERIFY(!result.error);
            QVERIFY(fs::is_directory(base / created.toStdString()));
        } else {
            // On any refusal the outside folder must match its earlier snapshot exactly, with
            // nothing made or changed there.
            QCOMPARE(snapshot(base / "outside"), outside);
            if (!created.isEmpty())
                QVERIFY(!fs::exists(base / created.toStdString()));
        }
    }

    // A plain file at root/a blocks making root/a/b. The test asks only that this counts as
    // failedOtherwise, not as one of the link refusals above.
    void safeDirectoryWithAFileInTheWay() {
        QTemporaryDir dir;
        writeBytes(pathOf(dir) / "root/a", "file");
        const auto result = finish(extraction::safeDirectory(pathOf(dir) / "root/a/b", pathOf(dir) / "root"));
        QVERIFY(result.failedOtherwise());
    }

    // Names holding bytes that are not valid UTF-8 must land byte for byte. written lists placed
    // files only, so it has 2 entries even though the empty folder is also made.
    void stagedTreeKeepsNamesThatAreNotUtf8() {
        Sandbox box;
        const std::string latin1 = "caf\xe9.txt";
        const std::string folder = "\xff\xfe-dir";
        writeBytes(box.staging / latin1, "latin-1 name");
        writeBytes(box.staging / folder / "inner.bin", "inside");
        fs::create_directories(box.staging / "empty");

        const QStringList written =
            StagedTree::list(box.staging).place(box.destination, ConflictPolicy::keepBoth);
        QCOMPARE(written.size(), 2);
        QCOMPARE(readBytes(box.destination / latin1), QByteArray("latin-1 name"));
        QCOMPARE(readBytes(box.destination / folder / "inner.bin"), QByteArray("inside"));
        QVERIFY(fs::is_directory(box.destination / "empty"));
    }

    void stagedLinksAreFound_data() {
        QTest::addColumn<bool>("toFolder");
        QTest::newRow("link to a file deep down") << false;
        QTest::newRow("link to a folder is listed, not entered") << true;
    }
    // With a/b/plain.txt and the link l staged, the tree holds 4 items: a, a/b, plain.txt and l. A
    // link to a folder is therefore listed as one item and its target's contents are not.
    void stagedLinksAreFound() {
        QFETCH(bool, toFolder);
        Sandbox box;
        writeBytes(box.staging / "a/b/plain.txt", "x");
        if (toFolder)
            fs::create_directory_symlink(box.outside, box.staging / "a/b/l");
        else
            fs::create_symlink(box.outside / "sentinel.txt", box.staging / "a/b/l");
        const StagedTree tree = StagedTree::list(box.staging);
        QVERIFY(tree.holdsLink());
        QCOMPARE(tree.items().size(), size_t(4));
    }

    // A staged link the scan listed as staying inside lands as a link once the files are in, and the
    // policy settles what is in its way as it does for a file; a link is replaced as an entry, never
    // followed, so a link in the way that points outside leaves its target alone.
    void listedLinksLandLast_data() {
        QTest::addColumn<QString>("inTheWay"); // "", "same link", "other link", "file"
        QTest::addColumn<ConflictPolicy>("policy");
        QTest::addColumn<QString>("landsAs"); // the name the link lands under; empty: none
        QTest::addColumn<QString>("inPlace"); // what d/in is afterwards
        // Reading the rows: an identical link already in place under replace is left as it is and
        // is not reported as written. Skip leaves another link untouched. Keep both with a file in
        // the way lands the link as "d/in (2)".
        QTest::newRow("nothing in the way") << "" << ConflictPolicy::skip << "d/in"
                                            << "link t.txt";
        QTest::newRow("the same link, replace") << "same link" << ConflictPolicy::replace << ""
                                                << "link t.txt";
        QTest::newRow("another link, skip") << "other link" << ConflictPolicy::skip << ""
                                            << "link outside";
        QTest::newRow("another link, replace") << "other link" << ConflictPolicy::replace << "d/in"
                                               << "link t.txt";
        QTest::newRow("another link, newer") << "other link" << ConflictPolicy::newer << "d/in"
                                             << "link t.txt";
        QTest::newRow("a file, keep both") << "file" << ConflictPolicy::keepBoth << "d/in (2)"
                                           << "file";
        QTest::newRow("a file, replace") << "file" << ConflictPolicy::replace << "d/in"
                                         << "link t.txt";
    }
    void listedLinksLandLast() {
        QFETCH(QString, inTheWay);
        QFETCH(ConflictPolicy, policy);
        QFETCH(QString, landsAs);
        QFETCH(QString, inPlace);
        Sandbox box;
        writeBytes(box.staging / "d/t.txt", "target");
        fs::create_symlink("t.txt", box.staging / "d/in");
        const fs::path sentinel = box.outside / "sentinel.txt";
        fs::create_directories(box.destination / "d");
        if (inTheWay == QLatin1String("same link"))
            fs::create_symlink("t.txt", box.destination / "d/in");
        else if (inTheWay == QLatin1String("other link"))
            fs::create_symlink(sentinel, box.destination / "d/in");
        else if (inTheWay == QLatin1String("file"))
            writeBytes(box.destination / "d/in", "file");
        // Sets only the modification time of the link itself (AT_SYMLINK_NOFOLLOW), leaving its
        // access time (UTIME_OMIT) and the sentinel it points to untouched. An early time makes
        // the link in the way older, so "newer" replaces it.
        if (inTheWay == QLatin1String("other link")) // older than the staged link, for "newer"
            ::utimensat(AT_FDCWD, (box.destination / "d/in").c_str(),
                        std::array<timespec, 2>{timespec{0, UTIME_OMIT}, timespec{1000, 0}}.data(),
                        AT_SYMLINK_NOFOLLOW);
        const TreeSnapshot before = box.outsideNow();

        // Field order as used throughout: policy, cancel flag (none here), excluded relative paths
        // (none), then the links placing was told of, mapped from relative path to target.
        StagedTree::Placing placing{policy, nullptr, {}, {{"d/in", "t.txt"}}};
        const QStringList written = StagedTree::list(box.staging).place(box.destination, placing);
        // The file always lands. The link is added only in rows where it lands, under the name
        // given by landsAs.
        QStringList expected{QString::fromStdString((box.destination / "d/t.txt").native())};
        if (!landsAs.isEmpty())
            expected << QString::fromStdString((box.destination / landsAs.toStdString()).native());
        QCOMPARE(written, expected); // the link after the file, though its name sorts first
        const fs::path in = box.destination / "d/in";
        // Describes d/in as a file, as a link to the sentinel ("link outside"), or as a link
        // followed by its stored target, matching the inPlace column.
        const QString now =
            fs::is_symlink(in)
                ? QStringLiteral("link ") + (fs::read_symlink(in) == sentinel
                                                 ? QStringLiteral("outside")
                                                 : QString::fromStdString(fs::read_symlink(in).native()))
                : QStringLiteral("file");
        QCOMPARE(now, inPlace);
        if (landsAs == QLatin1String("d/in (2)"))
            QCOMPARE(fs::read_symlink(box.destination / "d/in (2)"), fs::path("t.txt"));
        QCOMPARE(readBytes(box.destination / "d/t.txt"), QByteArray("target"));
        QCOMPARE(box.outsideNow(), before);
        QCOMPARE(readBytes(sentinel), QByteArray("keep me"));
    }

    // Placing takes only the links it was told of, leading where it was told, and checks each again
    // against the destination: anything else fails as a blocked link and never lands.
    void otherStagedLinksAreBlocked_data() {
        // The last two rows list the link exactly as staged, yet it is still refused: its target
        // leaves the destination or is absolute, and placing checks the target again rather than
        // trusting the list.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("listedPath");
        QTest::addColumn<QString>("listedTarget");
        QTest::newRow("not listed") << "f.txt"
                                    << "d/other"
                                    << "f.txt";
        QTest::newRow("listed leading elsewhere") << "f.txt"
                                                  << "d/in"
                                                  << "g.txt";
        QTest::newRow("listed, but it leads out") << "../../outside/sentinel.txt"
                                                  << "d/in"
                                                  << "../../outside/sentinel.txt";
        QTest::newRow("listed, but absolute") << "/etc"
                                              << "d/in"
                                              << "/etc";
    }
    void otherStagedLinksAreBlocked() {
        QFETCH(QString, target);
        QFETCH(QString, listedPath);
        QFETCH(QString, listedTarget);
        Sandbox box;
        writeBytes(box.staging / "d/f.txt", "target");
        fs::create_symlink(target.toStdString(), box.staging / "d/in");
        const QHash<QString, QString> listed{{listedPath, listedTarget}};
        const StagedTree tree = StagedTree::list(box.staging);
        // unlistedLink reports d/in in every row, including the two whose path and target match
        // the list exactly, so it judges the target as well as the listing.
        QCOMPARE(tree.unlistedLink(listed).value_or(fs::path()), fs::path("d/in"));
        const TreeSnapshot before = box.outsideNow();
        try {
            tree.place(box.destination, StagedTree::Placing{ConflictPolicy::replace, nullptr, {}, listed});
            QFAIL("a link placing was not told of landed");
        } catch (const ArchiveFailure &failure) {
            QCOMPARE(failure.message(), texts::stagedLink.message);
        }
        // The refused link must not exist at the destination even under replace, and the outside
        // snapshot must be unchanged.
        QVERIFY(!fs::is_symlink(box.destination / "d/in"));
        QCOMPARE(box.outsideNow(), before);
    }

    // Backslashes and drive letters are ordinary characters in POSIX names but carry path meaning
    // on Windows, so placing refuses them. A refused file and a refused folder get different
    // messages.
    void unsafeStagedPathsAreRefused_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("failure");
        QTest::newRow("file named with backslash dot-dot")
            << QByteArray("..\\evil.txt") << false << texts::unsafeStagedFile.message;
        QTest::newRow("file named with a drive letter")
            << QByteArray("C:evil.txt") << false << texts::unsafeStagedFile.message;
        QTest::newRow("folder named with a drive letter")
            << QByteArray("c:") << true << texts::unsafeStagedFolder.message;
        QTest::newRow("folder named with backslash dot-dot")
            << QByteArray("sub\\..\\..") << true << texts::unsafeStagedFolder.message;
    }
    // "sub\\..\\.." makes one folder whose whole name is that text, not a climb up the tree.
    void unsafeStagedPathsAreRefused() {
        QFETCH(QByteArray, name);
        QFETCH(bool, folder);
        QFETCH(QString, failure);
        Sandbox box;
        if (folder)
            fs::create_directories(box.staging / name.toStdString());
        else
            writeBytes(box.staging / name.toStdString(), "evil");
        const TreeSnapshot before = box.outsideNow();
        QCOMPARE(box.placeFailure(), failure);
        QCOMPARE(box.outsideNow(), before);
        // The refused name must not appear at the destination in any form.
        QVERIFY(!fs::exists(box.destination / name.toStdString()));
    }

    // The destination's notes.txt is a link to the sentinel. Even under replace, placing fails
    // with destinationFileLink rather than writing through the link or removing it.
    void destinationFileThatIsALink() {
        Sandbox box;
        writeBytes(box.staging / "notes.txt", "archived");
        fs::create_symlink(box.outside / "sentinel.txt", box.destination / "notes.txt");
        const TreeSnapshot before = box.outsideNow();
        QCOMPARE(box.placeFailure(ConflictPolicy::replace), texts::destinationFileLink.message);
        QCOMPARE(box.outsideNow(), before);
    }

    // A destination folder that is a link to outside is refused before anything is written into
    // it, under the default keep-both policy.
    void destinationFolderThatIsALink() {
        Sandbox box;
        writeBytes(box.staging / "docs/a.txt", "archived");
        fs::create_directory_symlink(box.outside, box.destination / "docs");
        const TreeSnapshot before = box.outsideNow();
        QCOMPARE(box.placeFailure(), texts::destinationLinkOutside.message);
        QCOMPARE(box.outsideNow(), before);
    }

    // stagedAge shifts the staged file's time from the existing one's: 100 means staged later.
    // With "a (2)" and "a (3)" taken, keep both lands at "a (4)". Newer replaces only when
    // strictly later, so equal times keep "old".
    void conflictPolicies_data() {
        QTest::addColumn<ConflictPolicy>("policy");
        QTest::addColumn<int>("stagedAge"); // seconds relative to the existing file
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<QStringList>("written");
        const QStringList both{"a.txt", "new.txt"};
        QTest::newRow("skip") << ConflictPolicy::skip << 100 << QByteArray("old") << QStringList{"new.txt"};
        QTest::newRow("replace") << ConflictPolicy::replace << -100 << QByteArray("staged") << both;
        QTest::newRow("keepBoth") << ConflictPolicy::keepBoth << 0 << QByteArray("old")
                                  << QStringList{"a (4).txt", "new.txt"};
        QTest::newRow("newer, staged later") << ConflictPolicy::newer << 100 << QByteArray("staged") << both;
        QTest::newRow("newer, equal times")
            << ConflictPolicy::newer << 0 << QByteArray("old") << QStringList{"new.txt"};
        QTest::newRow("newer, staged older")
            << ConflictPolicy::newer << -100 << QByteArray("old") << QStringList{"new.txt"};
    }
    void conflictPolicies() {
        QFETCH(ConflictPolicy, policy);
        QFETCH(int, stagedAge);
        QFETCH(QByteArray, kept);
        QFETCH(QStringList, written);
        Sandbox box;
        writeBytes(box.staging / "a.txt", "staged");
        writeBytes(box.staging / "new.txt", "fresh");
        writeBytes(box.destination / "a.txt", "old");
        writeBytes(box.destination / "a (2).txt", "second");
        writeBytes(box.destination / "a (3).txt", "third");
        const auto existingTime = fs::last_write_time(box.destination / "a.txt");
        // The staged time is set relative to the existing file's time, so the comparison does not
        // depend on when the files were written.
        fs::last_write_time(box.staging / "a.txt", existingTime + std::chrono::seconds(stagedAge));

        QStringList expected;
        for (const QString &name : written)
            expected << QString::fromStdString((box.destination / name.toStdString()).native());
        QStringList placed = StagedTree::list(box.staging).place(box.destination, policy);
        // Sorted before comparing, because this test does not check the order of placing.
        placed.sort();
        QCOMPARE(placed, expected);
        QCOMPARE(readBytes(box.destination / "a.txt"), kept);
        QCOMPARE(readBytes(box.destination / "new.txt"), QByteArray("fresh"));
        QCOMPARE(readBytes(box.destination / "a (2).txt"), QByteArray("second"));
        if (written.contains("a (4).txt"))
            QCOMPARE(readBytes(box.destination / "a (4).txt"), QByteArray("staged"));
        // Only the staging folder itself may carry the prefix afterwards. A temporary left behind
        // by replacing would show up here.
        QCOMPARE(leftovers(box.destination, ".vorodorez-archive-"), QStringList{".vorodorez-archive-test"});
    }

    // The staged mode 04755 has the set-user-id bit. The placed file must be 0755 with its
    // modification time carried over exactly, here 400 days in the past.
    void copiesCarryTimeAndModeButNoSpecialBits() {
        Sandbox box;
        const fs::path staged = box.staging / "tool.sh";
        writeBytes(staged, "#!/bin/sh\n");
        ::chmod(staged.c_str(), 04755);
        const auto time = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
        fs::last_write_time(staged, time);
        StagedTree::list(box.staging).place(box.destination, ConflictPolicy::keepBoth);
        struct stat info {};
        QCOMPARE(::stat((box.destination / "tool.sh").c_str(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0755));
        QVERIFY(fs::last_write_time(box.destination / "tool.sh") == time);
    }

    // Placing moves each file: the placed file is the staged one, its bytes never written a second time.
    void filesAreMovedNotCopied() {
        Sandbox box;
        writeBytes(box.staging / "docs/a.txt", "staged");
        struct stat staged {};
        QCOMPARE(::stat((box.staging / "docs/a.txt").c_str(), &staged), 0);
        StagedTree::list(box.staging).place(box.destination, ConflictPolicy::keepBoth);
        struct stat placed {};
        QCOMPARE(::stat((box.destination / "docs/a.txt").c_str(), &placed), 0);
        // An equal inode number shows the file was renamed into place, not rewritten. Its staged
        // name is gone as well.
        QCOMPARE(placed.st_ino, staged.st_ino);
        QVERIFY(!fs::exists(box.staging / "docs/a.txt"));
    }

    // A staged file with other names shares its bytes with them, maybe with a file outside: only a copy of
    // its own may land, or writing to it later would change the other.
    void aFileWithOtherNamesIsCopied() {
        Sandbox box;
        // The hard link makes alias.txt share the sentinel's bytes. Writing to the placed alias
        // must leave the sentinel's "keep me".
        fs::create_hard_link(box.outside / "sentinel.txt", box.staging / "alias.txt");
        StagedTree::list(box.staging).place(box.destination, ConflictPolicy::keepBoth);
        writeBytes(box.destination / "alias.txt", "changed");
        QCOMPARE(readBytes(box.outside / "sentinel.txt"), QByteArray("keep me"));
    }

    // Across file systems a rename cannot be done; the copy takes over. Needs a second file system.
    void acrossFileSystemsFilesAreCopied() {
        // The test runs only where /dev/shm is a writable file system with a different device
        // number from the sandbox, so a rename between them cannot succeed.
        const fs::path shm = "/dev/shm";
        struct stat here {};
        struct stat there {};
        Sandbox box;
        if (::stat(box.root.c_str(), &here) != 0 || ::stat(shm.c_str(), &there) != 0 ||
            here.st_dev == there.st_dev || ::access(shm.c_str(), W_OK) != 0)
            QSKIP("no second writable file system here");
        // QTemporaryDir fills the XXXXXX in the template itself. The folder lies on the second
        // file system.
        QTemporaryDir elsewhere(QString::fromStdString((shm / "vorodorez-test-XXXXXX").native()));
        QVERIFY(elsewhere.isValid());
        writeBytes(box.staging / "docs/a.txt", "staged");
        const QStringList written =
            StagedTree::list(box.staging).place(pathOf(elsewhere), ConflictPolicy::replace);
        QCOMPARE(written.size(), 1);
        QCOMPARE(readBytes(pathOf(elsewhere) / "docs/a.txt"), QByteArray("staged"));
        // After the copy, no prefixed temporary may stay in the target folder.
        QCOMPARE(leftovers(pathOf(elsewhere) / "docs", ".vorodorez-archive-"), QStringList{});
    }

    // Each level is opened once, relative to the one above: 2,000 levels place like a flat tree, even
    // where the whole path is longer than the system resolves at once, and a chain holds no descriptor per
    // level.
    void deepTreesPlace() {
        Sandbox box;
        constexpr int levels = 2000;
        QVERIFY(makeDeepTree(box.staging, levels, "bottom"));
        const QStringList written =
            StagedTree::list(box.staging).place(box.destination, ConflictPolicy::keepBoth);
        QCOMPARE(written.size(), 1);
        // Past the destination prefix, each of the 2,000 levels adds one "/d", and the final
        // "/f.txt" adds none, so the count equals the level count.
        QCOMPARE(written.first()
                     .mid(QString::fromStdString(box.destination.native()).size())
                     .count(QLatin1String("/d")),
                 levels);
        // Reading back level by level with O_NOFOLLOW also shows that every placed level is a real
        // folder.
        QCOMPARE(readDeepTree(box.destination, levels), QByteArray("bottom"));
        // std::filesystem cannot remove what it cannot name whole; rm descends as placing does.
        QCOMPARE(runCommand(QStringLiteral("/bin/rm"), {"-rf", QString::fromStdString(box.root.native())})
                     .exitCode,
                 0);
    }

    // Cancel is seen between files; what is left stays in staging for its removal.
    void cancelStopsPlacingBetweenFiles() {
        Sandbox box;
        writeBytes(box.staging / "a.txt", "a");
        writeBytes(box.staging / "b.txt", "b");
        // The flag is already set before placing starts, so the cancel is seen before the first
        // file and neither a.txt nor b.txt lands.
        auto cancelled = std::make_shared<std::atomic<bool>>(true);
        try {
            StagedTree::list(box.staging).place(box.destination, {ConflictPolicy::keepBoth, cancelled, {}});
            QFAIL("placing went on after a cancel");
        } catch (const ArchiveFailure &failure) {
            QCOMPARE(failure.message(), texts::cancelled.message);
        }
        QVERIFY(!fs::exists(box.destination / "a.txt") && !fs::exists(box.destination / "b.txt"));
    }

    // Exclusions are relative paths in the staged tree. "box/dev" is dropped while its sibling
    // file lands, and written lists only that sibling.
    void excludedMembersNeverLand() {
        Sandbox box;
        writeBytes(box.staging / "box/dev", "");
        writeBytes(box.staging / "box/file.txt", "f");
        const QStringList written =
            StagedTree::list(box.staging)
                .place(box.destination, {ConflictPolicy::keepBoth, nullptr, {QStringLiteral("box/dev")}});
        QCOMPARE(written, QStringList{QString::fromStdString((box.destination / "box/file.txt").native())});
        QVERIFY(!fs::exists(box.destination / "box/dev"));
    }

    // The unpacker applies the archive's modes: a member stored without owner read is still ours to copy
    // (a file with a second name is copied, never moved).
    void stagedFileWithoutOwnerReadIsCopied() {
        Sandbox box;
        const fs::path staged = box.staging / "sealed.txt";
        writeBytes(staged, "sealed");
        fs::create_hard_link(staged, box.staging / "second name.txt");
        // Leaves mode 0240 with no owner read. Both names land as separate copies with 0640: owner
        // read is added (0240 | 0400) and the rest is kept.
        fs::permissions(staged, fs::perms::owner_write | fs::perms::group_read);
        // When the file is still readable, the bits do not bind and the test would prove nothing,
        // so it is skipped.
        if (::access(staged.c_str(), R_OK) == 0)
            QSKIP("permission bits do not bind for this user (root): CTest runs the suite as an unprivileged "
                  "one");
        StagedTree::list(box.staging).place(box.destination, ConflictPolicy::keepBoth);
        for (const char *name : {"sealed.txt", "second name.txt"}) {
            QCOMPARE(readBytes(box.destination / name), QByteArray("sealed"));
            struct stat info {};
            QCOMPARE(::stat((box.destination / name).c_str(), &info), 0);
            QCOMPARE(info.st_mode & 0777, mode_t(0640));
        }
    }

    // The unpacker applies folder modes last: folders stored read-only, or closed altogether, still go with
    // everything in them.
    void stagingRemovalOpensLockedFolders() {
        Sandbox box;
        const fs::path readOnly = box.staging / "read-only";
        const fs::path closed = readOnly / "closed";
        writeBytes(readOnly / "a.txt", "a");
        writeBytes(closed / "b.txt", "b");
        // closed gets no permissions and read-only gets 0500, so neither the entries in closed nor
        // those in read-only can be removed until staging::remove restores access to descend.
        fs::permissions(closed, fs::perms::none);
        fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
        // Permissions are restored before skipping so the sandbox can still be removed.
        if (::access(readOnly.c_str(), W_OK) == 0) {
            fs::permissions(readOnly, fs::perms::owner_all);
            fs::permissions(closed, fs::perms::owner_all);
            QSKIP("permission bits do not bind for this user (root): CTest runs the suite as an unprivileged "
                  "one");
        }
        staging::remove(box.staging);
        QVERIFY(!fs::exists(fs::symlink_status(box.staging)));
        // Only staging goes: dest, the folder holding it, must survive the removal.
        QVERIFY(fs::exists(box.destination));
    }

    // A folder where a file must land fails with fs::filesystem_error, not an ArchiveFailure. The
    // leftovers check shows no temporary was left beside it.
    void aFolderInTheWayOfAFileIsAPlatformError() {
        Sandbox box;
        writeBytes(box.staging / "a.txt", "staged");
        fs::create_directories(box.destination / "a.txt");
        try {
            StagedTree::list(box.staging).place(box.destination, ConflictPolicy::replace);
            QFAIL("placing onto a folder succeeded");
        } catch (const fs::filesystem_error &) {
        }
        QCOMPARE(leftovers(box.destination, ".vorodorez-archive-"), QStringList{".vorodorez-archive-test"});
    }
};

// Runs the tests without a GUI application object. The .moc include supplies the meta-object code
// Q_OBJECT needs for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(ExtractionStepsTest)
#include "tst_extraction_steps.moc"
