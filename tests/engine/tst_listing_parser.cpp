/*
 * Tests ListingParser, which turns an archiver's "key = value" listing into ArchiveEntry records,
 * along with the listing time parser and ZoneOffsets. Most tests build a parser from an archive
 * name and a time zone, pass bytes to feed() in one or more pieces, call finish(), and then read
 * unreadable() and takeEntries(). describe() turns each entry into one line, so a whole listing
 * can be compared as a string list. The data-driven rows cover how lines split into records,
 * flags, sizes, link markers, single-stream archives named after their file, carriage returns and
 * repeated keys. The remaining tests check chunked input and how wall-clock times are turned into
 * instants against QTimeZone.
 */
#include "engine/ListingParser.h"
#include "tests/support/TestTools.h"

#include <QTest>

#include <algorithm>

using namespace vorodorez;
using vorodorez::testing::EnvironmentOverride;

namespace {

// One line per entry: path | size/packed | folder, encrypted | modified | [attributes].
QString describe(const ArchiveEntry &entry) {
    // An unknown size prints as "?" so it never compares equal to a known 0, and the time is
    // printed in UTC to the millisecond. For example, a 10-byte folder with packed size 0, no time
    // and attributes A prints as "a|10/0|F-|none|[A]".
    return QStringLiteral("%1|%2/%3|%4%5|%6|[%7]")
        .arg(entry.path)
        .arg(entry.sizeKnown ? QString::number(entry.size) : QStringLiteral("?"))
        .arg(entry.packedSize)
        .arg(entry.isFolder ? QLatin1Char('F') : QLatin1Char('-'))
        .arg(entry.encrypted ? QLatin1Char('E') : QLatin1Char('-'))
        .arg(entry.modified ? entry.modified->toUTC().toString(Qt::ISODateWithMs) : QStringLiteral("none"))
        .arg(entry.attributes);
}

// Keeps the parser's order, so every comparison also checks the order of the entries.
QStringList describeAll(const QList<ArchiveEntry> &entries) {
    QStringList lines;
    for (const ArchiveEntry &entry : entries)
        lines.append(describe(entry));
    return lines;
}

// Feeds the listing in one piece and uses the UTC zone, so Modified values read as UTC. finish()
// must come before takeEntries(): without it a last record with no blank line after it would be
// missing. The unreadable flag is read only after finish().
QList<ArchiveEntry> parseWhole(const QString &archive, QByteArrayView listing, bool *unreadable = nullptr) {
    ListingParser parser(archive, QTimeZone::utc());
    parser.feed(listing);
    parser.finish();
    if (unreadable)
        *unreadable = parser.unreadable();
    return parser.takeEntries();
}

// Four records in one listing: a separator inside a value, seven fraction digits, a raw carriage
// return in a name, a Mode-only record, a link, and a last record with no line feed at all. The
// chunking test cuts this text at every offset.
const QByteArray mixedListing = "Path = a = b\nSize = 10\nModified = 2024-02-29 13:14:15.1234567\n"
                                "Attributes = A\n\n"
                                "Path = d\rx\nFolder = +\nMode = drwxr-xr-x\n\n"
                                "Path = l\nSymbolic Link = target\nSize = 5\n\n"
                                "Path = last\nEncrypted = +";

} // namespace

class ListingParserTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row holds the archive's path, the raw listing and the expected describe() lines. The
    // archive path only matters for single-stream formats, where it supplies the name.
    void records_data() {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<QStringList>("entries");
        // Only the first " = " splits a line, so "Path = a = b" names "a = b". "3 = 4" is not a
        // decimal integer, so the size reads as 0, which is still a known size.
        QTest::newRow("separator inside a value")
            << "x.7z" << QByteArray("Path = a = b\nSize = 3 = 4\n\n") << QStringList{"a = b|0/0|--|none|[]"};
        // " = lead" has an empty key and "no separator" has no separator at all. "Path  = wide"
        // has the key "Path " and is ignored. The value " spaced " keeps both of its spaces, and
        // "4 " with a trailing space is not an integer, so the size is 0.
        QTest::newRow("keys and values are not trimmed, other lines ignored")
            << "x.7z" << QByteArray(" = lead\nno separator\nPath  = wide\nPath =  spaced \nSize = 4 \n\n")
            << QStringList{" spaced |0/0|--|none|[]"};
        QTest::newRow("flags only for exactly +")
            << "x.7z"
            << QByteArray("Path = a\nFolder = +\nEncrypted = + \n\nPath = b\nFolder = -\nEncrypted = +\n")
            << QStringList{"a|0/0|F-|none|[]", "b|0/0|-E|none|[]"};
        // "12abc" and twenty nines, which overflow 64 bits, both give 0. 8589934592, which is
        // 2^33, is kept exactly, so sizes are not limited to 32 bits.
        QTest::newRow("sizes that are not decimal integers are 0")
            << "x.7z"
            << QByteArray("Path = a\nSize = 12abc\nPacked Size = 99999999999999999999\n\n"
                          "Path = b\nSize = 8589934592\nPacked Size = 7\n\n")
            << QStringList{"a|0/0|--|none|[]", "b|8589934592/7|--|none|[]"};
        // With no Path, the entry takes the archive's file name minus its last ending, matched
        // whatever its case: "/in/Data.tar.XZ" gives "Data.tar".
        QTest::newRow("xz without path is named after the file")
            << "/in/Data.tar.XZ" << QByteArray("Size = 3\nPacked Size = 60\nMethod = LZMA2:23\n\n")
            << QStringList{"Data.tar|3/60|--|none|[]"};
        // An empty Size leaves sizeKnown false, shown as "?", while an empty Packed Size simply
        // shows 0.
        QTest::newRow("an empty size is unknown, not nothing")
            << "/in/zeros.bz2" << QByteArray("Size = \nPacked Size = \n\n")
            << QStringList{"zeros|?/0|--|none|[]"};
        QTest::newRow("bz2 and zst likewise")
            << "/in/notes.txt.bz2" << QByteArray("Size = 7\n") << QStringList{"notes.txt|7/0|--|none|[]"};
        QTest::newRow("zst") << "z.zst" << QByteArray("Size = 1\n\n") << QStringList{"z|1/0|--|none|[]"};
        // The two rows below show that the file-name fallback needs both a single-stream ending
        // that produces a name and a Size key.
        QTest::newRow("gz without path makes no entry")
            << "a.gz" << QByteArray("Size = 3\n\n") << QStringList{};
        QTest::newRow("xz record without size makes no entry")
            << "a.xz" << QByteArray("Method = LZMA2\n\n") << QStringList{};
        // A record without Path makes no entry, but its Size 9 and Folder + carry over to "a". The
        // next record, "b", starts again from defaults.
        QTest::newRow("a record without path leaves its values to the next")
            << "x.7z" << QByteArray("Size = 9\nFolder = +\n\nPath = a\n\nPath = b\n\n")
            << QStringList{"a|9/0|F-|none|[]", "b|0/0|--|none|[]"};
        // The attribute text is Attributes when that key is present and Mode otherwise, which is
        // why "a" shows only "A". Any non-empty Symbolic, Hard or Copy Link value appends " Link",
        // so "c", which has neither attributes nor mode, shows "[ Link]". Empty link values, as in
        // "e", append nothing.
        QTest::newRow("attributes before mode, link markers")
            << "x.7z"
            << QByteArray("Path = a\nMode = -rw-r--r--\nAttributes = A\n\n"
                          "Path = b\nMode = lrwxrwxrwx\nSymbolic Link = t\n\n"
                          "Path = c\nHard Link = h\n\n"
                          "Path = d\nAttributes = A\nCopy Link = x\n\n"
                          "Path = e\nAttributes = A\nSymbolic Link = \nHard Link = \n\n")
            << QStringList{"a|0/0|--|none|[A]", "b|0/0|--|none|[lrwxrwxrwx Link]", "c|0/0|--|none|[ Link]",
                           "d|0/0|--|none|[A Link]", "e|0/0|--|none|[A]"};
        // The seven fraction digits are cut to .123, the carriage return stays in "d\rx", and
        // "last" still appears although nothing ends it.
        QTest::newRow("last record unterminated")
            << "x.7z" << mixedListing
            << QStringList{"a = b|10/0|--|2024-02-29T13:14:15.123Z|[A]", "d\rx|0/0|F-|none|[drwxr-xr-x]",
                           "l|5/0|--|none|[ Link]", "last|0/0|-E|none|[]"};
        // The archiver prints a line feed inside a value as "_" but a carriage return raw: a carriage
        // return must never end a line, or a name could forge the lines after it.
        QTest::newRow("a carriage return in a name forges no path")
            << "x.zip" << QByteArray("Path = ../../evil\rPath = good.txt\nSize = 1\n\n")
            << QStringList{"../../evil\rPath = good.txt|1/0|--|none|[]"};
        // Only a line feed ends a line, so "\r\r" neither ends the record nor starts a new one.
        QTest::newRow("two carriage returns make no phantom record")
            << "x.zip" << QByteArray("Path = x\r\rPath = ghost\nSize = 1\n\n")
            << QStringList{"x\r\rPath = ghost|1/0|--|none|[]"};
        // "Attributes = D_Size = 1" sits inside the Comment value after a carriage return, so
        // Attributes stays A and Size stays 5.
        QTest::newRow("a carriage return in a comment rewrites nothing")
            << "x.zip"
            << QByteArray("Path = a.txt\nSize = 5\nAttributes = A\nComment = c\rAttributes = D_Size = 1\n\n")
            << QStringList{"a.txt|5/0|--|none|[A]"};
        // The "Size = 0" after the User value and the text after the Symbolic Link value are all
        // part of those values. The only other key is the real, empty Hard Link line, so the size
        // stays 39 and the marker comes from "t".
        QTest::newRow("a carriage return in a link target keeps the link")
            << "x.tar"
            << QByteArray("Path = link\nSize = 39\nMode = lrw-r--r--\nUser = u\rSize = 0\n"
                          "Symbolic Link = t\rHard Link = _Size = 5\nHard Link = \n\n")
            << QStringList{"link|39/0|--|none|[lrw-r--r-- Link]"};
        // Explicit lengths are needed because the literal holds a NUL byte. The literal is split
        // after each hex escape so that \x07 and \x00 do not take in the characters that follow
        // them.
        QTest::newRow("control characters stay in the name")
            << "x.zip"
            << QByteArray("Path = esc\x1b[31m\x07"
                          "\x00"
                          "end\n\n",
                          22)
            << QStringList{QString::fromUtf8("esc\x1b[31m\x07"
                                             "\x00"
                                             "end|0/0|--|none|[]",
                                             28)};
        // 7z records have no folder key: folders show in the attributes only, links in the Unix mode.
        QTest::newRow("7z folders and links by attributes")
            << "x.7z"
            << QByteArray("Path = src\nAttributes = D drwxr-xr-x\n\n"
                          "Path = src/ln\nAttributes = A lrwxrwxrwx\n\n"
                          "Path = hidden\nAttributes = HD\n\n"
                          "Path = src/a\nAttributes = A -rw-r--r--\n\n")
            << QStringList{"src|0/0|F-|none|[D drwxr-xr-x]", "src/ln|0/0|--|none|[A lrwxrwxrwx]",
                           "hidden|0/0|F-|none|[HD]", "src/a|0/0|--|none|[A -rw-r--r--]"};
        // Two bytes that form no UTF-8 sequence become two U+FFFD characters; the rest of the name
        // is kept.
        QTest::newRow("invalid UTF-8 becomes replacement signs")
            << "x.zip" << QByteArray("Path = \xd6\xd0/a\n\n")
            << QStringList{QStringLiteral("\uFFFD\uFFFD/a|0/0|--|none|[]")};
    }
    // Compares the full list, so an extra or missing entry fails just as a wrong field does.
    void records() {
        QFETCH(QString, archive);
        QFETCH(QByteArray, listing);
        QFETCH(QStringList, entries);
        QCOMPARE(describeAll(parseWhole(archive, listing)), entries);
    }

    // The archiver never repeats a key within a record; a listing that does cannot be trusted to say
    // which value is the real one, whichever comes first.
    // Where a tar member's link leads, as 7zz names it; a link of a kind that names no target keeps none.
    void linkTargets_data() {
        // A non-empty Symbolic Link gives the target with hardLink false, and a non-empty Hard
        // Link gives it with hardLink true. Empty values or a Copy Link leave the target empty.
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("hard");
        QTest::newRow("symbolic")
            << QByteArray("Path = b\nMode = lrwxrwxrwx\nSymbolic Link = ../t\nHard Link = \n\n") << "../t"
            << false;
        QTest::newRow("hard") << QByteArray(
                                     "Path = c\nMode = -rw-r--r--\nSymbolic Link = \nHard Link = d/f\n\n")
                              << "d/f" << true;
        QTest::newRow("neither") << QByteArray("Path = e\nSymbolic Link = \nHard Link = \n\n") << "" << false;
        QTest::newRow("a copy link names none")
            << QByteArray("Path = d\nAttributes = A\nCopy Link = x\n\n") << "" << false;
        QTest::newRow("a carriage return stays in the target")
            << QByteArray("Path = l\nSymbolic Link = t\rHard Link = _Size = 5\n\n")
            << "t\rHard Link = _Size = 5" << false;
    }
    void linkTargets() {
        QFETCH(QByteArray, listing);
        QFETCH(QString, target);
        QFETCH(bool, hard);
        // The archive path here is "x.tar", and every row must give exactly one entry.
        const QList<ArchiveEntry> entries = parseWhole(QStringLiteral("x.tar"), listing);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().linkTarget, target);
        QCOMPARE(entries.first().hardLink, hard);
    }

    // Path, Size and Hard Link are each read by the parser, and a second line for any of them sets
    // unreadable, even when the second value is empty. CRC is not read, so repeating it is
    // harmless, and the same key in different records is never a repeat.
    void repeatedKeysMakeTheListingUnreadable_data() {
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("path twice") << QByteArray("Path = ../evil\nPath = good\n\n") << true;
        QTest::newRow("size twice") << QByteArray("Path = a\nSize = 5000000000\nSize = 1\n\n") << true;
        QTest::newRow("link twice") << QByteArray("Path = a\nHard Link = x\nHard Link = \n\n") << true;
        QTest::newRow("unread keys may repeat") << QByteArray("Path = a\nCRC = 1\nCRC = 2\n\n") << false;
        QTest::newRow("same key in two records")
            << QByteArray("Path = a\nSize = 1\n\nPath = b\nSize = 2\n") << false;
    }
    void repeatedKeysMakeTheListingUnreadable() {
        QFETCH(QByteArray, listing);
        QFETCH(bool, unreadable);
        bool seen = false;
        // Only the flag matters here; the entries are thrown away.
        parseWhole(QStringLiteral("x.7z"), listing, &seen);
        QCOMPARE(seen, unreadable);
    }

    // Output arrives in pieces of any size: every cut must give the entries of the whole text.
    void chunkingDoesNotChangeEntries() {
        // The reference comes from a single feed. Cuts run from 0 to size inclusive, so one of the
        // two pieces is sometimes empty, and cuts fall inside keys, separators, the carriage
        // return and the unterminated tail.
        const QStringList whole = describeAll(parseWhole(QStringLiteral("x.7z"), mixedListing));
        for (qsizetype cut = 0; cut <= mixedListing.size(); ++cut) {
            ListingParser parser(QStringLiteral("x.7z"), QTimeZone::utc());
            parser.feed(QByteArrayView(mixedListing).first(cut));
            parser.feed(QByteArrayView(mixedListing).sliced(cut));
            parser.finish();
            QCOMPARE(describeAll(parser.takeEntries()), whole);
        }
        // Feeding one byte at a time is the most extreme split and must still match the reference.
        ListingParser bytewise(QStringLiteral("x.7z"), QTimeZone::utc());
        for (char byte : mixedListing)
            bytewise.feed(QByteArrayView(&byte, 1));
        bytewise.finish();
        QCOMPARE(describeAll(bytewise.takeEntries()), whole);
    }

    void times_data() {
        // The accepted form is "YYYY-MM-DD hh:mm:ss" with an optional dot and at least one digit.
        // Extra digits are cut to milliseconds, not rounded: .9876543 gives .987, and .5 gives
        // .500.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("utc"); // empty: does not parse
        QTest::newRow("seconds") << QByteArray("2024-01-02 03:04:05") << "2024-01-02T03:04:05.000Z";
        QTest::newRow("seven fraction digits")
            << QByteArray("2023-12-31 23:59:59.9876543") << "2023-12-31T23:59:59.987Z";
        QTest::newRow("one fraction digit")
            << QByteArray("2023-06-01 00:00:00.5") << "2023-06-01T00:00:00.500Z";
        QTest::newRow("leap day") << QByteArray("2024-02-29 12:00:00") << "2024-02-29T12:00:00.000Z";
        // 2023 has no 29 February, hour 24 is refused, and a "T", trailing text or an empty string
        // all fail to parse.
        QTest::newRow("no such day") << QByteArray("2023-02-29 12:00:00") << "";
        QTest::newRow("no such hour") << QByteArray("2023-02-01 24:00:00") << "";
        QTest::newRow("dot without digits") << QByteArray("2023-02-01 10:00:00.") << "";
        QTest::newRow("T separator") << QByteArray("2023-02-01T10:00:00") << "";
        QTest::newRow("trailing text") << QByteArray("2023-02-01 10:00:00 UTC") << "";
        QTest::newRow("empty") << QByteArray("") << "";
    }
    void times() {
        QFETCH(QByteArray, text);
        QFETCH(QString, utc);
        // In a UTC zone the parsed instant prints exactly as the wall-clock text, which makes the
        // expected strings direct.
        ZoneOffsets offsets(QTimeZone::utc());
        const std::optional<QDateTime> parsed =
            listing::parseTime(std::string_view(text.constData(), text.size()), offsets);
        QCOMPARE(parsed ? parsed->toUTC().toString(Qt::ISODateWithMs) : QString(), utc);
    }

    // Listed times are wall-clock times of the zone the parser was given, as 7-Zip prints local time.
    void timesAreWallClockInTheZone() {
        // Tokyo is 9 hours ahead of UTC, so 03:04:05 on 2 January is 18:04:05 on 1 January in UTC.
        // The result's own time() is still 03:04:05, so it stays in the given zone rather than
        // being shifted to UTC.
        const QTimeZone tokyo("Asia/Tokyo");
        QVERIFY(tokyo.isValid());
        ZoneOffsets offsets(tokyo);
        const std::optional<QDateTime> parsed = listing::parseTime("2024-01-02 03:04:05", offsets);
        QVERIFY(parsed);
        QCOMPARE(parsed->toUTC(), QDateTime(QDate(2024, 1, 1), QTime(18, 4, 5), Qt::UTC));
        QCOMPARE(parsed->time(), QTime(3, 4, 5));
    }

    // Offsets are reused across a stretch between two changes; every conversion must still equal the
    // zone's own, in any order, across both changes of a year, the skipped hour and the repeated one.
    void zoneOffsetsMatchTheZone_data() {
        // 0 keeps the order, 1 reverses it, and 2 applies a fixed shuffle, so that reused offsets
        // are checked both before and after each change.
        QTest::addColumn<int>("order");
        QTest::newRow("forwards") << 0;
        QTest::newRow("backwards") << 1;
        QTest::newRow("shuffled") << 2;
    }
    void zoneOffsetsMatchTheZone() {
        QFETCH(int, order);
        const QTimeZone berlin("Europe/Berlin");
        QVERIFY(berlin.isValid());
        // UTC QDateTimes are used only to step in exact 1200-second steps; date() and time() then
        // act as wall-clock values. 2024 has 366 days, so this gives 366 × 72 = 26352 points.
        QList<QDateTime> wallClocks; // every 20 minutes of 2024, as plain wall-clock values
        for (QDateTime at(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC); at.date().year() == 2024;
             at = at.addSecs(1200))
            wallClocks.append(at);
        if (order == 1)
            std::reverse(wallClocks.begin(), wallClocks.end());
        // (i * 7919) % (i + 1) always lies in 0..i, so each swap is in range and the shuffle is
        // the same on every run.
        if (order == 2)
            for (qsizetype i = wallClocks.size() - 1; i > 0; --i)
                wallClocks.swapItemsAt(i, (i * 7919) % (i + 1));
        ZoneOffsets offsets(berlin);
        for (const QDateTime &wallClock : std::as_const(wallClocks)) {
            // A QDateTime built straight in the zone is the reference. In the skipped spring hour
            // it is invalid, and fromWallClock must return nothing. In the repeated autumn hour
            // both must choose the same instant and offset.
            const QDateTime exact(wallClock.date(), wallClock.time(), berlin);
            const std::optional<QDateTime> converted =
                offsets.fromWallClock(wallClock.date(), wallClock.time());
            QCOMPARE(converted.has_value(), exact.isValid()); // the skipped hour names no instant
            if (!converted)
                continue;
            QCOMPARE(converted->toMSecsSinceEpoch(), exact.toMSecsSinceEpoch());
            QCOMPARE(converted->offsetFromUtc(), exact.offsetFromUtc());
            // The same value is also read as a UTC instant, to check offsetAt() against the zone's
            // own offset at every step.
            const qint64 instant = wallClock.toMSecsSinceEpoch();
            QCOMPARE(offsets.offsetAt(instant),
                     berlin.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(instant, Qt::UTC)));
        }
        // An impossible date gives no result rather than an invalid QDateTime.
        QVERIFY(!offsets.fromWallClock(QDate(2024, 2, 30), QTime(1, 0)));
    }

    void systemZoneIsTheLocalTime() {
        // Sets TZ so that a parser built without a zone reads times in New York local time.
        const EnvironmentOverride zone("TZ", "America/New_York");
        ListingParser parser(QStringLiteral("x.7z"));
        parser.feed("Path = a\nModified = 2024-07-04 12:30:00\n");
        parser.finish();
        const QList<ArchiveEntry> entries = parser.takeEntries();
        QCOMPARE(entries.size(), 1);
        // In July New York is 4 hours behind UTC, so 12:30 local time must be 16:30 UTC.
        QCOMPARE(*entries.first().modified, QDateTime(QDate(2024, 7, 4), QTime(12, 30), Qt::LocalTime));
        QCOMPARE(entries.first().modified->toUTC().time(), QTime(16, 30));
    }
};

QTEST_GUILESS_MAIN(ListingParserTest)
#include "tst_listing_parser.moc"
