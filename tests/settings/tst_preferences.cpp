/*
 * Exercises ArchivePreferences and ExtractionChoices against a temporary home folder that init
 * creates fresh for every test slot. Each test writes raw bytes into the preferences file and
 * locale.txt, runs the asynchronous load, set or save tasks to completion through finish, and then
 * checks three things: the in-memory values, how many times the changed signal fired, and the
 * exact bytes left on disk. Two sentinels shape the data-driven rows. The absent sentinel means a
 * file is never written, and the detected sentinel means the expected language is whatever the
 * constructor detected from the system. The slots cover validation, fixed key order, the split
 * between detected and chosen language, overlapping sets, write failures and task lifetime.
 */
#include "settings/AccountFailure.h"
#include "settings/ArchivePreferences.h"
#include "settings/ExtractionChoices.h"
#include "settings/SettingsFailure.h"
#include "tests/settings/SettingsTestTools.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {
// store() compares against this sentinel and skips the write, so a row can ask for a missing file
// as distinct from an empty one; the "empty file" row passes an empty QByteArray, which is
// written.
const QByteArray absent = "<absent>";
// Rows use this when the expected language is the one detected at construction; load() swaps it
// for the real value before comparing, so the rows pass under any system language.
const QString detected = QStringLiteral("<detected>");
} // namespace

class PreferencesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TemporaryHome> m_home;

    // Writes nothing for the absent sentinel, leaving the file missing rather than empty.
    void store(const QString &file, const QByteArray &content) {
        if (content != absent)
            writeFile(file, content);
    }
    QByteArray preferencesBytes() const { return readFile(m_home->preferencesFile()); }
    QByteArray localeBytes() const { return readFile(m_home->localeFile()); }

private Q_SLOTS:
    // A new home per slot keeps files one slot writes from reaching the next.
    void init() { m_home = std::make_unique<TemporaryHome>(); }
    void cleanup() { m_home.reset(); }

    // Needs the environment the test registration provides; under zh_HK the detection gives
    // zh_Hant, the other two keys take their defaults, and loading creates no support folder at
    // all.
    void firstStartUsesTheSystemLanguageAndWritesNothing() {
        if (qgetenv("LC_ALL") != "zh_HK.UTF-8")
            QSKIP("needs LC_ALL=zh_HK.UTF-8, which the test registration sets");
        ArchivePreferences preferences;
        QSignalSpy changed(&preferences, &ArchivePreferences::changed);
        // The default constructor places its file inside the temporary home, which is why the
        // other slots can read it back through m_home.
        QCOMPARE(preferences.preferencesFile, m_home->preferencesFile());
        QVERIFY(finish(preferences.load()).done);
        // The keys always come out in the fixed order language, format, preset, whatever the file
        // held.
        QCOMPARE(preferences.values.keys(), QStringList({"language", "format", "preset"}));
        QCOMPARE(preferences.values.value("language"), QStringLiteral("zh_Hant"));
        QCOMPARE(preferences.values.value("format"), QStringLiteral("zip"));
        QCOMPARE(preferences.values.value("preset"), QStringLiteral("balanced"));
        QVERIFY(!preferences.syncEnabled);
        QVERIFY(!preferences.syncStatus);
        // A load emits changed exactly once, even when nothing was read from disk.
        QCOMPARE(changed.count(), 1);
        QVERIFY(!QFileInfo::exists(m_home->supportFolder()));
    }

    void load_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<bool>("syncEnabled");
        // An empty string here stands for std::nullopt, matching the value_or mapping in load().
        QTest::addColumn<QString>("syncStatus"); // empty: none

        QTest::newRow("no files") << absent << absent << detected << "zip"
                                  << "balanced" << false << "";
        // A partial object is accepted: the missing keys keep their defaults and no status is set.
        QTest::newRow("only a format")
            << QByteArray(R"({"preferences":{"format":"7z"}})") << absent << detected << "7z"
            << "balanced" << false << "";
        // Without locale.txt the language in preferences.json is an earlier start's detection, not a choice.
        QTest::newRow("all three in another order, sync on")
            << QByteArray(
                   R"({"syncEnabled":true,"preferences":{"preset":"smallest","format":"tar.zst","language":"ja"}})")
            << absent << detected << "tar.zst"
            << "smallest" << true << "";
        // An empty preferences object is valid, so it sets no status.
        QTest::newRow("empty preferences")
            << QByteArray(R"({"preferences":{}})") << absent << detected << "zip"
            << "balanced" << false << "";
        // Validation is all or nothing, and a rejected object also drops the file's syncEnabled
        // true: the row expects false and the syncInvalid status.
        QTest::newRow("a fourth key rejects the whole object")
            << QByteArray(R"({"preferences":{"format":"7z","colour":"red"},"syncEnabled":true})") << absent
            << detected << "zip"
            << "balanced" << false << "syncInvalid";
        // Here language ko is valid, but rar is not an allowed format, so ko is discarded along
        // with it.
        QTest::newRow("one bad value rejects the whole object")
            << QByteArray(R"({"preferences":{"language":"ko","format":"rar"}})") << absent << detected
            << "zip"
            << "balanced" << false << "syncInvalid";
        // Values are matched case-sensitively, so ZIP is rejected.
        QTest::newRow("upper-case format")
            << QByteArray(R"({"preferences":{"format":"ZIP"}})") << absent << detected << "zip"
            << "balanced" << false << "syncInvalid";
        // Values must be JSON strings, so the number 1 is rejected.
        QTest::newRow("number as preset")
            << QByteArray(R"({"preferences":{"preset":1}})") << absent << detected << "zip"
            << "balanced" << false << "syncInvalid";
        QTest::newRow("no preferences member")
            << QByteArray(R"({"syncEnabled":true})") << absent << detected << "zip"
            << "balanced" << false << "syncInvalid";
        QTest::newRow("preferences not an object")
            << QByteArray(R"({"preferences":"zip","syncEnabled":true})") << absent << detected << "zip"
            << "balanced" << false << "syncInvalid";
        // A syncEnabled that is not a JSON bool just reads as false; unlike a bad preferences
        // object, it sets no status.
        QTest::newRow("syncEnabled as text")
            << QByteArray(R"({"preferences":{},"syncEnabled":"true"})") << absent << detected << "zip"
            << "balanced" << false << "";
        QTest::newRow("syncEnabled as number")
            << QByteArray(R"({"preferences":{},"syncEnabled":1})") << absent << detected << "zip"
            << "balanced" << false << "";
        // A truncated document, an empty file and a top-level array all count as unusable, giving
        // defaults plus syncInvalid.
        QTest::newRow("malformed JSON") << QByteArray(R"({"preferences":)") << absent << detected << "zip"
                                        << "balanced" << false << "syncInvalid";
        QTest::newRow("empty file") << QByteArray("") << absent << detected << "zip"
                                    << "balanced" << false << "syncInvalid";
        QTest::newRow("top-level array")
            << QByteArray(R"([{"preferences":{}}])") << absent << detected << "zip"
            << "balanced" << false << "syncInvalid";
        // The stray 0xff byte is not valid UTF-8. The row expects defaults with no status, so such
        // a file is treated as unreadable rather than as invalid content.
        QTest::newRow("not UTF-8 counts as unreadable")
            << QByteArray("{\"preferences\":{\"format\":\"7z\xff\"}}") << absent << detected << "zip"
            << "balanced" << false << "";
        // When locale.txt exists, its code overrides the language stored in preferences.json (fr
        // over de), while format still comes from the JSON.
        QTest::newRow("locale.txt wins")
            << QByteArray(R"({"preferences":{"language":"de","format":"tar"}})") << QByteArray("fr\n") << "fr"
            << "tar"
            << "balanced" << false << "";
        // Upper-case KO is not an allowed code, so locale.txt counts as no choice, and the stored
        // de is ignored as well.
        QTest::newRow("an invalid locale.txt is no choice")
            << QByteArray(R"({"preferences":{"language":"de"}})") << QByteArray("KO\n") << detected << "zip"
            << "balanced" << false << "";
        // Surrounding whitespace and the newline are trimmed, so " th \n" yields th.
        QTest::newRow("locale.txt alone") << absent << QByteArray(" th \n") << "th"
                                          << "zip"
                                          << "balanced" << false << "";
        // A valid locale.txt still applies when preferences.json is unusable, but the syncInvalid
        // status from the JSON remains.
        QTest::newRow("locale.txt after unusable preferences")
            << QByteArray("{") << QByteArray("ko\n") << "ko"
            << "zip"
            << "balanced" << false << "syncInvalid";
    }
    void load() {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, locale);
        QFETCH(QString, language);
        QFETCH(QString, format);
        QFETCH(QString, preset);
        QFETCH(bool, syncEnabled);
        QFETCH(QString, syncStatus);
        store(m_home->preferencesFile(), stored);
        store(m_home->localeFile(), locale);

        ArchivePreferences preferences;
        // The detected language is read before load(), because load may replace it with a chosen
        // one from locale.txt.
        if (language == detected)
            language = preferences.values.value("language");
        QSignalSpy changed(&preferences, &ArchivePreferences::changed);
        QVERIFY(finish(preferences.load()).done);

        QCOMPARE(preferences.values.keys(), QStringList({"language", "format", "preset"}));
        QCOMPARE(preferences.values.value("language"), language);
        QCOMPARE(preferences.values.value("format"), format);
        QCOMPARE(preferences.values.value("preset"), preset);
        QCOMPARE(preferences.syncEnabled, syncEnabled);
        // Maps a missing status to an empty string so it compares equal to the row's "" column.
        QCOMPARE(preferences.syncStatus.value_or(QString()), syncStatus);
        QCOMPARE(changed.count(), 1);
        // readFile of a missing file is compared against an empty QByteArray, so an absent input
        // must still be absent afterwards.
        QCOMPARE(preferencesBytes(), stored == absent ? QByteArray() : stored); // loading writes nothing
    }

    // validate() returns only the pairs it was given, without filling in defaults: two valid keys
    // give a map of size 2, and an empty object gives an empty map.
    void validateKeepsOnlyTheGivenPairs() {
        const QJsonDocument input = QJsonDocument::fromJson(R"({"preset":"fastest","language":"de"})");
        const OrderedTextMap accepted = ArchivePreferences::validate(input.object());
        QCOMPARE(accepted.size(), 2);
        QCOMPARE(accepted.value("preset"), QStringLiteral("fastest"));
        QCOMPARE(accepted.value("language"), QStringLiteral("de"));
        QVERIFY(ArchivePreferences::validate(QJsonObject()).isEmpty());
    }

    // The first set on a fresh object writes the whole map in fixed key order, plus syncEnabled
    // false, and writes locale.txt as the code followed by a newline.
    void setWritesBothFiles() {
        ArchivePreferences preferences;
        QSignalSpy changed(&preferences, &ArchivePreferences::changed);
        QVERIFY(finish(preferences.set("language", "zh_Hant")).done);
        QCOMPARE(
            preferencesBytes(),
            QByteArray(
                R"({"preferences":{"language":"zh_Hant","format":"zip","preset":"balanced"},"syncEnabled":false})"));
        QCOMPARE(localeBytes(), QByteArray("zh_Hant\n"));
        QCOMPARE(changed.count(), 1);
    }

    // Until the user picks a language the detected one is held, never stored as a choice: a later start under
    // another system language detects that one.
    void detectedLanguageIsHeldUntilChosen() {
        // Without locale.txt the first load only detects a language, so languageChosen stays
        // false.
        ArchivePreferences first;
        QVERIFY(finish(first.load()).done);
        const QString detectedHere = first.values.value("language");
        QVERIFY(!first.languageChosen);
        // Saving another key stores the detected language in the JSON but still writes no
        // locale.txt.
        QVERIFY(finish(first.set("format", "7z")).done);
        // Builds the exact "language":"<code>" fragment that the saved JSON must contain.
        const QByteArray storedLanguage = "\"language\":\"" + detectedHere.toUtf8() + '"';
        QVERIFY(preferencesBytes().contains(storedLanguage));
        QVERIFY(!QFileInfo::exists(m_home->localeFile()));

        // What a start under a Korean system would have left behind.
        const QString other =
            detectedHere == QStringLiteral("ko") ? QStringLiteral("fr") : QStringLiteral("ko");
        // Rewrites the stored language to another code, imitating a file left by a start under a
        // different system language; ko is swapped for fr when ko was the detected one, so the two
        // codes always differ.
        writeFile(m_home->preferencesFile(),
                  preferencesBytes().replace(detectedHere.toUtf8(), other.toUtf8()));
        ArchivePreferences later;
        QVERIFY(finish(later.load()).done);
        // The stored code is ignored: without locale.txt the fresh object keeps its own detection,
        // while the stored format 7z is still taken.
        QCOMPARE(later.values.value("language"), detectedHere);
        QCOMPARE(later.values.value("format"), QStringLiteral("7z"));
        QVERIFY(!later.languageChosen);

        // Only an explicit language set writes locale.txt, and after that every load reports the
        // language as chosen.
        QVERIFY(finish(later.set("language", other)).done);
        QCOMPARE(localeBytes(), other.toUtf8() + '\n');
        ArchivePreferences chosen;
        QVERIFY(finish(chosen.load()).done);
        QCOMPARE(chosen.values.value("language"), other);
        QVERIFY(chosen.languageChosen);
    }

    // The extraction choices are this device's own file beside the synced ones: what is valid in it is
    // taken, anything else keeps its default, and a save reads back the same.
    void extractionChoices_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("openAfterwards");
        QTest::addColumn<int>("policy");
        QTest::addColumn<int>("colours");
        using Place = ExtractionChoices::Place;
        using Colours = ExtractionChoices::Colours;
        // Enum values are compared as ints in the table; these three are the defaults that any
        // rejected or missing field falls back to.
        const int beside = int(Place::besideArchive);
        const int keepBoth = int(ConflictPolicy::keepBoth);
        const int system = int(Colours::system);
        QTest::newRow("no file") << absent << beside << QString() << false << keepBoth << system;
        // A file that is not JSON yields all defaults, the same as no file.
        QTest::newRow("not JSON") << QByteArray("place=ask") << beside << QString() << false << keepBoth
                                  << system;
        QTest::newRow("all chosen")
            << QByteArray(
                   R"({"place":"chosenFolder","folder":"/srv/in","openAfterwards":true,"policy":"newer",)"
                   R"("colours":"light"})")
            << int(Place::chosenFolder) << "/srv/in" << true << int(ConflictPolicy::newer)
            << int(Colours::light);
        // chosenFolder without a folder falls back to besideArchive, while the other valid fields
        // (skip, dark) are still taken one by one.
        QTest::newRow("a chosen folder without its folder")
            << QByteArray(R"({"place":"chosenFolder","policy":"skip","colours":"dark"})") << beside
            << QString() << false << int(ConflictPolicy::skip) << int(Colours::dark);
        // Each field is checked on its own: unknown strings and the non-bool "yes" each keep their
        // default.
        QTest::newRow("unknown values")
            << QByteArray(
                   R"({"place":"elsewhere","openAfterwards":"yes","policy":"overwrite","colours":"pink"})")
            << beside << QString() << false << keepBoth << system;
        QTest::newRow("ask each time") << QByteArray(R"({"place":"askEachTime"})") << int(Place::askEachTime)
                                       << QString() << false << keepBoth << system;
    }
    void extractionChoices() {
        QFETCH(QByteArray, stored);
        QFETCH(int, place);
        QFETCH(QString, folder);
        QFETCH(bool, openAfterwards);
        QFETCH(int, policy);
        QFETCH(int, colours);
        // The default file lives in the support folder of the temporary home, so this slot never
        // touches the real one.
        const QString file = ExtractionChoices::defaultFile();
        QCOMPARE(file, m_home->supportFolder() + QStringLiteral("/extraction.json"));
        store(file, stored);
        const auto loaded = finish(ExtractionChoices::load(file));
        QVERIFY(loaded.value);
        QCOMPARE(int(loaded.value->place), place);
        QCOMPARE(loaded.value->folder, folder);
        QCOMPARE(loaded.value->openAfterwards, openAfterwards);
        QCOMPARE(int(loaded.value->policy), policy);
        QCOMPARE(int(loaded.value->colours), colours);

        // After a save and a reload, the result must equal the first load, so whatever load
        // accepts survives a write unchanged.
        QVERIFY(!finish(ExtractionChoices::save(file, *loaded.value)).error);
        const auto again = finish(ExtractionChoices::load(file));
        QVERIFY(again.value);
        QCOMPARE(*again.value, *loaded.value);
        // The synced preferences are not touched.
        QVERIFY(!QFileInfo::exists(m_home->preferencesFile()));
    }

    // Saving rewrites the stored key order into the fixed one and places syncEnabled after
    // preferences. locale.txt is written first so that th counts as chosen; without it a detected
    // language would replace th.
    void saveKeepsTheFixedOrder() {
        writeFile(
            m_home->preferencesFile(),
            R"({"syncEnabled":true,"preferences":{"preset":"longterm","format":"tar.xz","language":"th"}})");
        writeFile(m_home->localeFile(), "th\n");
        ArchivePreferences preferences;
        QVERIFY(finish(preferences.load()).done);
        QVERIFY(finish(preferences.save()).done);
        QCOMPARE(
            preferencesBytes(),
            QByteArray(
                R"({"preferences":{"language":"th","format":"tar.xz","preset":"longterm"},"syncEnabled":true})"));
    }

    void setRejectsBadPairsAndWritesNothing_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("format outside the list") << "format"
                                                 << "rar";
        QTest::newRow("upper-case format") << "format"
                                           << "ZIP";
        QTest::newRow("unknown key") << "colour"
                                     << "red";
        QTest::newRow("lower-case hant") << "language"
                                         << "zh_hant";
        QTest::newRow("empty preset") << "preset"
                                      << "";
    }
    // Runs each bad pair twice. On a fresh object it must fail with syncInvalid and create no
    // support folder. After a valid set, it must leave both files byte for byte, the in-memory
    // values and the key list unchanged.
    void setRejectsBadPairsAndWritesNothing() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        ArchivePreferences preferences;
        QSignalSpy changed(&preferences, &ArchivePreferences::changed);
        const OrderedTextMap before = preferences.values;

        const std::optional<AccountFailure> fresh =
            raised<AccountFailure>(finish(preferences.set(key, value)));
        QVERIFY(fresh);
        QCOMPARE(fresh->code(), QStringLiteral("syncInvalid"));
        QVERIFY(!QFileInfo::exists(m_home->supportFolder()));

        QVERIFY(finish(preferences.set("format", "7z")).done);
        const QByteArray storedPreferences = preferencesBytes();
        const QByteArray storedLocale = localeBytes();
        QVERIFY(raised<AccountFailure>(finish(preferences.set(key, value))));
        QCOMPARE(preferencesBytes(), storedPreferences);
        QCOMPARE(localeBytes(), storedLocale);
        QCOMPARE(preferences.values.value("format"), QStringLiteral("7z"));
        // An unknown key such as colour is never added to the map.
        QCOMPARE(preferences.values.keys(), before.keys());
        QCOMPARE(changed.count(), 1); // only the valid set
    }

    // Three sets are started before any of them finishes. The final file holds all three values,
    // so no later write overwrote an earlier one with stale data.
    void quickSuccessiveSetsLandInOrder() {
        ArchivePreferences preferences;
        // Started together, as the create page's chips do, without waiting for each other.
        QCoro::Task<> format = preferences.set("format", "tar.gz");
        QCoro::Task<> preset = preferences.set("preset", "smallest");
        QCoro::Task<> language = preferences.set("language", "de");
        QVERIFY(finish(std::move(format)).done);
        QVERIFY(finish(std::move(preset)).done);
        QVERIFY(finish(std::move(language)).done);
        QCOMPARE(
            preferencesBytes(),
            QByteArray(
                R"({"preferences":{"language":"de","format":"tar.gz","preset":"smallest"},"syncEnabled":false})"));
        QCOMPARE(localeBytes(), QByteArray("de\n"));
    }

    void failedSaveKeepsMemoryAndSkipsTheLanguageFile() {
        // A directory at the file's path makes writing the preferences file fail.
        QDir().mkpath(m_home->preferencesFile()); // a folder where the file should be
        ArchivePreferences preferences;
        QSignalSpy changed(&preferences, &ArchivePreferences::changed);
        // A failed write raises FileSystemFailure carrying the preferences path. The new value
        // stays in memory, changed is not emitted, and no locale.txt is written.
        const TaskResult<void> result = finish(preferences.set("format", "7z"));
        const std::optional<FileSystemFailure> failure = raised<FileSystemFailure>(result);
        QVERIFY(failure);
        QCOMPARE(failure->path(), m_home->preferencesFile());
        QCOMPARE(preferences.values.value("format"), QStringLiteral("7z"));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!QFileInfo::exists(m_home->localeFile()));
    }

    // The set task is started and its object deleted before the task is driven; the write must
    // still complete and land on disk.
    void savingOutlivesThePreferences() {
        auto *preferences = new ArchivePreferences;
        QCoro::Task<> saving = preferences->set("preset", "fastest");
        delete preferences;
        QVERIFY(finish(std::move(saving)).done);
        QVERIFY(preferencesBytes().contains(R"("preset":"fastest")"));
    }

    void noHomeNoPreferences() {
        // Without HOME the constructor must throw FileSystemFailure; QFAIL is reached only if
        // construction succeeds.
        qunsetenv("HOME");
        try {
            ArchivePreferences preferences;
            QFAIL("built without HOME");
        } catch (const FileSystemFailure &failure) {
            QCOMPARE(failure.message(), QStringLiteral("Application preferences directory is unavailable."));
        }
    }
};

// Runs the slots under a QCoreApplication, without a GUI application object.
QTEST_GUILESS_MAIN(PreferencesTest)
#include "tst_preferences.moc"
