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
// and the sync switch's own name.
const QSet<QString> sameAsEnglish = {"name/ko",      "name/fr",           "name/th",      "name/de",
                                     "account/de",   "format/fr",         "format/de",    "nameCol/de",
                                     "lightSync/zh", "lightSync/zh_Hant", "lightSync/ja", "lightSync/ko",
                                     "lightSync/fr", "lightSync/th",      "lightSync/de", "archives/fr"};

const QHash<QString, QString> englishCategories = {
    {"password", "The password is missing or incorrect."},
    {"busy", "Another archive task is running."},
    {"unsafe", "The archive contains an unsafe path or link. The operation was stopped."},
    {"absent", "The selected file or folder could not be found."},
    {"exists", "The destination archive already exists."},
    {"unsupported", "This format or filename encoding is not supported."},
    {"expansion", "Unusual expanded size. Confirm before continuing."},
    {"engine", "A local archive component is missing."},
    {"damaged", "The archive is empty, damaged, or unreadable."},
    {"failed", "Archive operation failed."},
    {"cancelled", "Cancelled."}};

const QHash<QString, QString> germanCategories = {
    {"password", "Das Passwort fehlt oder ist falsch."},
    {"busy", "Ein anderer Archivvorgang läuft bereits."},
    {"unsafe", "Das Archiv enthält einen unsicheren Pfad oder Link. Vorgang gestoppt."},
    {"absent", "Die ausgewählte Datei oder der Ordner wurde nicht gefunden."},
    {"exists", "Am Ziel ist bereits ein Archiv vorhanden."},
    {"unsupported", "Dieses Format oder diese Dateinamenskodierung wird nicht unterstützt."},
    {"expansion", "Ungewöhnliche Größe nach dem Entpacken. Bitte vor dem Fortfahren prüfen."},
    {"engine", "Eine lokale Archivkomponente fehlt."},
    {"damaged", "Das Archiv ist leer, beschädigt oder nicht lesbar."},
    {"failed", "Archivvorgang fehlgeschlagen."},
    {"cancelled", "Abgebrochen."}};

const QHash<QString, QString> thaiCategories = {{"password", "ไม่ได้ป้อนรหัสผ่านหรือรหัสผ่านไม่ถูกต้อง"},
                                                {"busy", "กำลังดำเนินการกับไฟล์บีบอัดอื่นอยู่"},
                                                {"unsafe", "ไฟล์บีบอัดมีเส้นทางหรือลิงก์ที่ไม่ปลอดภัย จึงหยุดการทำงาน"},
                                                {"absent", "ไม่พบไฟล์หรือโฟลเดอร์ที่เลือก"},
                                                {"exists", "มีไฟล์บีบอัดปลายทางอยู่แล้ว"},
                                                {"unsupported", "ไม่รองรับรูปแบบหรือรหัสอักขระชื่อไฟล์นี้"},
                                                {"expansion", "ขนาดหลังแตกไฟล์ผิดปกติ โปรดยืนยันก่อนดำเนินการต่อ"},
                                                {"engine", "ไม่พบส่วนประกอบสำหรับจัดการไฟล์บีบอัดในเครื่อง"},
                                                {"damaged", "ไฟล์บีบอัดว่าง เสียหาย หรืออ่านไม่ได้"},
                                                {"failed", "ดำเนินการกับไฟล์บีบอัดไม่สำเร็จ"},
                                                {"cancelled", "ยกเลิกแล้ว"}};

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
        QCOMPARE(base.size(), 60);
        QCOMPARE(account.size(), 29);
        QCOMPARE(QSet<QString>(base.begin(), base.end()).size(), 60);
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

    void failureCategories_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("category");
        QTest::newRow("cancelled") << texts::cancelled << "cancelled";
        QTest::newRow("busy") << texts::anotherTaskRunning << "busy";
        QTest::newRow("7zz missing") << texts::engineMissing << "engine";
        QTest::newRow("zstd missing") << texts::zstdMissing << "engine";
        QTest::newRow("no archive") << texts::archiveMissing << "absent";
        QTest::newRow("no source") << texts::sourceMissing << "absent";
        QTest::newRow("selection absent") << texts::selectionMissing << "absent";
        QTest::newRow("password required") << texts::passwordRequired << "password";
        QTest::newRow("password line breaks") << texts::passwordLineBreaks << "password";
        QTest::newRow("unsafe archive") << texts::unsafeArchive << "unsafe";
        QTest::newRow("unsafe staged folder") << texts::unsafeStagedFolder << "unsafe";
        QTest::newRow("unsafe staged file") << texts::unsafeStagedFile << "unsafe";
        QTest::newRow("destination link outside") << texts::destinationLinkOutside << "unsafe";
        QTest::newRow("destination outside") << texts::destinationOutside << "unsafe";
        QTest::newRow("destination file link") << texts::destinationFileLink << "unsafe";
        QTest::newRow("staged link") << texts::stagedLink << "unsafe";
        QTest::newRow("selection unsafe") << texts::selectionUnsafe << "unsafe";
        QTest::newRow("output exists") << texts::outputExists << "exists";
        QTest::newRow("creation format") << texts::unsupportedCreationFormat << "unsupported";
        QTest::newRow("filename encoding") << texts::unsupportedEncoding << "unsupported";
        QTest::newRow("ar encoding") << texts::arEncodingUnsupported << "unsupported";
        QTest::newRow("legacy repair encrypted") << texts::legacyRepairEncrypted << "unsupported";
        QTest::newRow("empty listing") << texts::emptyListing << "damaged";
        QTest::newRow("no single tar") << texts::noSingleTarPayload << "damaged";
        QTest::newRow("encryption only zip and 7z") << texts::encryptionZip7zOnly << "failed";
        QTest::newRow("destination unavailable") << texts::destinationUnavailable << "failed";
        QTest::newRow("no output name") << texts::noAvailableName << "failed";
        QTest::newRow("member name") << texts::memberNameInvalid << "failed";
        QTest::newRow("name table invalid") << texts::nameTableInvalid << "failed";
        QTest::newRow("name table large") << texts::nameTableTooLarge << "failed";
        QTest::newRow("ar header") << texts::damagedArHeader << "failed";
        QTest::newRow("ar member") << texts::damagedArMember << "failed";
        QTest::newRow("exit status") << texts::exitStatus(2) << "failed";
        QTest::newRow("tool line, any case") << "ERROR: Wrong password : a.7z"
                                             << "password";
        QTest::newRow("password wins over unsafe") << "Unsafe path; password needed"
                                                   << "password";
        QTest::newRow("capital C is no cancellation") << "ERROR: Cancelled by user"
                                                      << "failed";
        QTest::newRow("lower-case prefix is no missing volume") << "missing volume: a.002"
                                                                << "failed";
    }
    void failureCategories() {
        QFETCH(QString, message);
        QFETCH(QString, category);
        QCOMPARE(Words("en").failure(message), englishCategories.value(category));
        QCOMPARE(Words("de").failure(message), germanCategories.value(category));
        QCOMPARE(Words("th").failure(message), thaiCategories.value(category));
    }

    void missingVolumeKeepsTheName_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << "en"
                                 << "Missing volume:  Fotos 2024.7z.002";
        QTest::newRow("French") << "fr"
                                << "Volume manquant :  Fotos 2024.7z.002";
        QTest::newRow("Japanese") << "ja"
                                  << "不足している分割ファイル： Fotos 2024.7z.002";
        QTest::newRow("German") << "de"
                                << "Fehlendes Teilarchiv:  Fotos 2024.7z.002";
    }
    void missingVolumeKeepsTheName() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        // The name after the prefix is passed on as it is, even with a space and words that would match a
        // category ("unsupported" here must not decide).
        QCOMPARE(Words(language).failure(texts::missingVolume(" Fotos 2024.7z.002")), text);
        QCOMPARE(Words(language).failure(texts::missingVolume("unsupported.r00")),
                 localizeArchiveFailure(language, texts::missingVolume(QString())) + "unsupported.r00");
    }

    void unknownLanguageUsesEnglishFailures() {
        QCOMPARE(localizeArchiveFailure("xx", texts::outputExists), englishCategories.value("exists"));
    }
};

QTEST_GUILESS_MAIN(WordsTest)
#include "tst_words.moc"
