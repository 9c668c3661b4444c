#include "engine/EngineTexts.h"
#include "settings/AllowedValues.h"
#include "settings/Catalogue.h"
#include "settings/FailureWording.h"
#include "settings/Words.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace vorodorez;

namespace {

// Texts that rightly equal the English one: the product and account names, "Format", German "Name",
// the sync switch's own name, "Unicode", the pattern of an encoding's name beside its code page, and "/s".
const QSet<QString> sameAsEnglish = {"pages/fr",
                                     "name/ko",
                                     "name/fr",
                                     "name/th",
                                     "name/de",
                                     "account/de",
                                     "format/fr",
                                     "format/de",
                                     "nameCol/de",
                                     "lightSync/zh",
                                     "lightSync/zh_Hant",
                                     "lightSync/ja",
                                     "lightSync/ko",
                                     "lightSync/fr",
                                     "lightSync/th",
                                     "lightSync/de",
                                     "archives/fr",
                                     "encodingName_utf8/fr",
                                     "encodingName_utf8/de",
                                     "encodingItem/ko",
                                     "encodingItem/fr",
                                     "encodingItem/th",
                                     "encodingItem/de",
                                     "transferRate/fr",
                                     "transferRate/de"};

const QHash<QString, QString> englishCategories = {
    {"password", "The password is missing or incorrect."},
    {"busy", "Another archive task is running."},
    {"unsafe", "The archive contains an unsafe path or link. The operation was stopped."},
    {"absent", "The selected file or folder could not be found."},
    {"exists", "The destination archive already exists."},
    {"unsupported", "This format or filename encoding is not supported."},
    {"engine", "A local archive component is missing."},
    {"damaged", "The archive is empty, damaged, or unreadable."},
    {"failed", "Archive operation failed."},
    {"cancelled", "Cancelled."},
    {"notArchive", "This file is not an archive, or not in a format that can be opened."},
    {"checksum", "The archive is damaged: a checksum does not match."},
    {"data", "The archive is damaged: its data cannot be read."},
    {"truncated", "The archive is incomplete: its data ends too early."},
    {"wrongPassword", "The password is incorrect."},
    {"diskFull", "There is not enough space left on the disk."},
    {"permission", "Access was denied."},
    {"readOnly", "The destination is read-only."},
    {"nameTooLong", "A file name is too long for the destination."},
    {"changedOnDisk", "The archive changed on disk while it was being changed; nothing was replaced."},
    {"expansionStopped",
     "Extraction stopped: the contents grew far beyond the archive's size. Nothing was kept."}};

const QHash<QString, QString> germanCategories = {
    {"password", "Das Passwort fehlt oder ist falsch."},
    {"busy", "Ein anderer Archivvorgang läuft bereits."},
    {"unsafe", "Das Archiv enthält einen unsicheren Pfad oder Link. Vorgang gestoppt."},
    {"absent", "Die ausgewählte Datei oder der Ordner wurde nicht gefunden."},
    {"exists", "Am Ziel ist bereits ein Archiv vorhanden."},
    {"unsupported", "Dieses Format oder diese Dateinamenskodierung wird nicht unterstützt."},
    {"engine", "Eine lokale Archivkomponente fehlt."},
    {"damaged", "Das Archiv ist leer, beschädigt oder nicht lesbar."},
    {"failed", "Archivvorgang fehlgeschlagen."},
    {"cancelled", "Abgebrochen."},
    {"notArchive", "Diese Datei ist kein Archiv oder hat ein Format, das sich nicht öffnen lässt."},
    {"checksum", "Das Archiv ist beschädigt: Eine Prüfsumme stimmt nicht."},
    {"data", "Das Archiv ist beschädigt: Seine Daten sind nicht lesbar."},
    {"truncated", "Das Archiv ist unvollständig: Seine Daten enden zu früh."},
    {"wrongPassword", "Das Passwort ist falsch."},
    {"diskFull", "Auf dem Datenträger ist nicht genug Platz."},
    {"permission", "Der Zugriff wurde verweigert."},
    {"readOnly", "Das Ziel ist schreibgeschützt."},
    {"nameTooLong", "Ein Dateiname ist für das Ziel zu lang."},
    {"changedOnDisk",
     "Das Archiv wurde während der Änderung auf dem Datenträger geändert; nichts wurde ersetzt."},
    {"expansionStopped", "Entpacken gestoppt: Der Inhalt wurde weit größer, als das Archiv erwarten lässt. "
                         "Es wurde nichts behalten."}};

const QHash<QString, QString> thaiCategories = {
    {"password", "ไม่ได้ป้อนรหัสผ่านหรือรหัสผ่านไม่ถูกต้อง"},
    {"busy", "กำลังดำเนินการกับไฟล์บีบอัดอื่นอยู่"},
    {"unsafe", "ไฟล์บีบอัดมีเส้นทางหรือลิงก์ที่ไม่ปลอดภัย จึงหยุดการทำงาน"},
    {"absent", "ไม่พบไฟล์หรือโฟลเดอร์ที่เลือก"},
    {"exists", "มีไฟล์บีบอัดปลายทางอยู่แล้ว"},
    {"unsupported", "ไม่รองรับรูปแบบหรือรหัสอักขระชื่อไฟล์นี้"},
    {"engine", "ไม่พบส่วนประกอบสำหรับจัดการไฟล์บีบอัดในเครื่อง"},
    {"damaged", "ไฟล์บีบอัดว่าง เสียหาย หรืออ่านไม่ได้"},
    {"failed", "ดำเนินการกับไฟล์บีบอัดไม่สำเร็จ"},
    {"cancelled", "ยกเลิกแล้ว"},
    {"notArchive", "ไฟล์นี้ไม่ใช่ไฟล์บีบอัด หรือเป็นรูปแบบที่เปิดไม่ได้"},
    {"checksum", "ไฟล์บีบอัดเสียหาย: ค่าตรวจสอบไม่ตรงกัน"},
    {"data", "ไฟล์บีบอัดเสียหาย: อ่านข้อมูลไม่ได้"},
    {"truncated", "ไฟล์บีบอัดไม่สมบูรณ์: ข้อมูลสิ้นสุดก่อนกำหนด"},
    {"wrongPassword", "รหัสผ่านไม่ถูกต้อง"},
    {"diskFull", "พื้นที่ดิสก์เหลือไม่พอ"},
    {"permission", "ถูกปฏิเสธการเข้าถึง"},
    {"readOnly", "ปลายทางเป็นแบบอ่านอย่างเดียว"},
    {"nameTooLong", "ชื่อไฟล์ยาวเกินไปสำหรับปลายทาง"},
    {"changedOnDisk", "ไฟล์บีบอัดถูกเปลี่ยนบนดิสก์ระหว่างการแก้ไข จึงไม่ได้แทนที่สิ่งใด"},
    {"expansionStopped", "หยุดการแตกไฟล์แล้ว เนื่องจากเนื้อหาขยายใหญ่เกินขนาดของไฟล์บีบอัดมาก ไม่ได้เก็บไฟล์ใดไว้"}};

} // namespace

class WordsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lookupOrder_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("account row, Thai") << "th"
                                           << "username"
                                           << "ชื่อผู้ใช้";
        QTest::newRow("per-language table") << "de"
                                            << "extract"
                                            << "Intelligent entpacken";
        QTest::newRow("base table") << "ja"
                                    << "extract"
                                    << "スマート展開";
        QTest::newRow("product name kept in French") << "fr"
                                                     << "name"
                                                     << "VORODOREZ Archive";
        QTest::newRow("account row, Korean") << "ko"
                                             << "cancelled"
                                             << "취소했습니다.";
        QTest::newRow("key outside the catalogue") << "de"
                                                   << "%"
                                                   << "%";
        QTest::newRow("status without an entry shows as itself") << "en"
                                                                 << "syncSomething"
                                                                 << "syncSomething";
        QTest::newRow("unknown language falls back to English") << "xx"
                                                                << "extract"
                                                                << "Smart extract";
        QTest::newRow("unknown language, account key") << "xx"
                                                       << "username"
                                                       << "username";
    }
    void lookupOrder() {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QCOMPARE(Words(language).get(key), text);
    }

    void everyKeyHasItsOwnTextInEveryLanguage() {
        const QStringList &base = catalogue::baseKeys();
        const QStringList &account = catalogue::accountKeys();
        // No key twice: a second entry would silently shadow the first.
        QCOMPARE(QSet<QString>(base.begin(), base.end()).size(), base.size());
        QCOMPARE(QSet<QString>(account.begin(), account.end()).size(), account.size());
        QVERIFY(!QSet<QString>(base.begin(), base.end())
                     .intersects(QSet<QString>(account.begin(), account.end())));
        for (const QString &language : languageCodes()) {
            for (const QString &key : base + account) {
                const std::optional<QString> own = catalogue::ownText(language, key);
                QVERIFY2(own && !own->isEmpty(), qPrintable(key + u'/' + language));
                QVERIFY2(*own == own->trimmed(), qPrintable(key + u'/' + language));
                QCOMPARE(Words(language).get(key), *own);
            }
        }
    }

    void translationsAreNotEnglishCopies() {
        for (const QString &key : catalogue::baseKeys() + catalogue::accountKeys()) {
            const QString english = Words("en").get(key);
            for (const QString &language : languageCodes()) {
                if (language == "en")
                    continue;
                const bool same = Words(language).get(key) == english;
                QVERIFY2(same == sameAsEnglish.contains(key + u'/' + language),
                         qPrintable(key + u'/' + language));
            }
        }
    }

    void punctuationFitsEachLanguage() {
        // Chinese and Japanese use full-width punctuation; French the typographic apostrophe.
        const QRegularExpression halfWidth(QStringLiteral("[,.:;!?()]"));
        for (const QString &key : catalogue::baseKeys() + catalogue::accountKeys()) {
            for (const QString &language :
                 {QStringLiteral("zh"), QStringLiteral("zh_Hant"), QStringLiteral("ja")}) {
                const QString text = Words(language).get(key);
                QVERIFY2(!text.contains(halfWidth),
                         qPrintable(key + u'/' + language + QStringLiteral(": ") + text));
            }
            QVERIFY2(!Words("fr").get(key).contains(u'\''), qPrintable(key));
        }
    }

    // Every failure the engine raises is worded by its category: the table names each text once.
    void failureCategories_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("wording");
        QTest::newRow("cancelled") << int(texts::cancelled.category) << "cancelled";
        QTest::newRow("busy") << int(texts::anotherTaskRunning.category) << "busy";
        QTest::newRow("7zz missing") << int(texts::engineMissing.category) << "engine";
        QTest::newRow("zstd missing") << int(texts::zstdMissing.category) << "engine";
        QTest::newRow("no archive") << int(texts::archiveMissing.category) << "absent";
        QTest::newRow("no source") << int(texts::sourceMissing.category) << "absent";
        QTest::newRow("selection absent") << int(texts::selectionMissing.category) << "absent";
        QTest::newRow("password required") << int(texts::passwordRequired.category) << "password";
        QTest::newRow("password line breaks") << int(texts::passwordLineBreaks.category) << "wrongPassword";
        QTest::newRow("unsafe archive") << int(texts::unsafeArchive.category) << "unsafe";
        QTest::newRow("unsafe staged folder") << int(texts::unsafeStagedFolder.category) << "unsafe";
        QTest::newRow("unsafe staged file") << int(texts::unsafeStagedFile.category) << "unsafe";
        QTest::newRow("destination link outside") << int(texts::destinationLinkOutside.category) << "unsafe";
        QTest::newRow("destination outside") << int(texts::destinationOutside.category) << "unsafe";
        QTest::newRow("destination file link") << int(texts::destinationFileLink.category) << "unsafe";
        QTest::newRow("staged link") << int(texts::stagedLink.category) << "unsafe";
        QTest::newRow("selection unsafe") << int(texts::selectionUnsafe.category) << "unsafe";
        QTest::newRow("output exists") << int(texts::outputExists.category) << "exists";
        QTest::newRow("creation format") << int(texts::unsupportedCreationFormat.category) << "unsupported";
        QTest::newRow("filename encoding") << int(texts::unsupportedEncoding.category) << "unsupported";
        QTest::newRow("ar encoding") << int(texts::arEncodingUnsupported.category) << "unsupported";
        QTest::newRow("legacy repair encrypted")
            << int(texts::legacyRepairEncrypted.category) << "unsupported";
        QTest::newRow("empty listing") << int(texts::emptyListing.category) << "damaged";
        QTest::newRow("no single tar") << int(texts::noSingleTarPayload.category) << "damaged";
        QTest::newRow("encryption only zip and 7z")
            << int(texts::encryptionZip7zOnly.category) << "unsupported";
        QTest::newRow("destination unavailable") << int(texts::destinationUnavailable.category) << "failed";
        QTest::newRow("no output name") << int(texts::noAvailableName.category) << "failed";
        QTest::newRow("member name") << int(texts::memberNameInvalid.category) << "data";
        QTest::newRow("name table invalid") << int(texts::nameTableInvalid.category) << "data";
        QTest::newRow("name table large") << int(texts::nameTableTooLarge.category) << "data";
        QTest::newRow("ar header") << int(texts::damagedArHeader.category) << "data";
        QTest::newRow("ar member") << int(texts::damagedArMember.category) << "data";
        QTest::newRow("not an archive") << int(texts::notArchive.category) << "notArchive";
        QTest::newRow("checksum") << int(texts::checksumError.category) << "checksum";
        QTest::newRow("data") << int(texts::dataError.category) << "data";
        QTest::newRow("truncated") << int(texts::truncated.category) << "truncated";
        QTest::newRow("wrong password") << int(texts::wrongPassword.category) << "wrongPassword";
        QTest::newRow("unsupported method") << int(texts::unsupportedMethod.category) << "unsupported";
        QTest::newRow("disk full") << int(texts::diskFull.category) << "diskFull";
        QTest::newRow("permission") << int(texts::permissionDenied.category) << "permission";
        QTest::newRow("read-only") << int(texts::readOnly.category) << "readOnly";
        QTest::newRow("name too long") << int(texts::nameTooLong.category) << "nameTooLong";
        QTest::newRow("changed on disk") << int(texts::archiveChangedOnDisk.category) << "changedOnDisk";
        QTest::newRow("archive read-only") << int(texts::archiveReadOnly.category) << "readOnly";
        QTest::newRow("expansion stopped") << int(texts::expansionStopped.category) << "expansionStopped";
        QTest::newRow("exit status") << int(texts::exitStatus(2).category) << "failed";
    }
    void failureCategories() {
        QFETCH(int, category);
        QFETCH(QString, wording);
        const auto typed = FailureCategory(category);
        QCOMPARE(Words("en").failure(typed), englishCategories.value(wording));
        QCOMPARE(Words("de").failure(typed), germanCategories.value(wording));
        QCOMPARE(Words("th").failure(typed), thaiCategories.value(wording));
    }

    void subjectsFollowTheirLabel_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("text");
        QTest::newRow("English volume")
            << "en" << int(FailureCategory::missingVolume) << "Missing volume:  Fotos 2024.7z.002";
        QTest::newRow("Japanese volume")
            << "ja" << int(FailureCategory::missingVolume) << "不足している分割ファイル： Fotos 2024.7z.002";
        QTest::newRow("English member")
            << "en" << int(FailureCategory::checksumError)
            << "The archive is damaged: a checksum does not match. Member:  Fotos 2024.7z.002";
        QTest::newRow("German member")
            << "de" << int(FailureCategory::truncated)
            << "Das Archiv ist unvollständig: Seine Daten enden zu früh. Eintrag:  Fotos 2024.7z.002";
        QTest::newRow("French path")
            << "fr" << int(FailureCategory::diskFull)
            << "Il ne reste plus assez d’espace sur le disque. Chemin :  Fotos 2024.7z.002";
        QTest::newRow("no subject for a plain failure")
            << "en" << int(FailureCategory::exists) << "The destination archive already exists.";
    }
    // The subject is passed on as it is, even with words that name a category ("unsupported", "password").
    void subjectsFollowTheirLabel() {
        QFETCH(QString, language);
        QFETCH(int, category);
        QFETCH(QString, text);
        QCOMPARE(Words(language).failure(FailureCategory(category), " Fotos 2024.7z.002"), text);
        QCOMPARE(Words(language).failure(FailureCategory::missingVolume, "unsupported password.r00"),
                 localizeArchiveFailure(language, FailureCategory::missingVolume) +
                     "unsupported password.r00");
    }

    void unknownLanguageUsesEnglishFailures() {
        QCOMPARE(localizeArchiveFailure("xx", FailureCategory::exists), englishCategories.value("exists"));
    }
};

QTEST_GUILESS_MAIN(WordsTest)
#include "tst_words.moc"
