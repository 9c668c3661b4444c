#include "engine/ArchiveCore.h"
#include "engine/EngineTexts.h"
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

const QString stagePrefix = QStringLiteral(".vorodorez-create-");

QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(size);
    for (char &byte : bytes)
        byte = char(generator.generate());
    return bytes;
}

// A source folder with names that trip up naive command lines and encodings.
void makeSourceTree(const QString &root) {
    writeFile(root + QStringLiteral("/\u00dcn\u00efc\u00f6d\u00e9 \u0444\u0430\u0439\u043b.txt"),
              "letters\n");
    writeFile(root + QStringLiteral("/with space.txt"), "space\n");
    writeFile(root + QStringLiteral("/-dash.txt"), "dash\n");
    writeFile(root + QStringLiteral("/@at.txt"), "at\n");
    writeFile(root + QStringLiteral("/sub/\u65e5\u672c\u8a9e/deep.bin"), randomBytes(70000));
    QDir(root).mkpath(QStringLiteral("empty"));
}

QStringList stageFoldersIn(const QString &folder) {
    return QDir(folder).entryList({stagePrefix + QLatin1Char('*')}, QDir::AllEntries | QDir::Hidden);
}

QString sevenZip() {
    return helperPath(QStringLiteral("7zz"));
}

// Member paths of an archive as the raw tools see them; compressed tars are unwrapped by their own tool
// first, which also proves the outer layer is what its name says.
QStringList memberPaths(const QString &archive, const QString &password = {}) {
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
        listed = archive + QStringLiteral(".unwrapped.tar");
        writeFile(listed, plain.output);
    }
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
    if (!std::filesystem::exists(root))
        return items;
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

std::filesystem::path bytePath(const QString &path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

class CreationTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_work{QDir::tempPath() + QStringLiteral("/creation-XXXXXX")};
    QString m_sources;
    ArchiveCore m_engine;

    // A copy of the task helper in a folder of its own, beside the given stand-in tools only.
    QString helperAmong(const QString &folder, const QHash<QString, QString> &tools) {
        QDir().mkpath(folder);
        const QString copy = folder + QStringLiteral("/engine_task");
        if (!QFileInfo::exists(copy))
            QFile::copy(helperPath(QStringLiteral("engine_task")), copy);
        for (auto it = tools.cbegin(); it != tools.cend(); ++it)
            writeRecordingTool(folder + QLatin1Char('/') + it.key(), it.value(),
                               folder + QStringLiteral("/runs.log"));
        return copy;
    }

    QString freshFolder(const QString &name) {
        const QString folder = m_work.filePath(name);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        return folder;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_work.isValid());
        m_sources = m_work.filePath(QStringLiteral("sources"));
        for (const char *name : {"photos", "-photos", "@photos"})
            makeSourceTree(m_sources + QLatin1Char('/') + QString::fromUtf8(name));
    }

    // Runs through stand-ins that record every command line and then do the real work, so the order of
    // arguments is checked and the archive is still inspected with the raw tools.
    void commandLines_data() {
        QTest::addColumn<QString>("source"); // under the sources folder
        QTest::addColumn<QString>("output"); // under the output folder
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("password"); // empty: none
        QTest::addColumn<QString>("innerTar"); // compressed tars: the name of the tar in the stage folder
        QTest::addColumn<QList<QStringList>>("runs");
        QTest::addColumn<QString>("memberRoot");

        const QString none;
        QTest::newRow("zip, balanced, output folder made")
            << "photos"
            << "new/deeper/a.zip"
            << "zip"
            << "balanced" << none << none
            << QList<QStringList>{{"7zz", "a", "-tzip", "-mx=5", "-bsp1", "-sccUTF-8", "<out>", "--",
                                   "photos"}}
            << "photos";
        QTest::newRow("7z, smallest, password, trailing slash")
            << "photos/"
            << "b.7z"
            << "7z"
            << "smallest"
            << "s3cret pass" << none
            << QList<QStringList>{{"7zz", "a", "-t7z", "-mx=9", "-bsp1", "-sccUTF-8", "-mhe=on", "-p",
                                   "<out>", "--", "photos"}}
            << "photos";
        QTest::newRow("zip, fastest, password")
            << "photos"
            << "c.zip"
            << "zip"
            << "fastest"
            << "zip pass" << none
            << QList<QStringList>{{"7zz", "a", "-tzip", "-mx=1", "-bsp1", "-sccUTF-8", "-mem=AES256", "-p",
                                   "<out>", "--", "photos"}}
            << "photos";
        QTest::newRow("tar, longterm, name with a dash")
            << "-photos"
            << "d.tar"
            << "tar"
            << "longterm" << none << none
            << QList<QStringList>{{"7zz", "a", "-ttar", "-mx=7", "-bsp1", "-sccUTF-8", "<out>", "--",
                                   "-photos"}}
            << "-photos";
        QTest::newRow("7z of one file") << "photos/with space.txt"
                                        << "e.7z"
                                        << "7z"
                                        << "balanced" << none << none
                                        << QList<QStringList>{{"7zz", "a", "-t7z", "-mx=5", "-bsp1",
                                                               "-sccUTF-8", "<out>", "--", "with space.txt"}}
                                        << "with space.txt";
        QTest::newRow("tar.gz, unknown preset, upper-case ending, name with an at sign")
            << "@photos"
            << "backup.tar.GZ"
            << "tar.gz"
            << "huge" << none << "backup.tar"
            << QList<QStringList>{{"7zz", "a", "-ttar", "-sccUTF-8", "<inner>", "--", "@photos"},
                                  {"7zz", "a", "-tgzip", "-mx=5", "-sccUTF-8", "<out>", "<inner>"}}
            << "@photos";
        QTest::newRow("tar.xz, fastest")
            << "photos"
            << "f.tar.xz"
            << "tar.xz"
            << "fastest" << none << "f.tar"
            << QList<QStringList>{{"7zz", "a", "-ttar", "-sccUTF-8", "<inner>", "--", "photos"},
                                  {"7zz", "a", "-txz", "-mx=1", "-sccUTF-8", "<out>", "<inner>"}}
            << "photos";
        QTest::newRow("tar.zst, smallest, trailing slash")
            << "photos/"
            << "g.tar.zst"
            << "tar.zst"
            << "smallest" << none << "g.tar"
            << QList<QStringList>{{"7zz", "a", "-ttar", "-sccUTF-8", "<inner>", "--", "photos"},
                                  {"zstd", "-q", "-f", "-9", "<inner>", "-o", "<out>"}}
            << "photos";
    }
    void commandLines() {
        QFETCH(QString, source);
        QFETCH(QString, output);
        QFETCH(QString, format);
        QFETCH(QString, preset);
        QFETCH(QString, password);
        QFETCH(QString, innerTar);
        QFETCH(QList<QStringList>, runs);
        QFETCH(QString, memberRoot);

        const QString tools = freshFolder(QStringLiteral("recording"));
        const QString helper =
            helperAmong(tools, {{QStringLiteral("7zz"), sevenZip()},
                                {QStringLiteral("zstd"), helperPath(QStringLiteral("zstd"))}});
        const QString outputs = freshFolder(QStringLiteral("outputs"));
        const QString outputPath = outputs + QLatin1Char('/') + output;
        QStringList arguments{"create", m_sources + QLatin1Char('/') + source, outputPath, format, preset};
        if (!password.isEmpty())
            arguments << QStringLiteral("--password-stdin");
        const CommandResult result = runCommand(helper, arguments, password.toUtf8() + '\n');
        QCOMPARE(QString::fromUtf8(result.output), QStringLiteral("created\n"));

        QList<QStringList> recorded = recordedRuns(tools + QStringLiteral("/runs.log"));
        const QString outputFolder = QFileInfo(outputPath).absolutePath();
        const QRegularExpression stagedTar(
            QLatin1Char('^') + QRegularExpression::escape(outputFolder + '/' + stagePrefix) +
            QStringLiteral("[^/]+/") + QRegularExpression::escape(innerTar) + QLatin1Char('$'));
        for (QStringList &run : recorded) {
            QVERIFY2(password.isEmpty() || !run.join(QLatin1Char(' ')).contains(password),
                     "the password is on a command line");
            for (QString &argument : run) {
                if (argument == outputPath)
                    argument = QStringLiteral("<out>");
                else if (!innerTar.isEmpty() && stagedTar.match(argument).hasMatch())
                    argument = QStringLiteral("<inner>");
            }
        }
        QCOMPARE(recorded, runs);
        QCOMPARE(stageFoldersIn(outputFolder), QStringList());
        const QStringList members = memberPaths(outputPath, password);
        QVERIFY2(allUnder(members, memberRoot), qPrintable(members.join(QLatin1String(", "))));
        if (memberRoot == QLatin1String("photos"))
            QCOMPARE(members.size(), 9); // the root, five files, three folders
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
        QVERIFY(!scan.value->unsafe());

        const QString destination = folder + QStringLiteral("/out");
        const auto written = finish(m_engine.extract(output, destination, QStringLiteral("auto"), {},
                                                     std::nullopt, ConflictPolicy::keepBoth, *scan.value));
        QVERIFY2(written.value, qPrintable(written.failure()));
        QCOMPARE(written.value->size(), 5);
        QCOMPARE(treeContents(bytePath(destination + QStringLiteral("/photos"))),
                 treeContents(bytePath(source)));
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

        QCOMPARE(finish(m_engine.inspect(sevenZ, QStringLiteral("auto"))).failure(), texts::passwordRequired);
        const auto named = finish(m_engine.inspect(sevenZ, QStringLiteral("auto"), QStringLiteral("right")));
        QVERIFY2(named.value, qPrintable(named.failure()));
        QCOMPARE(named.value->entries.size(), 9);

        const auto listed = finish(m_engine.inspect(zip, QStringLiteral("auto")));
        QVERIFY2(listed.value, qPrintable(listed.failure()));
        QCOMPARE(listed.value->entries.size(), 9);
        for (const ArchiveEntry &entry : listed.value->entries)
            QCOMPARE(entry.encrypted, !entry.isFolder);

        for (const std::optional<QString> &password :
             {std::optional<QString>(), std::optional<QString>(QStringLiteral("wrong"))}) {
            const QString destination = folder + QStringLiteral("/refused");
            const auto extracted =
                finish(m_engine.extract(zip, destination, QStringLiteral("auto"), {}, password,
                                        ConflictPolicy::keepBoth, *listed.value));
            QVERIFY2(extracted.failure().contains(QStringLiteral("password"), Qt::CaseInsensitive),
                     qPrintable(extracted.failure()));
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
        QTest::newRow("format not in the table") << "absent"
                                                 << "taken"
                                                 << "tar.bz2" << true << texts::unsupportedCreationFormat;
        QTest::newRow("format keys are exact") << "absent"
                                               << "taken"
                                               << "ZIP" << true << texts::unsupportedCreationFormat;
        QTest::newRow("source missing") << "absent"
                                        << "taken"
                                        << "tar" << true << texts::sourceMissing;
        QTest::newRow("password with tar") << "photos"
                                           << "taken"
                                           << "tar" << true << texts::encryptionZip7zOnly;
        QTest::newRow("password with tar.gz") << "photos"
                                              << "new/x.tar.gz"
                                              << "tar.gz" << true << texts::encryptionZip7zOnly;
        QTest::newRow("output exists") << "photos"
                                       << "taken"
                                       << "zip" << false << texts::outputExists;
        QTest::newRow("output exists, with password") << "photos"
                                                      << "taken"
                                                      << "7z" << true << texts::outputExists;
        QTest::newRow("zstd missing, after the tar was built") << "photos"
                                                               << "new/x.tar.zst"
                                                               << "tar.zst" << false << texts::zstdMissing;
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
        const CommandResult result = runCommand(helper, arguments, "pw\n");
        QCOMPARE(QString::fromUtf8(result.output).trimmed(), QStringLiteral("failure: ") + failure);

        QCOMPARE(readFile(outputs + QStringLiteral("/taken")), QByteArray("keep me"));
        QCOMPARE(stageFoldersIn(QFileInfo(outputPath).absolutePath()), QStringList());
        QVERIFY(!QFileInfo::exists(outputPath) || output == QLatin1String("taken"));
        if (failure != texts::zstdMissing)
            QVERIFY(!QFileInfo::exists(outputs + QStringLiteral("/new")));
    }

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
        QVERIFY(locked.exitCode != 0);
        QVERIFY(!locked.output.contains("with space"));
        QCOMPARE(memberPaths(sevenZ, QStringLiteral("wrong")), QStringList{"<listing failed>"});
        QCOMPARE(memberPaths(sevenZ, QStringLiteral("right")).size(), 9);

        const CommandResult listed = runCommand(sevenZip(), {"l", "-slt", "-ba", "-sccUTF-8", zip});
        QCOMPARE(listed.exitCode, 0);
        const QString technical = QString::fromUtf8(listed.output);
        QCOMPARE(technical.count(QStringLiteral("Encrypted = +")), 5);
        QCOMPARE(technical.count(QStringLiteral("AES-256")), 5);
        const CommandResult wrong = runCommand(sevenZip(), {"t", zip}, "wrong\n");
        QVERIFY(wrong.exitCode != 0);
        QCOMPARE(runCommand(sevenZip(), {"t", zip}, "right\n").exitCode, 0);
    }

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
            [&](double fraction) { seen.append(fraction); }, std::nullopt, "fastest"));
        QVERIFY(!result.error);
        QCOMPARE(!seen.isEmpty(), reported);
        for (double fraction : std::as_const(seen))
            QVERIFY(fraction >= 0.0 && fraction <= 1.0);
    }

    // Cancel while the first child (the tar) or the second (the compression) runs.
    void cancelLeavesNoStageFolder_data() {
        QTest::addColumn<int>("child");
        QTest::newRow("while building the tar") << 1;
        QTest::newRow("while compressing") << 2;
    }
    void cancelLeavesNoStageFolder() {
        QFETCH(int, child);
        const QString big = m_work.filePath(QStringLiteral("big"));
        if (!QFileInfo::exists(big))
            writeFile(big + QStringLiteral("/noise.bin"), randomBytes(48 * 1024 * 1024));
        const QString outputs = freshFolder(QStringLiteral("cancel"));

        // A new child may reuse the address of the one before, so a child counts as new once the last one is
        // gone.
        int started = 0;
        QPointer<QProcess> current;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &m_engine, [&] {
            QProcess *running = m_engine.runningProcess();
            if (running && !current) {
                current = running;
                ++started;
            }
            if (running && started == child)
                m_engine.cancel();
        });
        poll.start(0);
        const auto result = finish(m_engine.create(big, outputs + QStringLiteral("/big.tar.xz"), "tar.xz", {},
                                                   std::nullopt, "smallest"));
        QCOMPARE(result.failure(), texts::cancelled);
        QCOMPARE(started, child);
        QCOMPARE(stageFoldersIn(outputs), QStringList());
        QVERIFY(!m_engine.runningProcess());
    }
};

QTEST_GUILESS_MAIN(CreationTest)
#include "tst_creation.moc"
