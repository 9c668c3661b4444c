/*
 * Tests the safety rules a scan applies to an archive listing: single-path checks, attribute
 * strings that mark links, per-member risks, link resolution across a whole listing, and the size
 * and count thresholds. Each _data slot supplies rows that its paired slot fetches and checks
 * against one safety:: function. Risks gather in a RiskSet, whose inOrder() returns each risk once
 * in a fixed order, so rows list expected risks in that order. The listing helper builds
 * ArchiveEntry values from a short text notation, which keeps the link rows readable.
 */
#include "engine/ArchiveCore.h"
#include "engine/SafetyRules.h"

#include <QTest>

#include <limits>

using namespace vorodorez;

using Risks = QList<ArchiveRisk>;

namespace {

// A listing written compactly: "a/" a folder, "l -> t" a symbolic link to t ("l -> " one whose target
// the listing does not give), "h => m" a hard link to member m, anything else a regular file.
QList<ArchiveEntry> listing(const QStringList &lines) {
    QList<ArchiveEntry> entries;
    for (const QString &line : lines) {
        ArchiveEntry entry;
        // Both separators are searched, but the symbolic arrow is tested first, so a line holding
        // both becomes a symbolic link.
        const qsizetype symbolic = line.indexOf(QLatin1String(" -> "));
        const qsizetype hard = line.indexOf(QLatin1String(" => "));
        if (symbolic >= 0) {
            entry.path = line.left(symbolic);
            // Skipping the four-character separator leaves exactly what follows it, so "l -> "
            // yields an empty target.
            entry.linkTarget = line.mid(symbolic + 4);
            // Attribute strings mirror real listings, so attributesMarkLink sees these entries as
            // links the same way it would for a scanned archive.
            entry.attributes = QStringLiteral("lrwxrwxrwx");
        } else if (hard >= 0) {
            entry.path = line.left(hard);
            entry.linkTarget = line.mid(hard + 4);
            entry.hardLink = true;
            // The trailing " Link" marker is one of the forms the linkRule rows accept as a link,
            // so hard links are flagged by attributes too.
            entry.attributes = QStringLiteral("-rw-r--r-- Link");
        } else if (line.endsWith(QLatin1Char('/'))) {
            // The trailing slash only marks a folder in the notation; the stored path drops it, so
            // "d/" becomes "d".
            entry.path = line.chopped(1);
            entry.isFolder = true;
            entry.attributes = QStringLiteral("D drwxr-xr-x");
        } else {
            entry.path = line;
            entry.attributes = QStringLiteral("-rw-r--r--");
        }
        entries.append(entry);
    }
    return entries;
}

} // namespace

class SafetyRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Unsafe rows cover a whole ".." piece anywhere, absolute paths, a drive letter in either case
    // even without a separator, backslash forms, empty pieces from doubled or trailing separators,
    // and the empty string.
    void pathRule_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("safe");
        QTest::newRow("parent") << "../x" << false;
        QTest::newRow("parent inside") << "a/../b" << false;
        QTest::newRow("parent at the end") << "a/.." << false;
        QTest::newRow("absolute") << "/etc/x" << false;
        QTest::newRow("drive, no separator") << "C:x" << false;
        QTest::newRow("drive, lower case") << "c:/x" << false;
        QTest::newRow("network name") << "\\\\server\\share" << false;
        QTest::newRow("backslash parent") << "a\\..\\b" << false;
        QTest::newRow("leading backslash") << "\\x" << false;
        QTest::newRow("doubled separator") << "a//b" << false;
        QTest::newRow("trailing separator") << "dir/" << false;
        QTest::newRow("empty") << "" << false;
        // Safe rows show where the limits lie: only an exact ".." piece counts, so "..." and "..b"
        // pass; "." is allowed; a colon is refused only after one leading letter, so "1:x" and
        // "ab:c/d" pass.
        QTest::newRow("plain") << "a/b" << true;
        QTest::newRow("dot piece") << "./a" << true;
        QTest::newRow("three dots") << "a/.../b" << true;
        QTest::newRow("dots then letter") << "..b" << true;
        QTest::newRow("colon later") << "ab:c/d" << true;
        QTest::newRow("digit and colon") << "1:x" << true;
    }
    void pathRule() {
        QFETCH(QString, path);
        QFETCH(bool, safe);
        QCOMPARE(safety::isSafePath(path), safe);
    }

    void linkRule_data() {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<bool>("link");
        // Positive rows: a mode starting with 'l' even after spaces, the exact tokens "DL" and
        // "L", a "ReparsePoint " token, or a final " Link".
        QTest::newRow("mode of a symbolic link") << "lrwxrwxrwx" << true;
        QTest::newRow("mode after spaces") << "   lrwxrwxrwx" << true;
        QTest::newRow("DL") << "DL" << true;
        QTest::newRow("L") << "L" << true;
        QTest::newRow("reparse point") << "A ReparsePoint -rw-r--r--" << true;
        QTest::newRow("listing's link marker") << "A -rw-r--r-- Link" << true;
        QTest::newRow("A") << "A" << false;
        QTest::newRow("folder mode") << "D drwxr-xr-x" << false;
        QTest::newRow("file mode") << "A -rw-r--r--" << false;
        // Negative rows show the match is case-sensitive, needs the letters together, needs "
        // Link" at the very end, and needs the space after ReparsePoint.
        QTest::newRow("lower case dl") << "dl" << false;
        QTest::newRow("capitals with a space") << "D L" << false;
        QTest::newRow("marker with trailing space") << "A Link " << false;
        QTest::newRow("reparse point without its space") << "ReparsePoint" << false;
        QTest::newRow("empty") << "" << false;
    }
    void linkRule() {
        QFETCH(QString, attributes);
        QFETCH(bool, link);
        QCOMPARE(safety::attributesMarkLink(attributes), link);
    }

    void memberRisks_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<Risks>("risks");
        using enum ArchiveRisk;
        // Extension checks ignore case: ".PDF.EXE" is both a program and a document name hiding
        // one.
        QTest::newRow("disguised, any case")
            << QStringList{"report.PDF.EXE"} << "" << Risks{executable, disguisedName};
        // A trailing space stops the ending from matching, so no risk; a final line feed, by
        // contrast, is tolerated (see the row below it).
        QTest::newRow("extension then space") << QStringList{"setup.exe "} << "" << Risks{};
        QTest::newRow("script") << QStringList{"run.sh"} << "" << Risks{executable};
        // Folder attributes do not exempt a program ending; "Tool.app" with "D" is still
        // executable.
        QTest::newRow("folder path with a program extension")
            << QStringList{"Tool.app"} << "D" << Risks{executable};
        QTest::newRow("document then screen saver")
            << QStringList{"a.txt.scr"} << "" << Risks{executable, disguisedName};
        // A disguise needs a fitting final ending: ".scr" after ".txt" counts, ".msi" after ".pdf"
        // does not.
        QTest::newRow("document then msi is no disguise")
            << QStringList{"a.pdf.msi"} << "" << Risks{executable};
        // Three paths feed one RiskSet with shared link attributes: traversal is found twice but
        // listed once, and the output follows rule order, not discovery order.
        QTest::newRow("rules in order, each once")
            << QStringList{"../a.exe", "b/../c", "d.jpg.bat"} << "lrwxrwxrwx"
            << Risks{traversal, link, executable, disguisedName};
        QTest::newRow("safe document") << QStringList{"docs/a.pdf"} << "A -rw-r--r--" << Risks{};
        QTest::newRow("ending before a final line feed")
            << QStringList{"a.jpeg.cmd\n"} << "" << Risks{executable, disguisedName};
        // A long non-ASCII name whose endings are in upper case must still be recognised.
        QTest::newRow("long non-ASCII name, upper-case ending")
            << QStringList{QStringLiteral(
                   "\u0434\u043e\u043a\u0443\u043c\u0435\u043d\u0442\u044b/"
                   "\u041e\u0442\u0447\u0451\u0442 \u0437\u0430 \u0433\u043e\u0434.DOCX.SCR")}
            << "" << Risks{executable, disguisedName};
        // "exe" has no dot, and ".exe" here is a folder piece, not the path's ending, so neither
        // counts.
        QTest::newRow("ending only as a prefix") << QStringList{"exe", ".exe/readme"} << "" << Risks{};
    }
    void memberRisks() {
        QFETCH(QStringList, paths);
        QFETCH(QString, attributes);
        QFETCH(Risks, risks);
        RiskSet found;
        for (const QString &path : paths)
            safety::addMemberRisks(
                found, ArchiveEntry{path, 0, 0, false, false, std::nullopt, attributes, std::nullopt});
        QCOMPARE(found.inOrder(), risks);
    }

    // Which links stay inside the extraction root, judged over the whole listing, and which member the
    // refusal names first (-1: none leads out).
    void linksOverAListing_data() {
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<qsizetype>("inside");
        QTest::addColumn<int>("firstOut");
        // A symbolic target is resolved from the link's own folder: "d/in -> f.txt" means
        // "d/f.txt".
        QTest::newRow("link beside its target")
            << QStringList{"d/f.txt", "d/in -> f.txt"} << qsizetype(1) << -1;
        QTest::newRow("link up into a sibling folder")
            << QStringList{"a/f", "b/c/l -> ../../a/f"} << qsizetype(1) << -1;
        // ".." from "d" lands on the root itself, which still counts as inside.
        QTest::newRow("link to the root itself") << QStringList{"d/up -> .."} << qsizetype(1) << -1;
        QTest::newRow("dot pieces and doubled slashes")
            << QStringList{"./d/f", "./d/l -> ././/f"} << qsizetype(1) << -1;
        // A symbolic link is judged by where its path leads, not by whether the target is listed;
        // a hard link to an unlisted member, a few rows down, is refused.
        QTest::newRow("link to a member not listed stays inside")
            << QStringList{"d/l -> later/f"} << qsizetype(1) << -1;
        QTest::newRow("absolute target") << QStringList{"f", "l -> /etc/passwd"} << qsizetype(0) << 1;
        QTest::newRow("drive letter target") << QStringList{"l -> C:/x"} << qsizetype(0) << 0;
        QTest::newRow("parent past the root") << QStringList{"ok", "d/l -> ../../x"} << qsizetype(0) << 1;
        // Climbing above the root even once is out, even if later pieces return inside.
        QTest::newRow("past the root and back in")
            << QStringList{"d/l -> ../../top/d/f"} << qsizetype(0) << 0;
        QTest::newRow("backslashes climb as slashes do")
            << QStringList{"d/l -> ..\\..\\x"} << qsizetype(0) << 0;
        QTest::newRow("target not given by the listing") << QStringList{"f", "l -> "} << qsizetype(0) << 1;
        // "hop" stays inside, but "l" reaches its target through another link and is refused, so
        // inside is 1 and firstOut is 2.
        QTest::newRow("through another link")
            << QStringList{"real/f", "hop -> real", "l -> hop/f"} << qsizetype(1) << 2;
        QTest::newRow("parent after a link")
            << QStringList{"d/x/f", "d/s -> x", "d/l -> s/.."} << qsizetype(1) << 2;
        // Each link in an inside chain counts, giving inside = 2.
        QTest::newRow("chain of links that stay inside")
            << QStringList{"lib/libz.so.1.2", "lib/libz.so.1 -> libz.so.1.2", "lib/libz.so -> libz.so.1"}
            << qsizetype(2) << -1;
        QTest::newRow("chain that ends outside") << QStringList{"a -> b", "b -> /etc"} << qsizetype(0) << 0;
        QTest::newRow("loop") << QStringList{"a -> b", "b -> a"} << qsizetype(0) << 0;
        QTest::newRow("link to itself") << QStringList{"a -> a"} << qsizetype(0) << 0;
        // "lnk/x" is a plain file, yet its path runs through a link, so it is the first member
        // out.
        QTest::newRow("member written through a link")
            << QStringList{"real/", "lnk -> real", "lnk/x"} << qsizetype(1) << 2;
        QTest::newRow("member through a link to its own folder")
            << QStringList{"d/self -> .", "d/self/self/x"} << qsizetype(1) << 1;
        QTest::newRow("hard link to a member") << QStringList{"d/f", "d/h => d/f"} << qsizetype(1) << -1;
        QTest::newRow("hard link with dot pieces")
            << QStringList{"./d/f", "./d/h => ./d/f"} << qsizetype(1) << -1;
        QTest::newRow("hard link to a member not listed")
            << QStringList{"d/h => d/gone"} << qsizetype(0) << 0;
        // A hard link must name a regular member; a folder target is out.
        QTest::newRow("hard link to a folder") << QStringList{"d/", "h => d"} << qsizetype(0) << 1;
        // "s" counts inside, but a hard link onto a symbolic link is refused at index 2.
        QTest::newRow("hard link to a symbolic link")
            << QStringList{"f", "s -> f", "h => s"} << qsizetype(1) << 2;
        QTest::newRow("hard link to itself") << QStringList{"h => h"} << qsizetype(0) << 0;
        QTest::newRow("hard link climbing out") << QStringList{"h => ../x"} << qsizetype(0) << 0;
        QTest::newRow("hard link to an absolute path")
            << QStringList{"h => /etc/shadow"} << qsizetype(0) << 0;
    }
    void linksOverAListing() {
        QFETCH(QStringList, members);
        QFETCH(qsizetype, inside);
        QFETCH(int, firstOut);
        const QList<ArchiveEntry> entries = listing(members);
        const safety::LinkReport report = safety::linkReport(entries);
        QCOMPARE(report.inside, inside);
        // value_or(-1) turns "no offender" into the table's -1 sentinel.
        QCOMPARE(report.firstOut.value_or(-1), qsizetype(firstOut));

        // The scan's risk follows the report, whichever of the two rules finds the member.
        RiskSet risks;
        // Every entry goes through the member rules and then the whole listing through the link
        // rule, as a scan would; the link risk must appear exactly when some member leads out.
        for (const ArchiveEntry &entry : entries)
            safety::addMemberRisks(risks, entry);
        safety::addLinkRisks(risks, entries);
        QCOMPARE(risks.contains(ArchiveRisk::link), firstOut >= 0);
        // firstMemberOut must name the same member as the report's firstOut.
        QCOMPARE(safety::firstMemberOut(entries).value_or(-1), qsizetype(firstOut));
    }

    // Extraction is handed the symbolic links that may land, keyed as they are staged.
    void insideSymbolicLinks() {
        const QList<ArchiveEntry> entries = listing(
            {"./d/f", "./d/in -> f", "d/h => d/f", "d/out -> /etc", "d/up -> ../d/f", "lnk -> d", "lnk/x"});
        const QHash<QString, QString> links = safety::insideSymbolicLinks(entries);
        // "./d/in" is keyed as "d/in", and targets stay as written; the hard link, the absolute
        // "d/out" and the plain file "lnk/x" are left out, while "d/up" climbs to the root and
        // back into "d".
        QCOMPARE(links, (QHash<QString, QString>{{"d/in", "f"}, {"d/up", "../d/f"}, {"lnk", "d"}}));
    }

    // The refusal names the first member that leads out, by a path or through a link.
    void firstMemberOut() {
        // The earliest offender by listing index wins, whether it fails by its path or by its
        // link: "../evil" at 1 comes before the link at 2, and swapping them gives 0.
        QCOMPARE(safety::firstMemberOut(listing({"ok", "../evil", "l -> /x"})).value_or(-1), qsizetype(1));
        QCOMPARE(safety::firstMemberOut(listing({"l -> /x", "../evil"})).value_or(-1), qsizetype(0));
        // "d/in -> ../ok" resolves to the listed root member "ok", so nothing leads out.
        QVERIFY(!safety::firstMemberOut(listing({"ok", "d/in -> ../ok"})));
    }

    void sizeRule_data() {
        QTest::addColumn<qint64>("unpacked");
        QTest::addColumn<qint64>("archiveSize");
        QTest::addColumn<bool>("bomb");
        constexpr qint64 MiB = 1024 * 1024;
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        // A bomb needs both conditions: 5 GiB from 10 MiB is only 512 times and passes, while
        // exactly 4 GiB from one byte is a huge ratio but not over 4 GiB.
        QTest::newRow("5 GiB from 1 MiB") << 5 * 1024 * MiB << MiB << true;
        QTest::newRow("5 GiB from 10 MiB") << 5 * 1024 * MiB << 10 * MiB << false;
        QTest::newRow("exactly 4 GiB") << 4294967296LL << 1LL << false;
        QTest::newRow("one past 4 GiB") << 4294967297LL << 1LL << true;
        // 10 MiB × 1000 = 10,485,760,000 bytes, well over 4 GiB, so this pair isolates the ratio
        // limit, which must be exceeded, not just reached.
        QTest::newRow("exactly 1000 times") << 10 * MiB * 1000 << 10 * MiB << false;
        QTest::newRow("one past 1000 times") << 10 * MiB * 1000 + 1 << 10 * MiB << true;
        // (max / 1000 + 1) × 1000 would pass the qint64 range; the row expects no bomb, so that
        // product must not wrap.
        QTest::newRow("archive too large to multiply") << max << max / 1000 + 1 << false;
        QTest::newRow("saturated total, small archive") << max << MiB << true;
    }
    void sizeRule() {
        QFETCH(qint64, unpacked);
        QFETCH(qint64, archiveSize);
        QFETCH(bool, bomb);
        RiskSet risks;
        safety::addSizeRisk(risks, unpacked, archiveSize);
        QCOMPARE(risks.contains(ArchiveRisk::bomb), bomb);
        // The rule adds only the bomb risk, or nothing.
        QCOMPARE(risks.size(), bomb ? 1 : 0);
    }

    // Declared sizes are the archive's own word: a total that wraps past 64 bits must not hide a bomb.
    void unpackedTotalSaturates() {
        ArchiveScan scan;
        // 2^62 + 2^62 + 10 = 2^63 + 10, past qint64's maximum of 2^63 − 1, so the total must clamp
        // at max instead of wrapping negative.
        const qint64 huge = qint64(1) << 62;
        for (qint64 size : {huge, huge, qint64(10)})
            scan.entries.append(ArchiveEntry{QStringLiteral("x"), size, 0, false, false, {}, {}, {}});
        QCOMPARE(scan.unpackedBytes(), std::numeric_limits<qint64>::max());
        // Keeping one 2^62 entry and adding 2^31 fits, so the sum must be exact when nothing
        // overflows.
        scan.entries.resize(1);
        scan.entries.append(ArchiveEntry{QStringLiteral("y"), qint64(1) << 31, 0, false, false, {}, {}, {}});
        QCOMPARE(scan.unpackedBytes(), huge + (qint64(1) << 31));
    }

    void countRule() {
        RiskSet risks;
        // 100000 entries pass and 100001 raise manyEntries, so the limit must be exceeded.
        safety::addCountRisk(risks, 100000);
        QVERIFY(risks.isEmpty());
        safety::addCountRisk(risks, 100001);
        QCOMPARE(risks.inOrder(), Risks{ArchiveRisk::manyEntries});
    }
};

// Runs every private slot without a GUI application; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(SafetyRulesTest)
#include "tst_safety_rules.moc"
