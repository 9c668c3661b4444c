/*
 * Builds real damaged archives once, then checks that ArchiveCore reports each kind of damage with
 * the right failure category, member and message. initTestCase runs an embedded Python script with
 * the bundled 7zz, and that script also calls tar, to write every fixture into the temporary work
 * folder. Each test copies the fixture it needs into a named folder with placedUnder, so the same
 * damage can be tried under different folder names. Engine calls return a TaskResult through
 * finish, and categoryKeyOf and failureOf rethrow the stored exception to read the ArchiveFailure
 * inside it. LogCapture replaces the global Qt message handler for its lifetime, and the full-disk
 * test skips unless it runs as root and can mount a tmpfs.
 */
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

// Damaged archives of every kind a user meets, built with the real tools. Each member's text is distinct,
// so a flipped byte inside one member's data damages that member alone.
const char *const damagedArchives = R"PY(
import os, subprocess, sys, zipfile
folder, seven = sys.argv[1], sys.argv[2]
os.chdir(folder)
os.makedirs('members', exist_ok=True)
for i in range(9):
    with open(f'members/f{i}.txt', 'wb') as f:
        f.write((f'member {i} says hello; ' * 400).encode())
with zipfile.ZipFile('stored.zip', 'w', zipfile.ZIP_STORED) as z:
    for i in range(9):
        z.write(f'members/f{i}.txt', f'f{i}.txt')
def flip_in(name, out, marker):
    data = bytearray(open(name, 'rb').read())
    at = data.find(marker)
    assert at >= 0
    data[at + 200] ^= 0xFF
    open(out, 'wb').write(data)
def cut(name, out):
    data = open(name, 'rb').read()
    open(out, 'wb').write(data[:len(data) // 2])
def run(*args):
    subprocess.run([seven, *args], check=True, stdout=subprocess.DEVNULL, cwd='members')
flip_in('stored.zip', 'damaged.zip', b'member 4 says')
cut('stored.zip', 'truncated.zip')
run('a', '-bd', '-ms=off', '-mx=0', '../plain.7z', '.')
flip_in('plain.7z', 'damaged.7z', b'member 4 says')
run('a', '-bd', '../whole.7z', '.')
cut('whole.7z', 'truncated.7z')
subprocess.run(['tar', 'cJf', 'whole.tar.xz', '-C', 'members', '.'], check=True)
cut('whole.tar.xz', 'truncated.tar.xz')
open('text.zip', 'w').write('just some text, not an archive\n')
run('a', '-bd', '-tzip', '-mem=AES256', '-psecret', '../aes.zip', 'f0.txt', 'f1.txt')
)PY";

// Reduces a result to one comparable string: the failure key for an ArchiveFailure, "not an engine
// failure" for any other exception, or "no failure" when no error is stored, so one QCOMPARE
// covers all three cases.
QString categoryKeyOf(const TaskResult<QString> &result) {
    try {
        // Rethrowing is the only way to find out what a std::exception_ptr holds; with no error
        // nothing is thrown and control falls through to the last return.
        if (result.error)
            std::rethrow_exception(result.error);
    } catch (const ArchiveFailure &failure) {
        return failureKey(failure.category());
    } catch (...) {
        return QStringLiteral("not an engine failure");
    }
    return QStringLiteral("no failure");
}

// Uses the same rethrow step but returns a copy of the failure so its fields can be checked;
// another exception type and no error both give nullopt, which the callers' QVERIFY rejects.
template <typename T> std::optional<ArchiveFailure> failureOf(const TaskResult<T> &result) {
    try {
        if (result.error)
            std::rethrow_exception(result.error);
    } catch (const ArchiveFailure &failure) {
        return failure;
    } catch (...) {
    }
    return std::nullopt;
}

QStringList filesBelow(const QString &folder) {
    QStringList files;
    // Hidden and System are included so dotfiles and special files left by a staging step are
    // listed too; only files are listed, so an empty leftover folder is not counted.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    // Paths are made relative to folder so they compare with lists such as "damaged/f0.txt"
    // without the temporary prefix.
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // Sorted because iteration order depends on the file system.
    files.sort();
    return files;
}

// Collects every message the engine logs while it lives.
class LogCapture {
public:
    // The list is static and outlives each capture, so it is cleared here to start every capture
    // empty.
    LogCapture() {
        lines().clear();
        // The previous handler is kept so the destructor can put it back.
        m_previous = qInstallMessageHandler(&LogCapture::take);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    // A function-local static, because take is a plain function pointer with no object and can
    // reach only static state.
    static QStringList &lines() {
        static QStringList taken;
        return taken;
    }

private:
    // Prefixes the category name so tests can filter lines by category, for example
    // "vorodorez.engine.tools …"; the message type is dropped.
    static void take(QtMsgType, const QMessageLogContext &context, const QString &message) {
        lines().append(QString::fromUtf8(context.category) + QLatin1Char(' ') + message);
    }
    QtMessageHandler m_previous = nullptr;
};

} // namespace

class FailureCausesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_work{QDir::tempPath() + QStringLiteral("/causes-XXXXXX")};

    // fixture(QString()) gives the fixtures folder itself, which initTestCase creates and passes
    // to the script as its working folder.
    QString fixture(const QString &name) const { return m_work.filePath(QStringLiteral("fixtures/") + name); }

    // The archive copied below a folder whose name holds words a message search would have misread.
    QString placedUnder(const QString &folder, const QString &name) const {
        const QString target = m_work.filePath(folder + QLatin1Char('/') + name);
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::copy does not overwrite an existing file, and several rows place the same archive
        // into the same folder, so any earlier copy is removed first.
        QFile::remove(target);
        // qFatal stops the whole run, because no later check means anything without the fixture in
        // place.
        if (!QFile::copy(fixture(name), target))
            qFatal("could not copy the fixture");
        return target;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_work.isValid());
        QDir().mkpath(fixture(QString()));
        // The fixtures folder and the path to 7zz become sys.argv[1] and [2]; check=True inside
        // the script turns any tool failure into a nonzero exit, reported with its stderr.
        const CommandResult made =
            runCommand(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(damagedArchives),
                                                   fixture(QString()), helperPath("7zz")});
        QVERIFY2(made.exitCode == 0, made.errors.constData());
    }

    void causesOfRealDamage_data() {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("member");
        QTest::newRow("stored ZIP, one member flipped") << "damaged.zip"
                                                        << ""
                                                        << "checksumError"
                                                        << "f4.txt";
        QTest::newRow("7z, one member flipped") << "damaged.7z"
                                                << ""
                                                << "checksumError"
                                                << "f4.txt";
        // Nine members of 21 × 400 = 8,400 bytes each, stored uncompressed, put the halfway cut
        // roughly 4.5 members in, inside f4.txt.
        QTest::newRow("truncated ZIP") << "truncated.zip"
                                       << ""
                                       << "truncated"
                                       << "f4.txt";
        QTest::newRow("truncated 7z") << "truncated.7z"
                                      << ""
                                      << "truncated"
                                      << "";
        QTest::newRow("truncated tar.xz") << "truncated.tar.xz"
                                          << ""
                                          << "truncated"
                                          << "";
        QTest::newRow("text named .zip") << "text.zip"
                                         << ""
                                         << "notArchive"
                                         << "";
        QTest::newRow("AES ZIP, wrong password") << "aes.zip"
                                                 << "wrong"
                                                 << "wrongPassword"
                                                 << "f0.txt";
        QTest::newRow("AES ZIP, no password") << "aes.zip"
                                              << ""
                                              << "passwordRequired"
                                              << "";
    }
    // The same damage keeps its cause wherever the archive lies: words in its folder's name decide nothing.
    void causesOfRealDamage() {
        QFETCH(QString, archive);
        QFETCH(QString, password);
        QFETCH(QString, category);
        QFETCH(QString, member);
        // An empty column means no password at all (nullopt), not an empty password; the
        // passwordRequired row depends on this.
        const std::optional<QString> given = password.isEmpty() ? std::nullopt : std::optional(password);
        // The folder names hold words such as "passwords", "cancelled" and a sentence that reads
        // like engine messages; a category taken from text that includes the path would change
        // with them.
        for (const QString &folder :
             {QStringLiteral("plain"), QStringLiteral("tax-passwords"), QStringLiteral("cancelled orders"),
              QStringLiteral("Another archive task is running. Wrong password?")}) {
            const QString path = placedUnder(folder, archive);
            // A fresh engine for each placement, so no state carries from one folder to the next.
            ArchiveCore engine;
            const TaskResult<QString> tested = finish(engine.test(path, given));
            QCOMPARE(categoryKeyOf(tested), category);
            const std::optional<ArchiveFailure> failure = failureOf(tested);
            QVERIFY(failure);
            if (!member.isEmpty())
                QCOMPARE(failure->subject(), member);
            QVERIFY2(!failure->message().contains(folder), qPrintable(failure->message()));
        }
    }

    void extractionNamesTheDamagedMemberAndKeepsNothing() {
        const QString archive = placedUnder(QStringLiteral("extract"), QStringLiteral("damaged.zip"));
        QTemporaryDir destination;
        ArchiveCore engine;
        // Extraction takes the scan as an argument, so inspect must run first and succeed.
        const auto scan = finish(engine.inspect(archive, QStringLiteral("auto")));
        QVERIFY(scan.value);
        const auto result = finish(engine.extract(archive, destination.path(), QStringLiteral("auto"), {},
                                                  std::nullopt, ConflictPolicy::keepBoth, *scan.value));
        const std::optional<ArchiveFailure> failure = failureOf(result);
        QVERIFY(failure);
        QCOMPARE(failure->category(), FailureCategory::checksumError);
        QCOMPARE(failure->damagedMembers(), QStringList{QStringLiteral("f4.txt")});
        // The expected text is the category message, then the member label, then the member name,
        // for example "…f4.txt".
        QCOMPARE(failure->message(),
                 texts::checksumError.message + texts::memberLabel + QStringLiteral("f4.txt"));
        // Plain extraction keeps nothing on failure, not even the eight intact members.
        QCOMPARE(filesBelow(destination.path()), QStringList());
    }

    void intactFilesAreRescued_data() {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QStringList>("damaged");
        QTest::newRow("ZIP: the flipped member alone") << "damaged.zip" << QStringList{"f4.txt"};
        QTest::newRow("7z: the flipped member alone") << "damaged.7z" << QStringList{"f4.txt"};
    }
    // Of nine members with one damaged, eight land byte for byte and the damaged one, whole or partial, not.
    void intactFilesAreRescued() {
        QFETCH(QString, archive);
        QFETCH(QStringList, damaged);
        const QString path = placedUnder(QStringLiteral("rescue"), archive);
        QTemporaryDir destination;
        ArchiveCore engine;
        const auto scan = finish(engine.inspect(path, QStringLiteral("auto")));
        QVERIFY(scan.value);
        // Unlike extract, extractIntact must succeed here and report the damaged members in its
        // value instead of failing.
        const auto result = finish(engine.extractIntact(path, destination.path(), QStringLiteral("auto"), {},
                                                        std::nullopt, ConflictPolicy::keepBoth, *scan.value));
        QVERIFY2(!result.error, qPrintable(result.failure()));
        QCOMPARE(result.value->damaged, damaged);
        // Nine members minus the one damaged member gives 8 placed files.
        QCOMPARE(result.value->placed.size(), 8);
        // Files land in a folder named after the archive's complete base name, for example
        // "damaged" for both damaged.zip and damaged.7z.
        const QString root = destination.filePath(QFileInfo(path).completeBaseName());
        QStringList expected;
        for (int i = 0; i < 9; ++i)
            if (!damaged.contains(QStringLiteral("f%1.txt").arg(i)))
                expected.append(QStringLiteral("%1/f%2.txt").arg(QFileInfo(path).completeBaseName()).arg(i));
        QCOMPARE(filesBelow(destination.path()), expected);
        for (int i = 0; i < 9; ++i) {
            const QString name = QStringLiteral("f%1.txt").arg(i);
            if (!damaged.contains(name))
                QCOMPARE(readFile(root + QLatin1Char('/') + name),
                         readFile(fixture(QStringLiteral("members/") + name)));
        }
    }

    // A full disk ends as that, naming nothing the user cannot act on, and leaves no staging or partial file.
    void fullDiskIsSaidAndLeavesNothing() {
        if (::geteuid() != 0)
            QSKIP("mounting a small file system needs root");
        QTemporaryDir mountPoint;
        // A 16 KiB tmpfs cannot hold nine members of 8,400 bytes each, about 75 KB in all, so the
        // write has to run out of space.
        if (::mount("tmpfs", QFile::encodeName(mountPoint.path()).constData(), "tmpfs", 0, "size=16k") != 0)
            QSKIP("no tmpfs can be mounted here");
        // The guard unmounts on every way out, including early returns from a failing QCOMPARE; it
        // is declared after mountPoint, so it is destroyed first and the unmount happens before
        // the folder is removed.
        struct Unmount {
            QString path;
            ~Unmount() { ::umount2(QFile::encodeName(path).constData(), MNT_DETACH); }
        } unmount{mountPoint.path()};
        const QString archive = placedUnder(QStringLiteral("full"), QStringLiteral("plain.7z"));
        ArchiveCore engine;
        const auto scan = finish(engine.inspect(archive, QStringLiteral("auto")));
        QVERIFY(scan.value);
        const auto result = finish(engine.extract(archive, mountPoint.path(), QStringLiteral("auto"), {},
                                                  std::nullopt, ConflictPolicy::keepBoth, *scan.value));
        const std::optional<ArchiveFailure> failure = failureOf(result);
        QVERIFY2(failure, "the extraction did not fail as an engine failure");
        QCOMPARE(failureKey(failure->category()), QStringLiteral("diskFull"));
        // An empty listing, hidden entries included, shows that no staging folder or partial file
        // stayed behind.
        QCOMPARE(QDir(mountPoint.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // With the trail switched on, runs and causes are logged; the password is not, in any line.
    void theTrailNeverHoldsAPassword() {
        const QString archive = placedUnder(QStringLiteral("trail"), QStringLiteral("aes.zip"));
        const QString password = QStringLiteral("trail-Passw0rd-7731");
        QLoggingCategory::setFilterRules(QStringLiteral("vorodorez.*.debug=true"));
        QStringList logged;
        {
            LogCapture capture;
            ArchiveCore engine;
            QVERIFY(categoryKeyOf(finish(engine.test(archive, password))) == QStringLiteral("wrongPassword"));
            // "secret" is the password the fixture script used for aes.zip, so this run must
            // succeed.
            QVERIFY(!finish(engine.test(archive, QStringLiteral("secret"))).error);
            logged = LogCapture::lines();
        }
        QLoggingCategory::setFilterRules(QString());
        // Two runs are expected to give at least four lines in the tools category.
        QVERIFY2(logged.filter(QStringLiteral("vorodorez.engine.tools")).size() >= 4,
                 qPrintable(logged.join('\n')));
        QVERIFY(!logged.filter(QStringLiteral("wrongPassword")).isEmpty());
        for (const QString &line : std::as_const(logged)) {
            QVERIFY2(!line.contains(password), qPrintable(line));
            // Both the wrong password and the right one must be missing from every captured line.
            QVERIFY2(!line.contains(QStringLiteral("secret")), qPrintable(line));
        }
    }
};

QTEST_GUILESS_MAIN(FailureCausesTest)
#include "tst_failure_causes.moc"
