#include "engine/ArchiveCore.h"
#include "engine/EngineTexts.h"
#include "tests/support/ChildCanceller.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <map>
#include <string>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

// The engine stages its work in a folder with this name beside the output. Tests search for it to
// show that none remains, that no member carries it, and to swap its random part for placeholders.
const QString stagePrefix = QStringLiteral(".vorodorez-create-");

// The generator is seeded with the size, so a given size always yields the same bytes. Each 32-bit
// value from generate() is cut to its low byte.
QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(size);
    for (char &byte : bytes)
        byte = char(generator.generate());
    return bytes;
}

// A source folder with names that trip up naive command lines and encodings.
void makeSourceTree(const QString &root) {
    // With its root, the tree has nine entries: five files, plus the folders sub, sub/日本語 and
    // empty. That is the count of 9 that many tests expect.
    writeFile(root + QStringLiteral("/\u00dcn\u00efc\u00f6d\u00e9 \u0444\u0430\u0439\u043b.txt"),
              "letters\n");
    writeFile(root + QStringLiteral("/with space.txt"), "space\n");
    writeFile(root + QStringLiteral("/-dash.txt"), "dash\n");
    writeFile(root + QStringLiteral("/@at.txt"), "at\n");
    writeFile(root + QStringLiteral("/sub/\u65e5\u672c\u8a9e/deep.bin"), randomBytes(70000));
    QDir(root).mkpath(QStringLiteral("empty"));
}

QStringList stageFoldersIn(const QString &folder) {
    // Hidden is needed because the prefix starts with a dot.
    return QDir(folder).entryList({stagePrefix + QLatin1Char('*')}, QDir::AllEntries | QDir::Hidden);
}

QString sevenZip() {
    return helperPath(QStringLiteral("7zz"));
}

// Member paths of an archive as the raw tools see them; compressed tars are unwrapped by their own tool
// first, which also proves the outer layer is what its name says.
QStringList memberPaths(const QString &archive, const QString &password = {}) {
    // Only .gz, .xz and .zst are unwrapped first; every other ending goes to 7zz as it is.
    static const QHash<QString, QStringList> decompressors{
        {QStringLiteral("gz"), {QStringLiteral("/usr/bin/gzip"), QStringLiteral("-dc")}},
        {QStringLiteral("xz"), {QStringLiteral("/usr/bin/xz"), QStringLiteral("-dc")}},
        {QStringLiteral("zst"), {QStringLiteral("/usr/bin/zstd"), QStringLiteral("-qdc")}},
    };
    QString listed = archive;
    const QString ending = QFileInfo(archive).suffix().toLower();
    if (decompressors.contains(ending)) {
        const QStringList tool = decompressors.value(ending);
        const CommandResult plain = runCommand(tool[0], {tool[1], archive});
        if (plain.exitCode != 0)
            return {QStringLiteral("<not %1>").arg(ending)};
        // The unwrapped tar lies beside the archive, under the archive's name plus
        // ".unwrapped.tar", and is removed once it has been listed.
        listed = archive + QStringLiteral(".unwrapped.tar");
        writeFile(listed, plain.output);
    }
    // -slt prints one "Path = " line for each member and -ba drops the banner. The password goes
    // to standard input followed by a newline, and only when one is given.
    const CommandResult listing = runCommand(sevenZip(), {"l", "-slt", "-ba", "-sccUTF-8", listed},
                                             password.isEmpty() ? QByteArray() : password.toUtf8() + '\n');
    if (listed != archive)
        QFile::remove(listed);
    if (listing.exitCode != 0)
        return {QStringLiteral("<listing failed>")};
    QStringList paths;
    for (const QString &line : QString::fromUtf8(listing.output).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Path = ")))
            paths.append(line.mid(7));
    return paths;
}

// Example with name "photos": "photos" and "photos/sub" pass, "photosX" fails, and an empty list
// fails too, so an empty listing can never count as success.
bool allUnder(const QStringList &paths, const QString &name) {
    for (const QString &path : paths)
        if (path != name && !path.startsWith(name + QLatin1Char('/')))
            return false;
    return !paths.isEmpty();
}

// A stand-in that records its name and arguments, one per line with an empty line after each run, then
// becomes the real tool with the same standard input.
void writeRecordingTool(const QString &path, const QString &real, const QString &log) {
    writeFile(path, QStringLiteral(
                        "#!/bin/sh\n{ printf '%s\\n' \"${0##*/}\"; printf '%s\\n' \"$@\"; echo; } >> '%1'\n"
                        "exec '%2' \"$@\"\n")
                        .arg(log, real)
                        .toUtf8());
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

// Blocks are separated by blank lines. The first line of a block is the tool's name, the rest are
// its arguments: "7zz\na\n-spd\n\n" gives {"7zz", "a", "-spd"}.
QList<QStringList> recordedRuns(const QString &log) {
    QList<QStringList> runs;
    for (const QString &block :
         QString::fromUtf8(readFile(log)).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        runs.append(block.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    return runs;
}

// Every item below a folder by its relative path in bytes: a folder's mark or a file's contents. Links and
// other kinds are marked so that they can never compare equal to a file.
std::map<std::string, QByteArray> treeContents(const std::filesystem::path &root) {
    std::map<std::string, QByteArray> items;
    // A missing root gives an empty map, which compares unequal to any tree that has entries.
    if (!std::filesystem::exists(root))
        return items;
    // Folder links are not followed, so a link appears as "<link>" and is not walked. Tests that
    // expect "<folder>" where the source had a link therefore prove that the archive stored a real
    // folder.
    for (const auto &item : std::filesystem::recursive_directory_iterator(root)) {
        const std::string relative = item.path().lexically_relative(root).string();
        if (item.is_symlink())
            items[relative] = "<link>";
        else if (item.is_directory())
            items[relative] = "<folder>";
        else if (item.is_regular_file())
            items[relative] = readFile(QFile::decodeName(item.path().c_str()));
        else
            items[relative] = "<other>";
    }
    return items;
}

// encodeName yields the native bytes of the name, so non-ASCII paths reach std::filesystem exactly
// as Qt wrote them.
std::filesystem::path bytePath(const QString &path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

// All cases share m_engine, so a ChildCanceller attached to it sees the children of whatever
// create call comes next. m_work holds the three source trees and the large noise folder, which
// stay between cases.
class CreationTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_work{QDir::tempPath() + QStringLiteral("/creation-XXXXXX")};
    // Holds photos, -photos and @photos, three identical trees made by initTestCase.
    QString m_sources;
    ArchiveCore m_engine;

    // A copy of the task helper in a folder of its own, beside the given stand-in tools only. Each real tool
    // is copied beside its stand-in, where a confined child may still run it.
    QString helperAmong(const QString &folder, const QHash<QString, QString> &tools) {
        QDir().mkpath(folder);
        const QString copy = folder + QStringLiteral("/engine_task");
        if (!QFileInfo::exists(copy))
            QFile::copy(helperPath(QStringLiteral("engine_task")), copy);
        for (auto it = tools.cbegin(); it != tools.cend(); ++it) {
            const QString real = folder + QLatin1Char('/') + it.key() + QStringLiteral(".real");
            if (!QFileInfo::exists(real))
                QFile::copy(it.value(), real);
            writeRecordingTool(folder + QLatin1Char('/') + it.key(), real,
                               folder + QStringLiteral("/runs.log"));
        }
        return copy;
    }

    // The same name is used again on each call and emptied first, so a row never sees files left
    // by an earlier row of the same case.
    QString freshFolder(const QString &name) {
        const QString folder = m_work.filePath(name);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        return folder;
    }

private Q_SLOTS:
    // The three roots differ only in their names, which start with nothing special, a dash and an
    // at sign.
    void initTestCase() {
        QVERIFY(m_work.isValid());
        m_sources = m_work.filePath(QStringLiteral("sources"));
        for (const char *name : {"photos", "-photos", "@photos"})
            makeSourceTree(m_sources + QLatin1Char('/') + QString::fromUtf8(name));
    }

    // Runs through stand-ins that record every command line and then do the real work, so the order of
    // arguments is checked and the archive is still inspected with the raw tools. Every step writes in the
    // stage folder beside the output, "<stage>/" below, under a name that carries its ending.
    void commandLines_data() {
        QTest::addColumn<QString>("source"); // under the sources folder
        QTest::addColumn<QString>("output"); // under the output folder
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("password"); // empty: none
        QTest::addColumn<QList<QStringList>>("runs");
        QTest::addColumn<QString>("memberRoot");

        const QString none;
        // Neither new nor new/deeper exists beforehand, so this row expects the output's folders
        // to be created.
        QTest::newRow("zip, balanced, output folder made")
            << "photos"
            << "new/deeper/a.zip"
            << "zip"
            << "balanced" << none
            << QList<QStringList>{{"7zz", "a", "-spd", "-tzip", "-mx=5", "-bsp1", "-sccUTF-8", "-mcu=on",
                                   "<stage>/archive.zip", "--", "photos"}}
            << "photos";
        // "-p" has no value on the line: the test below checks that the password text appears in
        // no recorded argument. -mhe=on asks for encrypted headers in the 7z.
        QTest::newRow("7z, smallest, password, trailing slash")
            << "photos/"
            << "b.7z"
            << "7z"
            << "smallest"
            << "s3cret pass"
            << QList<QStringList>{{"7zz", "a", "-spd", "-t7z", "-mx=9", "-bsp1", "-sccUTF-8", "-mhe=on", "-p",
                                   "<stage>/archive.7z", "--", "photos"}}
            << "photos";
        QTest::newRow("zip, fastest, password")
            << "photos"
            << "c.zip"
            << "zip"
            << "fastest"
            << "zip pass"
            << QList<QStringList>{{"7zz", "a", "-spd", "-tzip", "-mx=1", "-bsp1", "-sccUTF-8", "-mcu=on",
                                   "-mem=AES256", "-p", "<stage>/archive.zip", "--", "photos"}}
            << "photos";
        QTest::newRow("tar, longterm, name with a dash")
            << "-photos"
            << "d.tar"
            << "tar"
            << "longterm" << none
            << QList<QStringList>{{"7zz", "a", "-spd", "-ttar", "-mx=7", "-bsp1", "-sccUTF-8",
                                   "<stage>/archive.tar", "--", "-photos"}}
            << "-photos";
        // Only the file's own name is passed after "--", so the member is "with space.txt" with no
        // folder above it.
        QTest::newRow("7z of one file")
            << "photos/with space.txt"
            << "e.7z"
            << "7z"
            << "balanced" << none
            << QList<QStringList>{{"7zz", "a", "-spd", "-t7z", "-mx=5", "-bsp1", "-sccUTF-8",
                                   "<stage>/archive.7z", "--", "with space.txt"}}
            << "with space.txt";
        // The output ends in ".GZ", yet the stage files are backup.tar and backup.tar.gz. The
        // stage names use the format's lower-case ending, not the one the caller typed.
        QTest::newRow("tar.gz, unknown preset, upper-case ending, name with an at sign")
            << "@photos"
            << "backup.tar.GZ"
            << "tar.gz"
            << "huge" << none
            << QList<QStringList>{{"7zz", "a", "-spd", "-ttar", "-sccUTF-8", "<stage>/backup.tar", "--",
                                   "@photos"},
                                  {"7zz", "a", "-spd", "-tgzip", "-mx=5", "-sccUTF-8",
                                   "<stage>/backup.tar.gz", "<stage>/backup.tar"}}
            << "@photos";
        QTest::newRow("tar.xz, fastest")
            << "photos"
            << "f.tar.xz"
            << "tar.xz"
            << "fastest" << none
            << QList<QStringList>{{"7zz", "a", "-spd", "-ttar", "-sccUTF-8", "<stage>/f.tar", "--", "photos"},
                                  {"7zz", "a", "-spd", "-txz", "-mx=1", "-sccUTF-8", "<stage>/f.tar.xz",
                                   "<stage>/f.tar"}}
            << "photos";
        QTest::newRow("tar.zst, smallest, trailing slash")
            << "photos/"
            << "g.tar.zst"
            << "tar.zst"
            << "smallest" << none
            << QList<QStringList>{{"7zz", "a", "-spd", "-ttar", "-sccUTF-8", "<stage>/g.tar", "--", "photos"},
                                  {"zstd", "-q", "-f", "-9", "<stage>/g.tar", "-o", "<stage>/g.tar.zst"}}
            << "photos";
        // The output inside the source: the stage folder, half-built archive and all, stays out.
        QTest::newRow("zip inside its own source")
            << "-photos"
            << "../sources/-photos/inside.zip"
            << "zip"
            << "fastest" << none
            << QList<QStringList>{{"7zz", "a", "-spd", "-tzip", "-mx=1", "-bsp1", "-sccUTF-8", "-mcu=on",
                                   "-xr!<stage name>", "<stage>/archive.zip", "--", "-photos"}}
            << "-photos";
        QTest::newRow("tar.gz inside its own source")
            << "@photos"
            << "../sources/@photos/sub/inside.tar.gz"
            << "tar.gz"
            << "fastest" << none
            << QList<QStringList>{{"7zz", "a", "-spd", "-ttar", "-sccUTF-8", "-xr!<stage name>",
                                   "<stage>/inside.tar", "--", "@photos"},
                                  {"7zz", "a", "-spd", "-tgzip", "-mx=1", "-sccUTF-8",
                                   "<stage>/inside.tar.gz", "<stage>/inside.tar"}}
            << "@photos";
    }
    // The helper runs as a child process with the "create" arguments. The password always reaches
    // its standard input, with a newline, even when it is empty, so a row without one sends a bare
    // newline.
    void commandLines() {
        QFETCH(QString, source);
        QFETCH(QString, output);
        QFETCH(QString, format);
        QFETCH(QString, preset);
        QFETCH(QString, password);
        QFETCH(QList<QStringList>, runs);
        QFETCH(QString, memberRoot);

        // The log lies outside every folder a step may write, so a confined stand-in could not keep it; the
        // confinement of these steps is tested in tst_cli_sandbox and by every other test here.
        const EnvironmentOverride unconfined("VORODOREZ_SANDBOX", "off");
        const QString tools = freshFolder(QStringLiteral("recording"));
        const QString helper =
            helperAmong(tools, {{QStringLiteral("7zz"), sevenZip()},
                                {QStringLiteral("zstd"), helperPath(QStringLiteral("zstd"))}});
        const QString outputs = freshFolder(QStringLiteral("outputs"));
        const QString outputPath = QDir::cleanPath(outputs + QLatin1Char('/') + output);
        QFile::remove(outputPath);
        // The source path may end with a slash; it reaches the helper unchanged.
        QStringList arguments{"create", m_sources + QLatin1Char('/') + source, outputPath, format, preset};
        if (!password.isEmpty())
            arguments << QStringLiteral("--password-stdin");
        const CommandResult result = runCommand(helper, arguments, password.toUtf8() + '\n');
        QCOMPARE(QString::fromUtf8(result.output), QStringLiteral("created\n"));

        QList<QStringList> recorded = recordedRuns(tools + QStringLiteral("/runs.log"));
        const QString outputFolder = QFileInfo(outputPath).absolutePath();
        // This matches the absolute stage folder at the start of an argument.
        // "<outputs>/new/deeper/.vorodorez-create-X1y/archive.zip" becomes "<stage>/archive.zip",
        // however the random part is spelled.
        const QRegularExpression staged(QLatin1Char('^') +
                                        QRegularExpression::escape(outputFolder + '/' + stagePrefix) +
                                        QStringLiteral("[^/]+/"));
        // This matches an exclusion argument as a whole, "-xr!" followed by a stage name with no
        // slash, and replaces it with a fixed placeholder.
        const QRegularExpression excluded(QStringLiteral("^-xr!") + QRegularExpression::escape(stagePrefix) +
                                          QStringLiteral("[^/]+$"));
        for (QStringList &run : recorded) {
            // The password is searched for in each run's joined arguments before any substitution,
            // so it is found wherever it might appear.
            QVERIFY2(password.isEmpty() || !run.join(QLatin1Char(' ')).contains(password),
                     "the password is on a command line");
            for (QString &argument : run) {
                argument.replace(staged, QStringLiteral("<stage>/"));
                argument.replace(excluded, QStringLiteral("-xr!<stage name>"));
            }
        }
        QCOMPARE(recorded, runs);
        // No stage folder may remain beside the output once the helper reports "created".
        QCOMPARE(stageFoldersIn(outputFolder), QStringList());
        // memberPaths unwraps .gz and .zst outputs with their own tools, so the outer layer is
        // checked as well.
        const QStringList members = memberPaths(outputPath, password);
        QVERIFY2(allUnder(members, memberRoot), qPrintable(members.join(QLatin1String(", "))));
        for (const QString &member : members)
            QVERIFY2(!member.contains(stagePrefix), qPrintable(member));
        // The count is checked only for rows whose root is photos.
        if (memberRoot == QLatin1String("photos"))
            QCOMPARE(members.size(), 9); // the root, five files, three folders
        // The "inside its own source" rows write into the shared -photos and @photos trees.
        // Removing the output keeps those trees as makeSourceTree made them for later cases.
        QFile::remove(outputPath);
    }

    // Every format under every preset: what the engine makes, it lists and unpacks to the same tree. Half the
    // rows name the source with a trailing slash.
    void roundTrip_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<bool>("trailingSlash");
        for (const char *format : {"zip", "7z", "tar", "tar.gz", "tar.xz", "tar.zst"})
            for (const char *preset : {"fastest", "balanced", "smallest", "longterm"}) {
                const bool slash = qstrcmp(preset, "balanced") == 0 || qstrcmp(preset, "longterm") == 0;
                QTest::addRow("%s, %s%s", format, preset, slash ? ", trailing slash" : "")
                    << QString::fromLatin1(format) << QString::fromLatin1(preset) << slash;
            }
    }
    void roundTrip() {
        QFETCH(QString, format);
        QFETCH(QString, preset);
        QFETCH(bool, trailingSlash);
        const QString folder = freshFolder(QStringLiteral("round-trip"));
        const QString source = m_sources + QStringLiteral("/photos");
        const QString output = folder + QStringLiteral("/photos.") + format;
        const auto made = finish(m_engine.create(source + (trailingSlash ? QStringLiteral("/") : QString()),
                                                 output, format, {}, std::nullopt, preset));
        QVERIFY2(!made.error, qPrintable(made.failure()));
        QCOMPARE(stageFoldersIn(folder), QStringList());

        const auto scan = finish(m_engine.inspect(output, QStringLiteral("auto")));
        QVERIFY2(scan.value, qPrintable(scan.failure()));
        QStringList paths;
        for (const ArchiveEntry &entry : scan.value->entries)
            paths.append(entry.path);
        QVERIFY2(allUnder(paths, QStringLiteral("photos")), qPrintable(paths.join(QLatin1String(", "))));
        QCOMPARE(paths.size(), 9);
        // None of the listed entries may be flagged unsafe, since the source holds no links.
        QVERIFY(!scan.value->unsafe());

        const QString destination = folder + QStringLiteral("/out");
        const auto written = finish(m_engine.extract(output, destination, QStringLiteral("auto"), {},
                                                     std::nullopt, ConflictPolicy::keepBoth, *scan.value));
        QVERIFY2(written.value, qPrintable(written.failure()));
        // The result lists five items, one for each file in the source tree; folders are not
        // counted.
        QCOMPARE(written.value->size(), 5);
        // The trees are compared by bytes, so names, folder structure, the empty folder and every
        // file's contents must survive the round trip.
        QCOMPARE(treeContents(bytePath(destination + QStringLiteral("/photos"))),
                 treeContents(bytePath(source)));
    }

    // A source named like a pattern is taken by its name alone: "pick?" never brings its sibling "pickX".
    void sourceNamesAreNeverPatterns_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("zip") << "zip";
        QTest::newRow("tar.xz, built in two steps") << "tar.xz";
    }
    // As a pattern, "pick?" would also match "pickX". Nine entries under "pick?" show that only
    // the literal folder was added.
    void sourceNamesAreNeverPatterns() {
        QFETCH(QString, format);
        const QString folder = freshFolder(QStringLiteral("patterns"));
        makeSourceTree(folder + QStringLiteral("/pick?"));
        makeSourceTree(folder + QStringLiteral("/pickX"));
        const QString output = folder + QStringLiteral("/out.") + format;
        const auto made = finish(m_engine.create(folder + QStringLiteral("/pick?"), output, format, {},
                                                 std::nullopt, QStringLiteral("balanced")));
        QVERIFY2(!made.error, qPrintable(made.failure()));
        const auto scan = finish(m_engine.inspect(output, QStringLiteral("auto")));
        QVERIFY2(scan.value, qPrintable(scan.failure()));
        QStringList paths;
        for (const ArchiveEntry &entry : scan.value->entries)
            paths.append(entry.path);
        QVERIFY2(allUnder(paths, QStringLiteral("pick?")), qPrintable(paths.join(QLatin1String(", "))));
        QCOMPARE(paths.size(), 9);
    }

    // The archiver stores what the sources' links point at. Confined, it must still reach the places outside
    // the sources that they lead to, and those that a linked folder's own links lead to, for every source
    // of a selection, and nothing changes in what it makes.
    void linksLeadingOutsideTheSource_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("second"); // a second source whose own link leads elsewhere
        QTest::newRow("zip") << "zip" << false;
        QTest::newRow("tar.gz, built in two steps") << "tar.gz" << false;
        QTest::newRow("zip, two sources") << "zip" << true;
        QTest::newRow("tar.gz, two sources") << "tar.gz" << true;
    }
    // The expected map shows every link replaced by its target. file-link.txt holds "outside".
    // folder-link is a real folder holding b.txt, and onward is a real folder holding further's
    // c.txt, reached only through two links.
    void linksLeadingOutsideTheSource() {
        QFETCH(QString, format);
        QFETCH(bool, second);
        const QString folder = freshFolder(QStringLiteral("linked"));
        writeFile(folder + QStringLiteral("/picked/source/a.txt"), "inside");
        writeFile(folder + QStringLiteral("/elsewhere/b.txt"), "outside");
        writeFile(folder + QStringLiteral("/further/c.txt"), "further");
        writeFile(folder + QStringLiteral("/apart/d.txt"), "apart");
        const std::filesystem::path root = bytePath(folder);
        // Relative targets resolve from the link's own folder: picked/source/../../elsewhere is
        // the test folder's elsewhere.
        std::filesystem::create_symlink("../../elsewhere/b.txt", root / "picked/source/file-link.txt");
        std::filesystem::create_symlink("../../elsewhere", root / "picked/source/folder-link");
        // This link lies inside the linked folder, so the archiver meets it only after following
        // folder-link.
        std::filesystem::create_symlink("../further", root / "elsewhere/onward");
        QStringList sources{folder + QStringLiteral("/picked/source")};
        // The second source's only content is a link to apart, another place outside every source.
        if (second) {
            QDir().mkpath(folder + QStringLiteral("/picked/second"));
            std::filesystem::create_symlink("../../apart", root / "picked/second/apart-link");
            sources.append(folder + QStringLiteral("/picked/second"));
        }

        const QString output = folder + QStringLiteral("/made.") + format;
        const auto made = finish(m_engine.create(sources, output, format, {}, std::nullopt,
                                                 QStringLiteral("fastest"), archiveoutput::Existing::refuse));
        QVERIFY2(!made.error, qPrintable(made.failure()));
        const auto scan = finish(m_engine.inspect(output, QStringLiteral("auto")));
        QVERIFY2(scan.value, qPrintable(scan.failure()));
        const QString destination = folder + QStringLiteral("/out");
        const auto written = finish(m_engine.extract(output, destination, QStringLiteral("auto"), {},
                                                     std::nullopt, ConflictPolicy::keepBoth, *scan.value));
        QVERIFY2(written.value, qPrintable(written.failure()));
        const std::map<std::string, QByteArray> expected{{"a.txt", "inside"},
                                                         {"file-link.txt", "outside"},
                                                         {"folder-link", "<folder>"},
                                                         {"folder-link/b.txt", "outside"},
                                                         {"folder-link/onward", "<folder>"},
                                                         {"folder-link/onward/c.txt", "further"}};
        // Two sources are two items at the top: smart extraction gives them a folder of their own.
        const QString top = second ? destination + QStringLiteral("/made") : destination;
        QCOMPARE(treeContents(bytePath(top + QStringLiteral("/source"))), expected);
        if (second) {
            const std::map<std::string, QByteArray> secondExpected{{"apart-link", "<folder>"},
                                                                   {"apart-link/d.txt", "apart"}};
            QCOMPARE(treeContents(bytePath(top + QStringLiteral("/second"))), secondExpected);
        }
    }

    // Our ZIPs say their names are UTF-8 (flag bit 11) wherever a name is not plain ASCII, so no reader has
    // to guess a code page; Python's zipfile reads the flags straight from the central directory.
    void zipNamesMarkedUtf8() {
        const QString folder = freshFolder(QStringLiteral("utf8-flag"));
        const QString source = folder + QStringLiteral("/Übersicht");
        QVERIFY(QDir().mkpath(source));
        writeFile(source + QStringLiteral("/文件.txt"), "a");
        writeFile(source + QStringLiteral("/Отчёт.doc"), "b");
        writeFile(source + QStringLiteral("/plain.txt"), "c");
        const QString output = folder + QStringLiteral("/names.zip");
        const auto made = finish(m_engine.create(source, output, QStringLiteral("zip"), {}, std::nullopt,
                                                 QStringLiteral("balanced")));
        QVERIFY2(!made.error, qPrintable(made.failure()));
        const CommandResult flags = runCommand(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral(
                 "import sys, zipfile\n"
                 "for info in sorted(zipfile.ZipFile(sys.argv[1]).infolist(), key=lambda i: i.filename):\n"
                 "    print(info.filename, bool(info.flag_bits & 0x800))"),
             output});
        QCOMPARE(flags.exitCode, 0);
        QCOMPARE(QString::fromUtf8(flags.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 QStringList({QStringLiteral("Übersicht/ True"), QStringLiteral("Übersicht/plain.txt True"),
                              QStringLiteral("Übersicht/Отчёт.doc True"),
                              QStringLiteral("Übersicht/文件.txt True")}));
    }

    // The archiver adds its own ending to a name without one, and drops a trailing dot; the archive must
    // still be exactly where the caller said, in the format asked for, with nothing else beside it.
    void namesWithoutTheirEnding_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("name");
        for (const char *format : {"zip", "7z", "tar", "tar.gz", "tar.xz", "tar.zst"})
            QTest::addRow("%s, no ending", format) << QString::fromLatin1(format) << "notes";
        QTest::newRow("zip, trailing dot") << "zip"
                                           << "notes.";
        QTest::newRow("7z, another ending") << "7z"
                                            << "notes.v2";
        QTest::newRow("tar.gz, a tar's ending") << "tar.gz"
                                                << "notes.tar";
        QTest::newRow("tar.xz, a zip's ending") << "tar.xz"
                                                << "notes.zip";
    }
    // Only the exact name asked for may exist in the folder, so an archive written under an added
    // ending would fail the check.
    void namesWithoutTheirEnding() {
        QFETCH(QString, format);
        QFETCH(QString, name);
        const QString folder = freshFolder(QStringLiteral("bare-names"));
        const QString output = folder + QLatin1Char('/') + name;
        const auto made = finish(m_engine.create(m_sources + QStringLiteral("/photos"), output, format, {},
                                                 std::nullopt, QStringLiteral("fastest")));
        QVERIFY2(!made.error, qPrintable(made.failure()));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{name});
        // Under its format's name, the raw tools read it as that format.
        const QString named = m_work.filePath(QStringLiteral("named.") + format);
        QFile::remove(named);
        QVERIFY(QFile::copy(output, named));
        const QStringList members = memberPaths(named);
        QFile::remove(named);
        QVERIFY2(allUnder(members, QStringLiteral("photos")), qPrintable(members.join(QLatin1String(", "))));
        QCOMPARE(members.size(), 9);
    }

    // Replacing is for a regular file only, and happens once the new archive is complete.
    void replacingAnExistingArchive_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("existing"); // "file", "folder" or "link"
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("failure");
        // An empty failure marks a row that must succeed.
        QTest::newRow("zip over a file") << "zip"
                                         << "file" << true << QString();
        QTest::newRow("tar.zst over a file") << "tar.zst"
                                             << "file" << true << QString();
        QTest::newRow("refused without replacing") << "zip"
                                                   << "file" << false << texts::outputExists.message;
        QTest::newRow("a folder is never replaced") << "7z"
                                                    << "folder" << true << texts::outputExists.message;
        QTest::newRow("a link is never replaced") << "tar.gz"
                                                  << "link" << true << texts::outputExists.message;
    }
    // For the link row, output is a symlink to target.bin. target.bin's bytes are checked
    // afterwards, so nothing may have been written through the link.
    void replacingAnExistingArchive() {
        QFETCH(QString, format);
        QFETCH(QString, existing);
        QFETCH(bool, replace);
        QFETCH(QString, failure);
        const QString folder = freshFolder(QStringLiteral("replacing"));
        const QString output = folder + QStringLiteral("/old.") + format;
        const QString target = folder + QStringLiteral("/target.bin");
        writeFile(target, "old archive bytes");
        if (existing == QLatin1String("file"))
            writeFile(output, "old archive bytes");
        else if (existing == QLatin1String("folder"))
            writeFile(output + QStringLiteral("/inside.txt"), "old archive bytes");
        else
            QVERIFY(QFile::link(target, output));
        // The last argument chooses between replacing an existing file and refusing it.
        const auto made = finish(
            m_engine.create(m_sources + QStringLiteral("/photos"), output, format, {}, std::nullopt,
                            QStringLiteral("fastest"),
                            replace ? archiveoutput::Existing::replace : archiveoutput::Existing::refuse));
        QCOMPARE(made.failure(), failure);
        // Only the expected failure, or none, is allowed; any other kind of error fails the row.
        QVERIFY(!made.failedOtherwise());
        QCOMPARE(stageFoldersIn(folder), QStringList());
        QCOMPARE(readFile(target), QByteArray("old archive bytes"));
        // On refusal the old content is checked where it lies: inside.txt for a folder, the file
        // or link for the others.
        if (!failure.isEmpty()) {
            const QString kept =
                existing == QLatin1String("folder") ? output + QStringLiteral("/inside.txt") : output;
            QCOMPARE(readFile(kept), QByteArray("old archive bytes"));
            return;
        }
        QCOMPARE(memberPaths(output).size(), 9);
    }

    // However the new archive fails, the file it was to replace keeps every byte.
    void failedReplacementKeepsTheOldFile_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("cancelAtChild"); // 0: no cancel
        QTest::addColumn<QString>("failure");
        QTest::newRow("refused password") << "zip"
                                          << "line\nbreak" << 0 << texts::passwordLineBreaks.message;
        QTest::newRow("cancelled while archiving") << "7z" << QString() << 1 << texts::cancelled.message;
        QTest::newRow("cancelled while compressing")
            << "tar.xz" << QString() << 2 << texts::cancelled.message;
    }
    // The noise folder is made once and shared with cancelLeavesNoStageFolder. Its 48 MiB of
    // random data keeps the archiver and the compressor busy long enough to be cancelled.
    void failedReplacementKeepsTheOldFile() {
        QFETCH(QString, format);
        QFETCH(QString, password);
        QFETCH(int, cancelAtChild);
        QFETCH(QString, failure);
        const QString big = m_work.filePath(QStringLiteral("big"));
        if (!QFileInfo::exists(big))
            writeFile(big + QStringLiteral("/noise.bin"), randomBytes(48 * 1024 * 1024));
        const QString folder = freshFolder(QStringLiteral("failed-replacement"));
        const QString output = folder + QStringLiteral("/kept.") + format;
        // Seeded by its size, these 4321 bytes are the same on every run and every row.
        const QByteArray old = randomBytes(4321);
        writeFile(output, old);
        // cancelAtChild 1 cancels the single archiving child of the 7z row, and 2 cancels the
        // compression step of tar.xz.
        const ChildCanceller canceller(m_engine, cancelAtChild);
        const auto result = finish(m_engine.create(
            big, output, format, {}, password.isEmpty() ? std::nullopt : std::optional<QString>(password),
            QStringLiteral("smallest"), archiveoutput::Existing::replace));
        QCOMPARE(result.failure(), failure);
        QCOMPARE(readFile(output), old);
        // Apart from the old file, the folder must be empty: no stage folder and no partial
        // archive may remain.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(output).fileName()});
    }

    // 7z hides the names behind the password; ZIP shows them but locks every file.
    void passwordsThroughTheEngine() {
        const QString folder = freshFolder(QStringLiteral("passwords"));
        const QString source = m_sources + QStringLiteral("/photos");
        const QString sevenZ = folder + QStringLiteral("/names.7z");
        const QString zip = folder + QStringLiteral("/aes.zip");
        QVERIFY(
            !finish(m_engine.create(source, sevenZ, "7z", {}, QStringLiteral("right"), "smallest")).error);
        QVERIFY(!finish(m_engine.create(source, zip, "zip", {}, QStringLiteral("right"), "fastest")).error);

        // Without a password, the 7z's hidden names cannot be listed, so inspection fails with
        // passwordRequired.
        QCOMPARE(finish(m_engine.inspect(sevenZ, QStringLiteral("auto"))).failure(),
                 texts::passwordRequired.message);
        const auto named = finish(m_engine.inspect(sevenZ, QStringLiteral("auto"), QStringLiteral("right")));
        QVERIFY2(named.value, qPrintable(named.failure()));
        QCOMPARE(named.value->entries.size(), 9);

        const auto listed = finish(m_engine.inspect(zip, QStringLiteral("auto")));
        QVERIFY2(listed.value, qPrintable(listed.failure()));
        QCOMPARE(listed.value->entries.size(), 9);
        // Exactly the five files are encrypted, and no folder is.
        for (const ArchiveEntry &entry : listed.value->entries)
            QCOMPARE(entry.encrypted, !entry.isFolder);

        // Both a missing and a wrong password must fail extraction with a message that mentions a
        // password. The test of the archive must fail the same way.
        for (const std::optional<QString> &password :
             {std::optional<QString>(), std::optional<QString>(QStringLiteral("wrong"))}) {
            const QString destination = folder + QStringLiteral("/refused");
            const auto extracted =
                finish(m_engine.extract(zip, destination, QStringLiteral("auto"), {}, password,
                                        ConflictPolicy::keepBoth, *listed.value));
            QVERIFY2(extracted.failure().contains(QStringLiteral("password"), Qt::CaseInsensitive),
                     qPrintable(extracted.failure()));
            // A locked file must not appear in the destination, not even as an empty or partial
            // file.
            QCOMPARE(treeContents(bytePath(destination)).count("photos/with space.txt"), size_t(0));
            const auto tested = finish(m_engine.test(zip, password));
            QVERIFY2(tested.failure().contains(QStringLiteral("password"), Qt::CaseInsensitive),
                     qPrintable(tested.failure()));
        }
        const QString destination = folder + QStringLiteral("/opened");
        const auto extracted =
            finish(m_engine.extract(zip, destination, QStringLiteral("auto"), {}, QStringLiteral("right"),
                                    ConflictPolicy::keepBoth, *listed.value));
        QVERIFY2(extracted.value, qPrintable(extracted.failure()));
        QCOMPARE(treeContents(bytePath(destination + QStringLiteral("/photos"))),
                 treeContents(bytePath(source)));
        QVERIFY(!finish(m_engine.test(sevenZ, QStringLiteral("right"))).error);
    }

    // Checks in their order, each row failing the one under test and every later one; nothing is written
    // before they pass. The tools folder has 7zz but no zstd.
    void failuresInOrder_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("output"); // "taken" names the existing file
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("password");
        QTest::addColumn<QString>("failure");
        QTest::newRow("format not in the table")
            << "absent"
            << "taken"
            << "tar.bz2" << true << texts::unsupportedCreationFormat.message;
        QTest::newRow("format keys are exact") << "absent"
                                               << "taken"
                                               << "ZIP" << true << texts::unsupportedCreationFormat.message;
        QTest::newRow("source missing") << "absent"
                                        << "taken"
                                        << "tar" << true << texts::sourceMissing.message;
        QTest::newRow("password with tar") << "photos"
                                           << "taken"
                                           << "tar" << true << texts::encryptionZip7zOnly.message;
        QTest::newRow("password with tar.gz") << "photos"
                                              << "new/x.tar.gz"
                                              << "tar.gz" << true << texts::encryptionZip7zOnly.message;
        QTest::newRow("output exists") << "photos"
                                       << "taken"
                                       << "zip" << false << texts::outputExists.message;
        QTest::newRow("output exists, with password") << "photos"
                                                      << "taken"
                                                      << "7z" << true << texts::outputExists.message;
        QTest::newRow("zstd missing, after the tar was built")
            << "photos"
            << "new/x.tar.zst"
            << "tar.zst" << false << texts::zstdMissing.message;
    }
    void failuresInOrder() {
        QFETCH(QString, source);
        QFETCH(QString, output);
        QFETCH(QString, format);
        QFETCH(bool, password);
        QFETCH(QString, failure);

        const QString helper = helperAmong(m_work.filePath(QStringLiteral("without-zstd")),
                                           {{QStringLiteral("7zz"), sevenZip()}});
        const QString outputs = freshFolder(QStringLiteral("failures"));
        writeFile(outputs + QStringLiteral("/taken"), "keep me");
        const QString outputPath = outputs + QLatin1Char('/') + output;
        QStringList arguments{"create", m_sources + QLatin1Char('/') + source, outputPath, format,
                              "balanced"};
        if (password)
            arguments << QStringLiteral("--password-stdin");
        // "pw\n" is always written to standard input; the password rows also pass
        // --password-stdin.
        const CommandResult result = runCommand(helper, arguments, "pw\n");
        // The helper prints "failure: " and the message, and trimming removes the final newline.
        QCOMPARE(QString::fromUtf8(result.output).trimmed(), QStringLiteral("failure: ") + failure);

        QCOMPARE(readFile(outputs + QStringLiteral("/taken")), QByteArray("keep me"));
        QCOMPARE(stageFoldersIn(QFileInfo(outputPath).absolutePath()), QStringList());
        // Only the "taken" rows may find a file at the output path, and that file holds "keep me".
        QVERIFY(!QFileInfo::exists(outputPath) || output == QLatin1String("taken"));
        // The zstd row fails only after building the tar, so its new/ folder may exist. Every
        // other row must fail before new/ is created.
        if (failure != texts::zstdMissing.message)
            QVERIFY(!QFileInfo::exists(outputs + QStringLiteral("/new")));
    }

    // Both archives use the balanced preset, and the raw 7zz checks them, with no help from the
    // engine.
    void encryptedArchives() {
        const QString outputs = freshFolder(QStringLiteral("encrypted"));
        const QString source = m_sources + QStringLiteral("/photos");
        const QString sevenZ = outputs + QStringLiteral("/names.7z");
        const QString zip = outputs + QStringLiteral("/aes.zip");
        QVERIFY(
            !finish(m_engine.create(source, sevenZ, "7z", {}, QStringLiteral("right"), "balanced")).error);
        QVERIFY(!finish(m_engine.create(source, zip, "zip", {}, QStringLiteral("right"), "balanced")).error);

        // 7z hides even the names; ZIP lists them but encrypts every file with AES-256.
        const CommandResult locked = runCommand(sevenZip(), {"l", "-ba", "-sccUTF-8", sevenZ});
        // 7zz cannot list the 7z without a password, and none of the names reach its output.
        QVERIFY(locked.exitCode != 0);
        QVERIFY(!locked.output.contains("with space"));
        QCOMPARE(memberPaths(sevenZ, QStringLiteral("wrong")), QStringList{"<listing failed>"});
        QCOMPARE(memberPaths(sevenZ, QStringLiteral("right")).size(), 9);

        const CommandResult listed = runCommand(sevenZip(), {"l", "-slt", "-ba", "-sccUTF-8", zip});
        QCOMPARE(listed.exitCode, 0);
        const QString technical = QString::fromUtf8(listed.output);
        // The five files carry both "Encrypted = +" and "AES-256", and the four folders carry
        // neither.
        QCOMPARE(technical.count(QStringLiteral("Encrypted = +")), 5);
        QCOMPARE(technical.count(QStringLiteral("AES-256")), 5);
        // The password reaches 7zz's test through standard input. A wrong one must fail and the
        // right one must pass.
        const CommandResult wrong = runCommand(sevenZip(), {"t", zip}, "wrong\n");
        QVERIFY(wrong.exitCode != 0);
        QCOMPARE(runCommand(sevenZip(), {"t", zip}, "right\n").exitCode, 0);
    }

    // zip and 7z are made in one step and report progress. The two-step tar formats report none.
    void progressOnlyForSingleStep_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("reported");
        QTest::newRow("zip") << "zip" << true;
        QTest::newRow("7z") << "7z" << true;
        QTest::newRow("tar.gz") << "tar.gz" << false;
        QTest::newRow("tar.zst") << "tar.zst" << false;
    }
    void progressOnlyForSingleStep() {
        QFETCH(QString, format);
        QFETCH(bool, reported);
        const QString output = freshFolder(QStringLiteral("progress")) + QStringLiteral("/p.") + format;
        QList<double> seen;
        const auto result = finish(m_engine.create(
            m_sources + QStringLiteral("/photos"), output, format,
            [&](const ProgressStep &step) { seen.append(step.fraction); }, std::nullopt, "fastest"));
        QVERIFY(!result.error);
        // Progress reports must exist exactly when the row expects them.
        QCOMPARE(!seen.isEmpty(), reported);
        // Every reported fraction must lie within 0 to 1.
        for (double fraction : std::as_const(seen))
            QVERIFY(fraction >= 0.0 && fraction <= 1.0);
    }

    // Cancel while the first child (the tar) or the second (the compression) runs.
    void cancelLeavesNoStageFolder_data() {
        QTest::addColumn<int>("child");
        QTest::newRow("while building the tar") << 1;
        QTest::newRow("while compressing") << 2;
    }
    // tar.xz is built in two steps, the tar and then its compression, so a cancel can land in
    // either one.
    void cancelLeavesNoStageFolder() {
        QFETCH(int, child);
        const QString big = m_work.filePath(QStringLiteral("big"));
        if (!QFileInfo::exists(big))
            writeFile(big + QStringLiteral("/noise.bin"), randomBytes(48 * 1024 * 1024));
        const QString outputs = freshFolder(QStringLiteral("cancel"));
        const ChildCanceller canceller(m_engine, child);
        const auto result = finish(m_engine.create(big, outputs + QStringLiteral("/big.tar.xz"), "tar.xz", {},
                                                   std::nullopt, "smallest"));
        QCOMPARE(result.failure(), texts::cancelled.message);
        // The count of children started must equal the child that was cancelled, so no further
        // step was started after the cancel.
        QCOMPARE(canceller.started(), child);
        QCOMPARE(stageFoldersIn(outputs), QStringList());
        QVERIFY(!QFileInfo::exists(outputs + QStringLiteral("/big.tar.xz")));
        // No child process may still be running once the cancelled create has returned.
        QVERIFY(!m_engine.runningProcess());
    }

    // A file-manager selection: folders and a file of one folder, each in the archive under its own name and
    // nothing else of that folder with them.
    void severalSourcesOfOneFolder_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("zip") << "zip";
        QTest::newRow("7z") << "7z";
        QTest::newRow("tar.gz, built in two steps") << "tar.gz";
    }
    void severalSourcesOfOneFolder() {
        QFETCH(QString, format);
        const QString folder = freshFolder(QStringLiteral("several"));
        const QString picked = folder + QStringLiteral("/picked");
        makeSourceTree(picked + QStringLiteral("/first"));
        makeSourceTree(picked + QStringLiteral("/-second"));
        writeFile(picked + QStringLiteral("/note.txt"), "note");
        writeFile(picked + QStringLiteral("/left out.txt"), "not chosen");
        const QString output = folder + QStringLiteral("/made.") + format;
        // -second is given with a trailing slash and still keeps its name. "left out.txt" is not
        // selected and must not appear.
        const QStringList sources{picked + QStringLiteral("/first"), picked + QStringLiteral("/-second/"),
                                  picked + QStringLiteral("/note.txt")};
        const auto made = finish(m_engine.create(sources, output, format, {}, std::nullopt,
                                                 QStringLiteral("fastest"), archiveoutput::Existing::refuse));
        QVERIFY2(!made.error, qPrintable(made.failure()));
        QCOMPARE(stageFoldersIn(folder), QStringList());

        const auto scan = finish(m_engine.inspect(output, QStringLiteral("auto")));
        QVERIFY2(scan.value, qPrintable(scan.failure()));
        const QString destination = folder + QStringLiteral("/out");
        const auto written = finish(m_engine.extract(output, destination, QStringLiteral("auto"), {},
                                                     std::nullopt, ConflictPolicy::keepBoth, *scan.value));
        QVERIFY2(written.value, qPrintable(written.failure()));
        // Three top-level items make the engine extract into a folder named after the archive.
        const QString top = destination + QStringLiteral("/made");
        // Sorted by name, "-second" comes before "first" because '-' sorts before 'f'.
        QCOMPARE(QDir(top).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{"-second", "first", "note.txt"}));
        for (const char *name : {"first", "-second"})
            QCOMPARE(treeContents(bytePath(top + QLatin1Char('/') + QString::fromLatin1(name))),
                     treeContents(bytePath(picked + QLatin1Char('/') + QString::fromLatin1(name))));
        QCOMPARE(readFile(top + QStringLiteral("/note.txt")), QByteArray("note"));
    }

    // Sources of different folders would lose what tells them apart; they are refused before anything is
    // written, whatever the order.
    void sourcesOfDifferentFoldersRefused_data() {
        QTest::addColumn<QStringList>("sources"); // relative to the test's folder
        QTest::newRow("a folder and a file inside it") << QStringList{"a", "a/inner.txt"};
        QTest::newRow("sibling folders' children") << QStringList{"a/inner.txt", "b/inner.txt"};
        QTest::newRow("same name, other parent") << QStringList{"a", "b/a"};
    }
    // Each row's sources have different parent folders, so the zip would lose what tells them
    // apart.
    void sourcesOfDifferentFoldersRefused() {
        QFETCH(QStringList, sources);
        const QString folder = freshFolder(QStringLiteral("different-folders"));
        writeFile(folder + QStringLiteral("/a/inner.txt"), "a");
        writeFile(folder + QStringLiteral("/b/inner.txt"), "b");
        writeFile(folder + QStringLiteral("/b/a/x.txt"), "x");
        QStringList paths;
        for (const QString &source : sources)
            paths.append(folder + QLatin1Char('/') + source);
        const QString output = folder + QStringLiteral("/out/made.zip");
        const auto made = finish(m_engine.create(paths, output, QStringLiteral("zip"), {}, std::nullopt,
                                                 QStringLiteral("fastest"), archiveoutput::Existing::refuse));
        QCOMPARE(made.failure(), texts::sourcesInDifferentFolders.message);
        // The out folder must not exist, so the refusal came before anything was created.
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/out")));
    }

    // A 3 MB folder that does not compress, at 1 MB volumes, so that each file spans two or three of them:
    // the set opens through its first volume, passes the test and gives back every byte.
    void splitVolumesRoundTrip_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("7z") << "7z";
        QTest::newRow("zip") << "zip";
    }
    // The two files add up to 1843 + 1229 = 3072 KiB, exactly 3 MiB, plus 7 bytes. Random data
    // does not shrink, so the archive is a little over 3 MiB. At 1 MiB per volume that gives three
    // full volumes and a short fourth one.
    void splitVolumesRoundTrip() {
        QFETCH(QString, format);
        const QString source = m_work.filePath(QStringLiteral("three/noise"));
        if (!QFileInfo::exists(source)) {
            writeFile(source + QStringLiteral("/one.bin"), randomBytes(1843 * 1024));
            writeFile(source + QStringLiteral("/deeper/two.bin"), randomBytes(1229 * 1024 + 7));
        }
        const QString folder = freshFolder(QStringLiteral("split"));
        const QString output = folder + QStringLiteral("/noise.") + format;
        const auto made =
            finish(m_engine.create(QStringList{source}, output, format, {}, std::nullopt,
                                   QStringLiteral("fastest"), archiveoutput::Existing::refuse, 1024 * 1024));
        QVERIFY2(!made.error, qPrintable(made.failure()));
        const QString name = QStringLiteral("noise.") + format;
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{name + ".001", name + ".002", name + ".003", name + ".004"}));
        // The first three volumes must be exactly 1048576 bytes each; only the last one is short.
        for (const char *full : {".001", ".002", ".003"})
            QCOMPARE(QFileInfo(output + QString::fromLatin1(full)).size(), 1024 * 1024);

        // The set is opened through .001, and the engine must find the other volumes from it.
        const QString first = output + QStringLiteral(".001");
        const auto scan = finish(m_engine.inspect(first, QStringLiteral("auto")));
        QVERIFY2(scan.value, qPrintable(scan.failure()));
        const auto tested = finish(m_engine.test(first));
        QVERIFY2(!tested.error, qPrintable(tested.failure()));
        const QString destination = folder + QStringLiteral("/out");
        const auto written = finish(m_engine.extract(first, destination, QStringLiteral("auto"), {},
                                                     std::nullopt, ConflictPolicy::keepBoth, *scan.value));
        QVERIFY2(written.value, qPrintable(written.failure()));
        QCOMPARE(treeContents(bytePath(destination + QStringLiteral("/noise"))),
                 treeContents(bytePath(source)));
    }

    // Every volume is placed or none: a later volume's name already taken leaves the first ones out too and
    // the file that stood there as it was. Formats that cannot be split are refused before any work.
    void volumesAllOrNone_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("taken"); // the existing file, after the output's name
        QTest::addColumn<QString>("failure");
        QTest::newRow("7z, second volume taken") << "7z"
                                                 << ".002" << texts::outputExists.message;
        QTest::newRow("zip, last volume taken") << "zip"
                                                << ".003" << texts::outputExists.message;
        QTest::newRow("zip, first volume taken") << "zip"
                                                 << ".001" << texts::outputExists.message;
        QTest::newRow("tar cannot be split") << "tar"
                                             << "-unrelated" << texts::volumesZip7zOnly.message;
        QTest::newRow("tar.xz cannot be split") << "tar.xz"
                                                << "-unrelated" << texts::volumesZip7zOnly.message;
    }
    // 250 KiB of random data at 100 KiB per volume needs three volumes, .001 to .003, so ".003" is
    // the last. For the tar rows, "-unrelated" only places an unrelated file next to the output.
    void volumesAllOrNone() {
        QFETCH(QString, format);
        QFETCH(QString, taken);
        QFETCH(QString, failure);
        const QString folder = freshFolder(QStringLiteral("volumes-all-or-none"));
        writeFile(folder + QStringLiteral("/source/noise.bin"), randomBytes(250 * 1024));
        const QString output = folder + QStringLiteral("/out/made.") + format;
        writeFile(output + taken, "keep me");
        const auto made = finish(m_engine.create(QStringList{folder + QStringLiteral("/source")}, output,
                                                 format, {}, std::nullopt, QStringLiteral("fastest"),
                                                 archiveoutput::Existing::refuse, 100 * 1024));
        // The expected message differs by row: outputExists for a volume name that is taken, and
        // volumesZip7zOnly for a format that cannot be split.
        QCOMPARE(made.failure(), failure);
        // Afterwards the out folder holds only the file that was already there: none of the
        // volumes that could have been written were kept.
        QCOMPARE(QDir(folder + QStringLiteral("/out"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(output + taken).fileName()});
        QCOMPARE(readFile(output + taken), QByteArray("keep me"));
    }
};

// QTEST_GUILESS_MAIN runs the creation tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(CreationTest)
#include "tst_creation.moc"
