/*
 * Tests locale code detection, resolution of the support folder from HOME and XDG_CONFIG_HOME, and
 * reading and writing the locale file through LocaleStore. QtTest calls init before and cleanup
 * after each test function and each data row, so every row gets a fresh TemporaryHome whose
 * environment overrides end when cleanup resets it. The `_data` slots build tables that the
 * matching slot reads with QFETCH. Store calls go through finish, whose TaskResult the tests check
 * for an error, a value or a done flag; raised picks out an exception of one type.
 */
#include "settings/LocaleStore.h"
#include "settings/SettingsFailure.h"
#include "settings/SupportFolder.h"
#include "settings/Words.h"
#include "tests/settings/SettingsTestTools.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QFileInfo>
#include <QTest>

#include <memory>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {
// Marker that tells apply to remove a variable; it is kept apart from "", which sets the variable
// to an empty value.
const QString unset = QStringLiteral("<unset>");
}

class LocaleStoreTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TemporaryHome> m_home;

    // The file sits inside the per-test support folder, so writes never touch real settings.
    QString storeFile() const { return m_home->localeFile(); }

private Q_SLOTS:
    void init() { m_home = std::make_unique<TemporaryHome>(); }
    void cleanup() { m_home.reset(); }

    // Simplified forms map to "zh" and traditional forms to "zh_Hant"; separators and case in the
    // input do not matter.
    void detectLocale_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("simplified with script") << "zh-Hans-CN"
                                                << "zh";
        QTest::newRow("mainland") << "zh_CN"
                                  << "zh";
        QTest::newRow("traditional script") << "zh-Hant"
                                            << "zh_Hant";
        QTest::newRow("script in any case") << "ZH_HANT_SG"
                                            << "zh_Hant";
        QTest::newRow("Taiwan") << "zh_TW"
                                << "zh_Hant";
        QTest::newRow("Hong Kong, dash") << "zh-HK"
                                         << "zh_Hant";
        QTest::newRow("Macao") << "zh_MO"
                               << "zh_Hant";
        // The region counts only when it comes right after zh, so with Hans between them the
        // result is "zh", not "zh_Hant".
        QTest::newRow("region not right after zh") << "zh_Hans_HK"
                                                   << "zh";
        QTest::newRow("Japanese") << "ja_JP"
                                  << "ja";
        QTest::newRow("Korean, dash") << "ko-KR"
                                      << "ko";
        QTest::newRow("Canadian French") << "fr_CA"
                                         << "fr";
        QTest::newRow("Thai") << "th_TH"
                              << "th";
        QTest::newRow("Austrian German") << "de_AT"
                                         << "de";
        QTest::newRow("with encoding") << "de_DE.UTF-8"
                                       << "de";
        QTest::newRow("British English") << "en_GB"
                                         << "en";
        // A language with no entry of its own falls back to "en", as the C locale and the empty
        // name do.
        QTest::newRow("Spanish") << "es_ES"
                                 << "en";
        QTest::newRow("C locale") << "C"
                                  << "en";
        QTest::newRow("empty") << ""
                               << "en";
    }
    void detectLocale() {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(Words::detectLocale(name), code);
    }

    void supportFolder_data() {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("folder"); // empty: the folder is unavailable
        // Used whenever XDG_CONFIG_HOME is unset, empty or relative: only an absolute value
        // replaces $HOME/.config.
        const QString fallback = QStringLiteral("$HOME/.config/VORODOREZ Archive");
        QTest::newRow("XDG_CONFIG_HOME unset") << "$HOME" << unset << fallback;
        QTest::newRow("XDG_CONFIG_HOME empty") << "$HOME"
                                               << "" << fallback;
        QTest::newRow("XDG_CONFIG_HOME relative") << "$HOME"
                                                  << "config" << fallback;
        // The double slash is expected back unchanged, so the path is not normalised.
        QTest::newRow("XDG_CONFIG_HOME absolute, kept as written") << "$HOME"
                                                                   << "$ROOT//xdg"
                                                                   << "$ROOT//xdg/VORODOREZ Archive";
        // With HOME unset or empty the folder is unavailable, even when XDG_CONFIG_HOME is
        // absolute.
        QTest::newRow("HOME unset") << unset << unset << "";
        QTest::newRow("HOME unset, XDG_CONFIG_HOME set") << unset << "$ROOT/xdg"
                                                         << "";
        QTest::newRow("HOME empty") << ""
                                    << "$ROOT/xdg"
                                    << "";
    }
    void supportFolder() {
        QFETCH(QString, home);
        QFETCH(QString, config);
        QFETCH(QString, folder);
        // home() is the temporary root plus "/home", so its parent is the root that $ROOT stands
        // for.
        const QString root = QFileInfo(m_home->home()).path();
        // For example, "$ROOT//xdg" becomes the root path followed by "//xdg".
        const auto expand = [&](QString text) {
            return text.replace(QStringLiteral("$HOME"), m_home->home())
                .replace(QStringLiteral("$ROOT"), root);
        };
        // Only the unset marker removes a variable; "" still sets it, which is how the "empty"
        // rows differ from the "unset" rows.
        const auto apply = [](const char *name, const QString &value) {
            if (value == unset)
                qunsetenv(name);
            else
                qputenv(name, value.toUtf8());
        };
        // These replace the values TemporaryHome set; resetting m_home in cleanup puts the
        // overrides back.
        apply("HOME", expand(home));
        apply("XDG_CONFIG_HOME", expand(config));

        if (!folder.isEmpty()) {
            QCOMPARE(vorodorez::supportFolder(), expand(folder));
            QCOMPARE(LocaleStore::_defaultFile(), expand(folder) + QStringLiteral("/locale.txt"));
            return;
        }
        // An empty expected folder means _defaultFile must throw a FileSystemFailure with that
        // message and no path.
        try {
            LocaleStore::_defaultFile();
            QFAIL("the folder was available");
        } catch (const FileSystemFailure &failure) {
            QCOMPARE(failure.message(), QStringLiteral("Application preferences directory is unavailable."));
            QCOMPARE(failure.path(), QString());
        }
    }

    void read_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("code"); // empty: none
        // Surrounding whitespace, CRLF and a UTF-8 byte order mark are stripped before the code is
        // checked.
        QTest::newRow("spaces and line break around") << QByteArray("  ko \n") << "ko";
        QTest::newRow("tab and CRLF") << QByteArray("\tde\r\n") << "de";
        QTest::newRow("as written") << QByteArray("zh_Hant\n") << "zh_Hant";
        QTest::newRow("no line feed") << QByteArray("th") << "th";
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFja\n") << "ja";
        // The check is case-sensitive and exact, and content that fails it reads as no code rather
        // than as an error.
        QTest::newRow("upper case") << QByteArray("KO\n") << "";
        QTest::newRow("lower-case hant") << QByteArray("zh_hant\n") << "";
        QTest::newRow("two codes") << QByteArray("en\nfr\n") << "";
        QTest::newRow("a language name") << QByteArray("English\n") << "";
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("not UTF-8") << QByteArray("fr\xff\n") << "";
    }
    void read() {
        QFETCH(QByteArray, content);
        QFETCH(QString, code);
        writeFile(storeFile(), content);
        const TaskResult<std::optional<QString>> result = finish(LocaleStore(storeFile()).read());
        QVERIFY(!result.error);
        // value_or turns "no code" into the empty string that the table uses for none.
        QCOMPARE(result.value->value_or(QString()), code);
    }

    void readWithoutFile() {
        const TaskResult<std::optional<QString>> missing = finish(LocaleStore(storeFile()).read());
        QVERIFY(!missing.error);
        QVERIFY(!missing.value->has_value());
        // A folder at the file's path also reads as no code, without an error.
        QDir().mkpath(storeFile()); // a folder where the file should be
        const TaskResult<std::optional<QString>> folder = finish(LocaleStore(storeFile()).read());
        QVERIFY(!folder.error);
        QVERIFY(!folder.value->has_value());
    }

    void write_data() {
        QTest::addColumn<QByteArray>("before"); // empty: no file and no folder yet
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("creates the missing folders") << QByteArray() << "zh_Hant" << QByteArray("zh_Hant\n");
        // After the write the file holds only the new line, with nothing left over from the longer
        // content.
        QTest::newRow("replaces longer content in place")
            << QByteArray("zh_Hant\n") << "de" << QByteArray("de\n");
        QTest::newRow("replaces stray content")
            << QByteArray("  fr\n\nnotes\n") << "ko" << QByteArray("ko\n");
    }
    void write() {
        QFETCH(QByteArray, before);
        QFETCH(QString, code);
        QFETCH(QByteArray, after);
        // An empty "before" means the config folder is checked to be absent, so write must create
        // both levels of folders.
        if (before.isEmpty())
            QVERIFY(!QFileInfo::exists(m_home->config())); // neither the folder nor its parent exists yet
        else
            writeFile(storeFile(), before);
        const TaskResult<void> result = finish(LocaleStore(storeFile()).write(code));
        // A void task reports success through done, since it has no value to check.
        QVERIFY(result.done);
        QCOMPARE(readFile(storeFile()), after);
    }

    void writeRejectsInvalidCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("upper case") << "KO";
        QTest::newRow("lower-case hant") << "zh_hant";
        QTest::newRow("with line feed") << "de\n";
        QTest::newRow("empty") << "";
        QTest::newRow("unknown") << "es";
    }
    void writeRejectsInvalidCodes() {
        QFETCH(QString, code);
        const TaskResult<void> fresh = finish(LocaleStore(storeFile()).write(code));
        // The exception names the parameter "code" and carries the rejected value unchanged.
        const std::optional<InvalidArgument> rejected = raised<InvalidArgument>(fresh);
        QVERIFY(rejected);
        QCOMPARE(rejected->name(), QStringLiteral("code"));
        QCOMPARE(rejected->value(), code);
        // A rejected code is caught before any folder is created.
        QVERIFY(!QFileInfo::exists(m_home->supportFolder()));

        // When a file already exists, a rejected write leaves its content as it was.
        writeFile(storeFile(), "fr\n");
        QVERIFY(raised<InvalidArgument>(finish(LocaleStore(storeFile()).write(code))));
        QCOMPARE(readFile(storeFile()), QByteArray("fr\n"));
    }

    void writeFailsWhenTheFolderCannotBeMade() {
        // A regular file at the config path stops the support folder from being created, and the
        // failure reports the store file's path.
        writeFile(m_home->config(), "a file where the folder should be");
        const TaskResult<void> result = finish(LocaleStore(storeFile()).write(QStringLiteral("en")));
        const std::optional<FileSystemFailure> failure = raised<FileSystemFailure>(result);
        QVERIFY(failure);
        QCOMPARE(failure->path(), storeFile());
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application, and the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(LocaleStoreTest)
#include "tst_locale_store.moc"
