#include "engine/ArchiveCore.h"
#include "engine/EngineTexts.h"
#include "engine/SplitVolumes.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

QStringList numbered(const QString &prefix, int from, int to, int width, const QString &suffix = {}) {
    QStringList names;
    for (int i = from; i <= to; ++i)
        names.append(prefix + QStringLiteral("%1").arg(i, width, 10, QLatin1Char('0')) + suffix);
    return names;
}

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

        const QString none;
        const auto missing = [](const char *name) {
            return texts::missingVolume(QString::fromUtf8(name)).message;
        };
        const QStringList parts = numbered(QStringLiteral("movie.part"), 1, 10, 2, QStringLiteral(".rar"));
        QStringList partsWithoutThird = parts;
        partsWithoutThird.removeAt(2);

        QTest::newRow("7z gap") << QStringList{"backup.7z.001", "backup.7z.002", "backup.7z.004"}
                                << "backup.7z.004" << none << missing("backup.7z.003");
        QTest::newRow("7z first absent") << QStringList{"backup.7z.002", "backup.7z.003"} << "backup.7z.003"
                                         << none << missing("backup.7z.001");
        QTest::newRow("numbered ZIP") << QStringList{"site.zip.001", "site.zip.002"} << "site.zip.002"
                                      << "site.zip.001" << none;
        QTest::newRow("width of the chosen name")
            << QStringList{"a.7z.0001", "a.7z.0003"} << "a.7z.0003" << none << missing("a.7z.0002");
        QTest::newRow("prefix matched literally")
            << QStringList{"aXb.7z.001", "a.b.7z.002"} << "a.b.7z.002" << none << missing("a.b.7z.001");
        QTest::newRow("RAR parts") << parts << "movie.part05.rar"
                                   << "movie.part01.rar" << none;
        QTest::newRow("RAR part absent")
            << partsWithoutThird << "movie.part05.rar" << none << missing("movie.part03.rar");
        QTest::newRow("RAR part absent, chosen name's case")
            << partsWithoutThird + QStringList{"Movie.Part05.RAR"} << "Movie.Part05.RAR" << none
            << missing("Movie.Part03.RAR");

        QTest::newRow("RAR without volumes") << QStringList{"data.rar"} << "data.rar"
                                             << "data.rar" << none;
        QTest::newRow("old RAR gap") << QStringList{"data.rar", "data.r00", "data.r02"} << "data.rar" << none
                                     << missing("data.r01");
        QTest::newRow("old RAR main file absent")
            << QStringList{"data.r00"} << "data.r00" << none << missing("data.rar");
        QTest::newRow("after r99 comes s00")
            << QStringList{"data.rar", "data.s01"} + oldRarVolumes(QStringLiteral("data"), 100) << "data.r42"
            << none << missing("data.s00");
        QTest::newRow("r00 to s00") << QStringList{"data.rar"} + oldRarVolumes(QStringLiteral("data"), 101)
                                    << "data.s00"
                                    << "data.rar" << none;
        QTest::newRow("chosen name's case in the message")
            << QStringList{"DATA.RAR", "data.r00", "data.r02"} << "DATA.RAR" << none << missing("DATA.r01");
        QTest::newRow("siblings found whatever their case")
            << QStringList{"DATA.RAR", "data.r00"} << "DATA.RAR"
            << "DATA.RAR" << none;
        QTest::newRow("main file as stored on disk") << QStringList{"Data.Rar", "data.R00"} << "data.R00"
                                                     << "Data.Rar" << none;
        QTest::newRow("any .t12 is an old RAR volume")
            << QStringList{"clip.t12"} << "clip.t12" << none << missing("clip.rar");

        QTest::newRow("ZIP without parts") << QStringList{"site.zip"} << "site.zip"
                                           << "site.zip" << none;
        QTest::newRow("split ZIP") << QStringList{"site.zip", "site.z01", "site.z02"} << "site.zip"
                                   << "site.zip" << none;
        QTest::newRow("split ZIP part absent")
            << QStringList{"site.zip", "site.z02"} << "site.zip" << none << missing("site.z01");
        QTest::newRow("a .z01 is a ZIP part, not an old RAR volume")
            << QStringList{"site.z01"} << "site.z01" << none << missing("site.zip");
        QTest::newRow("ZIP part chosen") << QStringList{"Site.ZIP", "site.Z01"} << "site.Z01"
                                         << "Site.ZIP" << none;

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
        const auto result = finish(m_engine._resolveFirstVolume(folder.filePath(chosen)));
        QCOMPARE(result.failure(), failure);
        QCOMPARE(result.value.value_or(QString()), first.isEmpty() ? QString() : folder.filePath(first));
    }

    void realSevenZipVolumes() {
        QTemporaryDir folder;
        QByteArray data;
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

        auto result = finish(m_engine._resolveFirstVolume(folder.filePath(QStringLiteral("backup.7z.003"))));
        QCOMPARE(result.value.value_or(QString()), folder.filePath(QStringLiteral("backup.7z.001")));

        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("backup.7z.002"))));
        result = finish(m_engine._resolveFirstVolume(folder.filePath(QStringLiteral("backup.7z.003"))));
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
        QTest::newRow("RAR parts") << QStringList{"movie.part1.rar:50", "movie.part2.rar:60",
                                                  "movie.part3.rar:7"}
                                   << "movie.part1.rar" << qint64(117);
        QTest::newRow("old RAR") << QStringList{"data.rar:100", "data.r00:10", "data.r01:20", "data.zip:999"}
                                 << "data.rar" << qint64(130);
        QTest::newRow("split ZIP") << QStringList{"Site.ZIP:100", "site.z01:11", "site.Z02:22", "site.rar:5"}
                                   << "Site.ZIP" << qint64(133);
        QTest::newRow("lone ZIP") << QStringList{"notes.zip:40", "notes.7z.001:3"} << "notes.zip"
                                  << qint64(40);
        QTest::newRow("no set at all") << QStringList{"x.7z:77", "x.7z.001:1"} << "x.7z" << qint64(77);
    }
    void setSize() {
        QFETCH(QStringList, files);
        QFETCH(QString, first);
        QFETCH(qint64, total);
        QTemporaryDir folder;
        for (const QString &file : files) {
            const QStringList parts = file.split(QLatin1Char(':'));
            writeFile(folder.filePath(parts.at(0)), QByteArray(parts.at(1).toInt(), 'v'));
        }
        QCOMPARE(finish(volumes::setSize(folder.filePath(first))).value, std::optional<qint64>(total));
    }

    // Links and folders are not volumes, even when their names fit the set.
    void onlyRegularFilesAreVolumes() {
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("real")), {});
        writeFile(folder.filePath(QStringLiteral("backup.7z.002")), {});
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("real")),
                            folder.filePath(QStringLiteral("backup.7z.001"))));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("backup.7z.003")));
        writeFile(folder.filePath(QStringLiteral("backup.7z.004")), {});
        const auto result =
            finish(m_engine._resolveFirstVolume(folder.filePath(QStringLiteral("backup.7z.002"))));
        QCOMPARE(result.failure(), texts::missingVolume(QStringLiteral("backup.7z.001")).message);
    }

    void archiveMustExist() {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("a.7z.001")));
        for (const QString &name : {QStringLiteral("absent.7z"), QStringLiteral("a.7z.001")})
            QCOMPARE(finish(m_engine._resolveFirstVolume(folder.filePath(name))).failure(),
                     texts::archiveMissing.message);
    }

    void relativePathMadeAbsolute() {
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("x.7z")), {});
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        const auto result = finish(m_engine._resolveFirstVolume(QStringLiteral("x.7z")));
        QDir::setCurrent(previous);
        QCOMPARE(result.value.value_or(QString()), folder.filePath(QStringLiteral("x.7z")));
    }
};

QTEST_GUILESS_MAIN(SplitVolumesTest)
#include "tst_split_volumes.moc"
