/*
 * Checks the Words lookups and the Qt Linguist TS files they are built from. Helpers parse each
 * language's vorodorez_<code>.ts with QXmlStreamReader into TranslationFile and TranslatedMessage
 * records, and the English file's ids, in its order, serve as the reference list. Some slots query
 * Words directly: plain and counted lookups, fallbacks, and failure sentences with their subjects.
 * Others inspect the files themselves: complete, finished, placeholder-consistent, distinct from
 * English except where sameAsEnglish allows, punctuated for each language, and accepted in full by
 * the lrelease tool at VORODOREZ_LRELEASE.
 */
#include "settings/AllowedValues.h"
#include "settings/FailureWording.h"
#include "settings/Words.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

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

// One message of a translation file: its id, English source and the translation's forms (one, or one per
// plural form), with the type lrelease reads (empty when finished).
struct TranslatedMessage {
    QString id;
    QString source;
    QStringList forms;
    QString type;
    // True when the message element carries numerus="yes"; only such messages have their form
    // count checked against the language's plural count.
    bool numerus = false;
};

struct TranslationFile {
    QString language; // the TS file's own language attribute
    QList<TranslatedMessage> messages;
    // Empty on success; otherwise the open error or the XML parser's error, and in the parser's
    // case the messages read before the error are kept.
    QString error;
};

// Macro string-literal concatenation: for code de this gives <translations dir>/vorodorez_de.ts.
QString translationPath(const QString &code) {
    return QStringLiteral(VORODOREZ_TRANSLATIONS_DIR "/vorodorez_") + code + QStringLiteral(".ts");
}

// Expects the reader positioned on a <message> start element; readNextStartElement walks its
// direct children and returns false at </message>, leaving the caller past the whole message.
TranslatedMessage readMessage(QXmlStreamReader &xml) {
    TranslatedMessage message;
    message.id = xml.attributes().value(QStringLiteral("id")).toString();
    message.numerus = xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
    // Skipping unknown children with skipCurrentElement keeps this loop at the message's depth.
    while (xml.readNextStartElement()) {
        if (xml.name() == QStringLiteral("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QStringLiteral("translation")) {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            bool numerus = false;
            QString text;
            // Reads token by token, because a translation holds either plain text or <numerusform>
            // children. Stopping at </translation> hands control back to readNextStartElement at
            // the right depth.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QStringLiteral("numerusform")) {
                    numerus = true;
                    message.forms.append(xml.readElementText());
                } else if (xml.isEndElement() && xml.name() == QStringLiteral("translation"))
                    break;
            }
            // A plain translation becomes one form. An empty translation still yields one empty
            // form, which translationFilesAreComplete then reports.
            if (!numerus)
                message.forms.append(text);
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

// Looks only at start elements: TS supplies the language attribute, and each message is handed to
// readMessage, which consumes its subtree so its inner elements never reach this loop.
TranslationFile readTranslationFile(const QString &code) {
    TranslationFile file;
    QFile source(translationPath(code));
    if (!source.open(QIODevice::ReadOnly)) {
        file.error = source.errorString();
        return file;
    }
    QXmlStreamReader xml(&source);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QStringLiteral("TS"))
            file.language = xml.attributes().value(QStringLiteral("language")).toString();
        else if (xml.name() == QStringLiteral("message"))
            file.messages.append(readMessage(xml));
    }
    if (xml.hasError())
        file.error = xml.errorString();
    return file;
}

// Every id, in the English file's order: the source all other languages translate.
QStringList allIds() {
    // If the English file cannot be read this list is empty, which the size check in
    // translationFilesAreComplete catches.
    QStringList ids;
    for (const TranslatedMessage &message : readTranslationFile(QStringLiteral("en")).messages)
        ids.append(message.id);
    return ids;
}

// The interface's own keys, without the failure sentences that only Words::failure reads.
QStringList interfaceKeys() {
    // Drops ids starting with "failure.", leaving the keys that get() serves.
    QStringList keys;
    for (const QString &id : allIds()) {
        if (!id.startsWith(QStringLiteral("failure.")))
            keys.append(id);
    }
    return keys;
}

QStringList placeholders(const QString &text) {
    // Matches %1, %L1, %n and %Ln and captures the digits or n. Sorting and removing duplicates
    // makes the comparison ignore order and repeats, so "%2 of %L1 (%1)" gives ["1", "2"].
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.append(match.captured(1));
    found.sort();
    found.removeDuplicates();
    return found;
}

QList<FailureCategory> allCategories() {
    QList<FailureCategory> categories;
    // Every integer from failed through changedOnDisk inclusive, cast back to FailureCategory.
    for (int category = int(FailureCategory::failed); category <= int(FailureCategory::changedOnDisk);
         ++category)
        categories.append(FailureCategory(category));
    return categories;
}

} // namespace

class WordsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a key's expected text in one language. A key found in no file comes back as
    // the key itself, and the unknown code xx takes the English text.
    void lookupOrder_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("Thai") << "th"
                              << "username"
                              << "ชื่อผู้ใช้";
        QTest::newRow("German") << "de"
                                << "extract"
                                << "Intelligent entpacken";
        QTest::newRow("Japanese") << "ja"
                                  << "extract"
                                  << "スマート展開";
        QTest::newRow("product name kept in French") << "fr"
                                                     << "name"
                                                     << "VORODOREZ Archive";
        QTest::newRow("Korean") << "ko"
                                << "cancelled"
                                << "취소했습니다.";
        QTest::newRow("key outside every file") << "de"
                                                << "%"
                                                << "%";
        QTest::newRow("status without an entry shows as itself") << "en"
                                                                 << "syncSomething"
                                                                 << "syncSomething";
        QTest::newRow("unknown language falls back to English") << "xx"
                                                                << "extract"
                                                                << "Smart extract";
        QTest::newRow("unknown language, a key of every language") << "xx"
                                                                   << "username"
                                                                   << "Username";
    }
    void lookupOrder() {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QString, text);
        // A new Words object per row, so no lookup depends on an earlier one.
        QCOMPARE(Words(language).get(key), text);
    }

    // A counted text takes the plural form of its language's own rules: French counts 0 as one, German
    // and English do not, and Japanese has one form for every count.
    void pluralForms_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<QString>("text");
        const QString extracted = QStringLiteral("filesExtracted");
        // filesExtracted is looked up with a count that fills the placeholder and picks the plural
        // form.
        QTest::newRow("en 1") << "en" << extracted << qsizetype(1) << "Done: 1 file extracted";
        QTest::newRow("en 2") << "en" << extracted << qsizetype(2) << "Done: 2 files extracted";
        QTest::newRow("en 5") << "en" << extracted << qsizetype(5) << "Done: 5 files extracted";
        QTest::newRow("fr 0") << "fr" << extracted << qsizetype(0) << "Terminé : 0 fichier extrait";
        QTest::newRow("fr 1") << "fr" << extracted << qsizetype(1) << "Terminé : 1 fichier extrait";
        QTest::newRow("fr 2") << "fr" << extracted << qsizetype(2) << "Terminé : 2 fichiers extraits";
        QTest::newRow("fr 5") << "fr" << extracted << qsizetype(5) << "Terminé : 5 fichiers extraits";
        QTest::newRow("de 0") << "de" << extracted << qsizetype(0) << "Fertig: 0 Dateien entpackt";
        QTest::newRow("de 1") << "de" << extracted << qsizetype(1) << "Fertig: 1 Datei entpackt";
        QTest::newRow("de 2") << "de" << extracted << qsizetype(2) << "Fertig: 2 Dateien entpackt";
        QTest::newRow("de 5") << "de" << extracted << qsizetype(5) << "Fertig: 5 Dateien entpackt";
        QTest::newRow("ja 1") << "ja" << extracted << qsizetype(1) << "完了：1 個のファイルを展開しました";
        QTest::newRow("ja 5") << "ja" << extracted << qsizetype(5) << "完了：5 個のファイルを展開しました";
        // The count fills only %n; the %1 in intactPlaced is left in place for a later arg() call.
        QTest::newRow("other values stay for arg()")
            << "en"
            << "intactPlaced" << qsizetype(1) << "Extracted 1 intact file. Damaged, not extracted: %1";
        // 3,000,000,000 is beyond a 32-bit int, yet it prints in full and takes the plural form.
        QTest::newRow("a count past int")
            << "en" << extracted << qsizetype(3'000'000'000) << "Done: 3000000000 files extracted";
        QTest::newRow("unknown language counts in English")
            << "xx" << extracted << qsizetype(1) << "Done: 1 file extracted";
        // A key that is not in any file returns itself even when a count is given.
        QTest::newRow("unknown key") << "de"
                                     << "noSuchCount" << qsizetype(3) << "noSuchCount";
    }
    void pluralForms() {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(qsizetype, count);
        QFETCH(QString, text);
        QCOMPARE(Words(language).get(key, count), text);
    }

    // The files as lrelease and translators see them: every language has a file of every id, each finished,
    // with the placeholders of its English source, in the language the file's plural rules come from.
    void translationFilesAreComplete() {
        // More than 100 ids, with no duplicates: the set built from them is the same size as the
        // list.
        const QStringList ids = allIds();
        QVERIFY(ids.size() > 100);
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
        for (const QString &code : languageCodes()) {
            const TranslationFile file = readTranslationFile(code);
            QVERIFY2(file.error.isEmpty(), qPrintable(code + QStringLiteral(": ") + file.error));
            // The TS file's own language attribute must map back to its file code through
            // detectLocale, which keeps the plural rules lrelease applies in line with the file
            // name.
            QCOMPARE(Words::detectLocale(file.language), code);
            QStringList fileIds;
            // A language has one number of plural forms; a counted message with fewer reads wrong for some
            // counts.
            qsizetype pluralForms = 0;
            for (const TranslatedMessage &message : file.messages) {
                const QString where = code + u'/' + message.id;
                fileIds.append(message.id);
                if (message.numerus) {
                    // Zero means no counted message has been seen yet. The first one fixes the
                    // count and every later one must match it, so if French's first counted
                    // message has 2 forms, a later one with 3 fails.
                    pluralForms = pluralForms ? pluralForms : message.forms.size();
                    QVERIFY2(message.forms.size() == pluralForms, qPrintable(where));
                }
                // A non-empty type attribute means lrelease would not treat the message as
                // finished.
                QVERIFY2(message.type.isEmpty(), qPrintable(where + QStringLiteral(" is ") + message.type));
                QVERIFY2(!message.forms.isEmpty(), qPrintable(where));
                for (const QString &form : message.forms) {
                    QVERIFY2(!form.isEmpty(), qPrintable(where));
                    QVERIFY2(form == form.trimmed(), qPrintable(where));
                    QVERIFY2(placeholders(form) == placeholders(message.source),
                             qPrintable(where + QStringLiteral(": ") + form));
                }
            }
            // Compares the lists, so the order of ids must match English as well as the set.
            QCOMPARE(fileIds, ids);
        }
    }

    // lrelease, which builds them into the program, takes every message of every file as finished.
    void lreleaseTakesEveryMessage() {
        // The compiled .qm files go to a throwaway folder and are deleted with it.
        QTemporaryDir compiled;
        QVERIFY(compiled.isValid());
        // arg() fills both %1 markers, so with 250 ids the expected line is "Generated 250
        // translation(s) (250 finished and 0 unfinished)".
        const QString expected =
            QStringLiteral("Generated %1 translation(s) (%1 finished and 0 unfinished)").arg(allIds().size());
        for (const QString &code : languageCodes()) {
            QProcess lrelease;
            // Merges stderr into stdout, so the checks below see lrelease's diagnostics as well as
            // its summary.
            lrelease.setProcessChannelMode(QProcess::MergedChannels);
            lrelease.start(QStringLiteral(VORODOREZ_LRELEASE),
                           {QStringLiteral("-idbased"), translationPath(code), QStringLiteral("-qm"),
                            compiled.filePath(code + QStringLiteral(".qm"))});
            // -1 waits without a timeout.
            QVERIFY(lrelease.waitForFinished(-1));
            const QString output = QString::fromUtf8(lrelease.readAll());
            QCOMPARE(lrelease.exitStatus(), QProcess::NormalExit);
            QVERIFY2(lrelease.exitCode() == 0, qPrintable(output));
            QVERIFY2(output.contains(expected), qPrintable(code + QStringLiteral(": ") + output));
            QVERIFY2(!output.contains(QStringLiteral("Ignored")), qPrintable(output));
        }
    }

    // What the program reads is what the files say: each id's text in each language comes from that
    // language's own file, never from the English fallback.
    void everyIdHasItsOwnTextInEveryLanguage() {
        for (const QString &code : languageCodes()) {
            const Words words(code);
            for (const TranslatedMessage &message : readTranslationFile(code).messages)
                QVERIFY2(words.get(message.id) == message.forms.constFirst(),
                         qPrintable(code + u'/' + message.id));
        }
    }

    void translationsAreNotEnglishCopies() {
        for (const QString &key : interfaceKeys()) {
            const QString english = Words("en").get(key);
            for (const QString &language : languageCodes()) {
                if (language == "en")
                    continue;
                const bool same = Words(language).get(key) == english;
                // Being equal must match the whitelist in both directions: an unlisted copy of the
                // English text fails, and so does a listed pair whose text now differs.
                QVERIFY2(same == sameAsEnglish.contains(key + u'/' + language),
                         qPrintable(key + u'/' + language));
            }
        }
    }

    void punctuationFitsEachLanguage() {
        // Chinese and Japanese use full-width punctuation; French the typographic apostrophe.
        const QRegularExpression halfWidth(QStringLiteral("[,.:;!?()]"));
        for (const QString &key : interfaceKeys()) {
            for (const QString &language :
                 {QStringLiteral("zh"), QStringLiteral("zh_Hant"), QStringLiteral("ja")}) {
                const QString text = Words(language).get(key);
                QVERIFY2(!text.contains(halfWidth),
                         qPrintable(key + u'/' + language + QStringLiteral(": ") + text));
            }
            // French interface texts must contain no ASCII apostrophe.
            QVERIFY2(!Words("fr").get(key).contains(u'\''), qPrintable(key));
        }
    }

    // Each category has a sentence of its own in every language, told apart from every other category's,
    // and never the id it is looked up by.
    void everyCategoryIsWordedInEveryLanguage() {
        for (const QString &code : languageCodes()) {
            // Maps each sentence already seen to its category, so a repeat message can name the
            // category it duplicates.
            QHash<QString, FailureCategory> seen;
            for (const FailureCategory category : allCategories()) {
                const QString text = Words(code).failure(category);
                const QString where = code + u'/' + failureKey(category);
                QVERIFY2(!text.trimmed().isEmpty(), qPrintable(where));
                // A sentence containing "failure." would be the raw lookup id rather than a
                // wording.
                QVERIFY2(!text.contains(QStringLiteral("failure.")),
                         qPrintable(where + QStringLiteral(": ") + text));
                QVERIFY2(!seen.contains(text),
                         qPrintable(where + QStringLiteral(" repeats ") + failureKey(seen.value(text))));
                seen.insert(text, category);
                // Outside English the sentence must differ from the English one for the same
                // category.
                if (code != QStringLiteral("en"))
                    QVERIFY2(text != Words("en").failure(category), qPrintable(where));
            }
        }
    }

    void failuresInTheirLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << "en" << int(FailureCategory::unreadable)
                                 << "The archive is empty, damaged, or unreadable.";
        QTest::newRow("German") << "de" << int(FailureCategory::passwordRequired)
                                << "Das Passwort fehlt oder ist falsch.";
        QTest::newRow("Thai") << "th" << int(FailureCategory::changedOnDisk)
                              << "ไฟล์บีบอัดถูกเปลี่ยนบนดิสก์ระหว่างการแก้ไข จึงไม่ได้แทนที่สิ่งใด";
        // In Korean the cancelled category reads exactly like the interface key cancelled in
        // lookupOrder.
        QTest::newRow("cancelled is the interface's own word")
            << "ko" << int(FailureCategory::cancelled) << "취소했습니다.";
        // The failed category gives the generic failure sentence.
        QTest::newRow("a category without a sentence reads as a plain failure")
            << "zh" << int(FailureCategory::failed) << "归档操作失败。";
    }
    void failuresInTheirLanguage() {
        QFETCH(QString, language);
        QFETCH(int, category);
        QFETCH(QString, text);
        QCOMPARE(Words(language).failure(FailureCategory(category)), text);
    }

    void subjectsFollowTheirLabel_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("text");
        // The subject is appended right after the label; it starts with a space, hence the two
        // spaces in the expected text.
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
        // exists has no label, so the subject is dropped and only the sentence remains.
        QTest::newRow("no subject for a plain failure")
            << "en" << int(FailureCategory::exists) << "The destination archive already exists.";
    }
    // The subject is passed on as it is, even with words that name a category ("unsupported", "password").
    void subjectsFollowTheirLabel() {
        QFETCH(QString, language);
        QFETCH(int, category);
        QFETCH(QString, text);
        QCOMPARE(Words(language).failure(FailureCategory(category), " Fotos 2024.7z.002"), text);
        // The result must equal the localized label plus the unchanged subject, so category words
        // inside a subject are never reworded.
        QCOMPARE(Words(language).failure(FailureCategory::missingVolume, "unsupported password.r00"),
                 localizeArchiveFailure(language, FailureCategory::missingVolume) +
                     "unsupported password.r00");
    }

    void unknownLanguageUsesEnglishFailures() {
        // An unknown code such as xx falls back to the English sentences.
        QCOMPARE(localizeArchiveFailure("xx", FailureCategory::exists),
                 QStringLiteral("The destination archive already exists."));
    }
};

// Runs the slots under a QCoreApplication, without a GUI application object.
QTEST_GUILESS_MAIN(WordsTest)
#include "tst_words.moc"
