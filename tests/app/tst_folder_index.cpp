/*
 * Checks how FolderIndex turns a flat archive listing into the rows of each folder, how
 * BrowseModel shows those rows, and how ArchiveAppState and displaytext format sizes, ratios and
 * percentages. A folder is asked for by its path with a trailing slash, the top by an empty
 * string, while the row paths it gives back carry no trailing slash. The helpers build listings
 * from plain paths. literalRows works out a folder's rows the slow way, entry by entry, so that a
 * randomized test can compare the index with it over many odd listings. Each data-driven slot is
 * fed its rows through QTest columns by its _data twin.
 */
#include "app/ArchiveAppState.h"
#include "app/BrowseModel.h"
#include "app/DisplayText.h"
#include "app/FolderIndex.h"

#include <QRandomGenerator>
#include <QTest>

#include <map>

using namespace vorodorez;

namespace {

// Builds one listing entry. packedSize is half the size so the packed and unpacked columns can
// differ, e.g. 1536 bytes give 768 packed; modelShowsTheColumns overrides it.
ArchiveEntry member(const QString &path, bool isFolder = false, qint64 size = 0) {
    ArchiveEntry entry;
    entry.path = path;
    entry.isFolder = isFolder;
    entry.size = size;
    entry.packedSize = size / 2;
    return entry;
}

// Only the entries are set. Every other field of the scan, archiveSize included, keeps its
// default, so a test that needs one sets it afterwards, as ratios does.
ArchiveScan scanOf(const QList<ArchiveEntry> &entries) {
    ArchiveScan scan;
    scan.entries = entries;
    return scan;
}

// Reads rowsOf(folder) in the index's own order, so a comparison against a fixed list checks order
// as well as content. folder is a prefix ending in a slash, or empty for the top.
QStringList shownPaths(const FolderIndex &index, const QString &folder) {
    QStringList paths;
    for (const FolderIndex::Row row : index.rowsOf(folder))
        paths.append(index.path(row));
    return paths;
}

// The rows of a folder as worked out from the whole listing, one member after the other.
QList<ArchiveEntry> literalRows(const ArchiveScan &scan, const QString &folder) {
    // order keeps each key's first appearance, since the QHash keeps none.
    QStringList order;
    QHash<QString, ArchiveEntry> rows;
    for (const ArchiveEntry &entry : scan.entries) {
        // Backslashes count as separators only to place the entry. The row keeps the entry with
        // its path as listed, so "dir\\file.txt" shows inside "dir/" under its backslash path.
        const QString path = QString(entry.path).replace(u'\\', u'/');
        // With an empty folder every entry passes. Every folder passed in here ends in a slash, so
        // a sibling such as "ab" never matches "a/".
        if (!path.startsWith(folder))
            continue;
        const QString rest = path.mid(folder.size());
        // The folder's own entry, such as "docs/" while "docs/" is shown, leaves nothing after the
        // prefix and is no row of it.
        if (rest.isEmpty())
            continue;
        // A direct child. A second entry with the same path replaces the first but keeps its
        // place, so "same.txt" listed twice gives one row that holds the later entry.
        if (!rest.contains(u'/')) {
            if (!rows.contains(path))
                order.append(path);
            rows.insert(path, entry);
            continue;
        }
        // A deeper entry makes a folder row named after its first segment below the folder, e.g.
        // "a/b/c.txt" in "a/" gives "a/b". A listed entry with that exact path wins whichever
        // comes first: the insert above overwrites a made row, and this branch adds one only where
        // none exists. An entry like "docs/" always lands here and so never becomes the row
        // itself.
        const QString key = folder + rest.left(rest.indexOf(u'/'));
        if (!rows.contains(key)) {
            order.append(key);
            ArchiveEntry made;
            made.path = key;
            made.isFolder = true;
            rows.insert(key, made);
        }
    }
    // A member with members below it is a folder, whatever the listing said of it.
    QList<ArchiveEntry> result;
    // Second pass. A row is a folder if any entry of the whole listing lies below it. The work
    // grows with the square of the listing, which stays under 30 entries in the randomized test.
    for (const QString &key : order) {
        ArchiveEntry row = rows.value(key);
        for (const ArchiveEntry &entry : scan.entries)
            row.isFolder = row.isFolder || QString(entry.path).replace(u'\\', u'/').startsWith(key + u'/');
        result.append(row);
    }
    return result;
}

// The order the index must keep: folders before files, then paths compared in lower case. The
// random segments hold no digits, so the natural number order expected in oneRowPerName cannot
// disagree with this plain comparison there.
bool shownBefore(const ArchiveEntry &a, const ArchiveEntry &b) {
    if (a.isFolder != b.isFolder)
        return a.isFolder;
    return a.path.toLower() < b.path.toLower();
}

// Makes one to four segments, joined by a backslash one time in six, and ends one path in eight
// with a slash. The segments include pairs that differ only in case and letters beyond ASCII. The
// index must therefore keep rows apart exactly as the case-sensitive QHash in literalRows does.
QString randomPath(QRandomGenerator &random) {
    static const QStringList segments = {
        QStringLiteral("a"),     QStringLiteral("A"),     QStringLiteral("b"),     QStringLiteral("Zeta"),
        QStringLiteral("alpha"), QStringLiteral("ä"),     QStringLiteral("Ä"),     QStringLiteral("文件"),
        QStringLiteral(""),      QStringLiteral("x.txt"), QStringLiteral("X.TXT"), QStringLiteral("İ")};
    // bounded(1, 5) excludes its upper end, so depth runs from 1 to 4.
    const int depth = int(random.bounded(1, 5));
    QString path;
    for (int i = 0; i < depth; ++i) {
        if (i > 0)
            path += random.bounded(6) == 0 ? u'\\' : u'/';
        path += segments.at(int(random.bounded(int(segments.size()))));
    }
    // The trailing slash is drawn apart from the isFolder flag the test sets, so a slashed entry
    // may claim to be a file and a plain one a folder.
    if (random.bounded(8) == 0)
        path += u'/';
    return path;
}

} // namespace

// Each private slot is one test case. A slot ending in _data fills the rows that QFETCH reads in
// the slot of the same name without it.
class FolderIndexTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A single deep file. Every folder above it exists only through its path, so each level shows
    // one made row until the file itself.
    void foldersAreEnteredAndLeft() {
        const FolderIndex index(scanOf({member(QStringLiteral("a/b/c.txt"), false, 5)}));
        QCOMPARE(shownPaths(index, QString()), QStringList{QStringLiteral("a")});
        // The QCOMPARE above returns from the test when the top shows no row, so front() has one
        // here.
        const FolderIndex::Row top = index.rowsOf(QString()).front();
        QVERIFY(index.isFolder(top));
        // A made folder has no listed entry behind it. entry() still answers one, with size 0
        // rather than the 5 bytes below it.
        QCOMPARE(index.member(top), nullptr);
        QCOMPARE(index.entry(top).size, 0);
        // Folders are asked for with their trailing slash, while the rows they hold have none:
        // "a/" holds "a/b".
        QCOMPARE(shownPaths(index, QStringLiteral("a/")), QStringList{QStringLiteral("a/b")});
        QCOMPARE(index.name(index.rowsOf(QStringLiteral("a/")).front()), QStringLiteral("b"));
        QCOMPARE(shownPaths(index, QStringLiteral("a/b/")), QStringList{QStringLiteral("a/b/c.txt")});
        QCOMPARE(index.name(index.rowsOf(QStringLiteral("a/b/")).front()), QStringLiteral("c.txt"));
        // An unknown folder gives an empty list, not a failure.
        QCOMPARE(shownPaths(index, QStringLiteral("nowhere/")), QStringList());
    }

    // Some listings do not mark folders: a member with members below it is shown, entered and kept as one.
    void memberHoldingMembersIsAFolder() {
        // No entry is marked as a folder. "data" counts as one only because "data/x.txt" lies
        // below it.
        const FolderIndex index(scanOf({member(QStringLiteral("notes")), member(QStringLiteral("data")),
                                        member(QStringLiteral("data/x.txt"))}));
        // Folders come first, so "data" leads although it was listed after "notes".
        QCOMPARE(shownPaths(index, QString()),
                 (QStringList{QStringLiteral("data"), QStringLiteral("notes")}));
        const FolderIndex::Row data = index.rowsOf(QString()).front();
        // Unlike a made folder, this row keeps its listed entry. It still counts as a folder, both
        // through isFolder and in the entry copy that entry() returns.
        QVERIFY(index.member(data));
        QVERIFY(index.isFolder(data));
        QVERIFY(index.entry(data).isFolder);
        // "notes" has nothing below it and stays a file.
        QVERIFY(!index.isFolder(index.rowsOf(QString()).back()));
        QCOMPARE(shownPaths(index, QStringLiteral("data/")), QStringList{QStringLiteral("data/x.txt")});
    }

    // paths become the entries and folder is the one shown. shown lists the expected row paths in
    // order. firstIsMember says whether the first row comes from a listed entry rather than being
    // made from deeper paths.
    void oneRowPerName_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("firstIsMember");
        // "docs/" with its slash never becomes the row: the row is made, so firstIsMember is
        // false.
        QTest::newRow("folder entry with slash")
            << QStringList{"docs/", "docs/x.txt"} << "" << QStringList{"docs"} << false;
        // A bare "docs" listed after its child is the row, whatever the order.
        QTest::newRow("folder entry without slash")
            << QStringList{"docs/x.txt", "docs"} << "" << QStringList{"docs"} << true;
        // The backslash makes "dir" a folder, made since no entry names it.
        QTest::newRow("backslash separators")
            << QStringList{"dir\\file.txt"} << "" << QStringList{"dir"} << false;
        // Inside "dir/" the row keeps the listed path with its backslash.
        QTest::newRow("backslash member inside")
            << QStringList{"dir\\file.txt"} << "dir/" << QStringList{"dir\\file.txt"} << true;
        QTest::newRow("listed twice, the later stays")
            << QStringList{"same.txt", "same.txt"} << "" << QStringList{"same.txt"} << true;
        // "Zeta" comes from a slashed entry and "alpha" from a deeper one. Both lead, ordered
        // without regard to case, and the two files follow in the same manner.
        QTest::newRow("folders first, case ignored")
            << QStringList{"B.txt", "a.txt", "Zeta/", "alpha/in.txt"} << ""
            << QStringList{"alpha", "Zeta", "a.txt", "B.txt"} << false;
        // Digit runs compare by value, so "dir9" precedes "dir10" and "file2" precedes "file10",
        // with the case of "File1" ignored. Where the values tie, as for "a01" and "a1", the row
        // expects "a01" first.
        QTest::newRow("natural order, numbers by value")
            << QStringList{"file10.txt", "file2.txt", "File1.txt", "dir10/x", "dir9/x", "a1.txt", "a01.txt"}
            << "" << QStringList{"dir9", "dir10", "a01.txt", "a1.txt", "File1.txt", "file2.txt", "file10.txt"}
            << false;
        // Showing "docs/" leaves out its own "docs/" entry, so the first row is the listed
        // "docs/x.txt".
        QTest::newRow("entry of the shown folder itself")
            << QStringList{"docs/", "docs/x.txt"} << "docs/" << QStringList{"docs/x.txt"} << true;
    }
    void oneRowPerName() {
        QFETCH(QStringList, paths);
        QFETCH(QString, folder);
        QFETCH(QStringList, shown);
        QFETCH(bool, firstIsMember);
        QList<ArchiveEntry> entries;
        for (const QString &path : paths)
            entries.append(member(path, path.endsWith(u'/') || path == QStringLiteral("docs")));
        const FolderIndex index(scanOf(entries));
        QCOMPARE(shownPaths(index, folder), shown);
        // Every row of the table expects at least one shown path, so front() has a row to give.
        QCOMPARE(index.member(index.rowsOf(folder).front()) != nullptr, firstIsMember);
    }

    void findByName_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // Two levels deep, with "report" in names of different case and in one top-level name.
        const QStringList nested{"docs/Report-2.txt", "docs/sub/report-10.TXT", "misc/readme.md",
                                 "top-report.txt", "other.txt"};
        // Matching ignores case and may sit anywhere in a name, in any folder. "REPORT" finds
        // "Report-2.txt", "report-10.TXT" and "top-report.txt".
        QTest::newRow("any case, anywhere in the name, every folder")
            << nested << "REPORT"
            << QStringList{"docs/Report-2.txt", "docs/sub/report-10.TXT", "top-report.txt"};
        // "sub" exists only as a made folder, yet it is found, under its full path "docs/sub".
        QTest::newRow("folders are found by their names") << nested << "sub" << QStringList{"docs/sub"};
        // The text holds a slash, which no single name can hold; only a search over whole paths
        // could match it.
        QTest::newRow("the folder part of a path is not the name") << nested << "docs/" << QStringList{};
        // "bc" appears only where "ab" meets "cd", so a search over names strung together would
        // find it.
        QTest::newRow("never across two names") << QStringList{"ab", "cd"} << "bc" << QStringList{};
        // "aaaa" holds "a" four times but gives one row.
        QTest::newRow("a name found once however often it holds the text")
            << QStringList{"aaaa", "b"} << "a" << QStringList{"aaaa"};
        // "ärger" finds "ÄRGER", so case is folded beyond ASCII. "Straße" is only the folder.
        QTest::newRow("letters beyond ASCII")
            << QStringList{"Straße/ÄRGER.txt", "x.txt"} << "ärger" << QStringList{"Straße/ÄRGER.txt"};
        // "éé" could only be formed across "aé" and "éb".
        QTest::newRow("never across two names beyond ASCII")
            << QStringList{"aé", "éb", "日本"} << "éé" << QStringList{};
        // "本" matches inside "日本語.txt" and as the whole name "本", but not "語".
        QTest::newRow("a wide letter inside a name")
            << QStringList{"日本語.txt", "本", "語"} << "本" << QStringList{"日本語.txt", "本"};
        // No text finds nothing rather than everything.
        QTest::newRow("nothing for no text") << nested << "" << QStringList{};
    }
    // Results are sorted before comparing, so find() is held to no order. The second round proves
    // a search leaves no state behind.
    void findByName() {
        QFETCH(QStringList, paths);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        QList<ArchiveEntry> entries;
        for (const QString &path : paths)
            entries.append(member(path));
        const FolderIndex index(scanOf(entries));
        // Twice: a search leaves nothing behind that changes the next.
        for (int round = 0; round < 2; ++round) {
            QStringList actual;
            for (const FolderIndex::Row row : index.find(text))
                actual.append(index.path(row));
            actual.sort();
            QCOMPARE(actual, found);
        }
    }

    // Every folder of many odd listings shows what a walk over the whole listing shows, in order.
    void agreesWithAWalkOverAllMembers() {
        // A fixed seed makes each of the 300 rounds the same listing on every run, so a failure
        // can be repeated.
        QRandomGenerator random(20240309);
        for (int round = 0; round < 300; ++round) {
            QList<ArchiveEntry> entries;
            // Each listing has 1 to 29 entries. One in four is marked a folder whatever its path,
            // with sizes from 0 to 99.
            const int count = int(random.bounded(1, 30));
            for (int i = 0; i < count; ++i)
                entries.append(member(randomPath(random), random.bounded(4) == 0, random.bounded(100)));
            const ArchiveScan scan = scanOf(entries);
            const FolderIndex index(scan);
            // Shown folders are the top, a folder no entry has, and every prefix up to a slash of
            // every entry after backslashes become slashes. A prefix met twice is simply checked
            // twice.
            QStringList folders = {QString(), QStringLiteral("missing/")};
            for (const ArchiveEntry &entry : entries) {
                const QString path = QString(entry.path).replace(u'\\', u'/');
                // For "a\\b/c" this yields "a/" and then "a/b/".
                for (qsizetype slash = path.indexOf(u'/'); slash >= 0; slash = path.indexOf(u'/', slash + 1))
                    folders.append(path.left(slash + 1));
            }
            for (const QString &folder : std::as_const(folders)) {
                QList<ArchiveEntry> expected = literalRows(scan, folder);
                QList<ArchiveEntry> actual;
                for (const FolderIndex::Row row : index.rowsOf(folder))
                    actual.append(index.entry(row));
                // The order is checked pair by pair: no row may sort strictly before the one above
                // it by shownBefore.
                for (qsizetype i = 1; i < actual.size(); ++i)
                    QVERIFY2(!shownBefore(actual[i], actual[i - 1]),
                             qPrintable(folder + u'|' + actual[i].path));
                // Both sides are sorted by path, then folder flag, then size, so the comparison
                // below checks content only; order was checked above.
                const auto byPath = [](const ArchiveEntry &a, const ArchiveEntry &b) {
                    return std::tie(a.path, a.isFolder, a.size) < std::tie(b.path, b.isFolder, b.size);
                };
                std::sort(expected.begin(), expected.end(), byPath);
                std::sort(actual.begin(), actual.end(), byPath);
                QCOMPARE(actual, expected);
            }
        }
    }

    // A fresh index is built after the flag is set, to see anyEncrypted turn true.
    void indexKnowsTotalsAndEncryption() {
        QList<ArchiveEntry> entries = {member(QStringLiteral("a"), false, 10),
                                       member(QStringLiteral("b"), false, 5)};
        QVERIFY(!FolderIndex(scanOf(entries)).anyEncrypted());
        entries[1].encrypted = true;
        const ArchiveScan scan = scanOf(entries);
        const FolderIndex index(scan);
        QVERIFY(index.anyEncrypted());
        // unpackedBytes sums the entry sizes: 10 + 5 = 15.
        QCOMPARE(index.unpackedBytes(), 15);
        QVERIFY(index.describes(scan));
        // The same members listed again are another listing.
        QList<ArchiveEntry> again = entries;
        // Through Qt's implicit sharing, again would otherwise share its storage with entries and
        // so with the first scan's list. detach() gives again storage of its own, so the second
        // scan holds equal members in another list. describes() is expected to tell the two apart.
        again.detach();
        QVERIFY(!index.describes(scanOf(again)));
    }

    // Four columns are checked as text: name, size, packed size and modified time, first for a
    // made folder, then for a file.
    void modelShowsTheColumns() {
        ArchiveEntry file = member(QStringLiteral("docs/report.pdf"), false, 1536);
        // 1023 is one below 1024, so the packed size stays in bytes while the size of 1536 shows
        // as 1.5 KB.
        file.packedSize = 1023;
        // The time carries 250 milliseconds, which the shown text drops.
        file.modified = QDateTime(QDate(2024, 3, 9), QTime(17, 5, 42, 250));
        BrowseModel model;
        // At the top the only row is the made "docs" folder. Its size, packed size and time all
        // show a dash.
        model.show(FolderIndex::build(scanOf({file})), QString());
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.columnCount(), 4);
        const QStringList folderRow = {QStringLiteral("docs"), QStringLiteral("—"), QStringLiteral("—"),
                                       QStringLiteral("—")};
        for (int column = 0; column < 4; ++column)
            QCOMPARE(model.data(model.index(0, column)).toString(), folderRow[column]);
        // The model is shown its own index again, now for the folder below.
        model.show(model.folderIndex(), QStringLiteral("docs/"));
        const QStringList fileRow = {QStringLiteral("report.pdf"), QStringLiteral("1.5 KB"),
                                     QStringLiteral("1023 B"), QStringLiteral("2024-03-09 17:05:42")};
        for (int column = 0; column < 4; ++column)
            QCOMPARE(model.data(model.index(0, column)).toString(), fileRow[column]);
        // rowOfPath finds rows by their full path and answers -1 for one not shown, here the
        // folder itself.
        QCOMPARE(model.rowOfPath(QStringLiteral("docs/report.pdf")), 0);
        QCOMPARE(model.rowOfPath(QStringLiteral("docs")), -1);
    }

    // Units step by 1024 and show one decimal from a kilobyte up.
    void byteCounts_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        const qint64 k = 1024;
        QTest::newRow("0") << qint64(0) << "0 B";
        QTest::newRow("1023") << qint64(1023) << "1023 B";
        QTest::newRow("1024") << k << "1.0 KB";
        QTest::newRow("1536") << qint64(1536) << "1.5 KB";
        // 1048575 bytes are 1023.999 KB, which rounds to 1024.0 KB instead of moving up to MB.
        QTest::newRow("1 MB less one byte") << k * k - 1 << "1024.0 KB";
        QTest::newRow("1 MB") << k * k << "1.0 MB";
        QTest::newRow("1 GB") << k * k * k << "1.0 GB";
        // TB is the largest unit, so 1024^5 bytes show as 1024.0 TB.
        QTest::newRow("1024 TB") << k * k * k * k * k << "1024.0 TB";
    }
    void byteCounts() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(ArchiveAppState::_size(bytes), text);
    }

    // The ratio divides the unpacked bytes by the archive file's size.
    void ratios_data() {
        QTest::addColumn<qint64>("archiveSize");
        QTest::addColumn<qint64>("unpacked");
        QTest::addColumn<QString>("text");
        // An archive size of 0 shows a dash instead of dividing by zero.
        QTest::newRow("empty archive file") << qint64(0) << qint64(10) << "—";
        QTest::newRow("exactly a tenth") << qint64(1000) << qint64(100) << "0.1×";
        // 50 / 1000 is 0.05, shown as below a tenth; but nothing unpacked shows 0.0×, not below a
        // tenth.
        QTest::newRow("below a tenth") << qint64(1000) << qint64(50) << "<0.1×";
        QTest::newRow("nothing unpacked") << qint64(1000) << qint64(0) << "0.0×";
        // 3 MiB unpacked from a 1 MiB archive gives 3.0×.
        QTest::newRow("three times") << qint64(1 << 20) << qint64(3 << 20) << "3.0×";
    }
    void ratios() {
        QFETCH(qint64, archiveSize);
        QFETCH(qint64, unpacked);
        QFETCH(QString, text);
        // The one member's size is the unpacked total. The archive size is set afterwards because
        // scanOf leaves it at its default.
        ArchiveScan scan = scanOf({member(QStringLiteral("f"), false, unpacked)});
        scan.archiveSize = archiveSize;
        QCOMPARE(ArchiveAppState::_ratio(scan), text);
    }

    void percentages_data() {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("text");
        // 12.5 rounds half up to 13, while 42.4 rounds down to 42.
        QTest::newRow("half up") << 0.125 << "13%";
        QTest::newRow("start") << 0.0 << "0%";
        QTest::newRow("end") << 1.0 << "100%";
        QTest::newRow("down") << 0.424 << "42%";
    }
    void percentages() {
        QFETCH(double, fraction);
        QFETCH(QString, text);
        QCOMPARE(displaytext::percentage(fraction), text);
    }
};

QTEST_MAIN(FolderIndexTest)
#include "tst_folder_index.moc"
