// The archive reader's records as the engine reads them, and the choice of back end from a file's first
// bytes. Names are the attacker's: no byte of one may end a record, split it or pass for another.
#include "engine/ArchiveBackends.h"
#include "engine/ReaderRecordFormat.h"
#include "engine/ReaderRecords.h"

#include <QTest>

#include <cstdio>

using namespace vorodorez;

// QTest data columns need a registered metatype, so ArchiveBackend can be used in addColumn and
// QFETCH.
Q_DECLARE_METATYPE(vorodorez::ArchiveBackend)

namespace {

// One line per entry: path | size | type and flags | target.
QString describe(const ArchiveEntry &entry) {
    // The flags come after the attribute text as F, E and H, or "-" when unset. For example,
    // "dir/up|?|lrwxrwxrwx---|../x" is a link of unknown size.
    return QStringLiteral("%1|%2|%3%4%5%6|%7")
        .arg(entry.path)
        .arg(entry.sizeKnown ? QString::number(entry.size) : QStringLiteral("?"))
        .arg(entry.attributes)
        .arg(entry.isFolder ? QLatin1Char('F') : QLatin1Char('-'))
        .arg(entry.encrypted ? QLatin1Char('E') : QLatin1Char('-'))
        .arg(entry.hardLink ? QLatin1Char('H') : QLatin1Char('-'))
        .arg(entry.linkTarget);
}

struct Parsed {
    QStringList entries;
    bool unreadable = false;
    bool complete = false;
    std::optional<ReaderFailure> failure;
};

// Feeds the output in pieces of `piece` bytes, with a shorter last piece: 10 bytes with piece 3 go
// in as 3, 3, 3 and 1. finish() comes before any state is read.
Parsed parse(QByteArrayView output, qsizetype piece) {
    ReaderRecords records;
    for (qsizetype at = 0; at < output.size(); at += piece)
        records.feed(output.sliced(at, std::min(piece, output.size() - at)));
    records.finish();
    Parsed parsed;
    for (const ArchiveEntry &entry : records.entries())
        parsed.entries.append(describe(entry));
    parsed.unreadable = records.unreadable();
    parsed.complete = records.complete();
    parsed.failure = records.failure();
    return parsed;
}

// What the reader itself writes for these entries, through the same functions it uses.
QByteArray written(const std::vector<readerrecords::Entry> &entries, long long done) {
    // open_memstream writes into a buffer that it allocates and grows. buffer and size are only up
    // to date after fclose, so the copy is made after closing, and free releases the buffer.
    char *buffer = nullptr;
    size_t size = 0;
    std::FILE *out = open_memstream(&buffer, &size);
    for (const readerrecords::Entry &entry : entries)
        readerrecords::writeEntry(out, entry);
    readerrecords::writeDone(out, done);
    std::fclose(out);
    QByteArray bytes(buffer, qsizetype(size));
    std::free(buffer);
    return bytes;
}

} // namespace

class ReaderRecordsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every byte value in a name and a link target comes back exactly, whatever cuts the stream.
    void hostileNamesRoundTrip() {
        // Every byte value from 1 to 255; NUL is left out.
        std::string every;
        for (int byte = 1; byte < 256; ++byte)
            every.push_back(char(byte));
        // The first path holds raw line feeds, text shaped like an E record, and "%41", which must
        // not be read as an escape. The second entry has neither size nor time, and the third sets
        // both flags, which come back as hardLink and encrypted.
        const std::vector<readerrecords::Entry> entries{
            {'-', 3, 0, 0644, false, false, "a b\nE - 1 1 644 0 0 =forged =\n%41", ""},
            {'l', std::nullopt, std::nullopt, 0777, false, false, "link", "../" + every},
            {'-', 0, 1700000000, 0644, true, true, "hard", "a%20b"},
        };
        // The escaping itself is exact for every byte, valid UTF-8 or not.
        QCOMPARE(ReaderRecords::unescaped(QByteArray::fromStdString(readerrecords::escaped(every))),
                 std::optional<QByteArray>(QByteArray::fromStdString(every)));
        const QByteArray output = written(entries, 3);
        // Three entries plus the done record make four lines. No line feed from a name reached the
        // output, because escaping removed it.
        QCOMPARE(output.count('\n'), 4);
        // Each read of the same output uses pieces of 1, 7 or all bytes, and the entries must
        // match every time.
        for (const qsizetype piece : {qsizetype(1), qsizetype(7), output.size()}) {
            ReaderRecords records;
            for (qsizetype at = 0; at < output.size(); at += piece)
                records.feed(QByteArrayView(output).sliced(at, std::min(piece, output.size() - at)));
            records.finish();
            QVERIFY(!records.unreadable());
            QVERIFY(records.complete());
            QCOMPARE(records.entries().size(), 3);
            QCOMPARE(records.entries()[0].path, QString::fromUtf8("a b\nE - 1 1 644 0 0 =forged =\n%41"));
            QCOMPARE(records.entries()[1].linkTarget,
                     QString::fromUtf8(QByteArray::fromStdString("../" + every)));
            QVERIFY(!records.entries()[1].sizeKnown);
            QVERIFY(!records.entries()[1].modified);
            QVERIFY(records.entries()[2].hardLink);
            QVERIFY(records.entries()[2].encrypted);
            QCOMPARE(records.entries()[2].linkTarget, QStringLiteral("a%20b"));
            QCOMPARE(records.entries()[2].modified->toSecsSinceEpoch(), 1700000000);
        }
    }

    void records_data() {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("failure"); // kind name and member, or empty

        // A trailing slash is dropped from "dir/", and the type letter and octal permissions
        // become the mode text, with 4755 becoming "-rwsr-xr-x". A "-" size means unknown, "%2F"
        // unescapes to "/", and "D 4" matches the four members, so the record is complete.
        QTest::newRow("members of every kind")
            << QByteArray("E d 0 5 755 0 0 =dir/ =\nE - 12 5 4755 0 0 =dir/run =\n"
                          "E l - 5 777 0 0 =dir/up =..%2Fx\nE p 0 5 644 0 0 =fifo =\nD 4\n")
            << QStringList{"dir|0|drwxr-xr-xF--|", "dir/run|12|-rwsr-xr-x---|", "dir/up|?|lrwxrwxrwx---|../x",
                           "fifo|0|prw-r--r-----|"}
            << false << true << QString();
        // Progress lines make no entry and do not disturb the count.
        QTest::newRow("progress between members")
            << QByteArray("P 5 =a\nE - 1 5 644 0 0 =a =\nP 100 =a\nD 1\n")
            << QStringList{"a|1|-rw-r--r-----|"} << false << true << QString();
        // Members read before an F record are kept, but the listing is not complete. The failure
        // shows as its kind name, a space and the member.
        QTest::newRow("a failure after some members")
            << QByteArray("E - 1 5 644 0 0 =a =\nF truncated =b =Truncated%20tar%20archive\n")
            << QStringList{"a|1|-rw-r--r-----|"} << false << false << QStringLiteral("truncated b");
        // A count that does not match the members leaves the listing incomplete but still
        // readable, and the same holds when D is missing entirely.
        QTest::newRow("a count the members do not meet")
            << QByteArray("E - 1 5 644 0 0 =a =\nD 2\n") << QStringList{"a|1|-rw-r--r-----|"} << false
            << false << QString();
        QTest::newRow("times before 1970 and past any date")
            << QByteArray("E - 1 -86400 644 0 0 =old =\nE - 1 17000000000000000 644 0 0 =far =\nD 2\n")
            << QStringList{"old|1|-rw-r--r-----|", "far|1|-rw-r--r-----|"} << false << true << QString();
        QTest::newRow("no end record") << QByteArray("E - 1 5 644 0 0 =a =\n")
                                       << QStringList{"a|1|-rw-r--r-----|"} << false << false << QString();

        const QStringList none;
        // For refused rows, records() stops after checking unreadable, so the entries,
        // completeness and failure given here are never compared.
        const auto refused = [&](const char *name, const char *output) {
            QTest::newRow(name) << QByteArray(output) << none << true << false << QString();
        };
        // A name must start with "=", hold no raw space or control byte, use only complete
        // two-digit hex escapes, and not be empty.
        refused("a raw space inside a name", "E - 1 5 644 0 0 =a b =\nD 1\n");
        refused("a raw control byte inside a name", "E - 1 5 644 0 0 =a\x1b[2J =\nD 1\n");
        refused("a name without its mark", "E - 1 5 644 0 0 a =\nD 1\n");
        refused("an escape cut short", "E - 1 5 644 0 0 =a%4 =\nD 1\n");
        refused("an escape that is no hex", "E - 1 5 644 0 0 =a%zz =\nD 1\n");
        refused("an empty name", "E - 1 5 644 0 0 = =\nD 1\n");
        // A size must be a non-negative decimal that fits in 64 bits, and permissions must fit
        // within 7777 octal.
        refused("a negative size", "E - -1 5 644 0 0 =a =\nD 1\n");
        refused("a size past 64 bits", "E - 99999999999999999999 5 644 0 0 =a =\nD 1\n");
        refused("permissions past the mode", "E - 1 5 17777 0 0 =a =\nD 1\n");
        refused("an unknown type", "E x 1 5 644 0 0 =a =\nD 1\n");
        refused("a field too many", "E - 1 5 644 0 0 =a = =\nD 1\n");
        // Unknown record letters, unknown failure kinds and a percentage above 100 are all
        // refused.
        refused("an unknown record", "X 1\nD 0\n");
        refused("an unknown failure kind", "F exploded = =\n");
        refused("a percentage past the end", "P 101 =a\nD 0\n");
        // D and F end the stream, so any record after either one is refused. A last line without a
        // line feed is also refused, even after D.
        refused("a record after the end", "D 0\nE - 1 5 644 0 0 =a =\n");
        refused("a record after a failure", "F damaged = =\nD 0\n");
        refused("an unterminated last line", "D 0");
        refused("an unterminated line after the end", "D 0\n2222");
        refused("a count with a sign", "D -0\n");
        // A carriage return before the line feed is not stripped, so the line keeps a raw control
        // byte and is refused.
        refused("a carriage return ends no line", "E - 1 5 644 0 0 =a =\r\nD 1\n");
    }

    void records() {
        QFETCH(QByteArray, output);
        QFETCH(QStringList, entries);
        QFETCH(bool, unreadable);
        QFETCH(bool, complete);
        QFETCH(QString, failure);
        // Each row is parsed with pieces of 1, 3 and the whole output, and every split must give
        // the same result.
        for (const qsizetype piece : {qsizetype(1), qsizetype(3), output.size()}) {
            const Parsed parsed = parse(output, piece);
            QCOMPARE(parsed.unreadable, unreadable);
            if (unreadable)
                continue;
            QCOMPARE(parsed.entries, entries);
            QCOMPARE(parsed.complete, complete);
            // The kind name is taken with its explicit size instead of being read up to a NUL, and
            // member is appended after a space, as in "truncated b".
            const QString told =
                parsed.failure
                    ? QString::fromLatin1(readerrecords::kindName(parsed.failure->kind).data(),
                                          qsizetype(readerrecords::kindName(parsed.failure->kind).size())) +
                          QLatin1Char(' ') + parsed.failure->member
                    : QString();
            QCOMPARE(told, failure);
        }
    }

    // A time the archive states is kept whatever its sign; one no date can hold is left unsaid, never an
    // invalid date.
    void timesOfEveryRange() {
        ReaderRecords records;
        records.feed("E - 1 -86400 644 0 0 =old =\nE - 1 17000000000000000 644 0 0 =far =\nD 2\n");
        records.finish();
        QVERIFY(records.complete());
        // A negative time is kept: -86400 is one day before 1970.
        QCOMPARE(records.entries().at(0).modified->toSecsSinceEpoch(), -86400);
        // 17000000000000000 seconds is 1.7e19 milliseconds, more than a signed 64-bit millisecond
        // count can hold, so modified stays empty.
        QVERIFY(!records.entries().at(1).modified);
    }

    void backends_data() {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<ArchiveBackend>("backend");
        // A 512-byte header of zeros with "ustar" at offset 257 is enough to be taken as tar.
        QByteArray ustar(512, '\0');
        ustar.replace(257, 5, "ustar");
        QTest::newRow("ar, a Debian package")
            << QByteArray("!<arch>\ndebian-binary   ") << ArchiveBackend::ar;
        QTest::newRow("zip") << QByteArray("PK\x03\x04\x14\x00", 6) << ArchiveBackend::archiver;
        QTest::newRow("7z") << QByteArray("7z\xbc\xaf\x27\x1c\x00\x04", 8) << ArchiveBackend::archiver;
        QTest::newRow("cab") << QByteArray("MSCF\0\0\0\0", 8) << ArchiveBackend::archiver;
        QTest::newRow("rar 4") << QByteArray("Rar!\x1a\x07\x00", 7) << ArchiveBackend::reader;
        QTest::newRow("rar 5") << QByteArray("Rar!\x1a\x07\x01\x00", 8) << ArchiveBackend::reader;
        QTest::newRow("gzip") << QByteArray("\x1f\x8b\x08\x00", 4) << ArchiveBackend::reader;
        QTest::newRow("bzip2") << QByteArray("BZh91AY&SY") << ArchiveBackend::reader;
        QTest::newRow("xz") << QByteArray("\xfd"
                                          "7zXZ\x00\x00",
                                          7)
                            << ArchiveBackend::reader;
        QTest::newRow("zstd") << QByteArray("\x28\xb5\x2f\xfd\x00", 5) << ArchiveBackend::reader;
        QTest::newRow("lz4") << QByteArray("\x04\x22\x4d\x18\x64", 5) << ArchiveBackend::reader;
        QTest::newRow("lzip") << QByteArray("LZIP\x01") << ArchiveBackend::reader;
        QTest::newRow("compress") << QByteArray("\x1f\x9d\x90", 3) << ArchiveBackend::reader;
        QTest::newRow("cpio") << QByteArray("070701000000") << ArchiveBackend::reader;
        QTest::newRow("lha") << QByteArray("\x25\x8b-lh5-\x00", 8) << ArchiveBackend::reader;
        QTest::newRow("tar, ustar") << ustar << ArchiveBackend::reader;
        // Text, no bytes at all, or a signature cut short match nothing and fall back to the
        // archiver.
        QTest::newRow("text") << QByteArray("just some words\n") << ArchiveBackend::archiver;
        QTest::newRow("empty") << QByteArray() << ArchiveBackend::archiver;
        QTest::newRow("a signature cut short") << QByteArray("!<arc") << ArchiveBackend::archiver;
    }

    void backends() {
        QFETCH(QByteArray, head);
        QFETCH(ArchiveBackend, backend);
        QCOMPARE(backends::forSignature(head), backend);
    }

    // A tar from before the ustar magic is known by its checksum alone; a wrong checksum is no tar.
    void oldTarByChecksum() {
        // The tar checksum adds all 512 bytes, counting the 8 bytes at 148..155 as spaces. Here
        // 495 for "a.txt", 350 for "0000644" and 256 for the spaces give 1101, written in octal as
        // "002115" followed by a NUL and a space. Changing 'a' to 'b' makes the sum 1102, so the
        // stored checksum no longer matches.
        QByteArray header(512, '\0');
        header.replace(0, 5, "a.txt");
        header.replace(100, 7, "0000644");
        long sum = 0;
        for (qsizetype at = 0; at < 512; ++at)
            sum += (at >= 148 && at < 156) ? ' ' : quint8(header[at]);
        header.replace(148, 8,
                       QByteArray::number(qlonglong(sum), 8).rightJustified(6, '0') + QByteArray("\0 ", 2));
        QCOMPARE(backends::forSignature(header), ArchiveBackend::reader);
        header[0] = 'b';
        QCOMPARE(backends::forSignature(header), ArchiveBackend::archiver);
    }

    // The member takes the archive's file name without its compression ending: tbz and tbz2 become
    // ".tar" and keep the base name's case, and ".tar.Z" keeps ".tar". A name with no known ending
    // stays as it is, and one that is only ".gz" keeps it, so the name is never empty.
    void streamNames_data() {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("member");
        QTest::newRow("gzip") << "/in/notes.txt.gz"
                              << "notes.txt";
        QTest::newRow("tbz") << "/in/src.tbz"
                             << "src.tar";
        QTest::newRow("tbz2, capitals") << "/in/SRC.TBZ2"
                                        << "SRC.tar";
        QTest::newRow("tar.Z") << "/in/old.tar.Z"
                               << "old.tar";
        QTest::newRow("lzma") << "/in/x.lzma"
                              << "x";
        QTest::newRow("lz, not lzma") << "/in/x.lz"
                                      << "x";
        QTest::newRow("no known ending") << "/in/payload"
                                         << "payload";
        QTest::newRow("the ending alone") << "/in/.gz"
                                          << ".gz";
    }

    void streamNames() {
        QFETCH(QString, archive);
        QFETCH(QString, member);
        QCOMPARE(backends::streamMemberName(archive), member);
    }
};

QTEST_GUILESS_MAIN(ReaderRecordsTest)
#include "tst_reader_records.moc"
