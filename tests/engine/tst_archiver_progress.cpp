#include "engine/ArchiverProgress.h"

#include <QtTest>

namespace vorodorez {

// Failures show the record, its name escaped.
QByteArray shown(const ArchiverProgressRecord &record) {
    return QByteArray::number(record.percent) + "% " + record.member.toPercentEncoding();
}

char *toString(const ArchiverProgressRecord &record) {
    return QTest::toString(shown(record));
}

} // namespace vorodorez

using namespace vorodorez;

namespace {

using Records = QList<ArchiverProgressRecord>;

// Backspaces, spaces and backspaces again, each as many as the record's bytes: how the archiver wipes a
// record.
QByteArray erased(qsizetype length) {
    return QByteArray(length, '\b') + QByteArray(length, ' ') + QByteArray(length, '\b');
}

// One record laid out as the archiver lays it out (" 42% 3 + name"), followed by its erasing runs.
QByteArray printed(int percent, const QByteArray &member) {
    const QByteArray record = QByteArray::number(percent).rightJustified(3, ' ') + "% 1 + " + member;
    return record + erased(record.size());
}

// The archiver's output for one member: a header, the records from 10% to 49%, the closing lines.
QByteArray outputFor(const QByteArray &member) {
    QByteArray output = "Creating archive: a.7z\n\n";
    for (int percent = 10; percent < 50; ++percent)
        output += printed(percent, member);
    return output + "\nEverything is Ok\n";
}

Records fedWhole(const QByteArray &output) {
    ArchiverProgress progress;
    return progress.feed(output);
}

Records fedByteByByte(const QByteArray &output) {
    ArchiverProgress progress;
    Records records;
    for (char byte : output)
        records += progress.feed(QByteArrayView(&byte, 1));
    return records;
}

// A crafted record and erasing runs inside a name, sized to pass for a record that begins where the real one
// does (" NN% 1 + " and what comes before it in the name).
QByteArray imitation(const QByteArray &before, const QByteArray &forged) {
    return before + erased(9 + before.size()) + forged + erased(forged.size());
}

} // namespace

class TestArchiverProgress : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Bytes 7zz 26.02 printed here while extracting a solid 7z ("x -bsp1"); the line feed ends the
    // progress, and the records too close to it to be proven are dropped with it.
    void extractionOutputOfTheArchiver() {
        const QByteArray line = QByteArray("  %1% 2 - src/big1.bin") + QByteArray(21, '\b') +
                                QByteArray(21, ' ') + QByteArray(21, '\b');
        QByteArray output = QByteArray("Solid = +\nBlocks = 1\n\n  0%\b\b\b\b    \b\b\b\b");
        for (int percent = 0; percent < 8; ++percent)
            output += QByteArray(line).replace("%1", QByteArray::number(percent));
        output += "\n";
        const Records expected{{0, {}}, {0, "src/big1.bin"}, {1, "src/big1.bin"}};
        QCOMPARE(fedWhole(output), expected);
        QCOMPARE(fedByteByByte(output), expected);
    }

    // Bytes 7zz 26.02 printed here while adding a file named "a\b\b\b\b 99% 1 + f": the backspaces of the
    // name are not an erasing run, and the whole name stays the member's.
    void backspacesOfANameAsTheArchiverPrintedThem() {
        const QByteArray record = QByteArray("+ h/a\b\b\b\b 99% 1 + f");
        QByteArray output = erased(24).sliced(0, 72);
        for (int percent = 10; percent < 20; ++percent)
            output += QByteArray::number(percent).rightJustified(3, ' ') + "% " + record + erased(24);
        const Records records = fedByteByByte(output);
        QVERIFY(records.size() >= 3);
        for (qsizetype i = 0; i < records.size(); ++i)
            QCOMPARE(records[i], (ArchiverProgressRecord{int(10 + i), "h/a\b\b\b\b 99% 1 + f"}));
        QCOMPARE(fedWhole(output), records);
    }

    // Whatever a name holds, only the archiver's own figures come out, never falling, each with the name or
    // the part of it before an imitation the reader could not yet tell from a record's end.
    void namesNeverForgeProgress_data() {
        QTest::addColumn<QByteArray>("member");
        QTest::newRow("percent in the name") << QByteArray("50% fake");
        QTest::newRow("carriage return and percent") << QByteArray("evil\r99% z");
        QTest::newRow("escape sequence") << QByteArray("esc\x1b[2J\x1b[31m 99%");
        QTest::newRow("invalid UTF-8") << QByteArray("bad\xff\xfe 99% 1 + x");
        QTest::newRow("record lookalike after backspaces") << QByteArray("a\b\b\b\b 99% 1 + f");
        QTest::newRow("imitated record and erasing runs") << imitation("x", " 99% 1 + y");
        QTest::newRow("two imitated records")
            << imitation("x", " 99% 1 + y") + " 98% 1 + z" + erased(10) + "w";
        QTest::newRow("imitation reaching back to the record")
            << imitation("x", " 99% 1 + y") + "!" + erased(9 + 1 + 30 + 10 + 1) + " 97% 1 + q";
        QTest::newRow("trailing backspaces merge with the erasing run") << QByteArray("tail 99%\b\b\b");
        // The name's last backspace runs into the real erasing run, which then reads as none.
        QTest::newRow("imitation kept alive by a backspace before the real run")
            << QByteArray("ab\b\b\b\b    \b\b\b\b") + " 99% 1 + fake" + erased(13) + QByteArray(300, 'p') +
                   "\b";
        QTest::newRow("more backspaces than a line holds")
            << QByteArray(600, '\b') + " 99% 1 + y" + erased(10);
        QTest::newRow("a name far longer than a line")
            << QByteArray(100 * 1024, 'n') + imitation("", " 99% 1 + y");
    }

    void namesNeverForgeProgress() {
        QFETCH(QByteArray, member);
        const QByteArray output = outputFor(member);
        const Records whole = fedWhole(output);
        QCOMPARE(fedByteByByte(output), whole);
        int previous = 9;
        for (const ArchiverProgressRecord &record : whole) {
            QVERIFY2(record.percent >= previous && record.percent < 50, shown(record).constData());
            QVERIFY2(member.startsWith(record.member), shown(record).constData());
            previous = record.percent;
        }
    }

    // A plain name's records come through (proof that the checks above can see records at all).
    void plainNamesAreReported() {
        const Records records = fedWhole(outputFor("docs/report.pdf"));
        QVERIFY(records.size() >= 30);
        QCOMPARE(records.constFirst(), (ArchiverProgressRecord{10, "docs/report.pdf"}));
    }

    void recordFields_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QByteArray>("member");
        QTest::newRow("percent alone") << QByteArray("  0%") << true << 0 << QByteArray();
        QTest::newRow("files done") << QByteArray(" 66% 2") << true << 66 << QByteArray();
        QTest::newRow("add") << QByteArray(" 66% 2 + src/big2.bin") << true << 66
                             << QByteArray("src/big2.bin");
        QTest::newRow("test, no count") << QByteArray("100% T a b") << true << 100 << QByteArray("a b");
        QTest::newRow("shortened name")
            << QByteArray(" 90% 1 + l/nnn . nnn.txt") << true << 90 << QByteArray("l/nnn . nnn.txt");
        QTest::newRow("above 100") << QByteArray("101% 1 + a") << false << 0 << QByteArray();
        QTest::newRow("left aligned") << QByteArray("5%   1 + a") << false << 0 << QByteArray();
        QTest::newRow("digits then space") << QByteArray(" 1 2%") << false << 0 << QByteArray();
        QTest::newRow("scan counter") << QByteArray("  0M Scan") << false << 0 << QByteArray();
        QTest::newRow("no action mark") << QByteArray(" 10% 1 +name") << false << 0 << QByteArray();
    }

    void recordFields() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        ArchiverProgressRecord record;
        QCOMPARE(parseArchiverProgressRecord(bytes, record), valid);
        if (valid) {
            QTEST(record.percent, "percent");
            QTEST(record.member, "member");
        }
    }
};

QTEST_GUILESS_MAIN(TestArchiverProgress)
#include "tst_archiver_progress.moc"
