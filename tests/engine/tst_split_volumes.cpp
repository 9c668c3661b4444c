/*
 * Tests how a multi-volume archive set is found from any one of its files, how its total size is
 * summed, and whether ArchiveCore can list, test and extract sets and linked archives end to end.
 * resolveFirstVolume returns the first volume's path or a missing-volume message; setSize adds up
 * only the files belonging to the set. Most rows create empty files because resolution depends on
 * names and file kinds. Other rows build real archives with 7zz, bsdtar, split or python3. Every
 * result is read through finish(), comparing its value and failure() against texts:: messages.
 */
#include "engine/ArchiveCore.h"
#include "engine/EngineTexts.h"
#include "engine/SplitVolumes.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

// Zero-padded numbers from "from" to "to" inclusive: ("movie.part", 1, 10, 2, ".rar") gives
// movie.part01.rar through movie.part10.rar.
QStringList numbered(const QString &prefix, int from, int to, int width, const QString &suffix = {}) {
    QStringList names;
    for (int i = from; i <= to; ++i)
        names.append(prefix + QStringLiteral("%1").arg(i, width, 10, QLatin1Char('0')) + suffix);
    return names;
}

// The letter advances every hundred volumes: k = 0 gives ".r00", k = 99 gives ".r99", k = 100
// gives ".s00".
QStringList oldRarVolumes(const QString &base, int count) {
    QStringList names;
    for (int k = 0; k < count; ++k)
        names.append(base + QLatin1Char('.') + QChar(u'r' + k / 100) +
                     QStringLiteral("%1").arg(k % 100, 2, 10, QLatin1Char('0')));
    return names;
}

} // namespace

class SplitVolumesTest : public QObject {
    Q_OBJECT

    ArchiveCore m_engine;

private Q_SLOTS:
    // The resolver reads names only, so most sets are empty files with the right names.
    void resolve_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("first");   // name in the folder, when resolved
        QTest::addColumn<QString>("failure"); // otherwise

        // Each row expects either a first volume or a failure; an empty string marks the other
        // column as not expected.
        const QString none;
        const auto missing = [](const char *name) {
            return texts::missingVolume(QString::fromUtf8(name)).message;
        };
        const QStringList parts = numbered(QStringLiteral("movie.part"), 1, 10, 2, QStringLiteral(".rar"));
        QStringList partsWithoutThird = parts;
        // Index 2 is movie.part03.rar, the gap these rows expect to be reported.
        partsWithoutThird.removeAt(2);

        // From a later volume, each lower-numbered one must exist, so the gap at 003 is reported
        // even though 004 was chosen.
        QTest::newRow("7z gap") << QStringList{"backup.7z.001", "backup.7z.002", "backup.7z.004"}
                                << "backup.7z.004" << none << missing("backup.7z.003");
        QTest::newRow("7z first absent") << QStringList{"backup.7z.002", "backup.7z.003"} << "backup.7z.003"
                                         << none << missing("backup.7z.001");
        QTest::newRow("numbered ZIP") << QStringList{"site.zip.001", "site.zip.002"} << "site.zip.002"
                                      << "site.zip.001" << none;
        // The padding width comes from the chosen name, so the missing volume is "0002", not
        // "002".
        QTest::newRow("width of the chosen name")
            << QStringList{"a.7z.0001", "a.7z.0003"} << "a.7z.0003" << none << missing("a.7z.0002");
        // The prefix is compared literally, so "aXb" does not stand in for "a.b".
        QTest::newRow("prefix matched literally")
            << QStringList{"aXb.7z.001", "a.b.7z.002"} << "a.b.7z.002" << none << missing("a.b.7z.001");
        QTest::newRow("RAR parts") << parts << "movie.part05.rar"
                                   << "movie.part01.rar" << none;
        QTest::newRow("RAR part absent")
            << partsWithoutThird << "movie.part05.rar" << none << missing("movie.part03.rar");
        // Siblings in lower case are still found, but the missing name follows the chosen name's
        // spelling.
        QTest::newRow("RAR part absent, chosen name's case")
            << partsWithoutThird + QStringList{"Movie.Part05.RAR"} << "Movie.Part05.RAR" << none
            << missing("Movie.Part03.RAR");

        QTest::newRow("RAR without volumes") << QStringList{"data.rar"} << "data.rar"
                                             << "data.rar" << none;
        // The main file is checked against its numbered volumes too, so the gap at r01 is
        // reported.
        QTest::newRow("old RAR gap") << QStringList{"data.rar", "data.r00", "data.r02"} << "data.rar" << none
                                     << missing("data.r01");
        QTest::newRow("old RAR main file absent")
            << QStringList{"data.r00"} << "data.r00" << none << missing("data.rar");
        // The set has r00 to r99 and s01 but no s00; choosing r42 still finds the gap after r99.
        QTest::newRow("after r99 comes s00")
            << QStringList{"data.rar", "data.s01"} + oldRarVolumes(QStringLiteral("data"), 100) << "data.r42"
            << none << missing("data.s00");
        // 101 volumes run r00 to s00, all present, and choosing the last one leads back to
        // data.rar.
        QTest::newRow("r00 to s00") << QStringList{"data.rar"} + oldRarVolumes(QStringLiteral("data"), 101)
                                    << "data.s00"
                                    << "data.rar" << none;
        // The stem keeps the chosen name's case while the volume ending is written "r01".
        QTest::newRow("chosen name's case in the message")
            << QStringList{"DATA.RAR", "data.r00", "data.r02"} << "DATA.RAR" << none << missing("DATA.r01");
        QTest::newRow("siblings found whatever their case")
            << QStringList{"DATA.RAR", "data.r00"} << "DATA.RAR"
            << "DATA.RAR" << none;
        // The returned name is spelled as stored on disk ("Data.Rar"), not rebuilt from the chosen
        // name.
        QTest::newRow("main file as stored on disk") << QStringList{"Data.Rar", "data.R00"} << "data.R00"
                                                     << "Data.Rar" << none;
        // Any ".t" followed by two digits counts as an old RAR volume, so the main clip.rar is
        // reported missing.
        QTest::newRow("any .t12 is an old RAR volume")
            << QStringList{"clip.t12"} << "clip.t12" << none << missing("clip.rar");

        QTest::newRow("ZIP without parts") << QStringList{"site.zip"} << "site.zip"
                                           << "site.zip" << none;
        QTest::newRow("split ZIP") << QStringList{"site.zip", "site.z01", "site.z02"} << "site.zip"
                                   << "site.zip" << none;
        QTest::newRow("split ZIP part absent")
            << QStringList{"site.zip", "site.z02"} << "site.zip" << none << missing("site.z01");
        // ".z01" is read as a ZIP part, so the missing main file is site.zip, not a .rar.
        QTest::newRow("a .z01 is a ZIP part, not an old RAR volume")
            << QStringList{"site.z01"} << "site.z01" << none << missing("site.zip");
        QTest::newRow("ZIP part chosen") << QStringList{"Site.ZIP", "site.Z01"} << "site.Z01"
                                         << "Site.ZIP" << none;

        // A plain name stands alone even with a numbered file beside it.
        QTest::newRow("plain archive") << QStringList{"x.7z", "x.7z.001"} << "x.7z"
                                       << "x.7z" << none;
    }
    void resolve() {
        QFETCH(QStringList, files);
        QFETCH(QString, chosen);
        QFETCH(QString, first);
        QFETCH(QString, failure);
        QTemporaryDir folder;
        for (const QString &name : files)
            writeFile(folder.filePath(name), {});
        // result.value holds the first volume's path on success; failure() is empty then.
        const auto result = finish(volumes::resolveFirstVolume(folder.filePath(chosen)));
        QCOMPARE(result.failure(), failure);
        // Expected paths are absolute within the temporary folder, or empty when the row expects a
        // failure.
        QCOMPARE(result.value.value_or(QString()), first.isEmpty() ? QString() : folder.filePath(first));
    }

    void realSevenZipVolumes() {
        QTemporaryDir folder;
        QByteArray data;
        // Stored without compression (-mx0) in 1 KiB volumes (-v1k), 4000 bytes give at least four
        // volumes, which the check below confirms.
        for (int i = 0; i < 4000; ++i)
            data += char(i * 7919 % 251);
        writeFile(folder.filePath(QStringLiteral("data.bin")), data);
        const CommandResult made =
            runCommand(helperPath(QStringLiteral("7zz")),
                       {QStringLiteral("a"), QStringLiteral("-mx0"), QStringLiteral("-v1k"),
                        QStringLiteral("backup.7z"), QStringLiteral("data.bin")},
                       {}, folder.path());
        QCOMPARE(made.exitCode, 0);
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("backup.7z.004"))));

        auto result = finish(volumes::resolveFirstVolume(folder.filePath(QStringLiteral("backup.7z.003"))));
        QCOMPARE(result.value.value_or(QString()), folder.filePath(QStringLiteral("backup.7z.001")));

        // Once 002 is removed, the same request must fail and name it, so resolution looks at the
        // folder on each call.
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("backup.7z.002"))));
        result = finish(volumes::resolveFirstVolume(folder.filePath(QStringLiteral("backup.7z.003"))));
        QCOMPARE(result.failure(), texts::missingVolume(QStringLiteral("backup.7z.002")).message);
    }

    // Each file's size is distinct, so a sum that takes one volume too many or too few shows.
    void setSize_data() {
        QTest::addColumn<QStringList>("files"); // name:size
        QTest::addColumn<QString>("first");
        QTest::addColumn<qint64>("total");
        QTest::newRow("numbered 7z, neighbours not counted")
            << QStringList{"backup.7z.001:100", "backup.7z.002:200", "backup.7z.003:30",
                           "backup.7z:5000",    "other.7z.004:7",    "backup.zip.002:9"}
            << "backup.7z.001" << qint64(330);
        // Single-digit part numbers are accepted: 50 + 60 + 7 = 117.
        QTest::newRow("RAR parts") << QStringList{"movie.part1.rar:50", "movie.part2.rar:60",
                                                  "movie.part3.rar:7"}
                                   << "movie.part1.rar" << qint64(117);
        // 100 + 10 + 20 = 130; data.zip shares the stem but is not a volume.
        QTest::newRow("old RAR") << QStringList{"data.rar:100", "data.r00:10", "data.r01:20", "data.zip:999"}
                                 << "data.rar" << qint64(130);
        // Parts are matched regardless of case: 100 + 11 + 22 = 133, without site.rar.
        QTest::newRow("split ZIP") << QStringList{"Site.ZIP:100", "site.z01:11", "site.Z02:22", "site.rar:5"}
                                   << "Site.ZIP" << qint64(133);
        QTest::newRow("lone ZIP") << QStringList{"notes.zip:40", "notes.7z.001:3"} << "notes.zip"
                                  << qint64(40);
        // A plain archive counts only itself, 77, even with "x.7z.001" beside it.
        QTest::newRow("no set at all") << QStringList{"x.7z:77", "x.7z.001:1"} << "x.7z" << qint64(77);
    }
    void setSize() {
        QFETCH(QStringList, files);
        QFETCH(QString, first);
        QFETCH(qint64, total);
        QTemporaryDir folder;
        for (const QString &file : files) {
            // Each row is "name:size"; the file gets that many bytes, so the expected total is
            // simply the sum.
            const QStringList parts = file.split(QLatin1Char(':'));
            writeFile(folder.filePath(parts.at(0)), QByteArray(parts.at(1).toInt(), 'v'));
        }
        // Comparing against an optional also catches a result with no value.
        QCOMPARE(finish(volumes::setSize(folder.filePath(first))).value, std::optional<qint64>(total));
    }

    // A link to a file is a volume, read through; a folder or a link that leads nowhere is not, even when its
    // name fits the set.
    void whatCountsAsAVolume_data() {
        QTest::addColumn<QString>("third"); // what backup.7z.003 is
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("failure");
        QTest::newRow("a link to a file") << "link to a file"
                                          << "backup.7z.004" << QString();
        QTest::newRow("a folder") << "folder"
                                  << "backup.7z.004"
                                  << texts::missingVolume(QStringLiteral("backup.7z.003")).message;
        QTest::newRow("a link that leads nowhere")
            << "dangling link"
            << "backup.7z.004" << texts::missingVolume(QStringLiteral("backup.7z.003")).message;
    }
    void whatCountsAsAVolume() {
        QFETCH(QString, third);
        QFETCH(QString, chosen);
        QFETCH(QString, failure);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        // Every link meant to resolve points at this file; "absent" is never created, so a link to
        // it dangles.
        writeFile(elsewhere.filePath(QStringLiteral("real")), {});
        // The first volume is a link in every row: the set is found through it.
        QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("real")),
                            folder.filePath(QStringLiteral("backup.7z.001"))));
        writeFile(folder.filePath(QStringLiteral("backup.7z.002")), {});
        const QString thirdPath = folder.filePath(QStringLiteral("backup.7z.003"));
        if (third == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(thirdPath));
        else
            QVERIFY(QFile::link(
                elsewhere.filePath(third == QLatin1String("dangling link") ? "absent" : "real"), thirdPath));
        writeFile(folder.filePath(QStringLiteral("backup.7z.004")), {});
        const auto result = finish(volumes::resolveFirstVolume(folder.filePath(chosen)));
        QCOMPARE(result.failure(), failure);
        // On success the returned path is the link in the set's folder, not its target elsewhere.
        if (failure.isEmpty())
            QCOMPARE(*result.value, folder.filePath(QStringLiteral("backup.7z.001")));
    }

    // Sets the archiver opens by itself, and archives given through links, are listed, tested and extracted
    // by a confined archiver: it may read each volume, through its link where it has one.
    void setsAndLinksOpenConfined_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("7z volumes, each a link in another folder") << "linked 7z volumes";
        QTest::newRow("a ZIP cut by split into name_aa, name_ab, ...") << "underscore pieces";
        QTest::newRow("a ZIP cut by split into xaa, xab, ...") << "bare pieces";
        QTest::newRow("a tar.zst through a link") << "linked tar.zst";
        QTest::newRow("two cabinets, the first naming the next") << "cabinets";
    }
    void setsAndLinksOpenConfined() {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString sevenZip = helperPath(QStringLiteral("7zz"));
        // Bytes that do not compress, so every set has several volumes.
        QByteArray data(300000, Qt::Uninitialized);
        // The product is taken in 64 bits: for i near 300000 it reaches about 2.4 billion, past
        // the int range.
        for (qsizetype i = 0; i < data.size(); ++i)
            data[i] = char(qint64(i) * 7919 % 251);
        writeFile(folder.filePath(QStringLiteral("src/data.bin")), data);
        const QString src = folder.filePath(QStringLiteral("src"));
        const QString made = folder.filePath(QStringLiteral("made"));
        const QString links = folder.filePath(QStringLiteral("links"));
        // "made" holds archives as produced, while "links" holds the links or pieces actually
        // opened, so every case opens its archive from a different folder than the one it was made
        // in.
        QVERIFY(QDir().mkpath(made) && QDir().mkpath(links));
        QString archive;
        // Maps member name to expected bytes; only the cabinet case replaces it.
        std::map<QString, QByteArray> expected{{QStringLiteral("data.bin"), data}};
        if (kind == QLatin1String("cabinets")) {
            // No packaged tool writes a cabinet set; two stored cabinets of one file each, linked by their
            // headers, are a few lines.
            const CommandResult cabinets =
                runCommand(QStringLiteral("/usr/bin/python3"), {"-c", QStringLiteral(R"(
import struct, sys
def cabinet(index, name, data, prev=None, nxt=None):
    extra = b"".join(n.encode() + b"\0disk\0" for n in (prev, nxt) if n)
    entry = struct.pack("<IIHHHH", len(data), 0, 0, 0x5A21, 0x6000, 0x20) + name.encode() + b"\0"
    files = 36 + len(extra) + 8
    block = struct.pack("<IHH", 0, len(data), len(data)) + data
    flags = (1 if prev else 0) | (2 if nxt else 0)
    head = b"MSCF" + struct.pack("<IIIIIBBHHHHH", 0, files + len(entry) + len(block), 0, files, 0, 3, 1, 1, 1,
                                 flags, 0x1234, index)
    return head + extra + struct.pack("<IHH", files + len(entry), 1, 0) + entry + block
open(sys.argv[1] + "/p1.cab", "wb").write(cabinet(0, "one.txt", b"first cabinet\n", nxt="p2.cab"))
open(sys.argv[1] + "/p2.cab", "wb").write(cabinet(1, "two.txt", b"second cabinet\n", prev="p1.cab"))
)"),
                                                                links});
            // The script writes p1.cab and p2.cab into "links", each holding one small text file,
            // and the set is opened from p1.cab.
            QCOMPARE(cabinets.exitCode, 0);
            archive = links + QStringLiteral("/p1.cab");
            expected = {{QStringLiteral("one.txt"), "first cabinet\n"},
                        {QStringLiteral("two.txt"), "second cabinet\n"}};
        } else if (kind == QLatin1String("linked 7z volumes")) {
            // 300000 incompressible bytes in 100 KiB volumes make at least three; each is then
            // linked under its own name, and the set is opened through the link to .001.
            QCOMPARE(
                runCommand(sevenZip, {"a", "-mx0", "-v100k", made + "/set.7z", "data.bin"}, {}, src).exitCode,
                0);
            for (const QString &volume : QDir(made).entryList(QDir::Files))
                QVERIFY(QFile::link(made + QLatin1Char('/') + volume, links + QLatin1Char('/') + volume));
            QVERIFY(QFile::exists(links + QStringLiteral("/set.7z.003")));
            archive = links + QStringLiteral("/set.7z.001");
        } else if (kind == QLatin1String("linked tar.zst")) {
            // bsdtar writes a zstd-compressed tar of data.bin, which is then opened only through a
            // link.
            QCOMPARE(runCommand(QStringLiteral("/usr/bin/bsdtar"),
                                {"--zstd", "-cf", made + "/data.tar.zst", "-C", src, "data.bin"})
                         .exitCode,
                     0);
            QVERIFY(
                QFile::link(made + QStringLiteral("/data.tar.zst"), links + QStringLiteral("/data.tar.zst")));
            archive = links + QStringLiteral("/data.tar.zst");
        } else {
            // Both kinds of pieces start from one whole ZIP; split cuts it into 100000-byte pieces
            // named prefix + "aa", "ab" and so on, and ZIP overhead past 300000 bytes needs a
            // fourth piece, "ad".
            QCOMPARE(runCommand(sevenZip, {"a", "-mx0", made + "/whole.zip", "data.bin"}, {}, src).exitCode,
                     0);
            const QString prefix = kind == QLatin1String("bare pieces") ? QStringLiteral("x") : "set.zip_";
            QCOMPARE(runCommand(QStringLiteral("/usr/bin/split"),
                                {"-b", "100000", made + "/whole.zip", prefix}, {}, links)
                         .exitCode,
                     0);
            QVERIFY(QFile::exists(links + QLatin1Char('/') + prefix + QStringLiteral("ad")));
            archive = links + QLatin1Char('/') + prefix + QStringLiteral("aa");
        }

        // The listing must hold one entry per expected member, each with its expected size.
        const auto scan = finish(m_engine.inspect(archive, QStringLiteral("auto")));
        QVERIFY2(scan.value, qPrintable(scan.failure()));
        QCOMPARE(scan.value->entries.size(), qsizetype(expected.size()));
        for (const ArchiveEntry &entry : scan.value->entries)
            QCOMPARE(entry.size, qint64(expected[entry.path].size()));
        const auto tested = finish(m_engine.test(archive));
        QVERIFY2(tested.value, qPrintable(tested.failure()));
        const QString out = folder.filePath(QStringLiteral("out"));
        // Extraction into "out" replaces conflicts and reuses the scan from inspect.
        const auto placed = finish(m_engine.extract(archive, out, QStringLiteral("auto"), {}, std::nullopt,
                                                    ConflictPolicy::replace, *scan.value));
        QVERIFY2(!placed.error, qPrintable(placed.failure()));
        // Several members go into a folder named after the archive.
        const QString into =
            expected.size() > 1 ? out + QLatin1Char('/') + QFileInfo(archive).completeBaseName() : out;
        for (const auto &[name, content] : expected)
            QCOMPARE(readFile(into + QLatin1Char('/') + name), content);
    }

    void archiveMustExist() {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("a.7z.001")));
        // A missing name and a folder carrying a volume name both fail with archiveMissing, not a
        // missing-volume message.
        for (const QString &name : {QStringLiteral("absent.7z"), QStringLiteral("a.7z.001")})
            QCOMPARE(finish(volumes::resolveFirstVolume(folder.filePath(name))).failure(),
                     texts::archiveMissing.message);
    }

    void relativePathMadeAbsolute() {
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("x.7z")), {});
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        const auto result = finish(volumes::resolveFirstVolume(QStringLiteral("x.7z")));
        // The working directory is restored before comparing, because a failed QCOMPARE returns at
        // once and would leave it changed for later tests.
        QDir::setCurrent(previous);
        QCOMPARE(result.value.value_or(QString()), folder.filePath(QStringLiteral("x.7z")));
    }
};

// Runs every private slot without a GUI application; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(SplitVolumesTest)
#include "tst_split_volumes.moc"
