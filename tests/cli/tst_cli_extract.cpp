// vorodorez-archive-cli extract: the safety decision, the written paths, and archives of every kind the
// listing opens.
#include "engine/EngineTexts.h"
#include "tests/cli/StalledArchiver.h"
#include "tests/engine/ListingFixtures.h"
#include "tests/support/TestTools.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using namespace vorodorez;
using namespace vorodorez::testing;
namespace fs = std::filesystem;

namespace {

// Runs the built companion, with optional bytes on standard input and an optional working folder
// that relative paths resolve against.
CommandResult cli(const QStringList &arguments, const QByteArray &input = {}, const QString &folder = {}) {
    return runCommand(helperPath(QStringLiteral("vorodorez-archive-cli")), arguments, input, folder);
}

// The companion with arguments that are bytes, not text: QProcess would hand a name that is not UTF-8
// over as other bytes, so a small exec in Python gives the companion exactly these.
CommandResult cliWithBytes(const QList<QByteArray> &arguments) {
    // Each argument travels as hex, so QProcess only ever carries ASCII; Python turns it back into
    // bytes and execs the companion with exactly those bytes, the companion's own path serving as
    // argv[0]. For example "caf\xe9.zip" travels as "636166e92e7a6970".
    QStringList hexed{
        QStringLiteral("-c"),
        QStringLiteral("import os, sys\n"
                       "argv = [bytes.fromhex(a) for a in sys.argv[1:]]\n"
                       "os.execv(argv[0], argv)\n"),
        QString::fromLatin1(QFile::encodeName(helperPath(QStringLiteral("vorodorez-archive-cli"))).toHex())};
    for (const QByteArray &argument : arguments)
        hexed.append(QString::fromLatin1(argument.toHex()));
    return runCommand(QStringLiteral("python3"), hexed);
}

QStringList lines(const QByteArray &output) {
    // Empty pieces are dropped and the rest sorted, so the order of printed lines and the trailing
    // newline don't matter in comparisons.
    QStringList list = QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    list.sort();
    return list;
}

// Every file below folder, relative to it, sorted; hidden ones included.
QStringList filesBelow(const QString &folder) {
    QStringList files;
    // Only files are listed, so an empty folder left behind passes here; terminatedMidway checks
    // every entry separately for that reason.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

class CliExtractTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    QString at(const QString &name) const { return m_folder.filePath(name); }
    QString seven() const { return helperPath(QStringLiteral("7zz")); }

    QStringList under(const QString &folder, const QStringList &names) const {
        // Gives absolute paths inside the test folder, sorted like lines(); for example
        // under("again", {"docs/a.txt"}) is {<test folder>/again/docs/a.txt}.
        QStringList paths;
        for (const QString &name : names)
            paths << at(folder + QLatin1Char('/') + name);
        paths.sort();
        return paths;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        writeFile(at("src/docs/a.txt"), "hello");
        writeFile(at("src/top.txt"), "top");
        writeFile(at("src/run.sh"), "#!/bin/sh\n");
        writeFile(at("note.txt"), "note");
        const QString src = at("src");
        // "--" ends 7zz's switches before the path, and running from src stores members as
        // docs/... rather than under absolute paths.
        QCOMPARE(runCommand(seven(), {"a", "-tzip", "--", at("kinds/docs.zip"), "docs"}, {}, src).exitCode,
                 0);
        QCOMPARE(runCommand(seven(), {"a", "-t7z", "--", at("kinds/docs.7z"), "docs"}, {}, src).exitCode, 0);
        QByteArray noise(5000, Qt::Uninitialized);
        // 5000 random bytes, that is 1250 words, do not compress; with -v1k the 7z is therefore
        // cut into 1 KiB volumes, and the third volume existing proves the archive really is
        // split.
        QRandomGenerator(5).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        writeFile(at("split/docs/a.txt"), noise);
        QCOMPARE(
            runCommand(seven(), {"a", "-t7z", "-v1k", "--", at("kinds/split.7z"), "docs"}, {}, at("split"))
                .exitCode,
            0);
        QVERIFY(QFileInfo::exists(at("kinds/split.7z.003")));
        QCOMPARE(
            runCommand(seven(), {"a", "-tzip", "--", at("two.zip"), "docs", "top.txt"}, {}, src).exitCode, 0);
        QCOMPARE(
            runCommand(seven(), {"a", "-tzip", "--", at("risky.zip"), "docs", "run.sh"}, {}, src).exitCode,
            0);
        // -p with no value makes 7zz ask for the password, answered from standard input, and
        // -mhe=on encrypts the names too, so even listing this archive needs the password.
        QCOMPARE(runCommand(seven(), {"a", "-t7z", "-mhe=on", "-p", "--", at("secret.7z"), "docs"},
                            "swordfish\n", src)
                     .exitCode,
                 0);
        for (const auto &[name, flag] : {std::pair{"docs.tar", ""},
                                         {"docs.tar.gz", "-z"},
                                         {"docs.tgz", "-z"},
                                         {"docs.tar.xz", "-J"},
                                         {"docs.tar.zst", "--zstd"}}) {
            QStringList arguments{"-cf", at("kinds/") + name, "docs"};
            // An empty flag starts with its terminating zero and is left out: {"docs.tar.xz",
            // "-J"} gives {"-J", "-cf", <kinds>/docs.tar.xz, "docs"}, while docs.tar gets no flag
            // at all.
            if (*flag)
                arguments.prepend(flag);
            QCOMPARE(runInLocale("/usr/bin/bsdtar", arguments, src).exitCode, 0);
        }
        QCOMPARE(
            runInLocale("/usr/bin/bsdtar", {"--format", "cpio", "-cf", at("kinds/docs.cpio"), "docs"}, src)
                .exitCode,
            0);
        // ar keeps only base names, which is why the docs.ar row expects a.txt with no docs/
        // folder.
        QCOMPARE(runCommand("ar", {"rc", at("kinds/docs.ar"), "docs/a.txt"}, {}, src).exitCode, 0);
        // -k keeps note.txt itself, and the compressed copies are then moved into kinds/ beside
        // the other fixtures.
        QCOMPARE(runCommand("gzip", {"-k", at("note.txt")}).exitCode, 0);
        QCOMPARE(runCommand("bzip2", {"-k", at("note.txt")}).exitCode, 0);
        QVERIFY(QFile::rename(at("note.txt.gz"), at("kinds/note.txt.gz")));
        QVERIFY(QFile::rename(at("note.txt.bz2"), at("kinds/note.txt.bz2")));
        QVERIFY(!legacyZip(at("kinds"), "legacy.zip", "GB18030", {"文件/", "文件/说明.txt"}).isEmpty());
        // evil.tar holds a safe ok.txt and one member whose name leads two folders out of any
        // destination.
        QVERIFY(!pythonTar(at("evil.tar"), {"ok.txt", "../../outside.txt"}).isEmpty());

        // The link folder of a companion that was killed, which the next one removes.
        const QByteArray deadProcess = runCommand("sh", {"-c", "echo $$"}).output.trimmed();
        // The pid of a shell that has exited by the time runCommand returns, so a links folder
        // named after it has no running owner.
        QVERIFY(!deadProcess.isEmpty());
        const QString leftOver =
            QDir::tempPath() + "/vorodorez-links-" + QString::fromLatin1(deadProcess) + "-left";
        QVERIFY(QDir().mkpath(leftOver));
        // The link points at a fixture, and namesThatAreNotUtf8 later checks that clearing the
        // folder kept that fixture in place.
        QVERIFY(QFile::link(at("kinds/note.txt.gz"), leftOver + "/note"));

        // Names that are not UTF-8, made byte for byte.
        const fs::path base(QFile::encodeName(m_folder.path()).toStdString());
        // Paths are built from raw bytes, so \xe9 stays the single byte 0xE9, which is not valid
        // UTF-8 on its own.
        fs::create_directories(base / "raw" / "f\xe9ld" / "src" / "docs");
        fs::copy_file(base / "kinds/docs.zip", base / "raw" / "caf\xe9.zip");
        fs::copy_file(base / "kinds/docs.zip", base / "raw" / "f\xe9ld" / "docs.zip");
        fs::copy_file(base / "src/docs/a.txt", base / "raw" / "f\xe9ld" / "src" / "docs" / "a.txt");
        fs::create_directories(base / "named" / "src" / "s\xe9rc");
        fs::copy_file(base / "src/docs/a.txt", base / "named" / "src" / "s\xe9rc" / "a.txt");
        fs::copy_file(base / "src/docs/a.txt", base / "named" / "src" / "n\xf6te.txt");
        writeFile(at("batch-src/docs/b.txt"), "b");
        writeFile(at("batch-src/top.txt"), "t");
        // other.zip holds docs/b.txt, clashing with docs.zip on the name docs, and top.zip holds
        // only top.txt; batchFolders uses both.
        QCOMPARE(
            runCommand(seven(), {"a", "-tzip", "--", at("batch-src/other.zip"), "docs"}, {}, at("batch-src"))
                .exitCode,
            0);
        QCOMPARE(
            runCommand(seven(), {"a", "-tzip", "--", at("batch-src/top.zip"), "top.txt"}, {}, at("batch-src"))
                .exitCode,
            0);
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no archive") << QStringList{"extract", "--to", "x"};
        QTest::newRow("unknown policy") << QStringList{"extract", "--policy", "overwrite", "a.zip"};
        QTest::newRow("destination without value") << QStringList{"extract", "a.zip", "--to"};
        QTest::newRow("destination twice") << QStringList{"extract", "--to", "a", "--to=b", "a.zip"};
        QTest::newRow("selection without value") << QStringList{"extract", "a.zip", "--select"};
        // A password given as an argument is refused as a usage error.
        QTest::newRow("no password on the command line")
            << QStringList{"extract", "--password", "x", "a.zip"};
        QTest::newRow("a selection with two archives")
            << QStringList{"extract", "--select", "a", "a.zip", "b.zip"};
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        const CommandResult result = cli(arguments);
        // 64 is the usage status; the usage text goes to standard error and nothing goes to
        // standard output.
        QCOMPARE(result.exitCode, 64);
        QVERIFY(result.output.isEmpty());
        QVERIFY(result.errors.contains("vorodorez-archive-cli extract [--to DIR]"));
    }

    void everyKindTheListingOpens_data() {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QStringList>("written");
        const QStringList docs{"docs/a.txt"};
        // split.7z.002 is a middle volume, so opening it means finding the whole set from any one
        // of its parts.
        for (const char *name : {"docs.zip", "docs.7z", "split.7z.002", "docs.tar", "docs.tar.gz", "docs.tgz",
                                 "docs.tar.xz", "docs.tar.zst", "docs.cpio"})
            QTest::newRow(name) << QString::fromLatin1(name) << docs;
        QTest::newRow("docs.ar") << "docs.ar" << QStringList{"a.txt"};
        QTest::newRow("note.txt.gz") << "note.txt.gz" << QStringList{"note.txt"};
        QTest::newRow("note.txt.bz2") << "note.txt.bz2" << QStringList{"note.txt"};
        QTest::newRow("legacy names") << "legacy.zip" << QStringList{"文件/说明.txt"};
    }
    void everyKindTheListingOpens() {
        QFETCH(QString, archive);
        QFETCH(QStringList, written);
        // A relative --to resolves against the working folder at(""), and the printed lines are
        // still absolute paths, which is why they match under().
        const QString destination = "out-" + archive;
        const CommandResult result =
            cli({"extract", "--to", destination, at("kinds/" + archive)}, {}, at(""));
        QVERIFY2(result.exitCode == 0, result.errors.constData());
        QVERIFY(result.errors.isEmpty());
        QCOMPARE(lines(result.output), under(destination, written));
        QCOMPARE(filesBelow(at(destination)), written);
    }

    // Beside the archive by default; two top-level names get a folder named after it.
    void defaultDestination() {
        QVERIFY(QDir().mkpath(at("beside")));
        QVERIFY(QFile::copy(at("two.zip"), at("beside/two.zip")));
        // two.zip has two top-level names, so its files land in beside/two/ and not loose beside
        // the archive.
        const CommandResult result = cli({"extract", "beside/two.zip"}, {}, at(""));
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(lines(result.output), under("beside/two", {"docs/a.txt", "top.txt"}));
    }

    void unsafeArchiveIsRefusedWholeWhateverTheFlags_data() {
        QTest::addColumn<QStringList>("flags");
        QTest::newRow("no flags") << QStringList{};
        QTest::newRow("risks accepted") << QStringList{"--accept-risks"};
    }
    void unsafeArchiveIsRefusedWholeWhateverTheFlags() {
        QFETCH(QStringList, flags);
        const CommandResult result =
            cli(QStringList{"extract", "--to", at("refused")} + flags + QStringList{at("evil.tar")});
        // Exit 2 even with --accept-risks: extracting the whole archive would write outside the
        // destination, so it is a failure rather than a risk to consent to.
        QCOMPARE(result.exitCode, 2);
        // The refusal names the member that leads out and the way to the rest.
        QCOMPARE(QString::fromUtf8(result.errors), texts::unsafeMember("../../outside.txt").message + '\n');
        QVERIFY(result.output.isEmpty());
        // The refusal comes before anything is made, so not even the destination folder exists.
        QVERIFY(!QFileInfo::exists(at("refused")));
    }

    void risksNeedConsent_data() {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("risk");
        QTest::addColumn<QStringList>("written");
        // Selecting only ok.txt keeps the traversal out of what is written, yet it is still
        // reported as a risk, so consent is needed, unlike the whole-archive refusal.
        QTest::newRow("one safe file of an unsafe archive")
            << "evil.tar"
            << "ok.txt"
            << "traversal: ../../outside.txt" << QStringList{"ok.txt"};
        // Two top-level names, so the accepted run writes into risky/.
        QTest::newRow("an executable member") << "risky.zip" << QString() << "executable: run.sh"
                                              << QStringList{"risky/docs/a.txt", "risky/run.sh"};
    }
    void risksNeedConsent() {
        QFETCH(QString, archive);
        QFETCH(QString, selection);
        QFETCH(QString, risk);
        QFETCH(QStringList, written);
        const QString destination = "consent-" + archive;
        QStringList arguments{"extract", "--to", at(destination)};
        if (!selection.isNull())
            arguments << "--select" << selection;
        const CommandResult refused = cli(arguments + QStringList{at(archive)});
        // 3 is the status for risks that were not accepted; nothing is written and nothing is
        // printed on standard output.
        QCOMPARE(refused.exitCode, 3);
        QVERIFY(refused.output.isEmpty());
        QVERIFY(lines(refused.errors).contains(risk));
        QVERIFY(!QFileInfo::exists(at(destination)));

        const CommandResult accepted = cli(arguments + QStringList{"--accept-risks", at(archive)});
        QCOMPARE(accepted.exitCode, 0);
        QCOMPARE(lines(accepted.output), under(destination, written));
    }

    // --select may be given again: every selection comes out in one run, each refused as it would be alone.
    void severalSelections_data() {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QStringList>("selections");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("a folder and a file")
            << "two.zip" << QStringList{"--select", "docs", "--select=top.txt"} << QString()
            << QStringList{"docs/a.txt", "top.txt"};
        // --accept-risks is passed in every row, so this failure comes from selecting the unsafe
        // member itself, and it stops the safe ok.txt from being written as well.
        QTest::newRow("one unsafe member among safe ones")
            << "evil.tar" << QStringList{"--select", "ok.txt", "--select", "../../outside.txt"}
            << texts::unsafeArchive.message << QStringList{};
        QTest::newRow("one name not in the archive")
            << "two.zip" << QStringList{"--select", "top.txt", "--select", "docs/b.txt"}
            << texts::selectionMissing.message << QStringList{};
    }
    void severalSelections() {
        QFETCH(QString, archive);
        QFETCH(QStringList, selections);
        QFETCH(QString, failure);
        QFETCH(QStringList, written);
        const QString destination = "several-" + QString::fromLatin1(QTest::currentDataTag());
        // The data tag names the destination, so each row writes into a folder of its own.
        const CommandResult result = cli(QStringList{"extract", "--accept-risks", "--to", at(destination)} +
                                         selections + QStringList{at(archive)});
        // A null failure means success with silent standard error; any failure means exit 2,
        // exactly that one message, and no file written at all.
        QCOMPARE(result.exitCode, failure.isNull() ? 0 : 2);
        QCOMPARE(QString::fromUtf8(result.errors), failure.isNull() ? QString() : failure + '\n');
        QCOMPARE(lines(result.output), under(destination, written));
        QCOMPARE(filesBelow(at(destination)), written);
    }

    // Several archives, one after another: an unsafe one and one that needs a password fail on their own,
    // each named before its outcome, the others are written, and the status is the worst of theirs. The
    // two that both hold docs/ never mix: the second goes into a folder named after it, and since "docs"
    // is taken, that folder is "docs (2)".
    void severalArchivesOneAfterAnother() {
        const QString destination = at("batch");
        const QStringList archives{at("kinds/docs.zip"), at("evil.tar"), at("secret.7z"),
                                   at("kinds/docs.7z")};
        const CommandResult result = cli(QStringList{"extract", "--to", destination} + archives);
        // The status is 2, the worst of the four outcomes, although the first and last archives
        // were written.
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(lines(result.output), under("batch", {"docs (2)/docs/a.txt", "docs/a.txt"}));
        // Each archive is announced as "Archive i of 4: <path>" before its own outcome; the two
        // that succeed add no further line.
        const QStringList expectedErrors{"Archive 1 of 4: " + archives.at(0),
                                         "Archive 2 of 4: " + archives.at(1),
                                         texts::unsafeMember("../../outside.txt").message,
                                         "Archive 3 of 4: " + archives.at(2),
                                         texts::passwordRequired.message,
                                         "Archive 4 of 4: " + archives.at(3)};
        QCOMPARE(QString::fromUtf8(result.errors).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 expectedErrors);
        QCOMPARE(filesBelow(destination), (QStringList{"docs (2)/docs/a.txt", "docs/a.txt"}));
    }

    // A batch keeps apart from what was there before and from itself; one archive alone merges as asked.
    void batchFolders_data() {
        QTest::addColumn<QStringList>("archives");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("files");
        // Both archives hold docs, so the second goes into a folder named after itself, other/,
        // rather than mixing with the first.
        QTest::newRow("one name, then the same name from another archive")
            << QStringList{"kinds/docs.zip", "batch-src/other.zip"} << QStringList{}
            << QStringList{"docs/a.txt", "other/docs/b.txt"};
        // docs existed before, so even the first archive's docs may not merge with it and goes
        // into docs (2).
        QTest::newRow("a name the folder held before")
            << QStringList{"kinds/docs.zip", "batch-src/other.zip"} << QStringList{"docs/mine.txt"}
            << QStringList{"docs (2)/docs/a.txt", "docs/mine.txt", "other/docs/b.txt"};
        // two.zip's folder two/ exists already, so it becomes two (2), while docs.7z's single docs
        // is free.
        QTest::newRow("several top-level names, their folder taken")
            << QStringList{"two.zip", "kinds/docs.7z"} << QStringList{"two/mine.txt"}
            << QStringList{"docs/a.txt", "two (2)/docs/a.txt", "two (2)/top.txt", "two/mine.txt"};
        QTest::newRow("different names side by side")
            << QStringList{"kinds/docs.zip", "batch-src/top.zip"} << QStringList{}
            << QStringList{"docs/a.txt", "top.txt"};
        // A single archive is no batch, so its docs merges with the docs/mine.txt already there.
        QTest::newRow("one archive alone merges into what is there")
            << QStringList{"kinds/docs.zip"} << QStringList{"docs/mine.txt"}
            << QStringList{"docs/a.txt", "docs/mine.txt"};
    }
    void batchFolders() {
        QFETCH(QStringList, archives);
        QFETCH(QStringList, before);
        QFETCH(QStringList, files);
        const QString destination = at("folders/" + QString::fromLatin1(QTest::currentDataTag()));
        // The files already present are written first, making up the before state of the row.
        for (const QString &file : before)
            writeFile(destination + '/' + file, "mine");
        QStringList paths;
        for (const QString &archive : archives)
            paths << at(archive);
        const CommandResult result = cli(QStringList{"extract", "--to", destination} + paths);
        QVERIFY2(result.exitCode == 0, result.errors.constData());
        QCOMPARE(filesBelow(destination), files);
    }

    // A name that is not UTF-8 is opened, extracted to, created and shown escaped, never taken for a
    // missing file.
    void namesThatAreNotUtf8_data() {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("made");
        QTest::addColumn<QString>("printed");
        // base keeps the folder as raw bytes for the arguments, while shown is how the companion
        // is expected to print the same folder.
        const QByteArray base = QFile::encodeName(m_folder.path()) + '/';
        const QString shown = m_folder.path() + '/';
        QTest::newRow("inspect an archive of that name")
            << QList<QByteArray>{"inspect", base + "raw/caf\xe9.zip"} << 0 << QByteArray()
            << QStringLiteral("{\"path\":\"docs/a.txt\"");
        QTest::newRow("test an archive of that name")
            << QList<QByteArray>{"test", base + "raw/caf\xe9.zip"} << 0 << QByteArray()
            << QStringLiteral("Archive test passed.");
        QTest::newRow("extract an archive of that name")
            << QList<QByteArray>{"extract", "--to", base + "raw-out/1", base + "raw/caf\xe9.zip"} << 0
            << base + "raw-out/1/docs/a.txt" << shown + "raw-out/1/docs/a.txt";
        // A byte that is not UTF-8 is printed as \xE9 in the output, so the line stays valid text
        // while still showing which byte was in the name.
        QTest::newRow("extract beside an archive in a folder of that name")
            << QList<QByteArray>{"extract", base + "raw/f\xe9ld/docs.zip"} << 0
            << base + "raw/f\xe9ld/docs/a.txt" << shown + "raw/f\\xE9ld/docs/a.txt";
        QTest::newRow("extract into a destination of that name")
            << QList<QByteArray>{"extract", "--to", base + "raw-out/d\xe9st", base + "kinds/docs.zip"} << 0
            << base + "raw-out/d\xe9st/docs/a.txt" << shown + "raw-out/d\\xE9st/docs/a.txt";
        // docs is taken by the first archive, so the second goes into a folder named after it,
        // keeping its 0xE9 byte on disk.
        QTest::newRow("several archives, one of that name, into their own folders")
            << QList<QByteArray>{"extract", "--to", base + "raw-out/2", base + "kinds/docs.zip",
                                 base + "raw/caf\xe9.zip"}
            << 0 << base + "raw-out/2/caf\xe9/docs/a.txt" << shown + "raw-out/2/caf\\xE9/docs/a.txt";
        QTest::newRow("create an archive of that name")
            << QList<QByteArray>{"create", base + "src/docs", base + "raw-out/n\xe9w.7z"} << 0
            << base + "raw-out/n\xe9w.7z" << shown + "raw-out/n\\xE9w.7z";
        QTest::newRow("create a tar.zst of that name")
            << QList<QByteArray>{"create", "--format", "tar.zst", base + "src/docs",
                                 base + "raw-out/n\xe9w.tar.zst"}
            << 0 << base + "raw-out/n\xe9w.tar.zst" << shown + "raw-out/n\\xE9w.tar.zst";
        QTest::newRow("create from a source in a folder of that name")
            << QList<QByteArray>{"create", base + "raw/f\xe9ld/src/docs", base + "raw-out/from-field.zip"}
            << 0 << base + "raw-out/from-field.zip" << shown + "raw-out/from-field.zip";
        // A name that is really absent still reports archiveMissing with status 2, so the other
        // rows show the bytes arrived intact rather than being taken for a missing file.
        QTest::newRow("a missing archive of that name is missing, and says so")
            << QList<QByteArray>{"inspect", base + "raw/m\xe9ssing.zip"} << 2 << QByteArray() << QString();
    }
    void namesThatAreNotUtf8() {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, made);
        QFETCH(QString, printed);
        const CommandResult result = cliWithBytes(arguments);
        QVERIFY2(result.exitCode == exitCode, result.errors.constData());
        // Only a failing row has stderr compared whole; successful rows check only the file made
        // and the line printed.
        if (exitCode != 0)
            QCOMPARE(QString::fromUtf8(result.errors), texts::archiveMissing.message + '\n');
        if (!made.isEmpty())
            QVERIFY(fs::exists(fs::path(made.toStdString())));
        if (!printed.isEmpty())
            QVERIFY2(QString::fromUtf8(result.output).contains(printed), result.output.constData());
        // The links that reach such names live in a folder of the companion's own, gone with it; the one a
        // killed companion left went with the first of them.
        QCOMPARE(QDir(QDir::tempPath()).entryList({"vorodorez-links-*"}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
        // Removing the leftover links folder removed the link alone, not the fixture it pointed
        // to.
        QVERIFY(QFileInfo::exists(at("kinds/note.txt.gz")));
    }

    // A source whose own name is not UTF-8 goes into the archive under exactly that name: extracted again,
    // the same bytes come out. (A ZIP keeps the bytes too, but without the UTF-8 mark its names are read
    // back in the code page they seem to be in.)
    void sourceNamedInBytesKeepsItsName_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("inside"); // a file that comes out, below the source's name
        QTest::addColumn<QString>("format");
        QTest::newRow("a file, 7z") << QByteArray("n\xf6te.txt") << QByteArray() << "7z";
        QTest::newRow("a folder, 7z") << QByteArray("s\xe9rc") << QByteArray("/a.txt") << "7z";
        QTest::newRow("a folder, tar.gz") << QByteArray("s\xe9rc") << QByteArray("/a.txt") << "tar.gz";
    }
    void sourceNamedInBytesKeepsItsName() {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, inside);
        QFETCH(QString, format);
        const QByteArray base = QFile::encodeName(m_folder.path()) + "/named/";
        // The data tag becomes part of a file name, for example "a file, 7z" becomes "a-file--7z".
        const QByteArray tag = QByteArray(QTest::currentDataTag()).replace(' ', '-').replace(',', '-');
        const QByteArray archive = base + tag + "." + format.toUtf8();
        const QByteArray out = base + tag + "-out";
        const CommandResult made =
            cliWithBytes({"create", "--format", format.toUtf8(), base + "src/" + source, archive});
        QVERIFY2(made.exitCode == 0, made.errors.constData());
        const CommandResult extracted = cliWithBytes({"extract", "--to", out, archive});
        QVERIFY2(extracted.exitCode == 0, extracted.errors.constData());
        // The source's own name comes back byte for byte below the destination, such as
        // out/s\xe9rc/a.txt; n\xf6te.txt, a single top-level file, lands directly in out/.
        QVERIFY(fs::is_regular_file(fs::path((out + "/" + source + inside).toStdString())));
    }

    // With --error-format json, risks not accepted are one object: each risk with the members it concerns.
    void risksAsOneJsonObject() {
        const CommandResult refused =
            cli({"--error-format", "json", "extract", "--to", at("json-risks"), at("risky.zip")});
        QCOMPARE(refused.exitCode, 3);
        // Exactly one newline, so all risks arrive as a single JSON object and not one per line.
        QCOMPARE(refused.errors.count('\n'), 1);
        const QJsonObject object = QJsonDocument::fromJson(refused.errors).object();
        QCOMPARE(object.value("category").toString(), QStringLiteral("risks"));
        const QJsonArray risks = object.value("risks").toArray();
        QCOMPARE(risks.size(), 1);
        QCOMPARE(risks.at(0).toObject().value("risk").toString(), QStringLiteral("executable"));
        QCOMPARE(risks.at(0).toObject().value("members").toArray(), QJsonArray{QStringLiteral("run.sh")});
        QVERIFY(!QFileInfo::exists(at("json-risks")));
    }

    void policies() {
        const QStringList arguments{"extract", "--to", at("again"), at("kinds/docs.zip")};
        QCOMPARE(cli(arguments).exitCode, 0);
        // Everything exists after the first run; skip writes nothing and so prints no path.
        const CommandResult skipped = cli(QStringList{"extract", "--policy", "skip"} + arguments.mid(1));
        QCOMPARE(skipped.exitCode, 0);
        QVERIFY(skipped.output.isEmpty());
        // With no policy both copies are kept: the new one is written as a (2).txt beside a.txt.
        const CommandResult kept = cli(arguments);
        QCOMPARE(lines(kept.output), under("again", {"docs/a (2).txt"}));
        // replace overwrites a.txt in place, so the only line printed is its own path.
        const CommandResult replaced = cli(QStringList{"extract", "--policy=replace"} + arguments.mid(1));
        QCOMPARE(lines(replaced.output), under("again", {"docs/a.txt"}));
    }

    // Names are the archive's bytes: printed, they must neither end a line, move the cursor nor pass for
    // another name, and a byte that is not UTF-8 shows as itself.
    void writtenPathsAreEscaped() {
        QVERIFY(
            !pythonTar(at("controls.tar"), {"x\n/etc/passwd", "a\rb\x1b[2Jc.txt", "plain.txt"}).isEmpty());
        // The Python source spells \xe9, so with latin-1 encoding the name caf\xe9.txt holds the
        // single byte 0xE9, which is not valid UTF-8.
        QVERIFY(
            runCommand(
                QStringLiteral("/usr/bin/python3"),
                {"-c",
                 "import io, sys, tarfile\n"
                 "with tarfile.open(sys.argv[1], 'w', format=tarfile.GNU_FORMAT, encoding='latin-1') as t:\n"
                 "    i = tarfile.TarInfo('caf\\xe9.txt'); i.size = 1; t.addfile(i, io.BytesIO(b'x'))\n",
                 at("latin.tar")})
                .exitCode == 0);
        const CommandResult controls = cli({"extract", "--to", at("out-controls"), at("controls.tar")});
        QCOMPARE(controls.exitCode, 0);
        // Three members make exactly three lines, although one name contains a newline; control
        // bytes are printed as \n, \r or \x1B.
        QCOMPARE(controls.output.count('\n'), 3);
        QVERIFY(!controls.output.contains('\r') && !controls.output.contains('\x1b'));
        QVERIFY(controls.output.contains("/x\\n/etc/passwd\n"));
        QVERIFY(controls.output.contains("/a\\rb\\x1B[2Jc.txt\n"));
        const CommandResult latin = cli({"extract", "--to", at("out-latin"), at("latin.tar")});
        QCOMPARE(latin.exitCode, 0);
        QVERIFY2(latin.output.endsWith("/caf\\xE9.txt\n"), latin.output.constData());
    }

    void passwordFromStandardInput() {
        // The password is read from standard input as one line ending in a newline.
        const CommandResult result =
            cli({"extract", "--password-stdin", "--to", at("secret"), at("secret.7z")}, "swordfish\n");
        QVERIFY2(result.exitCode == 0, result.errors.constData());
        QCOMPARE(readFile(at("secret/docs/a.txt")), QByteArray("hello"));
        const CommandResult wrong =
            cli({"extract", "--password-stdin", "--to", at("wrong"), at("secret.7z")}, "trout\n");
        QCOMPARE(wrong.exitCode, 2);
        QVERIFY(wrong.errors.contains("password"));
    }

    // A termination request while the archiver runs ends as a cancellation that cleans up.
    // Nine members, one flipped: plain extraction keeps nothing; --keep-intact writes the eight intact ones,
    // names the damaged one on standard error and exits 2. A hostile name in it stays one escaped line.
    void keepIntactRescuesWhatIsWhole() {
        const QString made = at("rescue");
        // A stored ZIP holds member data as is, so flipping one byte 100 bytes after the first
        // "damaged damaged" breaks only the ninth member's checksum and leaves the eight intact
        // ones whole.
        const CommandResult built =
            runCommand(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral(R"PY(
import sys, zipfile
folder = sys.argv[1]
with zipfile.ZipFile(folder + '/nine.zip', 'w', zipfile.ZIP_STORED) as z:
    for i in range(8):
        z.writestr(f'f{i}.txt', (f'intact {i} ' * 300).encode())
    z.writestr('bad\x1b[2Jname.txt', ('damaged ' * 300).encode())
data = bytearray(open(folder + '/nine.zip', 'rb').read())
at = data.find(b'damaged damaged')
data[at + 100] ^= 0xFF
open(folder + '/nine.zip', 'wb').write(data)
)PY"),
                                                   m_folder.path()});
        QVERIFY2(built.exitCode == 0, built.errors.constData());
        const QString archive = at("nine.zip");

        // Without --keep-intact one damaged member fails the whole run: status 2, the escaped
        // member name in the message, and no file left.
        const CommandResult plain = cli({"extract", "--to", made + "/plain", archive});
        QCOMPARE(plain.exitCode, 2);
        QCOMPARE(QString::fromUtf8(plain.errors).trimmed(),
                 texts::checksumError.message + texts::memberLabel + QStringLiteral("bad\\x1B[2Jname.txt"));
        QCOMPARE(filesBelow(made + "/plain"), QStringList());

        // Nine top-level names, so the rescued files go into nine/; the status stays 2 because one
        // member was lost.
        const CommandResult rescued = cli({"extract", "--keep-intact", "--to", made + "/kept", archive});
        QCOMPARE(rescued.exitCode, 2);
        QStringList expected;
        for (int i = 0; i < 8; ++i)
            expected << QStringLiteral("nine/f%1.txt").arg(i);
        QCOMPARE(filesBelow(made + "/kept"), expected);
        QCOMPARE(readFile(made + "/kept/nine/f3.txt"), QByteArray("intact 3 ").repeated(300));
        QCOMPARE(lines(rescued.output).size(), 8);
        // The damaged names follow one heading line, each escaped on a line of its own.
        QCOMPARE(QString::fromUtf8(rescued.errors).split('\n', Qt::SkipEmptyParts),
                 (QStringList{QStringLiteral("These damaged members were not extracted:"),
                              QStringLiteral("bad\\x1B[2Jname.txt")}));
    }

    // Scripts read the cause from one JSON object; the member name travels escaped inside it.
    void jsonErrorsCarryTheCause() {
        const QString archive = at("nine.zip");
        // nine.zip is built by keepIntactRescuesWhatIsWhole, which QtTest runs earlier since
        // private slots run in declaration order.
        QVERIFY(QFileInfo::exists(archive));
        const CommandResult failed =
            cli({"--error-format", "json", "extract", "--to", at("json-out"), archive});
        QCOMPARE(failed.exitCode, 2);
        QCOMPARE(failed.errors.count('\n'), 1);
        const QJsonObject object = QJsonDocument::fromJson(failed.errors).object();
        QCOMPARE(object.value("category").toString(), QStringLiteral("checksumError"));
        // Inside JSON the member keeps its raw ESC byte, because JSON encoding escapes it itself.
        QCOMPARE(object.value("member").toString(), QStringLiteral("bad\x1b[2Jname.txt"));
        QCOMPARE(object.value("message").toString(),
                 texts::checksumError.message + texts::memberLabel + QStringLiteral("bad\x1b[2Jname.txt"));
        // detail carries the archiver's own text, such as the "CRC Failed" checked here, beside
        // the companion's message.
        QVERIFY(object.value("detail").toString().contains(QStringLiteral("CRC Failed")));

        // Usage errors follow the JSON format too, and an unknown format such as xml is itself a
        // usage error.
        const CommandResult usage = cli({"--error-format=json", "extract"});
        QCOMPARE(usage.exitCode, 64);
        QCOMPARE(QJsonDocument::fromJson(usage.errors).object().value("category").toString(),
                 QStringLiteral("usage"));
        QCOMPARE(cli({"--error-format", "xml", "test", archive}).exitCode, 64);
    }

    // --verbose leaves a trail of each run and the cause, and never the password read from standard input.
    void verboseTrailWithoutThePassword() {
        // The wrong password makes the test run fail with 2, so the trail has a cause to record.
        const CommandResult result =
            cli({"--verbose", "test", "--password-stdin", at("secret.7z")}, "Wr0ng-Trail-Pass\n");
        QCOMPARE(result.exitCode, 2);
        const QString errors = QString::fromUtf8(result.errors);
        QVERIFY2(errors.contains(QStringLiteral("vorodorez.engine.tools")), qPrintable(errors));
        QVERIFY2(errors.contains(QStringLiteral("wrongPassword")), qPrintable(errors));
        QVERIFY2(!errors.contains(QStringLiteral("Wr0ng-Trail-Pass")), qPrintable(errors));
        // Without --verbose no line from the vorodorez.engine logging categories reaches standard
        // error.
        QVERIFY(
            !cli({"test", "--password-stdin", at("secret.7z")}, "x\n").errors.contains("vorodorez.engine"));
    }

    void terminatedMidway() {
        writeFile(at("big/noise.bin"), QByteArray(4096, 'n'));
        QCOMPARE(
            runCommand(seven(), {"a", "-tzip", "-mx=1", "--", at("big.zip"), "big"}, {}, at("")).exitCode, 0);
        // The companion returned here runs its x command through an archiver that stalls, so the
        // test can stop it while that archiver is held.
        const QString companion = companionWithStalledArchiver(at("stalled"), QStringLiteral("x"));
        QVERIFY(!companion.isEmpty());

        QProcess process;
        process.start(companion, {"extract", "--to", at("stopped"), at("big.zip")});
        QVERIFY(process.waitForStarted(-1));
        // Polls up to 120 s until the archiver stalls or the companion ends on its own; the next
        // check then tells these two cases apart.
        QTRY_VERIFY_WITH_TIMEOUT(archiverStalled(process.processId()) || process.state() != QProcess::Running,
                                 120000);
        QVERIFY2(archiverStalled(process.processId()), process.readAllStandardError().constData());
        // Everything is unpacked into the staging folder by now; none of it may stay.
        process.terminate();
        QVERIFY(process.waitForFinished(-1));
        // terminate sends SIGTERM; the companion must catch it and exit with 2 and the cancelled
        // message, not crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), texts::cancelled.message + '\n');
        QCOMPARE(filesBelow(at("stopped")), QStringList());
        // filesBelow ignores folders, so this checks that no entry at all, hidden staging folders
        // included, is left in the destination.
        QVERIFY(
            QDir(at("stopped")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
};

QTEST_GUILESS_MAIN(CliExtractTest)
#include "tst_cli_extract.moc"
