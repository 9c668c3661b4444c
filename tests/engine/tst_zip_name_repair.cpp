/*
 * Tests how garbled ZIP member names are repaired, in five parts: scoring decoded text, splitting
 * a lister's output into names, choosing a character set through an injected lister, undoing
 * escapes back into raw bytes, and detecting a reading from raw bytes alone. The zipnames and
 * namedetection functions get fixed inputs. The later tests build real archives with legacyZip or
 * rawNameZip and go through ArchiveCore::inspect and extract, so the repair is checked end to end:
 * the names the safety rules judge and the names written to disk. finish drives each coroutine
 * task to its end and yields either an error or a value.
 */
#include "engine/ArchiveCore.h"
#include "engine/NameDetection.h"
#include "engine/ZipNameRepair.h"
#include "tests/engine/ListingFixtures.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

// What a fake lister answers for one character set: its output, or a failed listing when absent.
using Answers = QMap<QString, QByteArray>;

// Wraps a ready answer in a coroutine task, so the fake lister has the asynchronous shape the
// repair expects while finishing at once.
QCoro::Task<std::optional<QByteArray>> answer(std::optional<QByteArray> output) {
    co_return output;
}

// Builds entries that differ only in their name; every other field is fixed filler, since these
// tests vary names alone.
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
    // Row two pins a listed ideograph at 5 points, and the first row's 20 agrees with four such
    // ideographs. The third row traces as 1 for an unlisted ideograph plus 3 for each kana. The
    // fourth row shows that replacement signs and private-use characters pull the score below
    // zero. The last row shows latin letters, digits and characters beyond the basic plane add
    // nothing.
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
    // The second comparison shows that scores add up over names: the same name listed twice scores
    // exactly twice.
    void scoring() {
        QFETCH(QString, name);
        QFETCH(qint64, points);
        QCOMPARE(zipnames::score({name}), points);
        QCOMPARE(zipnames::score({name, name}), 2 * points);
    }

    // Traces the splitting rules. A line ends at CRLF, a lone CR or a lone LF. One trailing slash
    // is dropped, so c// keeps one. An empty line inside stays as an empty name. A final line
    // break adds no name, and empty output gives no names at all.
    void listingLines() {
        QCOMPARE(zipnames::namesFromListing("docs/\r\nb\rc//\n\nd"),
                 (QStringList{"docs", "b", "c/", "", "d"}));
        QCOMPARE(zipnames::namesFromListing("a\n"), QStringList{"a"});
        QCOMPARE(zipnames::namesFromListing(""), QStringList{});
    }

    // Each row gives the names a first listing showed, the key asked for, the fake lister's answer
    // per character set, the character sets it must be asked for in order, and the encoding and
    // names the repair must choose.
    void choosing_data() {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("chosen"); // empty: no repair
        QTest::addColumn<QStringList>("names");
        const QStringList garbled{QStringLiteral("\uFFFD\uFFFD"), QStringLiteral("b.txt")};
        const QStringList raw{"ISO-8859-1"};
        // 中文文件.txt and 解压缩.zip in GB18030, as bsdtar lists their raw bytes read as ISO-8859-1.
        const QByteArray chinese = QString::fromLatin1("\xd6\xd0\xce\xc4\xce\xc4\xbc\xfe.txt\n"
                                                       "\xbd\xe2\xd1\xb9\xcb\xf5.zip\n")
                                       .toUtf8();
        // Under "auto" with nothing garbled, the lister is never called and no repair comes back.
        QTest::newRow("plain names are left alone")
            << QStringList{"a.txt", "dir"} << "auto" << Answers{} << QStringList{} << "" << QStringList{};
        // Only names holding a replacement sign are taken from the raw listing and decoded as
        // gb18030. The third name stays as first listed, so the raw third line never shows. The
        // raw listing must still have one line per entry, three here, for names to be matched by
        // position.
        QTest::newRow("garbled names: one raw listing, only they are re-decoded")
            << QStringList{QStringLiteral("\uFFFD\uFFFD.txt"), QStringLiteral("\uFFFD.zip"), "b\u00e9.txt"}
            << "auto" << Answers{{"ISO-8859-1", chinese + "not read\n"}} << raw << "gb18030"
            << QStringList{"中文文件.txt", "解压缩.zip", "b\u00e9.txt"};
        // One raw line against two entries cannot be matched by position, so no repair comes back.
        QTest::newRow("a raw listing of another length: no repair")
            << garbled << "auto" << Answers{{"ISO-8859-1", "one line\n"}} << raw << "" << QStringList{};
        QTest::newRow("a failed raw listing: no repair")
            << garbled << "auto" << Answers{} << raw << "" << QStringList{};
        // A picked key skips detection. Its charset name (BIG5 for big5) is asked for once, and
        // its listing replaces every name, even one that reads back as a replacement sign.
        QTest::newRow("a picked key lists once and is taken as it is")
            << QStringList{"plain.txt"} << "big5" << Answers{{"BIG5", "\xef\xbf\xbd\n"}}
            << QStringList{"BIG5"} << "big5" << QStringList{QStringLiteral("\uFFFD")};
        QTest::newRow("utf8 picked") << QStringList{"a"} << "utf8" << Answers{{"UTF-8", "a\n"}}
                                     << QStringList{"UTF-8"} << "utf8" << QStringList{"a"};
        // When the picked key's listing fails there is nothing to take, so the result is no repair
        // rather than an error.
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
        // Records each character set it is asked for, in order, and answers from the row; a
        // missing entry stands for a failed listing. calls is captured by reference so the
        // comparison below sees what was recorded.
        zipnames::NameLister lister = [&calls, answers](QString charset) {
            calls.append(charset);
            return answer(answers.contains(charset) ? std::optional(answers.value(charset)) : std::nullopt);
        };
        // The result's value is an optional repair, empty when the names are left as they are; the
        // two comparisons below read it only when it holds one.
        const auto result = finish(zipnames::repair(entriesNamed(listed), encoding, lister));
        QVERIFY(!result.error);
        QCOMPARE(calls, asked);
        QCOMPARE(result.value->has_value() ? (*result.value)->encoding : QString(), chosen);
        QCOMPARE(result.value->has_value() ? (*result.value)->names : QStringList(), names);
    }

    // bsdtar escapes what it cannot print; undone, each listed code point is one raw byte again, and a
    // name the archive marked as UTF-8 comes back as its UTF-8 bytes.
    void rawNames() {
        // Traced: the escapes \302\232 undo to two bytes spelling code point U+009A, which becomes
        // the single byte 0x9A. A doubled backslash becomes one, and \n becomes a line feed. Each
        // é is a code point below 0x100, so it becomes one byte. The code points of the last line
        // go above that range, so that line stays as UTF-8.
        const QByteArray listing = "\\302\\232bersicht\n"
                                   "a\\\\b\\nc\n" +
                                   QString::fromLatin1("R\xe9sum\xe9").toUtf8() + "\n" +
                                   QStringLiteral("日本.txt").toUtf8() + "\n";
        const QList<QByteArray> expected{"\x9a"
                                         "bersicht",
                                         "a\\b\nc", "R\xe9sum\xe9", QStringLiteral("日本.txt").toUtf8()};
        QCOMPARE(namedetection::rawNamesFromListing(listing), expected);
    }

    // Real legacy ZIPs: 7-Zip lists their raw bytes as replacement signs, and the repair must find the
    // character set even when the program itself runs in the C locale.
    void legacyArchives_data() {
        // Each row gives the character set the names are written in, the names with folders ending
        // in a slash, and the key inspect must report.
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

        // The locale override sits in an optional so it can end right after inspect. Resetting it
        // restores the environment before any check below can fail and return early.
        std::optional<EnvironmentOverride> locale(std::in_place, "LC_ALL", "C");
        ArchiveCore engine;
        const auto scan = finish(engine.inspect(zip, QStringLiteral("auto")));
        locale.reset();
        QVERIFY(!scan.error);
        QCOMPARE(scan.value->encoding, encoding);
        QStringList expected;
        // Folders come back without their trailing slash, so the expected paths drop it.
        for (const QString &name : names)
            expected.append(name.endsWith(QLatin1Char('/')) ? name.chopped(1) : name);
        QStringList paths;
        for (const ArchiveEntry &entry : scan.value->entries)
            paths.append(entry.path);
        QCOMPARE(paths, expected);
    }

    // One small ZIP per code page, names as real archives have them, written by Python with the UTF-8
    // flag unset: "auto" reads each right and extraction writes exactly those names.
    void everyCodePage_data() {
        // codec is the name the archive writer knows the code page by, and encoding is the
        // engine's key for it, so koi8_r becomes koi8r. wrongKey is a key whose reading must give
        // different names.
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("wrongKey");
        QTest::newRow("Korean") << "cp949" << QStringList{"문서.txt", "사진.jpg", "회의록.hwp"} << "cp949"
                                << "gb18030";
        QTest::newRow("Thai") << "cp874" << QStringList{"รายงาน.doc", "ภาพถ่าย.jpg", "เอกสาร.txt"} << "cp874"
                              << "shift_jis";
        QTest::newRow("German, DOS") << "cp437" << QStringList{"Übersicht.txt", "Größe.doc", "Bücher"}
                                     << "cp437"
                                     << "cp1251";
        // The umlauts sit at the same bytes in both DOS pages, so the earlier one names the reading.
        QTest::newRow("German, DOS Latin-1")
            << "cp850" << QStringList{"Übersicht.txt", "Prüfung.pdf", "Äpfel"} << "cp437"
            << "cp866";
        QTest::newRow("French, Windows")
            << "cp1252" << QStringList{"Résumé.doc", "Café.txt", "Été"} << "cp1252"
            << "cp850";
        QTest::newRow("Russian, DOS")
            << "cp866" << QStringList{"Отчёт.doc", "Привет.txt", "Документы"} << "cp866"
            << "cp1251";
        QTest::newRow("Russian, Windows")
            << "cp1251" << QStringList{"Отчёт.doc", "Привет.txt", "Документы"} << "cp1251"
            << "cp866";
        QTest::newRow("Russian, KOI8-R")
            << "koi8_r" << QStringList{"Отчёт.doc", "Привет.txt", "Документы"} << "koi8r"
            << "cp1251";
        // In one case only, KOI8-R and CP1251 both read Cyrillic words, with the cases swapped.
        QTest::newRow("Russian, KOI8-R, lower case")
            << "koi8_r" << QStringList{"отчёт за год.doc", "письмо.txt", "документы"} << "koi8r"
            << "cp1251";
        QTest::newRow("Russian, Windows, lower case")
            << "cp1251" << QStringList{"отчёт за год.doc", "письмо.txt", "документы"} << "cp1251"
            << "koi8r";
        QTest::newRow("Simplified Chinese")
            << "gb18030" << QStringList{"中文文件.txt", "解压.zip", "资料"} << "gb18030"
            << "big5";
        QTest::newRow("Traditional Chinese")
            << "big5" << QStringList{"資料.txt", "檔案.doc", "圖片"} << "big5"
            << "gb18030";
        QTest::newRow("Japanese") << "shift_jis" << QStringList{"日本語.txt", "資料.doc", "テスト"}
                                  << "shift_jis"
                                  << "cp949";
    }
    void everyCodePage() {
        QFETCH(QString, codec);
        QFETCH(QStringList, names);
        QFETCH(QString, encoding);
        QFETCH(QString, wrongKey);
        QTemporaryDir folder;
        // The archive file is named after the codec, which also names the folder that extraction
        // lands in below.
        const QString zip = rawNameZip(folder.filePath(codec + QStringLiteral(".zip")), codec, names);
        QVERIFY(!zip.isEmpty());
        ArchiveCore engine;

        const auto scan = finish(engine.inspect(zip, QStringLiteral("auto")));
        QVERIFY(!scan.error);
        QCOMPARE(scan.value->encoding, encoding);
        QStringList listed;
        for (const ArchiveEntry &entry : scan.value->entries)
            listed.append(entry.path);
        QCOMPARE(listed, names);

        const QString destination = folder.filePath(QStringLiteral("out"));
        // Extraction takes "auto", keepBoth and the earlier scan result, so the names it writes
        // come from the same repair that the listing showed.
        const auto written = finish(engine.extract(zip, destination, QStringLiteral("auto"), {}, std::nullopt,
                                                   ConflictPolicy::keepBoth, *scan.value));
        QVERIFY(!written.error);
        // Several members at the top land in a folder named after the archive; each file holds its own name.
        const QDir landedIn(destination + QLatin1Char('/') + codec);
        // Only files are listed and both lists are sorted, so order does not matter here. The loop
        // after the comparison proves each file's content is its own name in UTF-8.
        QStringList landed = landedIn.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        QStringList expected = names;
        landed.sort();
        expected.sort();
        QCOMPARE(landed, expected);
        for (const QString &name : names)
            QCOMPARE(readFile(landedIn.filePath(name)), name.toUtf8());
        // The extraction result holds one item per member written.
        QCOMPARE(written.value->size(), names.size());

        // A wrong pick still lists every member, under names that are not the real ones.
        const auto wrong = finish(engine.inspect(zip, wrongKey));
        QVERIFY(!wrong.error);
        QCOMPARE(wrong.value->entries.size(), names.size());
        // Compared position by position: each member keeps its place in the listing, and only its
        // name differs.
        for (qsizetype i = 0; i < names.size(); ++i)
            QVERIFY(wrong.value->entries.at(i).path != names.at(i));
    }

    // A single short name gives the detector least to go on; the scores must still pick its code page.
    void oneShortName_data() {
        // raw holds the name's bytes as stored; key and name are what detect must return for that
        // single name.
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("Korean") << QByteArray("\xba\xb8\xb0\xed\xbc\xad.hwp") << "cp949"
                                << "보고서.hwp";
        QTest::newRow("Simplified Chinese") << QByteArray("\xd6\xd0\xce\xc4.txt") << "gb18030"
                                            << "中文.txt";
        QTest::newRow("French, Windows") << QByteArray("Caf\xe9.txt") << "cp1252"
                                         << "Café.txt";
    }
    void oneShortName() {
        QFETCH(QByteArray, raw);
        QFETCH(QString, key);
        QFETCH(QString, name);
        // detect works on the raw bytes alone, with no lister. Its result is optional, so QVERIFY
        // first makes sure a reading came back before its fields are read.
        const std::optional<namedetection::Reading> reading = namedetection::detect({raw});
        QVERIFY(reading);
        QCOMPARE(reading->key, key);
        QCOMPARE(reading->names, QStringList{name});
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
        // Entry 1 is the file inside the folder. Under its repaired name the path holds no
        // traversal, so the scan below must report no risks.
        QCOMPARE(scan.value->entries.at(1).path, QStringLiteral("表/ファイル.txt"));
        QVERIFY(scan.value->risks.isEmpty());
    }

    // A GB18030 archive read with the picked key big5 is not second-guessed. The picked key is
    // reported, and the wrong names it gives are used.
    void pickedKeyReplacesNamesOfAnyArchive() {
        QTemporaryDir folder;
        const QString zip = legacyZip(folder.path(), QStringLiteral("gb.zip"), QStringLiteral("GB18030"),
                                      {QStringLiteral("中文.txt")});
        ArchiveCore engine;
        const auto scan = finish(engine.inspect(zip, QStringLiteral("big5")));
        QVERIFY(!scan.error);
        QCOMPARE(scan.value->encoding, QStringLiteral("big5"));
        QCOMPARE(scan.value->entries.first().path, QStringLiteral("笢恅.txt"));
        // Only the name changes: the size is still the UTF-8 byte length of the real name, as the
        // archive was built.
        QCOMPARE(scan.value->entries.first().size, qint64(QStringLiteral("中文.txt").toUtf8().size()));
    }

    // Names stored as UTF-8 need no repair, so the reported encoding stays the requested "auto"
    // and the entries keep their listed paths.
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

// A GUI-less main is enough here, since nothing in these tests opens a window.
QTEST_GUILESS_MAIN(ZipNameRepairTest)
#include "tst_zip_name_repair.moc"
