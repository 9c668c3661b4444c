#include "engine/ArchiveCore.h"
#include "engine/ZipNameRepair.h"
#include "tests/engine/ListingFixtures.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QTemporaryDir>
#include <QTest>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

// What a fake lister answers for one character set: its output, or a failed listing when absent.
using Answers = QMap<QString, QByteArray>;

QCoro::Task<std::optional<QByteArray>> answer(std::optional<QByteArray> output) {
    co_return output;
}

QList<ArchiveEntry> entriesNamed(const QStringList &names) {
    QList<ArchiveEntry> entries;
    for (const QString &name : names)
        entries.append(
            ArchiveEntry{name, 1, 1, false, false, std::nullopt, QStringLiteral("A"), std::nullopt});
    return entries;
}

} // namespace

class ZipNameRepairTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void scoring_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("points");
        QTest::newRow("listed ideographs") << QStringLiteral("中文/文件.txt") << qint64(20);
        QTest::newRow("a listed ideograph counts once, though listed twice")
            << QStringLiteral("語") << qint64(5);
        QTest::newRow("other ideograph and kana") << QStringLiteral("丁あア") << qint64(1 + 3 + 3);
        QTest::newRow("replacement sign and private use")
            << QStringLiteral("\uFFFDa\uE000\uF8FF") << qint64(-36);
        QTest::newRow("latin, digits, beyond the basic plane")
            << QStringLiteral("ab9_\U00020000") << qint64(0);
    }
    void scoring() {
        QFETCH(QString, name);
        QFETCH(qint64, points);
        QCOMPARE(zipnames::score({name}), points);
        QCOMPARE(zipnames::score({name, name}), 2 * points);
    }

    void listingLines() {
        QCOMPARE(zipnames::namesFromListing("docs/\r\nb\rc//\n\nd"),
                 (QStringList{"docs", "b", "c/", "", "d"}));
        QCOMPARE(zipnames::namesFromListing("a\n"), QStringList{"a"});
        QCOMPARE(zipnames::namesFromListing(""), QStringList{});
    }

    void choosing_data() {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("chosen"); // empty: no repair
        QTest::addColumn<QStringList>("names");
        const QStringList garbled{QStringLiteral("\uFFFD\uFFFD"), QStringLiteral("b.txt")};
        const QStringList all{"GB18030", "BIG5", "SHIFT_JIS"};
        QTest::newRow("plain names are left alone")
            << QStringList{"a.txt", "dir"} << "auto" << Answers{} << QStringList{} << "" << QStringList{};
        QTest::newRow("best score wins") << garbled << "auto"
                                         << Answers{{"GB18030", "\xe7\xac\xa2\n"
                                                                "b.txt\n"},
                                                    {"BIG5", "\xe6\x96\x87\xe4\xbb\xb6/\nb.txt\n"},
                                                    {"SHIFT_JIS", "\xef\xbe\x96\nb.txt\n"}}
                                         << all << "big5" << QStringList{"文件", "b.txt"};
        QTest::newRow("a tie keeps the earlier key")
            << garbled << "auto" << Answers{{"BIG5", "x\nb.txt\n"}, {"SHIFT_JIS", "y\nb.txt\n"}} << all
            << "big5" << QStringList{"x", "b.txt"};
        QTest::newRow("failed and mismatched listings are passed over")
            << garbled << "auto"
            << Answers{{"GB18030", "\xe6\x96\x87\xe4\xbb\xb6\n"
                                   "\xe6\x96\x87\nb.txt\n"},
                       {"SHIFT_JIS", "\xef\xbf\xbd\nb\n"}}
            << all << "shift_jis" << QStringList{QStringLiteral("\uFFFD"), "b"};
        QTest::newRow("nothing usable: no repair")
            << garbled << "auto" << Answers{{"BIG5", "one line\n"}} << all << "" << QStringList{};
        QTest::newRow("a picked key lists once and is taken as it is")
            << QStringList{"plain.txt"} << "big5" << Answers{{"BIG5", "\xef\xbf\xbd\n"}}
            << QStringList{"BIG5"} << "big5" << QStringList{QStringLiteral("\uFFFD")};
        QTest::newRow("utf8 picked") << QStringList{"a"} << "utf8" << Answers{{"UTF-8", "a\n"}}
                                     << QStringList{"UTF-8"} << "utf8" << QStringList{"a"};
        QTest::newRow("a picked key whose listing fails: no repair")
            << QStringList{"a"} << "gb18030" << Answers{} << QStringList{"GB18030"} << "" << QStringList{};
    }
    void choosing() {
        QFETCH(QStringList, listed);
        QFETCH(QString, encoding);
        QFETCH(Answers, answers);
        QFETCH(QStringList, asked);
        QFETCH(QString, chosen);
        QFETCH(QStringList, names);
        QStringList calls;
        zipnames::NameLister lister = [&calls, answers](QString charset) {
            calls.append(charset);
            return answer(answers.contains(charset) ? std::optional(answers.value(charset)) : std::nullopt);
        };
        const auto result = finish(zipnames::repair(entriesNamed(listed), encoding, lister));
        QVERIFY(!result.error);
        QCOMPARE(calls, asked);
        QCOMPARE(result.value->has_value() ? (*result.value)->encoding : QString(), chosen);
        QCOMPARE(result.value->has_value() ? (*result.value)->names : QStringList(), names);
    }

    // Real legacy ZIPs: 7-Zip lists their raw bytes as replacement signs, and the repair must find the
    // character set even when the program itself runs in the C locale.
    void legacyArchives_data() {
        QTest::addColumn<QString>("charset");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("encoding");
        QTest::newRow("gb18030") << "GB18030" << QStringList{"中文/", "中文/解压文件.txt", "readme.txt"}
                                 << "gb18030";
        QTest::newRow("big5") << "BIG5" << QStringList{"資料/", "資料/學校的書.txt"} << "big5";
        QTest::newRow("shift_jis") << "SHIFT_JIS" << QStringList{"圧縮/", "圧縮/日本語のファイル.txt"}
                                   << "shift_jis";
    }
    void legacyArchives() {
        QFETCH(QString, charset);
        QFETCH(QStringList, names);
        QFETCH(QString, encoding);
        QTemporaryDir folder;
        const QString zip =
            legacyZip(folder.path(), charset.toLower() + QStringLiteral(".zip"), charset, names);
        QVERIFY(!zip.isEmpty());

        std::optional<EnvironmentOverride> locale(std::in_place, "LC_ALL", "C");
        ArchiveCore engine;
        const auto scan = finish(engine.inspect(zip, QStringLiteral("auto")));
        locale.reset();
        QVERIFY(!scan.error);
        QCOMPARE(scan.value->encoding, encoding);
        QStringList expected;
        for (const QString &name : names)
            expected.append(name.endsWith(QLatin1Char('/')) ? name.chopped(1) : name);
        QStringList paths;
        for (const ArchiveEntry &entry : scan.value->entries)
            paths.append(entry.path);
        QCOMPARE(paths, expected);
    }

    // In Shift_JIS the second byte of 表 is a backslash: read raw, the folder name ends in a separator and
    // looks like traversal. The safety rules must judge the repaired names, not the raw ones.
    void risksJudgeRepairedNames() {
        QTemporaryDir folder;
        const QString zip = legacyZip(folder.path(), QStringLiteral("sjis.zip"), QStringLiteral("SHIFT_JIS"),
                                      {QStringLiteral("表/"), QStringLiteral("表/ファイル.txt")});
        ArchiveCore engine;
        const auto scan = finish(engine.inspect(zip, QStringLiteral("auto")));
        QVERIFY(!scan.error);
        QCOMPARE(scan.value->encoding, QStringLiteral("shift_jis"));
        QCOMPARE(scan.value->entries.at(1).path, QStringLiteral("表/ファイル.txt"));
        QVERIFY(scan.value->risks.isEmpty());
    }

    void pickedKeyReplacesNamesOfAnyArchive() {
        QTemporaryDir folder;
        const QString zip = legacyZip(folder.path(), QStringLiteral("gb.zip"), QStringLiteral("GB18030"),
                                      {QStringLiteral("中文.txt")});
        ArchiveCore engine;
        const auto scan = finish(engine.inspect(zip, QStringLiteral("big5")));
        QVERIFY(!scan.error);
        QCOMPARE(scan.value->encoding, QStringLiteral("big5"));
        QCOMPARE(scan.value->entries.first().path, QStringLiteral("笢恅.txt"));
        QCOMPARE(scan.value->entries.first().size, qint64(QStringLiteral("中文.txt").toUtf8().size()));
    }

    void plainZipKeepsItsNames() {
        QTemporaryDir folder;
        const QString zip = legacyZip(folder.path(), QStringLiteral("plain.zip"), QStringLiteral("UTF-8"),
                                      {QStringLiteral("docs/"), QStringLiteral("docs/a.txt")});
        ArchiveCore engine;
        const auto scan = finish(engine.inspect(zip, QStringLiteral("auto")));
        QVERIFY(!scan.error);
        QCOMPARE(scan.value->encoding, QStringLiteral("auto"));
        QCOMPARE(scan.value->entries.size(), 2);
        QCOMPARE(scan.value->entries.at(1).path, QStringLiteral("docs/a.txt"));
    }
};

QTEST_GUILESS_MAIN(ZipNameRepairTest)
#include "tst_zip_name_repair.moc"
