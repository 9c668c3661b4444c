/*
 * Tests the engine's changes to existing archives (add, delete, rename and replace) against real
 * tools. Fixtures come from the engine's own create, from Python scripts, 7zz or ar, and each
 * change is run to its end through finish. Results are judged by the listing, by an extraction
 * compared as a Tree, by the raw bytes and by the folder around the archive. Refusals, cancels,
 * failures and interference by other programs must leave the original byte for byte with no hidden
 * file beside it. AtChild and ChildCanceller hook into the child process the engine is running, so
 * an action can strike one exact step of a change.
 */
#include "engine/ArchiveCore.h"
#include "engine/EngineTexts.h"
#include "tests/engine/ListingFixtures.h"
#include "tests/support/ChildCanceller.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <map>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>
#include <utility>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

using Tree = std::map<QString, QByteArray>;

// Marks a folder in a Tree, where a file would have its bytes.
const QString folderMark = QStringLiteral("<folder>");

// Path of the 7zz helper, used to build split sets and stored archives and to read archives
// without going through the engine.
QString sevenZip() {
    return helperPath(QStringLiteral("7zz"));
}

// Every item below a folder by relative path: a folder's mark or a file's contents.
Tree treeOf(const QString &root) {
    // Keys are paths relative to root, and std::map keeps them sorted, so two trees compare equal
    // whatever order the directory walk found them in.
    Tree items;
    const std::filesystem::path base = QFile::encodeName(root).toStdString();
    for (const auto &item : std::filesystem::recursive_directory_iterator(base)) {
        const QString relative = QFile::decodeName(item.path().lexically_relative(base).c_str());
        // Links are checked first because is_directory follows a link and would record a linked
        // folder as a real one. A link's target is never read.
        if (item.is_symlink())
            items[relative] = "<link>";
        else if (item.is_directory())
            items[relative] = folderMark.toUtf8();
        else
            items[relative] = readFile(QFile::decodeName(item.path().c_str()));
    }
    return items;
}

// Absence becomes a visible value, so a QCOMPARE on a missing item shows "<missing>" rather than
// empty content.
QByteArray contentAt(const Tree &tree, const QString &path) {
    const auto found = tree.find(path);
    return found == tree.end() ? QByteArray("<missing>") : found->second;
}

// One line per item, with content cut to 40 bytes, for the failure messages of tree comparisons.
QString describe(const Tree &tree) {
    QStringList lines;
    for (const auto &[path, content] : tree)
        lines << path + QStringLiteral(" = ") + QString::fromUtf8(content.left(40));
    return lines.join(QLatin1Char('\n'));
}

// Entries starting with a dot in the archive's folder. A change that leaves a temporary file there
// shows up here, and every test expects an empty list.
QStringList hiddenBeside(const QString &archive) {
    return QDir(QFileInfo(archive).absolutePath())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
        .filter(QRegularExpression(QStringLiteral("^\\.")));
}

QString categoryOf(const TaskResult<void> &result) {
    // Rethrowing is how the stored exception's type is reached. Engine failures give their
    // category key and other standard exceptions their text. A result without an error is "done",
    // or "unfinished" when it never completed.
    try {
        if (result.error)
            std::rethrow_exception(result.error);
    } catch (const ArchiveFailure &failure) {
        return failureKey(failure.category());
    } catch (const std::exception &other) {
        return QStringLiteral("other: ") + QString::fromUtf8(other.what());
    }
    return result.done ? QStringLiteral("done") : QStringLiteral("unfinished");
}

// Does something once while the engine's given child runs, counting from 1, as another program or
// another task would at that moment. A new child may reuse the address of the one before, so a child
// counts as new once the last one is gone.
class AtChild {
public:
    // A zero-interval timer polls on every pass of the event loop. The engine is the connection's
    // context, so the connection ends if the engine is destroyed.
    AtChild(ArchiveCore &engine, int child, std::function<void()> action) : m_action(std::move(action)) {
        QObject::connect(&m_poll, &QTimer::timeout, &engine, [this, &engine, child] {
            QProcess *running = engine.runningProcess();
            // With no child running the last one is forgotten, so the next child counts as new
            // even at the same address. QPointer also turns null when a child object is deleted.
            if (!running)
                m_current = nullptr;
            if (running && !m_current) {
                m_current = running;
                ++m_started;
            }
            if (running && m_started == child && m_action) {
                // The timer is stopped and m_action emptied before the action is called. This
                // keeps the action to one run even if it deletes the engine or runs a nested event
                // loop, as the second change does.
                m_poll.stop();
                std::exchange(m_action, {})();
            }
        });
        m_poll.start(0);
    }
    // Children seen so far, counting from 1.
    int started() const { return m_started; }
    // True once the action has run, because running it empties m_action.
    bool acted() const { return !m_action; }

private:
    QTimer m_poll;
    QPointer<QProcess> m_current;
    int m_started = 0;
    std::function<void()> m_action;
};

// An archive with the names hostile archives carry, each beside a plain one: a path that climbs out, a
// line feed (listed with an underscore), bytes that are not UTF-8 (tar only) and a leading slash.
bool writeHostileNames(const QString &archive, const QString &format) {
    // Python builds both formats, and each member holds its own name's bytes. The tar gets one
    // extra name that is not UTF-8, passed through surrogateescape.
    const CommandResult made =
        runCommand(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import io, sys, tarfile, zipfile
names = ["../evil.txt", "lf\nname.txt", "/abs/x.txt", "keep.txt", "other.txt"]
if sys.argv[2] == "tar":
    names.append(b"bad\xff\xfe.txt".decode("utf-8", "surrogateescape"))
    with tarfile.open(sys.argv[1], "w", format=tarfile.GNU_FORMAT, encoding="utf-8",
                      errors="surrogateescape") as t:
        for name in names:
            info = tarfile.TarInfo(name)
            info.size = len(name.encode("utf-8", "surrogateescape"))
            t.addfile(info, io.BytesIO(name.encode("utf-8", "surrogateescape")))
else:
    with zipfile.ZipFile(sys.argv[1], "w") as z:
        for name in names:
            z.writestr(name, name)
)"),
                                                        archive, format});
    // Only the script's exit code tells whether the archive was written.
    return made.exitCode == 0;
}

// Unmounts the small file system a test mounted, also when a check leaves the test early.
struct Unmount {
    QString path;
    // MNT_DETACH detaches the mount even while something still uses it, so the destructor does not
    // fail on a busy file system.
    ~Unmount() { ::umount2(QFile::encodeName(path).constData(), MNT_DETACH); }
};

} // namespace

// Each test works in its own folder under m_work, a temporary folder under the system temp path.
// m_otherEngine makes a second change while a change by m_engine is still running.
class ArchiveChangeTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_work{QDir::tempPath() + QStringLiteral("/change-XXXXXX")};
    ArchiveCore m_engine;
    ArchiveCore m_otherEngine; // another task, as a second window or the companion would run it

    QString freshFolder(const QString &name) {
        const QString folder = m_work.filePath(name);
        // Rows reuse folder names such as "refusal" or "cancel", so the previous row's files are
        // removed first.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        return folder;
    }

    // An archive of the folder "base": keep.txt, old/x.txt, old/y/z.txt, ren.txt.
    QString baseArchive(const QString &folder, const QString &format,
                        std::optional<QString> password = std::nullopt) {
        // The source folder is named base, so every member sits under base/ in the archive.
        const QString source = folder + QStringLiteral("/src/base");
        writeFile(source + QStringLiteral("/keep.txt"), "keep\n");
        writeFile(source + QStringLiteral("/old/x.txt"), "x\n");
        writeFile(source + QStringLiteral("/old/y/z.txt"), "z\n");
        writeFile(source + QStringLiteral("/ren.txt"), "ren\n");
        const QString archive = folder + QStringLiteral("/box/base.") + format;
        const auto made =
            finish(m_engine.create(source, archive, format, {}, password, QStringLiteral("fastest")));
        if (made.error)
            qWarning() << "fixture failed:" << made.failure();
        return archive;
    }

    Tree extracted(const QString &archive, const QString &into,
                   std::optional<QString> password = std::nullopt) {
        // Listing comes first because extraction takes the scan it produced. Either failure comes
        // back as a one-item Tree carrying the message, so a comparison shows why.
        const auto scan = finish(m_engine.inspect(archive, QStringLiteral("auto"), password));
        if (!scan.value)
            return {{QStringLiteral("<listing failed>"), scan.failure().toUtf8()}};
        const auto placed = finish(m_engine.extract(archive, into, QStringLiteral("auto"), {}, password,
                                                    ConflictPolicy::replace, *scan.value));
        if (placed.error)
            return {{QStringLiteral("<extraction failed>"), placed.failure().toUtf8()}};
        return treeOf(into);
    }

    // The paths are sorted, so the order of the archive's members does not matter. A failed
    // listing becomes one line holding its message.
    QStringList listed(const QString &archive, std::optional<QString> password = std::nullopt) {
        const auto scan = finish(m_engine.inspect(archive, QStringLiteral("auto"), password));
        if (!scan.value)
            return {QStringLiteral("<listing failed: ") + scan.failure() + QLatin1Char('>')};
        QStringList paths;
        for (const ArchiveEntry &entry : scan.value->entries)
            paths << entry.path;
        paths.sort();
        return paths;
    }

private Q_SLOTS:
    // Every test works under this folder, so failing to create it stops the suite.
    void initTestCase() { QVERIFY(m_work.isValid()); }

    // Add a file and a folder, delete a folder, rename a member, replace a member's content: the listing
    // and an extraction give exactly the expected tree, the outer compression is the one the name says,
    // the permissions stay and nothing is left beside the archive.
    void changesGiveTheExactTree_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("outerCheck"); // a raw tool that must accept the outer layer
        QTest::newRow("zip") << "zip" << QStringList{};
        QTest::newRow("7z") << "7z" << QStringList{};
        QTest::newRow("tar") << "tar" << QStringList{};
        QTest::newRow("tar.gz") << "tar.gz" << QStringList{"/usr/bin/gzip", "-t"};
        QTest::newRow("tar.xz") << "tar.xz" << QStringList{"/usr/bin/xz", "-t"};
        QTest::newRow("tar.zst") << "tar.zst" << QStringList{"/usr/bin/zstd", "-qt"};
    }
    void changesGiveTheExactTree() {
        QFETCH(QString, format);
        QFETCH(QStringList, outerCheck);
        const QString folder = freshFolder(QStringLiteral("tree-") + format);
        const QString archive = baseArchive(folder, format);
        // Not the mode a new file gets here, so a changed archive that lost it shows.
        QVERIFY(QFile::setPermissions(archive, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        // The mode is read back after setting it, because that is what every change must keep.
        const QFileDevice::Permissions mode = QFile::permissions(archive);
        writeFile(folder + QStringLiteral("/add/new file.txt"), "new\n");
        writeFile(folder + QStringLiteral("/add/pack/inner/deep.txt"), "deep\n");
        writeFile(folder + QStringLiteral("/add/keep-edited.txt"), "edited content\n");

        const QStringList sources{folder + QStringLiteral("/add/new file.txt"),
                                  folder + QStringLiteral("/add/pack")};
        // Sources go under base. Deleting base/old takes its whole subtree, the rename gives only
        // a new name within the same folder, and the replacement keeps keep.txt's path with the
        // edited file's bytes.
        auto step = finish(m_engine.addToArchive(archive, sources, QStringLiteral("base"),
                                                 ConflictPolicy::skip, std::nullopt));
        QVERIFY2(step.done, qPrintable(step.failure()));
        step = finish(m_engine.deleteFromArchive(archive, {QStringLiteral("base/old")}, std::nullopt));
        QVERIFY2(step.done, qPrintable(step.failure()));
        step = finish(m_engine.renameInArchive(archive, QStringLiteral("base/ren.txt"),
                                               QStringLiteral("renamed.txt"), std::nullopt));
        QVERIFY2(step.done, qPrintable(step.failure()));
        step =
            finish(m_engine.replaceInArchive(archive, QStringLiteral("base/keep.txt"),
                                             folder + QStringLiteral("/add/keep-edited.txt"), std::nullopt));
        QVERIFY2(step.done, qPrintable(step.failure()));

        // Folders have their own keys, so a lost or extra folder fails the comparison as surely as
        // a file does.
        const Tree expected{{"base", folderMark.toUtf8()},
                            {"base/keep.txt", "edited content\n"},
                            {"base/new file.txt", "new\n"},
                            {"base/pack", folderMark.toUtf8()},
                            {"base/pack/inner", folderMark.toUtf8()},
                            {"base/pack/inner/deep.txt", "deep\n"},
                            {"base/renamed.txt", "ren\n"}};
        const Tree got = extracted(archive, folder + QStringLiteral("/out"));
        QVERIFY2(got == expected, qPrintable(describe(got)));
        QStringList expectedPaths;
        // The listing must show exactly the extracted tree's paths; both are in QString order.
        for (const auto &[path, content] : expected)
            expectedPaths << path;
        QCOMPARE(listed(archive), expectedPaths);
        // Only the compressed tars name a tool that tests the outer layer, so the file must really
        // carry the compression its name says.
        if (!outerCheck.isEmpty())
            QCOMPARE(runCommand(outerCheck[0], {outerCheck[1], archive}).exitCode, 0);
        QCOMPARE(QFile::permissions(archive), mode);
        QCOMPARE(hiddenBeside(archive), QStringList());
    }

    // A source whose name is taken where it goes in: each policy gives its own tree.
    void takenNamesFollowThePolicy_data() {
        QTest::addColumn<ConflictPolicy>("policy");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QByteArray>("keepContent");
        const QStringList plain{"base",       "base/keep.txt",    "base/old",    "base/old/x.txt",
                                "base/old/y", "base/old/y/z.txt", "base/ren.txt"};
        QStringList both = plain;
        // In QString order "base/keep (2).txt" comes right after "base", because the space after
        // "keep" sorts before the dot in "base/keep.txt".
        both.insert(1, QStringLiteral("base/keep (2).txt"));
        QTest::newRow("replace") << ConflictPolicy::replace << plain << QByteArray("other\n");
        QTest::newRow("keep both") << ConflictPolicy::keepBoth << both << QByteArray("keep\n");
        QTest::newRow("skip") << ConflictPolicy::skip << plain << QByteArray("keep\n");
    }
    void takenNamesFollowThePolicy() {
        QFETCH(ConflictPolicy, policy);
        QFETCH(QStringList, paths);
        QFETCH(QByteArray, keepContent);
        const QString folder = freshFolder(QStringLiteral("policy-") + conflictPolicyName(policy));
        const QString archive = baseArchive(folder, QStringLiteral("7z"));
        writeFile(folder + QStringLiteral("/add/keep.txt"), "other\n");
        const auto step = finish(m_engine.addToArchive(archive, {folder + QStringLiteral("/add/keep.txt")},
                                                       QStringLiteral("base/"), policy, std::nullopt));
        QVERIFY2(step.done, qPrintable(step.failure()));
        QCOMPARE(listed(archive), paths);
        const Tree got = extracted(archive, folder + QStringLiteral("/out"));
        // replace gives the new content, while keep both and skip keep the old content.
        QCOMPARE(contentAt(got, QStringLiteral("base/keep.txt")), keepContent);
        if (policy == ConflictPolicy::keepBoth)
            QCOMPARE(contentAt(got, QStringLiteral("base/keep (2).txt")), QByteArray("other\n"));
    }

    // A header-encrypted 7z keeps its names hidden after a change; an AES ZIP's new member is encrypted
    // too. Without the password nothing changes.
    void encryptionIsKept_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("namesHidden");
        QTest::newRow("7z") << "7z" << true;
        QTest::newRow("zip") << "zip" << false;
    }
    void encryptionIsKept() {
        QFETCH(QString, format);
        QFETCH(bool, namesHidden);
        const QString password = QStringLiteral("change pass 42");
        const QString folder = freshFolder(QStringLiteral("secret-") + format);
        const QString archive = baseArchive(folder, format, password);
        writeFile(folder + QStringLiteral("/add/secret-new.txt"), "hidden\n");
        const QStringList sources{folder + QStringLiteral("/add/secret-new.txt")};

        const QByteArray before = readFile(archive);
        // Without a password, and then with a wrong one, the change is refused by category and the
        // archive keeps every byte.
        const auto refused =
            finish(m_engine.addToArchive(archive, sources, {}, ConflictPolicy::skip, std::nullopt));
        QCOMPARE(categoryOf(refused), QStringLiteral("passwordRequired"));
        QCOMPARE(readFile(archive), before);
        const auto wrong = finish(m_engine.addToArchive(archive, sources, {}, ConflictPolicy::skip,
                                                        QStringLiteral("not the password")));
        QCOMPARE(categoryOf(wrong), QStringLiteral("wrongPassword"));
        QCOMPARE(readFile(archive), before);
        QCOMPARE(hiddenBeside(archive), QStringList());

        const auto added =
            finish(m_engine.addToArchive(archive, sources, {}, ConflictPolicy::skip, password));
        QVERIFY2(added.done, qPrintable(added.failure()));
        // When 7zz lists without a password, a header-encrypted 7z does not show the new name but
        // a ZIP does.
        const CommandResult open = runCommand(sevenZip(), {"l", "-slt", "-ba", archive});
        QCOMPARE(open.output.contains("secret-new.txt"), !namesHidden);
        // The password is given on 7zz's standard input.
        const CommandResult unlocked =
            runCommand(sevenZip(), {"l", "-slt", "-ba", archive}, password.toUtf8() + '\n');
        QCOMPARE(unlocked.exitCode, 0);
        const QByteArray listing = unlocked.output;
        // The member's block in the technical listing runs from its Path line to the next empty
        // line.
        const qsizetype at = listing.indexOf("Path = secret-new.txt");
        QVERIFY(at >= 0);
        const QByteArray block = listing.mid(at, listing.indexOf("\n\n", at) - at);
        QVERIFY2(block.contains("Encrypted = +"), block.constData());
        if (format == QLatin1String("zip"))
            QVERIFY2(block.contains("AES"), block.constData());
        // Testing with a wrong password must fail, so the archive as a whole stays encrypted.
        QVERIFY(runCommand(sevenZip(), {"t", archive}, "wrong\n").exitCode != 0);
        const Tree got = extracted(archive, folder + QStringLiteral("/out"), password);
        // Two top-level items: the extraction puts them into a folder named after the archive.
        QVERIFY2(contentAt(got, QStringLiteral("base/secret-new.txt")) == "hidden\n",
                 qPrintable(describe(got)));
        // The original base folder ends up one level deeper, inside the folder named after the
        // archive.
        QCOMPARE(contentAt(got, QStringLiteral("base/base/keep.txt")), QByteArray("keep\n"));
    }

    // Refused before anything starts: the archive keeps every byte and nothing appears beside it.
    void refusals_data() {
        QTest::addColumn<QString>("archiveName");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("category");
        QTest::newRow("split set") << "split.7z.001"
                                   << "delete"
                                   << "base/keep.txt"
                                   << "unsupported";
        QTest::newRow("ar") << "lib.ar"
                            << "delete"
                            << "keep.txt"
                            << "unsupported";
        QTest::newRow("rar") << "old.rar"
                             << "delete"
                             << "keep.txt"
                             << "unsupported";
        // Names the listing re-read from a legacy code page are not the ones the archiver would match.
        QTest::newRow("names in a legacy code page") << "legacy.zip"
                                                     << "delete"
                                                     << "Отчёт за квартал.txt"
                                                     << "unsupported";
        QTest::newRow("added into a folder above") << "base.zip"
                                                   << "add into"
                                                   << "base/../.."
                                                   << "unsafe";
        QTest::newRow("renamed to a path above") << "base.zip"
                                                 << "rename"
                                                 << "../escaped.txt"
                                                 << "unsafe";
        QTest::newRow("link added") << "base.zip"
                                    << "add link"
                                    << ""
                                    << "unsafe";
        QTest::newRow("link inside an added folder") << "base.zip"
                                                     << "add folder with link"
                                                     << ""
                                                     << "unsafe";
        // An archive with no member would not open again.
        QTest::newRow("every member, by their folder") << "base.zip"
                                                       << "delete"
                                                       << "base/"
                                                       << "unsupported";
        QTest::newRow("absent member") << "base.zip"
                                       << "delete"
                                       << "base/nothing.txt"
                                       << "absent";
        QTest::newRow("rename onto a taken name") << "base.zip"
                                                  << "rename"
                                                  << "keep.txt"
                                                  << "exists";
    }
    void refusals() {
        QFETCH(QString, archiveName);
        QFETCH(QString, operation);
        QFETCH(QString, argument);
        QFETCH(QString, category);
        const QString folder = freshFolder(QStringLiteral("refusal"));
        const QString zip = baseArchive(folder, QStringLiteral("zip"));
        const QString box = QFileInfo(zip).absolutePath();
        // 4096 random bytes with a fixed seed barely compress, so 1 KiB volumes give at least a
        // second volume, which the check after it confirms.
        if (archiveName.endsWith(QLatin1String(".001"))) {
            QByteArray noise(4096, Qt::Uninitialized);
            QRandomGenerator generator(3);
            for (char &byte : noise)
                byte = char(generator.generate());
            writeFile(folder + QStringLiteral("/src/noise.bin"), noise);
            QCOMPARE(
                runCommand(sevenZip(), {"a", "-v1k", box + "/split.7z", folder + "/src/noise.bin"}).exitCode,
                0);
            QVERIFY(QFileInfo::exists(box + "/split.7z.002"));
        } else if (archiveName.endsWith(QLatin1String(".ar"))) {
            QCOMPARE(
                runCommand("/usr/bin/ar", {"rc", box + "/lib.ar", folder + "/src/base/keep.txt"}).exitCode,
                0);
        } else if (archiveName == QLatin1String("legacy.zip")) {
            // Names written in cp866 without the UTF-8 flag, so the listing has to re-read them
            // from a legacy code page.
            QVERIFY(!rawNameZip(box + QStringLiteral("/legacy.zip"), QStringLiteral("cp866"),
                                {QStringLiteral("Отчёт за квартал.txt"),
                                 QStringLiteral("Письмо директору.txt"), QStringLiteral("keep.txt")})
                         .isEmpty());
        } else if (archiveName.endsWith(QLatin1String(".rar"))) {
            writeFile(box + "/old.rar", QByteArray("Rar!\x1a\x07\x01\x00", 8) + QByteArray(64, '\0'));
        }
        writeFile(folder + QStringLiteral("/add/plain.txt"), "plain\n");
        // Fixtures for the add rows: a plain file, a folder with a link among ordinary files, and
        // a link on its own. Both links point at system files outside the work folder.
        QDir().mkpath(folder + QStringLiteral("/add/withlink"));
        writeFile(folder + QStringLiteral("/add/withlink/ok.txt"), "ok\n");
        QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), folder + QStringLiteral("/add/withlink/passwd")));
        QVERIFY(QFile::link(QStringLiteral("/etc/hostname"), folder + QStringLiteral("/add/hostname")));

        const QString archive = box + QLatin1Char('/') + archiveName;
        // The folder's whole listing, hidden entries included, so any file created beside the
        // archive is caught, not only one whose name starts with a dot.
        const QStringList before =
            QDir(box).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const QByteArray bytes = readFile(archive);
        TaskResult<void> result;
        // A rename always targets base/ren.txt with the row's new name. The link rows add either
        // the lone link or the folder that holds one.
        if (operation == QLatin1String("delete"))
            result = finish(m_engine.deleteFromArchive(archive, {argument}, std::nullopt));
        else if (operation == QLatin1String("rename"))
            result = finish(
                m_engine.renameInArchive(archive, QStringLiteral("base/ren.txt"), argument, std::nullopt));
        else if (operation == QLatin1String("add into"))
            result = finish(m_engine.addToArchive(archive, {folder + QStringLiteral("/add/plain.txt")},
                                                  argument, ConflictPolicy::replace, std::nullopt));
        else if (operation == QLatin1String("add link"))
            result = finish(m_engine.addToArchive(archive, {folder + QStringLiteral("/add/hostname")}, {},
                                                  ConflictPolicy::replace, std::nullopt));
        else
            result = finish(m_engine.addToArchive(archive, {folder + QStringLiteral("/add/withlink")}, {},
                                                  ConflictPolicy::replace, std::nullopt));
        QCOMPARE(categoryOf(result), category);
        // A refusal must leave the archive byte for byte and the folder's listing unchanged.
        QCOMPARE(readFile(archive), bytes);
        QCOMPARE(QDir(box).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }

    // A change stopped while any of its children runs leaves the original byte for byte and nothing beside
    // it; the children of a compressed tar's change are the listing, the unpacking, the change, the
    // compression and the test.
    // Deleting names a list line would change, and more name bytes than a command line holds (every row of
    // a large archive selected): exactly the named members go. The number leads each name: the archiver
    // compares every name it is given with every member, and names that differ only at their end kept it
    // at that for minutes.
    void deletesExactlyTheNamedMembers() {
        const QString folder = freshFolder(QStringLiteral("names"));
        const QString archive = folder + QStringLiteral("/names.zip");
        const CommandResult made =
            runCommand(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    for name in [" lead.txt", "lead.txt", "trail.txt ", '"quoted.txt"', "\ttab.txt", "keep.txt"]:
        z.writestr(name, name)
    for i in range(12000):
        z.writestr("many/%05d" % i + "n" * 200 + ".txt", str(i))
)"),
                                                            archive});
        QCOMPARE(made.exitCode, 0);
        // Each doomed name differs from a kept one only by a leading space, a trailing space,
        // quotes or a tab, or by its number. lead.txt stays to show the leading space was not
        // trimmed away.
        QStringList doomed{QStringLiteral(" lead.txt"), QStringLiteral("trail.txt "),
                           QStringLiteral("\"quoted.txt\""), QStringLiteral("\ttab.txt")};
        // The loop starts at 1, so 11999 of the 12000 many/ members are named and only the one
        // numbered 00000 must remain.
        for (int i = 1; i < 12000; ++i)
            doomed << QStringLiteral("many/%1%2.txt").arg(i, 5, 10, QLatin1Char('0')).arg(QString(200, u'n'));
        const auto result = finish(m_engine.deleteFromArchive(archive, doomed, std::nullopt));
        QCOMPARE(categoryOf(result), QStringLiteral("done"));
        const QString kept = QStringLiteral("many/%1%2.txt").arg(QStringLiteral("00000"), QString(200, u'n'));
        // keep.txt, lead.txt and the one remaining many/ member, in QString order.
        QCOMPARE(listed(archive),
                 (QStringList{QStringLiteral("keep.txt"), QStringLiteral("lead.txt"), kept}));
    }

    // A cancel, or the engine deleted with its window, while any child of a change runs.
    void cancelKeepsTheOriginal_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("child");
        QTest::addColumn<bool>("engineGoes");
        // zip rows stop at children 1 to 3 and tar.gz rows at 1 to 6. A row beyond the last child
        // the change runs is skipped.
        for (const bool engineGoes : {false, true}) {
            const char *how = engineGoes ? "engine deleted" : "cancelled";
            for (int child = 1; child <= 3; ++child)
                QTest::addRow("zip, child %d, %s", child, how) << "zip" << child << engineGoes;
            for (int child = 1; child <= 6; ++child)
                QTest::addRow("tar.gz, child %d, %s", child, how) << "tar.gz" << child << engineGoes;
        }
    }
    void cancelKeepsTheOriginal() {
        QFETCH(QString, format);
        QFETCH(int, child);
        QFETCH(bool, engineGoes);
        const QString folder = freshFolder(QStringLiteral("cancel"));
        const QString archive = baseArchive(folder, format);
        const QByteArray bytes = readFile(archive);
        const QStringList members{QStringLiteral("base/old")};
        TaskResult<void> result;
        if (engineGoes) {
            // The engine is created on the heap so the action can delete it mid-change, after
            // which the QPointer turns null.
            QPointer<ArchiveCore> engine = new ArchiveCore;
            AtChild deletion(*engine, child, [engine] { delete engine.data(); });
            result = finish(engine->deleteFromArchive(archive, members, std::nullopt));
            // If the change ended before that child, the engine still exists, so it is deleted
            // here before skipping.
            if (!deletion.acted()) {
                delete engine.data();
                QSKIP("the change ran fewer children than this row stops at");
            }
        } else {
            // ChildCanceller cancels the change at the row's child, and its count of started
            // children tells whether that point was reached.
            ChildCanceller canceller(m_engine, child);
            result = finish(m_engine.deleteFromArchive(archive, members, std::nullopt));
            if (canceller.started() < child)
                QSKIP("the change ran fewer children than this row stops at");
        }
        // Deleting the engine must end the task as cancelled, just as an explicit cancel does,
        // with the original left intact.
        QCOMPARE(categoryOf(result), QStringLiteral("cancelled"));
        QCOMPARE(readFile(archive), bytes);
        QCOMPARE(hiddenBeside(archive), QStringList());
    }

    // Another program saving over the archive, or writing into it, while any child of a change runs: the
    // change keeps the other program's file and says so. A second change started meanwhile is refused at
    // once, and the first one still ends as asked.
    void othersFilesAreNeverReplaced_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("child");
        QTest::addColumn<QString>("interference");
        // Each interference is tried at children 1 to 3 of a ZIP change. The tar.gz rows try a
        // save at each of up to six children and one second change at child 4.
        for (const char *interference : {"save over", "write into", "second change"})
            for (int child = 1; child <= 3; ++child)
                QTest::addRow("zip, %s at child %d", interference, child) << "zip" << child << interference;
        for (int child = 1; child <= 6; ++child)
            QTest::addRow("tar.gz, save over at child %d", child) << "tar.gz" << child << "save over";
        QTest::newRow("tar.gz, second change at child 4") << "tar.gz" << 4 << "second change";
    }
    void othersFilesAreNeverReplaced() {
        QFETCH(QString, format);
        QFETCH(int, child);
        QFETCH(QString, interference);
        const QString folder = freshFolder(QStringLiteral("others"));
        const QString archive = baseArchive(folder, format);
        const QByteArray before = readFile(archive);
        const QByteArray saved = "another program's content\n";
        TaskResult<void> second;
        auto interfere = [&] {
            if (interference == QLatin1String("save over")) {
                // A save as editors make it: a new file renamed over the old one.
                writeFile(folder + QStringLiteral("/saved"), saved);
                // rename replaces the archive's directory entry, so the archive path now names a
                // new file with other content.
                QCOMPARE(::rename(QFile::encodeName(folder + QStringLiteral("/saved")).constData(),
                                  QFile::encodeName(archive).constData()),
                         0);
            } else if (interference == QLatin1String("write into")) {
                // Appending keeps the same file but changes its length and bytes.
                QFile file(archive);
                QVERIFY(file.open(QIODevice::Append));
                QCOMPARE(file.write(saved), saved.size());
            } else {
                // The second change goes through the other engine and runs to its end inside the
                // action, while the first change is still waiting on its child.
                second = finish(
                    m_otherEngine.deleteFromArchive(archive, {QStringLiteral("base/ren.txt")}, std::nullopt));
            }
        };
        TaskResult<void> result;
        {
            // The enclosing block destroys AtChild before the checks, so its timer no longer polls
            // the engine.
            AtChild at(m_engine, child, interfere);
            result = finish(m_engine.deleteFromArchive(archive, {QStringLiteral("base/old")}, std::nullopt));
            if (!at.acted())
                QSKIP("the change ran fewer children than this row acts at");
        }
        QCOMPARE(hiddenBeside(archive), QStringList());
        if (interference == QLatin1String("second change")) {
            // The second change runs on the event loop the first one runs on: when the first ends before the
            // second reaches the archive, the second starts from the first's result. Either way nothing
            // either of them did is lost.
            QVERIFY2(result.done, qPrintable(result.failure()));
            if (second.done) {
                // Both deletions took effect: base/old by the first change and base/ren.txt by the
                // second.
                QCOMPARE(listed(archive), (QStringList{"base", "base/keep.txt"}));
            } else {
                QCOMPARE(categoryOf(second), QStringLiteral("busy"));
                QCOMPARE(second.failure(), texts::archiveBeingChanged.message);
                // Only the first change's deletion is in the archive.
                QCOMPARE(listed(archive), (QStringList{"base", "base/keep.txt", "base/ren.txt"}));
            }
            return;
        }
        // After a save or a write, the change reports the file as changed on disk and leaves the
        // other program's bytes. Those are the saved content, or the original followed by the
        // appended text.
        QCOMPARE(categoryOf(result), QStringLiteral("changedOnDisk"));
        QCOMPARE(result.failure(), texts::archiveChangedOnDisk.message);
        QCOMPARE(readFile(archive), interference == QLatin1String("save over") ? saved : before + saved);
    }

    // A change of another process of ours holds the archive's lock: this one is refused before it writes
    // anything.
    void lockedArchiveIsRefused() {
        const QString folder = freshFolder(QStringLiteral("locked"));
        const QString archive = baseArchive(folder, QStringLiteral("zip"));
        const QByteArray before = readFile(archive);
        QFile held(archive);
        QVERIFY(held.open(QIODevice::ReadOnly));
        // An exclusive, non-blocking flock on a read-only descriptor, which returns 0 only if the
        // lock was taken.
        QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
        const auto result =
            finish(m_engine.deleteFromArchive(archive, {QStringLiteral("base/old")}, std::nullopt));
        QCOMPARE(categoryOf(result), QStringLiteral("busy"));
        QCOMPARE(result.failure(), texts::archiveBeingChanged.message);
        QCOMPARE(readFile(archive), before);
        QCOMPARE(hiddenBeside(archive), QStringList());
        // Closing the only descriptor releases the lock, so the same change then goes through.
        held.close();
        const auto later =
            finish(m_engine.deleteFromArchive(archive, {QStringLiteral("base/old")}, std::nullopt));
        QVERIFY2(later.done, qPrintable(later.failure()));
    }

    // Every name the listing shows is either changed as asked or refused before anything is written; the
    // archiver answering success while it matched nothing is never taken for a change.
    void hostileNamesAreChangedOrRefused_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("listedStart"); // the member is the listed one whose name starts so
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("category");
        // Each format gets delete and rename rows for the climbing path, the line feed name, the
        // rooted name and a plain name. The non-UTF-8 name exists only in the tar.
        for (const char *format : {"tar", "zip"}) {
            for (const char *operation : {"delete", "rename"}) {
                QTest::addRow("%s, %s a path that climbs out", format, operation)
                    << format << "../evil" << operation << "unsupported";
                // The reader lists a tar's name as it is, which the archiver matches; 7zz lists a ZIP's as
                // "lf_name", which it does not, and the check of the result catches that.
                QTest::addRow("%s, %s a name with a line feed", format, operation)
                    << format << "lf" << operation << (QByteArray(format) == "tar" ? "done" : "failed");
                QTest::addRow("%s, %s a name from the root", format, operation)
                    << format << "/abs" << operation << "unsupported";
                QTest::addRow("%s, %s a plain name beside them", format, operation)
                    << format << "keep" << operation << "done";
            }
        }
        QTest::newRow("tar, delete a name that is not UTF-8") << "tar"
                                                              << "bad"
                                                              << "delete"
                                                              << "unsupported";
        QTest::newRow("tar, rename a name that is not UTF-8") << "tar"
                                                              << "bad"
                                                              << "rename"
                                                              << "unsupported";
    }
    void hostileNamesAreChangedOrRefused() {
        QFETCH(QString, format);
        QFETCH(QString, listedStart);
        QFETCH(QString, operation);
        QFETCH(QString, category);
        const QString folder = freshFolder(QStringLiteral("hostile"));
        const QString archive = folder + QStringLiteral("/hostile.") + format;
        QVERIFY(writeHostileNames(archive, format));
        const QStringList before = listed(archive);
        // The listed name is found by its start, escaped so "../" and "/" match literally, and
        // exactly one listed member may match.
        const QStringList matching =
            before.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(listedStart)));
        QCOMPARE(matching.size(), 1);
        const QString member = matching.first();
        const QByteArray bytes = readFile(archive);

        const auto result = operation == QLatin1String("delete")
                                ? finish(m_engine.deleteFromArchive(archive, {member}, std::nullopt))
                                : finish(m_engine.renameInArchive(
                                      archive, member, QStringLiteral("renamed.txt"), std::nullopt));
        QCOMPARE(categoryOf(result), category);
        QCOMPARE(hiddenBeside(archive), QStringList());
        // Any outcome other than done must leave the archive byte for byte.
        if (!result.done) {
            QCOMPARE(readFile(archive), bytes);
            return;
        }
        // A finished change must remove exactly the named member and, for a rename, add
        // renamed.txt at the top level.
        QStringList expected = before;
        expected.removeOne(member);
        if (operation == QLatin1String("rename"))
            expected.append(QStringLiteral("renamed.txt"));
        expected.sort();
        QCOMPARE(listed(archive), expected);
    }

    // A change that cannot be written (a full disk where a small file system can be mounted, else a
    // folder that cannot be written) fails and leaves the original and nothing else.
    void failureKeepsTheOriginal() {
        const QString folder = freshFolder(QStringLiteral("full"));
        // Bytes that no method compresses, so the copy and the changed archive each take their full size.
        QByteArray noise(90000, Qt::Uninitialized);
        // A fixed seed gives the same 90000 bytes on every run.
        QRandomGenerator generator(7);
        for (char &byte : noise)
            byte = char(generator.generate());
        writeFile(folder + QStringLiteral("/src/noise.bin"), noise);
        const QString box = freshFolder(QStringLiteral("full/box"));
        std::optional<Unmount> unmount;
        QString expected = QStringLiteral("diskFull");
        // As root, a 200 KiB tmpfs is mounted on the box folder. The stored archive of about 90000
        // bytes and a changed one of about 180000 together exceed its 204800 bytes, so the write
        // fails with diskFull.
        if (::geteuid() == 0) {
            if (::mount("tmpfs", QFile::encodeName(box).constData(), "tmpfs", 0, "size=200k") != 0)
                QSKIP("no tmpfs can be mounted here");
            // Unmounting is armed only after the mount succeeded, and it runs whenever the
            // function returns, early or not.
            unmount.emplace(box);
        }
        const QString archive = box + QStringLiteral("/noise.zip");
        // -mx0 stores the noise without compression, so the archive is about as large as the
        // noise.
        QCOMPARE(runCommand(sevenZip(), {"a", "-mx0", archive, folder + "/src/noise.bin"}).exitCode, 0);
        writeFile(folder + QStringLiteral("/add/more.bin"),
                  readFile(folder + QStringLiteral("/src/noise.bin")));
        // Without root the box is made read-only for its owner instead. The failure's category is
        // then not checked, only that there is a failure.
        if (::geteuid() != 0) {
            QVERIFY(QFile::setPermissions(box, QFile::ReadOwner | QFile::ExeOwner));
            expected.clear();
        }
        const QByteArray bytes = readFile(archive);
        const auto result = finish(m_engine.addToArchive(archive, {folder + QStringLiteral("/add/more.bin")},
                                                         {}, ConflictPolicy::replace, std::nullopt));
        // Write access is restored before any check, so a failing check cannot leave a folder that
        // later rows cannot clear.
        QFile::setPermissions(box, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(result.error);
        if (!expected.isEmpty())
            QCOMPARE(categoryOf(result), expected);
        QCOMPARE(readFile(archive), bytes);
        // The box must hold only the archive, with no temporary copy left over from the failed
        // change.
        QCOMPARE(QDir(box).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("noise.zip")});
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(ArchiveChangeTest)
#include "tst_archive_change.moc"
