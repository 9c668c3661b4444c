/*
 * Checks the ar reader, ar::scanFile, against archives built byte by byte from 60-byte member
 * headers and against one made by the system ar tool. Each case writes its bytes into the shared
 * temporary folder and runs the scan to its end through finish. It then compares the listed paths,
 * sizes and data offsets, the failure message of a damaged file, and the empty value returned for
 * bytes that are not ar. It also checks the risks raised and whether any descriptor to the file is
 * left open.
 */
#include "engine/ArScan.h"
#include "engine/ArchiveCore.h"
#include "engine/EngineTexts.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

// Every ar archive starts with these 8 bytes, so every data offset in the rows below counts them
// first.
const QByteArray signature("!<arch>\n");

// A 60-byte member header; only the name and size fields are read.
QByteArray header(const QByteArray &name, const QByteArray &size) {
    // Fields in order are name 16 bytes, date 12, owner 6, group 6, mode 8, size 10 and the
    // two-byte terminator, 60 in all. The name and size are cut at their width, so an over-long
    // value cannot shift the fields after it.
    return name.leftJustified(16, ' ', true) + QByteArray("0").leftJustified(12) + "0     0     644     " +
           size.leftJustified(10, ' ', true) + "`\n";
}

// A member with its data and, for an odd size, the alignment byte.
QByteArray member(const QByteArray &name, const QByteArray &data) {
    // Example: member("a", "123") is 60 + 3 + 1 = 64 bytes, so the next header starts 64 bytes
    // after this one and its data 124 bytes after it.
    return header(name, QByteArray::number(data.size())) + data + (data.size() % 2 ? "\n" : "");
}

// The part of an entry that the layout rows compare. dataOffset is -1 for an entry without an
// offset, as listed() maps an empty optional.
struct Listed {
    QString path;
    qint64 size;
    qint64 dataOffset;
    bool operator==(const Listed &) const = default;
};

QList<Listed> listed(const ArchiveScan &scan) {
    QList<Listed> result;
    for (const ArchiveEntry &entry : scan.entries)
        result.append({entry.path, entry.size, entry.dataOffset.value_or(-1)});
    return result;
}

// QTest prints a failed comparison's values through this overload and frees the returned string
// with delete[], hence qstrdup.
char *toString(const Listed &entry) {
    return qstrdup(QStringLiteral("%1 size %2 at %3")
                       .arg(entry.path)
                       .arg(entry.size)
                       .arg(entry.dataOffset)
                       .toUtf8()
                       .constData());
}

// What this process has open, as the paths its descriptors point at.
QStringList openFiles() {
    QStringList targets;
    // Each entry is a link named by descriptor number whose target is the opened path. System is
    // added so links that do not lead to a plain file, such as pipes and sockets, are listed too.
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo &descriptor :
         descriptors.entryInfoList(QDir::NoDotAndDotDot | QDir::System | QDir::Files))
        targets.append(descriptor.symLinkTarget());
    return targets;
}

} // namespace

// Lets the data tables carry QList<Listed> through addColumn and QFETCH.
Q_DECLARE_METATYPE(QList<Listed>)

class ArReaderTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    ArchiveCore m_engine;

    // Each call with the same name overwrites the one file, so a row's scan sees only that row's
    // bytes.
    QString write(const QString &name, const QByteArray &bytes) {
        const QString path = m_dir.filePath(name);
        writeFile(path, bytes);
        return path;
    }

    // finish runs the scan to completion. The value is empty when the bytes are not ar, and error
    // holds a failure.
    TaskResult<std::optional<ArchiveScan>> inspect(const QString &path) { return finish(ar::scanFile(path)); }

    // On a failure or a non-ar answer this marks the test failed and returns an empty scan, so
    // callers compare against that instead of dereferencing nothing.
    ArchiveScan scanOf(const QByteArray &bytes) {
        const auto result = inspect(write(QStringLiteral("x.ar"), bytes));
        if (result.error || !result.value || !*result.value) {
            QTest::qFail(qPrintable(QStringLiteral("no scan: ") + result.failure()), __FILE__, __LINE__);
            return {};
        }
        // value is an optional around the reader's own optional scan, hence the double
        // dereference.
        return **result.value;
    }

private Q_SLOTS:
    // Every test writes into this folder, so failing to create it stops the whole suite.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Whatever the reader says, the bytes at each offset must be the member's own.
    void gnuArchiveFromBinutils() {
        // One name is longer than the 16-byte name field, so ar has to store it outside the
        // member's header, and the reader must resolve it.
        const QMap<QString, QByteArray> contents{{QStringLiteral("a.o"), "abc"},
                                                 {QStringLiteral("very_long_member_name.o"), "hello"},
                                                 {QStringLiteral("b.txt"), "xy"}};
        QTemporaryDir work;
        for (auto it = contents.cbegin(); it != contents.cend(); ++it)
            writeFile(work.filePath(it.key()), it.value());
        // ar rc creates lib.ar in the work folder with its members in argument order, which the
        // path list below expects.
        const CommandResult made =
            runCommand(QStringLiteral("/usr/bin/ar"),
                       {QStringLiteral("rc"), QStringLiteral("lib.ar"), QStringLiteral("a.o"),
                        QStringLiteral("very_long_member_name.o"), QStringLiteral("b.txt")},
                       {}, work.path());
        QCOMPARE(made.exitCode, 0);
        const QString archive = work.filePath(QStringLiteral("lib.ar"));
        const auto result = inspect(archive);
        QVERIFY2(!result.error, qPrintable(result.failure()));
        const ArchiveScan scan = result.value->value();
        const QByteArray bytes = readFile(archive);
        QStringList paths;
        for (const ArchiveEntry &entry : scan.entries) {
            paths.append(entry.path);
            // The reader's offset and size must cut exactly the member's own bytes out of the
            // file, whatever layout ar chose.
            QCOMPARE(bytes.mid(*entry.dataOffset, entry.size), contents.value(entry.path));
            // ar stores data uncompressed, so the packed size equals the size.
            QCOMPARE(entry.packedSize, entry.size);
            QVERIFY(!entry.isFolder && !entry.encrypted && !entry.modified && entry.attributes.isEmpty());
        }
        QCOMPARE(paths, (QStringList{QStringLiteral("a.o"), QStringLiteral("very_long_member_name.o"),
                                     QStringLiteral("b.txt")}));
        // archiveSize is the whole file's length in bytes.
        QCOMPARE(scan.archiveSize, bytes.size());
        QCOMPARE(scan.encoding, QStringLiteral("auto"));
        QVERIFY(scan.risks.isEmpty());
    }

    void layouts_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<Listed>>("entries");

        // Offsets: signature 8, each header 60, odd data padded by one byte.
        const QByteArray table("very_long_member_name.o/\n"); // 25 bytes, padded to 26
        // Offsets: 8 + 64 ("/", 4 bytes) + 68 ("/SYM64/", 8) + 86 ("//", 25 bytes plus padding) =
        // 226 for the a.o header, so its data is at 286. a.o takes 64, so the "/0" header is at
        // 290 and its data at 350. None of the three tables is listed.
        QTest::newRow("GNU symbol tables, name table, short and long names")
            << signature + member("/", QByteArray(4, '\0')) + member("/SYM64/", QByteArray(8, '\0')) +
                   member("//", table) + member("a.o/", "abc") + member("/0", "xy")
            << QList<Listed>{{"a.o", 3, 286}, {"very_long_member_name.o", 2, 350}};
        // "/9" points at byte 9 of the 18-byte table, the start of "second.o/". That name ends at
        // the table's end with no line feed, and its data is at 8 + 60 + 18 + 60 = 146.
        QTest::newRow("GNU reference into the middle of the table, ending at the table's end")
            << signature + member("//", "first.o/\nsecond.o/") + member("/9", "data")
            << QList<Listed>{{"second.o", 4, 8 + 60 + 18 + 60}};
        const QByteArray bsdName = QByteArray("long name.txt") + QByteArray(7, '\0'); // 20 bytes
        // "#1/20" makes the first 20 data bytes the name. The NUL padding is dropped, and the
        // listed size is 120 - 20 = 100, with the data starting after those 20 bytes.
        QTest::newRow("BSD symbol table and long name held in the data")
            << signature + member("__.SYMDEF SORTED", QByteArray(6, '\0')) +
                   member("#1/20", bsdName + QByteArray(100, 'd'))
            << QList<Listed>{{"long name.txt", 100, 8 + 66 + 60 + 20}};
        // The first 6 of the 7 data bytes are the name. Its NULs are dropped and the trailing
        // slash removed, giving "ab", and the one byte "z" remains as data.
        QTest::newRow("BSD name with inner NULs and a trailing slash")
            << signature + member("#1/6", QByteArray("a\0b/\0\0", 6) + "z")
            << QList<Listed>{{"ab", 1, 8 + 60 + 6}};
        // A name length equal to the data size leaves an entry of size 0 whose offset points just
        // past the name.
        QTest::newRow("BSD name taking the whole member")
            << signature + member("#1/3", "abc") << QList<Listed>{{"abc", 0, 8 + 60 + 3}};
        // a takes 60 + 3 + 1 bytes, so b's header is at 8 + 64 = 72 and its data at 132.
        QTest::newRow("odd size, alignment byte, next header after it")
            << signature + member("a", "123") + member("b", "45")
            << QList<Listed>{{"a", 3, 68}, {"b", 2, 68 + 4 + 60}};
        // The final member's odd data may end the file without its padding byte, and the reader
        // accepts that.
        QTest::newRow("last member odd without its alignment byte")
            << signature + member("a", "12") + header("b", "3") + "345"
            << QList<Listed>{{"a", 2, 68}, {"b", 3, 68 + 2 + 60}};
        // Surrounding spaces are trimmed and only one of the two slashes is removed, so the path
        // keeps a trailing slash.
        QTest::newRow("short name trimmed, one trailing slash removed")
            << signature + member("  dir//  ", "") << QList<Listed>{{"dir/", 0, 68}};
        // Spaces around the digits inside the size field are accepted.
        QTest::newRow("size field with spaces around it")
            << signature + header("a", " 2 ") + "xy" << QList<Listed>{{"a", 2, 68}};
        // The table entry takes 12 bytes because two of its characters take two bytes each, so the
        // first offset is 8 + 60 + 12 + 60 = 140. The BSD member's three name bytes follow the
        // empty member and a 60-byte header, giving 203, and its other 3 bytes are the data.
        QTest::newRow("UTF-8 long names")
            << signature + member("//", "d\xc3\xa9j\xc3\xa0.txt/\n") + member("/0", "") +
                   member("#1/3", "\xe6\x97\xa5ZZZ")
            << QList<Listed>{{QString::fromUtf8("d\xc3\xa9j\xc3\xa0.txt"), 0, 8 + 60 + 12 + 60},
                             {QString::fromUtf8("\xe6\x97\xa5"), 3, 8 + 60 + 12 + 60 + 60 + 3}};
    }
    void layouts() {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<Listed>, entries);
        // The whole list must match in order, offsets included, and scanOf fails first if the
        // reader refused the bytes.
        QCOMPARE(listed(scanOf(bytes)), entries);
    }

    void failures_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("failure");
        // A valid 62-byte member (one data byte plus padding) comes first, so the failure comes
        // from the second header.
        const QByteArray ok = member("ok", "1");
        QTest::newRow("ends inside a header")
            << signature + ok + header("b", "2").left(59) << texts::damagedArHeader.message;
        QTest::newRow("header without its terminator")
            << signature + header("a", "1").replace("`\n", "``") + "1" << texts::damagedArHeader.message;
        // Unlike the missing padding byte accepted above, one byte after a complete member is too
        // short for a header and counts as a damaged one.
        QTest::newRow("one stray byte after the last member")
            << signature + ok + "x" << texts::damagedArHeader.message;
        QTest::newRow("size of letters")
            << signature + header("a", "12ab") + "12ab" << texts::damagedArMember.message;
        QTest::newRow("empty size") << signature + header("a", "") << texts::damagedArMember.message;
        QTest::newRow("negative size")
            << signature + header("a", "-2") + "xy" << texts::damagedArMember.message;
        QTest::newRow("data runs past the end")
            << signature + header("a", "3") + "xy" << texts::damagedArMember.message;
        QTest::newRow("reference without a name table")
            << signature + member("/5", "x") << texts::nameTableInvalid.message;
        // The table "a.o/\n" is 5 bytes long, so offset 5 points at its end, where there is no
        // name.
        QTest::newRow("reference at the table's end")
            << signature + member("//", "a.o/\n") + member("/5", "x") << texts::nameTableInvalid.message;
        QTest::newRow("reference not a number")
            << signature + member("//", "a.o/\n") + member("/x", "x") << texts::nameTableInvalid.message;
        QTest::newRow("reference negative")
            << signature + member("//", "a.o/\n") + member("/-1", "x") << texts::nameTableInvalid.message;
        QTest::newRow("BSD length not a number")
            << signature + member("#1/x", "abc") << texts::memberNameInvalid.message;
        QTest::newRow("BSD length negative")
            << signature + member("#1/-1", "abc") << texts::memberNameInvalid.message;
        QTest::newRow("BSD length beyond the member")
            << signature + member("#1/4", "abc") << texts::memberNameInvalid.message;
        // 65537 is one byte over 65536, which limitsAtTheirEdges accepts as a BSD name length.
        QTest::newRow("BSD length beyond 64 KiB")
            << signature + member("#1/65537", QByteArray(65540, 'n')) << texts::memberNameInvalid.message;
        QTest::newRow("BSD length beyond 64 bits")
            << signature + member("#1/99999999999999999999", "abc") << texts::memberNameInvalid.message;
        // Name and size fields must be ASCII. Any byte above 0x7f is refused as an unsupported
        // encoding rather than guessed at.
        QTest::newRow("name field byte above 0x7f")
            << signature + member("caf\xe9", "x") << texts::arEncodingUnsupported.message;
        QTest::newRow("size field byte above 0x7f")
            << signature + header("a", "1\x80") + "x" << texts::arEncodingUnsupported.message;
        QTest::newRow("BSD name not UTF-8")
            << signature + member("#1/2", "\xc3(") << texts::arEncodingUnsupported.message;
        QTest::newRow("table name not UTF-8") << signature + member("//", "\xff.o/\n") + member("/0", "")
                                              << texts::arEncodingUnsupported.message;
        // Symbol tables and name tables are not entries, so archives holding only those list
        // nothing and are refused as empty.
        QTest::newRow("signature only") << signature << texts::emptyListing.message;
        QTest::newRow("GNU symbol table only")
            << signature + member("/", "\0\0\0\0") << texts::emptyListing.message;
        QTest::newRow("BSD symbol table and name table only")
            << signature + member("__.SYMDEF", "xx") + member("//", "a/\n") << texts::emptyListing.message;
    }
    void failures() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, failure);
        QCOMPARE(inspect(write(QStringLiteral("bad.ar"), bytes)).failure(), failure);
    }

    void limitsAtTheirEdges() {
        // 8388607 name bytes plus the line feed make a table of exactly 8388608 bytes, which is
        // accepted, and one byte more is refused as too large.
        const QByteArray fullTable = QByteArray(8388607, 'n') + '\n';
        ArchiveScan scan = scanOf(signature + member("//", fullTable) + member("/0", ""));
        QCOMPARE(scan.entries.first().path.size(), 8388607);
        QCOMPARE(inspect(write(QStringLiteral("big.ar"),
                               signature + member("//", fullTable + 'x') + member("/0", "")))
                     .failure(),
                 texts::nameTableTooLarge.message);

        // A BSD name of 65536 bytes, the longest accepted, leaves 65540 - 65536 = 4 bytes of data.
        scan = scanOf(signature + member("#1/65536", QByteArray(65536, 'n') + "data"));
        QCOMPARE(scan.entries.first().path.size(), 65536);
        QCOMPARE(scan.entries.first().size, 4);
    }

    void notAnArArchive_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("signature cut short") << signature.left(7);
        // A thin archive's signature differs from the plain one, so it is not read as ar.
        QTest::newRow("thin archive") << QByteArray("!<thin>\n") + member("a", "x");
        QTest::newRow("other bytes") << QByteArray("PK\x03\x04 not ar at all");
    }
    void notAnArArchive() {
        QFETCH(QByteArray, bytes);
        const auto result = inspect(write(QStringLiteral("other.ar"), bytes));
        // Bytes that are not ar give no error and an empty value.
        QVERIFY(!result.error);
        QVERIFY(!result.value->has_value());
    }

    void unreadableFileIsNoArchiveFailure() {
        const auto result = inspect(m_dir.filePath(QStringLiteral("absent.ar")));
        // A file that cannot be read must end as failedOtherwise rather than as the empty non-ar
        // value given above.
        QVERIFY(result.failedOtherwise());
    }

    void fileClosedOnEveryPath() {
        const QString path = m_dir.filePath(QStringLiteral("fd.ar"));
        // There is one input per exit path: a good archive, data past the end, non-ar bytes and a
        // BSD name longer than its member. After each scan no descriptor of this process may still
        // point at the file.
        for (const QByteArray &bytes : {signature + member("a", "x"), signature + header("a", "9"),
                                        QByteArray("plain"), signature + member("#1/9", "x")}) {
            writeFile(path, bytes);
            inspect(path);
            QVERIFY(!openFiles().contains(path));
        }
    }

    void risksArePathAndCountOnly() {
        ArchiveScan scan = scanOf(signature + member("setup.exe", "x") + member("../evil.pdf.exe", "x") +
                                  member("C:x", "x"));
        // An executable name, a double extension and a drive-like name raise nothing; only the
        // climbing path gives the traversal risk.
        QCOMPARE(scan.risks.inOrder(), QList<ArchiveRisk>{ArchiveRisk::traversal});

        QByteArray many = signature;
        // Room for the signature and 100001 zero-size members of 60 bytes each, since the second
        // scan adds one more.
        many.reserve(8 + 100001 * 60);
        for (int i = 0; i < 100000; ++i)
            many += header("m", "0");
        scan = scanOf(many);
        // 100000 entries is the last count without a risk. The next scan has 100001 entries and
        // gets manyEntries.
        QCOMPARE(scan.entries.size(), 100000);
        QVERIFY(scan.risks.isEmpty());
        scan = scanOf(many + header("m", "0"));
        QCOMPARE(scan.risks.inOrder(), QList<ArchiveRisk>{ArchiveRisk::manyEntries});
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(ArReaderTest)
#include "tst_ar_reader.moc"
