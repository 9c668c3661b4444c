/*
 * Tests archive listing in two parts. listing::encodingArgsForArchive chooses 7zz code-page
 * switches from an archive's name, its first bytes and an encoding key. ArchiveCore::inspect
 * returns an ArchiveScan of entries, risks, sizes and the encoding used. Archives are built at run
 * time in one temporary folder with 7zz, ar, bsdtar, gzip, xz, bzip2, zstd and a pythonTar
 * fixture. The zone is set to Asia/Tokyo before anything runs, so that time values show how local
 * times are converted. Several tests also require that no vorodorez-tar-* stage and no running
 * child are left.
 */
#include "engine/ArchiveCore.h"
#include "engine/EngineTexts.h"
#include "engine/Listing.h"
#include "tests/engine/ListingFixtures.h"
#include "tests/support/TaskResult.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

QStringList pathsOf(const ArchiveScan &scan) {
    QStringList paths;
    for (const ArchiveEntry &entry : scan.entries)
        paths.append(entry.path);
    return paths;
}

// Each risk is turned into its name by riskName, in the order the scan holds the risks.
QStringList riskNames(const ArchiveScan &scan) {
    QStringList names;
    for (ArchiveRisk risk : scan.risks)
        names.append(riskName(risk));
    return names;
}

// Hidden entries are included, so a stage left behind in the temp folder is found.
QStringList tarStages() {
    return QDir(QDir::tempPath())
        .entryList({QStringLiteral("vorodorez-tar-*")}, QDir::AllEntries | QDir::Hidden);
}

QByteArray noise(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    // The fixed seed of 7 keeps the payloads the same from run to run.
    QRandomGenerator generator(7);
    for (char &byte : bytes)
        byte = char(generator.generate());
    return bytes;
}

// Runs with empty stdin, in the given folder if one is passed. It is true only when the exit code
// is 0.
bool run(const QString &program, const QStringList &arguments, const QString &folder = {}) {
    return runCommand(program, arguments, {}, folder).exitCode == 0;
}

} // namespace

// All slots share m_folder. arArchives copies stream.tar, which compressedTarStream makes, so
// these slots rely on running together in their declared order.
class ListingTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    QString at(const QString &name) const { return m_folder.filePath(name); }

private Q_SLOTS:
    void initTestCase() {
        // 7-Zip prints local times: a zone away from UTC shows whether they are read as local times.
        qputenv("TZ", "Asia/Tokyo");
        QVERIFY(m_folder.isValid());
    }

    void encodingSwitches_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // "-": no file at all
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QStringList>("switches");
        // The lengths are given because both signatures contain a zero byte, which would otherwise
        // end the literal early.
        const QByteArray oldRar("Rar!\x1a\x07\x00\xcf", 8);
        const QByteArray rar5("Rar!\x1a\x07\x01\x00", 8);
        // The zip rows write zero-byte files and still expect switches, so zip-family names, in
        // any letter case, are judged by the name alone.
        QTest::newRow("zip, gb18030") << "a.zip" << QByteArray() << "gb18030" << QStringList{"-mcp=936"};
        QTest::newRow("JAR, big5") << "a.JAR" << QByteArray() << "big5" << QStringList{"-mcp=950"};
        QTest::newRow("apk, shift_jis") << "a.apk" << QByteArray() << "shift_jis" << QStringList{"-mcp=932"};
        QTest::newRow("zipx, utf8") << "a.zipx" << QByteArray() << "utf8" << QStringList{"-mcp=65001"};
        QTest::newRow("zip, auto") << "a.zip" << QByteArray() << "auto" << QStringList{};
        // The RAR rows depend on the content. The old signature gets the code-page switch, while
        // the RAR 5 signature, a signature cut to six bytes and a missing file get none.
        QTest::newRow("old rar") << "old.RAR" << oldRar << "gb18030" << QStringList{"-mcp=936"};
        QTest::newRow("rar 5") << "new.rar" << rar5 << "gb18030" << QStringList{};
        QTest::newRow("rar signature cut short")
            << "short.rar" << oldRar.first(6) << "gb18030" << QStringList{};
        QTest::newRow("rar that is not there") << "gone.rar" << QByteArray("-") << "gb18030" << QStringList{};
        QTest::newRow("7z") << "a.7z" << QByteArray() << "gb18030" << QStringList{};
        // Only the last suffix counts. "a.zip.7z" is a 7z archive, and no switch is given.
        QTest::newRow("zip-like name inside") << "a.zip.7z" << QByteArray() << "gb18030" << QStringList{};
    }
    void encodingSwitches() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, encoding);
        QFETCH(QStringList, switches);
        // "-" means no file; any other content, empty included, is written.
        if (content != "-")
            writeFile(at(name), content);
        QCOMPARE(listing::encodingArgsForArchive(at(name), encoding), switches);
    }

    void unknownKeysFail_data() {
        QTest::addColumn<QString>("encoding");
        QTest::newRow("other charset") << "latin1";
        QTest::newRow("case matters") << "AUTO";
        QTest::newRow("empty") << "";
    }
    void unknownKeysFail() {
        QFETCH(QString, encoding);
        // The key is refused for both the 7z name and the zip name, even though a 7z archive would
        // get no switch at all.
        for (const QString &name : {QStringLiteral("a.7z"), QStringLiteral("a.zip")}) {
            try {
                listing::encodingArgsForArchive(at(name), encoding);
                QFAIL("accepted an unknown key");
            } catch (const ArchiveFailure &failure) {
                QCOMPARE(failure.message(), texts::unsupportedEncoding.message);
            }
        }
    }

    // Random bytes named .tar.gz would fail in decompression with the tool's own message, so this
    // failure shows the key is refused before any child starts.
    void unknownKeyFailsBeforeAnyChild() {
        // The 4096 random bytes are not a valid gzip stream.
        writeFile(at("noise.tar.gz"), noise(4096));
        ArchiveCore engine;
        QCOMPARE(finish(engine.inspect(at("noise.tar.gz"), QStringLiteral("latin1"))).failure(),
                 texts::unsupportedEncoding.message);
        // Nothing was staged, which confirms the key was refused before any tar stage was made.
        QVERIFY(tarStages().isEmpty());
    }

    void tarMembersAndRisks() {
        const QString tar =
            pythonTar(at("mixed.tar"), {"docs/", "docs/a.txt", "docs/run.sh", "docs/l -> a.txt",
                                        "../escape.txt", "report.pdf.exe"});
        // An empty path means the fixture could not build the tar.
        QVERIFY(!tar.isEmpty());
        ArchiveCore engine;
        const auto scan = finish(engine.inspect(tar, QStringLiteral("auto")));
        QVERIFY(!scan.error);
        // The folder is listed without its trailing slash, and the link is listed by its own name.
        QCOMPARE(pathsOf(*scan.value), (QStringList{"docs", "docs/a.txt", "docs/run.sh", "docs/l",
                                                    "../escape.txt", "report.pdf.exe"}));
        // The link stays beside its target, inside the archive: no risk of its own.
        QCOMPARE(riskNames(*scan.value), (QStringList{"executable", "traversal", "disguisedName"}));
        // The first entry is the "docs" folder.
        const ArchiveEntry &folder = scan.value->entries.at(0);
        QVERIFY(folder.isFolder);
        QCOMPARE(scan.value->entries.at(1).size, qint64(10));
        QVERIFY(scan.value->entries.at(3).attributes.startsWith(QLatin1Char('l')));
        QCOMPARE(scan.value->entries.at(3).linkTarget, QStringLiteral("a.txt"));
        QVERIFY(!scan.value->entries.at(3).hardLink);
        // For a plain tar, archiveSize is the file's own size.
        QCOMPARE(scan.value->archiveSize, QFileInfo(tar).size());
        QCOMPARE(scan.value->encoding, QStringLiteral("auto"));
        QVERIFY(scan.value->unsafe());
        // Tar members listed through the archiver carry no dataOffset, unlike the ar members in
        // arArchives.
        QVERIFY(!scan.value->entries.at(1).dataOffset);
    }

    void timesAreTheInstantsStored() {
        writeFile(at("t/when.txt"), "x");
        QFile file(at("t/when.txt"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The time is a UTC instant with milliseconds. 7zz prints it as Tokyo local time, so the
        // engine must read that output as local time and convert it back to this exact instant.
        const QDateTime stored(QDate(2021, 5, 6), QTime(7, 8, 9, 123), Qt::UTC);
        QVERIFY(file.setFileTime(stored, QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(run(QStringLiteral("7zz"), {"a", "-bd", at("when.7z"), at("t/when.txt")}));
        ArchiveCore engine;
        const auto scan = finish(engine.inspect(at("when.7z"), QStringLiteral("auto")));
        QVERIFY(!scan.error);
        QCOMPARE(scan.value->entries.first().modified, std::optional(stored));
    }

    void bareCompressedFiles_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<qint64>("size");
        // A bare stream's size is known only at its end, which a listing does not read to.
        QTest::newRow("xz") << "xz"
                            << "notes.txt"
                            << ".xz" << qint64(0);
        // Bytes that are no tar, under a name that says tar: one member, named after the archive.
        QTest::newRow("bzip2 of what is no tar") << "bzip2"
                                                 << "inner.tar"
                                                 << ".bz2" << qint64(0);
    }
    void bareCompressedFiles() {
        QFETCH(QString, tool);
        QFETCH(QString, inner);
        QFETCH(QString, suffix);
        QFETCH(qint64, size);
        // The 3000 'z' bytes are not a tar, whatever the file name says.
        writeFile(at(inner), QByteArray(3000, 'z'));
        // -k keeps the input and -f overwrites an earlier output, so a row can run again in the
        // same folder.
        QVERIFY(run(tool, {"-k", "-f", at(inner)}));
        ArchiveCore engine;
        // The gb18030 key is accepted here, even though these formats get no switch.
        const auto scan = finish(engine.inspect(at(inner) + suffix, QStringLiteral("gb18030")));
        QVERIFY(!scan.error);
        QCOMPARE(pathsOf(*scan.value), QStringList{inner});
        QCOMPARE(scan.value->entries.first().size, size);
    }

    void failures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // "-": no file at all
        QTest::addColumn<QString>("message");
        QTest::newRow("no file") << "absent.7z" << QByteArray("-") << texts::archiveMissing.message;
        // The "empty zip" content is 22 bytes: four given bytes followed by 18 zeros. The explicit
        // length keeps the zero bytes.
        QTest::newRow("empty zip") << "empty.zip" << QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')
                                   << texts::emptyListing.message;
    }
    void failures() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        if (content != "-")
            writeFile(at(name), content);
        ArchiveCore engine;
        QCOMPARE(finish(engine.inspect(at(name), QStringLiteral("auto"))).failure(), message);
    }

    void encryptedNamesNeedThePassword() {
        writeFile(at("secret/a.txt"), "a");
        // -mhe=on also encrypts the member names, so even a listing needs the password.
        QVERIFY(run(QStringLiteral("7zz"),
                    {"a", "-bd", "-mhe=on", "-pswordfish", at("secret.7z"), at("secret/a.txt")}));
        ArchiveCore engine;
        // With no password, the failure must be exactly the password-required text.
        QCOMPARE(finish(engine.inspect(at("secret.7z"), QStringLiteral("auto"))).failure(),
                 texts::passwordRequired.message);
        // A wrong password must give a message containing lowercase "password"; here the check is
        // case-sensitive.
        QVERIFY(finish(engine.inspect(at("secret.7z"), QStringLiteral("auto"), QStringLiteral("wrong")))
                    .failure()
                    .contains(QLatin1String("password")));
        const auto scan =
            finish(engine.inspect(at("secret.7z"), QStringLiteral("auto"), QStringLiteral("swordfish")));
        QVERIFY(!scan.error);
        QCOMPARE(pathsOf(*scan.value), QStringList{"a.txt"});
        // Even with the right password, the listed entry keeps its encrypted flag.
        QVERIFY(scan.value->entries.first().encrypted);
    }

    void splitSetFromAnyVolume() {
        writeFile(at("split/payload.bin"), noise(5000));
        QVERIFY(
            run(QStringLiteral("7zz"), {"a", "-bd", "-mx=0", "-v2k", at("set.7z"), at("split/payload.bin")}));
        // The ratio and the size rules weigh the whole set: stored data is as large as its three volumes.
        qint64 setSize = 0;
        for (const char *volume : {"set.7z.001", "set.7z.002", "set.7z.003"})
            setSize += QFileInfo(at(volume)).size();
        QVERIFY(!QFileInfo::exists(at("set.7z.004")));
        ArchiveCore engine;
        for (const QString &volume : {QStringLiteral("set.7z.001"), QStringLiteral("set.7z.003")}) {
            const auto scan = finish(engine.inspect(at(volume), QStringLiteral("auto")));
            QVERIFY(!scan.error);
            QCOMPARE(pathsOf(*scan.value), QStringList{"payload.bin"});
            QCOMPARE(scan.value->archiveSize, setSize);
            // The stored data is not compressed, so the 5000 unpacked bytes are less than the
            // set's total size, which also holds the 7z headers.
            QVERIFY(scan.value->unpackedBytes() < scan.value->archiveSize);
        }
    }

    void compressedTarStream() {
        writeFile(at("stream/a.txt"), "a");
        writeFile(at("stream/b/c.txt"), "c");
        // bsdtar is run from inside "stream", so the members are "a.txt" and "b"; the listing adds
        // "b/c.txt" after its folder.
        QVERIFY(run(QStringLiteral("/usr/bin/bsdtar"),
                    {"-cf", at("stream.tar"), "-C", at("stream"), "a.txt", "b"}));
        QVERIFY(run(QStringLiteral("zstd"), {"-q", "-f", at("stream.tar"), "-o", at("stream.tar.zst")}));
        ArchiveCore engine;
        const auto scan = finish(engine.inspect(at("stream.tar.zst"), QStringLiteral("auto")));
        QVERIFY(!scan.error);
        QCOMPARE(pathsOf(*scan.value), (QStringList{"a.txt", "b", "b/c.txt"}));
        // archiveSize is the size of the compressed file, not of the tar inside it.
        QCOMPARE(scan.value->archiveSize, QFileInfo(at("stream.tar.zst")).size());
        QVERIFY(tarStages().isEmpty());
    }

    // A gzip named as a tar that holds no tar lists as the one file it is, and nothing is staged for it.
    void aStreamThatHoldsNoTarIsOneFile() {
        writeFile(at("junk/inner.tar"), noise(3000));
        QVERIFY(run(QStringLiteral("gzip"), {"-k", "-f", at("junk/inner.tar")}));
        QVERIFY(QFile::rename(at("junk/inner.tar.gz"), at("junk.tar.gz")));
        ArchiveCore engine;
        const auto result = finish(engine.inspect(at("junk.tar.gz"), QStringLiteral("auto")));
        QVERIFY2(result.value, qPrintable(result.failure()));
        QCOMPARE(pathsOf(*result.value), QStringList{"junk.tar"});
        // Unlike the bare xz row, this entry is flagged as having an unknown size.
        QVERIFY(!result.value->entries.first().sizeKnown);
        QVERIFY(tarStages().isEmpty());
        QVERIFY(!engine.runningProcess());
    }

    void arArchives() {
        writeFile(at("ar/very_long_member_name_number_one.o"), "one");
        writeFile(at("ar/b.o"), "bb");
        // ar is run inside "ar", so the member names have no folder part. The long name exceeds
        // ar's 16-byte name field, so the reader must resolve it from the archive's long-name
        // table.
        QVERIFY(run(QStringLiteral("ar"), {"rc", at("lib.ar"), "very_long_member_name_number_one.o", "b.o"},
                    at("ar")));
        ArchiveCore engine;
        // The ar reader decodes names itself, so a key the archiver would refuse does not matter.
        const auto scan = finish(engine.inspect(at("lib.ar"), QStringLiteral("latin1")));
        QVERIFY(!scan.error);
        QCOMPARE(pathsOf(*scan.value), (QStringList{"very_long_member_name_number_one.o", "b.o"}));
        // A member read by the ar reader carries the offset of its data.
        QVERIFY(scan.value->entries.first().dataOffset);

        // A file named .ar that is not one goes to the archiver.
        QVERIFY(QFile::copy(at("stream.tar"), at("fake.ar")));
        // fake.ar is a copy of the tar from compressedTarStream. It lists the same three members
        // and has no data offset, because the archiver, not the ar reader, lists it.
        const auto listed = finish(engine.inspect(at("fake.ar"), QStringLiteral("auto")));
        QVERIFY(!listed.error);
        QCOMPARE(pathsOf(*listed.value), (QStringList{"a.txt", "b", "b/c.txt"}));
        QVERIFY(!listed.value->entries.first().dataOffset);
    }
};

// The tests run under QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(ListingTest)
#include "tst_listing.moc"
