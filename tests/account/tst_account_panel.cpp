/*
 * Drives the whole application window's account dialog against the scripted HTTPS service and an
 * in-memory vault. It covers code sign-in, sign-out, storage failures, plain display of service
 * text, preference synchronisation, the account website links, a keyring restart and closing
 * during a request. initTestCase makes the certificates once. init gives each test a fresh
 * service, a fresh vault state and a support folder holding only stored preferences; cleanup
 * removes both. Each test starts the window with startApp or startSignedIn, which wait until
 * preferences are loaded and the start-up restore has finished. It then opens the dialog with
 * openDialog, scripts answers, clicks widgets found by object name, and compares labels, requests
 * the service saw and the vault's token.
 */
#include "account/AccountPaths.h"
#include "account/PreferenceSync.h"
#include "app/ArchiveAppState.h"
#include "app/DeviceAccountVault.h"
#include "embedding/ChannelNames.h"
#include "host/AccountVaultHandler.h"
#include "tests/account/AccountTestTools.h"
#include "tests/app/AppHarness.h"
#include "tests/support/TestTools.h"

#include <QAbstractButton>
#include <QDir>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace vorodorez;
using namespace vorodorez::testing;

// Lets ScriptedAnswer be a column type in QTest data tables, as in synchronizeOutcomes_data.
Q_DECLARE_METATYPE(vorodorez::testing::ScriptedAnswer)

namespace {

// The challenge id returned with mfa_required in signInWithACode.
const QString challenge = QStringLiteral("challenge-0123456789ab");
// The status text expected for every failed synchronisation row in synchronizeOutcomes.
const QString syncUnavailableText = QStringLiteral("Sync unavailable. Local tools still work.");

// Holds preferences.json and locale.txt. init and cleanup delete it, so no test sees files another
// test left.
QString supportFolder() {
    return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/VORODOREZ Archive");
}

// Stored preferences every test starts from; the format "7z" shows that they have been loaded.
QByteArray storedPreferences(bool syncEnabled) {
    // true or false closes the JSON object: storedPreferences(true) ends in "syncEnabled":true}.
    return QByteArrayLiteral(
               R"({"preferences":{"language":"en","format":"7z","preset":"balanced"},"syncEnabled":)") +
           (syncEnabled ? "true}" : "false}");
}

// A missing widget ends the run with qFatal, so later lines never dereference null.
template <typename T> T *part(QWidget *dialog, const char *name) {
    T *found = dialog->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("the account dialog has no %s", name);
    return found;
}

// A catalogue text in the window's current language, so labels are compared without fixing their
// wording here.
QString t(const ArchiveAppState &state, const char *key) {
    return state._t(QLatin1String(key));
}

// A body that is not a JSON object gives an empty object, so the comparisons that follow fail
// instead of crashing.
QJsonObject bodyOf(const ReceivedRequest &request) {
    return QJsonDocument::fromJson(request.body).object();
}

// Exact match on the target, so a request with a query string is not counted.
QList<ReceivedRequest> requestsTo(const AccountTestService &service, const QString &path) {
    QList<ReceivedRequest> found;
    for (const ReceivedRequest &request : service.received()) {
        if (request.target == path.toUtf8())
            found.append(request);
    }
    return found;
}

// The suite's launcher sets this when it has started a private keyring; without it the keyring
// test skips.
bool inPrivateKeyring() {
    return qgetenv("VORODOREZ_PRIVATE_KEYRING") == "1";
}

} // namespace

// Widget tests of the account dialog. Service and vault state are remade for each test, and the
// certificates once per run.
class AccountPanelTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // Kept for the whole run. Every service uses its server certificate and every account trusts
    // its authority.
    std::optional<TestCertificates> m_certificates;
    std::unique_ptr<AccountTestService> m_service;
    // The vault state the test reads and steers. Every MemoryVault the maker builds shares it, so
    // tests set tokens and failure flags and inspect operations afterwards.
    std::shared_ptr<MemoryVault::State> m_vault;

    AccountTestService &service() { return *m_service; }

    // Each call builds an account on a MemoryVault over the current m_vault and the current
    // service origin. It trusts only the run's authority and uses the given deadline. Capturing
    // this means the service and vault read are those at the time of the call.
    ArchiveApp::AccountMaker
    memoryAccount(std::chrono::milliseconds deadline = ArchiveAccount::exchangeDeadline) {
        return [this, deadline](EmbeddingView &) {
            return std::make_unique<ArchiveAccount>(
                std::make_unique<MemoryVault>(m_vault), m_service->origin(),
                QList<QSslCertificate>{m_certificates->authority}, deadline);
        };
    }

    // The window, once its preferences are loaded and the account restored at start has settled.
    std::unique_ptr<AppHarness> startApp(ArchiveApp::AccountMaker makeAccount = {},
                                         const std::function<void(EmbeddingView &)> &beforeStart = {}) {
        // Loading shows in createFormat becoming the stored "7z". After that it waits up to 15 s
        // for the account to stop being busy. A timeout only warns, so the test's own checks
        // report what went wrong.
        auto app = std::make_unique<AppHarness>(QStringList{}, true, beforeStart,
                                                makeAccount ? makeAccount : memoryAccount());
        ArchiveAppState &state = *app->state;
        if (!QTest::qWaitFor([&state] { return state.createFormat() == QStringLiteral("7z"); }, 5000) ||
            !QTest::qWaitFor([&state] { return !state.account()->busy(); }, 15000))
            qWarning("the window did not settle");
        return app;
    }

    // Signed in at start: the vault holds a token the service accepts.
    std::unique_ptr<AppHarness> startSignedIn(ArchiveApp::AccountMaker makeAccount = {}) {
        // The start-up restore reads this token and asks for the profile. forget then drops both
        // the record of those requests and the profile script, so a later profile request gets the
        // 404.
        m_vault->token = goodToken;
        service().script(accountpaths::profile,
                         ScriptedAnswer::json({{"username", "reader"}, {"email", "reader@example.net"}}));
        auto app = startApp(std::move(makeAccount));
        service().forget();
        return app;
    }

    // Shows page 3 and clicks accountEntry. Returns null when dialogHost has no dialog within 5 s.
    static QDialog *openDialog(AppHarness &app) {
        ArchiveAppState &state = *app.state;
        state._showPage(3);
        QTest::mouseClick(app.find<QPushButton>(QStringLiteral("accountEntry")), Qt::LeftButton);
        if (!QTest::qWaitFor([&state] { return state.dialogHost().current() != nullptr; }, 5000))
            return nullptr;
        return state.dialogHost().current();
    }

private Q_SLOTS:
    void initTestCase() {
        // Proxies are cleared so loopback requests are not routed elsewhere. Failing to make
        // certificates fails the suite before any test runs.
        withoutProxies();
        QVERIFY(m_folder.isValid());
        m_certificates = TestCertificates::make(m_folder.path());
        QVERIFY2(m_certificates, "openssl could not make the test certificates");
    }

    void init() {
        // A new service on a new port each test, so scripts and records never carry over.
        m_service = std::make_unique<AccountTestService>(*m_certificates);
        QVERIFY(m_service->start());
        m_vault = std::make_shared<MemoryVault::State>();
        QDir(supportFolder()).removeRecursively();
        writeFile(supportFolder() + QStringLiteral("/preferences.json"), storedPreferences(false));
    }

    void cleanup() {
        // Destroying the service aborts sockets that silent answers left open.
        m_service.reset();
        QDir(supportFolder()).removeRecursively();
    }

    // The login answer asks for a code. The loginMfa queue holds the 400 first and the token
    // second, so the two code submissions get them in that order.
    void signInWithACode() {
        auto app = startApp();
        ArchiveAppState &state = *app->state;
        auto *entryLine = app->find<QLabel>(QStringLiteral("accountEntryLine"));
        QVERIFY(!state.account()->isSignedIn());
        QCOMPARE(entryLine->text(), t(state, "accountOptional"));

        QDialog *dialog = openDialog(*app);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), t(state, "account"));
        auto *username = part<QLineEdit>(dialog, "usernameInput");
        auto *password = part<QLineEdit>(dialog, "passwordInput");
        auto *code = part<QLineEdit>(dialog, "codeInput");
        auto *signIn = part<QPushButton>(dialog, "signInButton");
        auto *create = part<QPushButton>(dialog, "registerButton");
        auto *status = part<QLabel>(dialog, "accountStatus");
        auto *progress = part<QProgressBar>(dialog, "accountProgress");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        for (QLineEdit *input : {username, password, code})
            QVERIFY(input->inputMethodHints() & Qt::ImhNoPredictiveText);
        QVERIFY(username->isVisible() && !code->isVisible() && !progress->isVisible() &&
                !status->isVisible());

        service().script(accountpaths::login,
                         ScriptedAnswer::json({{"status", "mfa_required"}, {"challenge_id", challenge}}));
        service().script(accountpaths::loginMfa, ScriptedAnswer::json({{"error", "otp_invalid"}}, 400));
        service().script(accountpaths::loginMfa, ScriptedAnswer::json({{"session_token", goodToken}}));
        service().script(accountpaths::profile,
                         ScriptedAnswer::json({{"username", "reader"}, {"email", "reader@example.net"}}));
        // The spaces show the difference: the login body carries the username trimmed and the
        // password exactly as typed.
        QTest::keyClicks(username, QStringLiteral(" reader "));
        QTest::keyClicks(password, QStringLiteral(" pass word "));
        QTest::mouseClick(signIn, Qt::LeftButton);

        // While signing in.
        QVERIFY(state.account()->busy());
        QVERIFY(!signIn->isEnabled());
        QVERIFY(!part<QPushButton>(dialog, "manageButton")->isEnabled());
        QVERIFY(!part<QPushButton>(dialog, "signOutButton")->isEnabled());
        QVERIFY(create->isEnabled());
        QVERIFY(progress->isVisible());
        QCOMPARE(password->text(), QString());
        QCOMPARE(username->text(), QStringLiteral(" reader "));

        // The service asks for a code.
        QTRY_VERIFY(code->isVisible());
        QVERIFY(part<QLabel>(dialog, "mfaInstructionText")->isVisible());
        QVERIFY(!password->isVisible() && !progress->isVisible() && signIn->isEnabled());
        QCOMPARE(password->text(), QString());
        // The first login request's body shows what the dialog sent.
        const QJsonObject login = bodyOf(requestsTo(service(), accountpaths::login).constFirst());
        QCOMPARE(login.value("username").toString(), QStringLiteral("reader"));
        QCOMPARE(login.value("password").toString(), QStringLiteral(" pass word "));

        // A wrong code, sent with Enter.
        QTest::keyClicks(code, QStringLiteral("000000"));
        // Return in the code field submits like the sign-in button. The field is cleared at once,
        // before any answer.
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(code->text(), QString());
        // The 400 otp_invalid answer becomes this text. The account stays signed out and the code
        // field stays for a second try.
        QTRY_COMPARE(status->text(), QStringLiteral("The code is invalid or expired. Sign in again."));
        QVERIFY(status->isVisible() && code->isVisible() && !state.account()->busy());
        QCOMPARE(entryLine->text(), t(state, "accountOptional"));

        // The right one: the signed-in view and the settings entry follow together.
        QTest::keyClicks(code, QStringLiteral(" 123456 "));
        QTest::mouseClick(signIn, Qt::LeftButton);
        QCOMPARE(code->text(), QString());
        auto *name = part<QLabel>(dialog, "accountName");
        QTRY_VERIFY(name->isVisible());
        QCOMPARE(entryLine->text(), QStringLiteral("reader"));
        QCOMPARE(name->text(), QStringLiteral("reader"));
        // The scripted email is shown with its local part masked after the first letter.
        QCOMPARE(part<QLabel>(dialog, "accountEmail")->text(), QStringLiteral("r***@example.net"));
        QVERIFY(!code->isVisible() && !username->isVisible() && !signIn->isVisible() && !status->isVisible());
        QCOMPARE(
            bodyOf(requestsTo(service(), accountpaths::loginMfa).constLast()).value("otp_code").toString(),
            QStringLiteral("123456"));
        // The token from the second loginMfa answer reaches the vault.
        QCOMPARE(m_vault->token, std::optional<QString>(goodToken));
    }

    void signOut() {
        auto app = startSignedIn();
        ArchiveAppState &state = *app->state;
        auto *entryLine = app->find<QLabel>(QStringLiteral("accountEntryLine"));
        QCOMPARE(entryLine->text(), QStringLiteral("reader"));
        QDialog *dialog = openDialog(*app);
        QVERIFY(dialog);
        auto *signOut = part<QPushButton>(dialog, "signOutButton");
        auto *status = part<QLabel>(dialog, "accountStatus");

        // Secure storage refuses: the session and the signed-in view stay.
        m_vault->failRemove = true;
        QTest::mouseClick(signOut, Qt::LeftButton);
        QTRY_COMPARE(status->text(), QStringLiteral("Secure storage unavailable. Could not save sign-in."));
        QVERIFY(part<QLabel>(dialog, "accountName")->isVisible() && state.account()->isSignedIn());
        QCOMPARE(entryLine->text(), QStringLiteral("reader"));
        QVERIFY(requestsTo(service(), accountpaths::logout).isEmpty());

        m_vault->failRemove = false;
        // With the vault working again, the token is deleted, the view returns to the sign-in form
        // and one logout request follows.
        service().script(accountpaths::logout, ScriptedAnswer::json({{"ok", true}}));
        QTest::mouseClick(signOut, Qt::LeftButton);
        QTRY_VERIFY(part<QLineEdit>(dialog, "usernameInput")->isVisible());
        QCOMPARE(entryLine->text(), t(state, "accountOptional"));
        QVERIFY(!m_vault->token);
        // Waited for rather than checked at once.
        QTRY_COMPARE(requestsTo(service(), accountpaths::logout).size(), 1);
    }

    // With no store to be had the dialog opens quiet: the failure shows once a sign-in cannot be saved.
    void storageFailureShowsWhenASignInCannotBeSaved() {
        // The failing read leaves the start-up restore signed out without a shown error. The
        // failing write makes the later sign-in unable to keep its token.
        m_vault->failRead = true;
        m_vault->failWrite = true;
        auto app = startApp();
        QDialog *dialog = openDialog(*app);
        QVERIFY(dialog);
        auto *status = part<QLabel>(dialog, "accountStatus");
        QVERIFY(!status->isVisible());

        service().script(accountpaths::login, ScriptedAnswer::json({{"session_token", goodToken}}));
        service().script(accountpaths::profile,
                         ScriptedAnswer::json({{"username", "reader"}, {"email", "reader@example.net"}}));
        QTest::keyClicks(part<QLineEdit>(dialog, "usernameInput"), QStringLiteral("reader"));
        QTest::keyClicks(part<QLineEdit>(dialog, "passwordInput"), QStringLiteral("secret"));
        QTest::mouseClick(part<QPushButton>(dialog, "signInButton"), Qt::LeftButton);
        QTRY_COMPARE(status->text(), QStringLiteral("Secure storage unavailable. Could not save sign-in."));
        QVERIFY(status->isVisible() && !app->state->account()->isSignedIn());
    }

    // A name from the service is shown as the characters it is made of, never as markup.
    void serviceTextsArePlain() {
        // Markup in the username and email. Labels must show the raw characters and use plain text
        // format.
        const QString markup = QStringLiteral("<img src=\"x.png\"><b>reader</b>");
        m_vault->token = goodToken;
        service().script(accountpaths::profile,
                         ScriptedAnswer::json({{"username", markup}, {"email", "<i>r</i>@example.net"}}));
        auto app = startApp();
        QVERIFY(app->state->account()->isSignedIn());
        auto *entryLine = app->find<QLabel>(QStringLiteral("accountEntryLine"));
        QCOMPARE(entryLine->text(), markup);
        QCOMPARE(entryLine->textFormat(), Qt::PlainText);
        QDialog *dialog = openDialog(*app);
        QVERIFY(dialog);
        for (const char *name : {"accountName", "accountEmail", "accountStatus"})
            QCOMPARE(part<QLabel>(dialog, name)->textFormat(), Qt::PlainText);
        QCOMPARE(part<QLabel>(dialog, "accountName")->text(), markup);
    }

    void syncSwitch() {
        auto app = startSignedIn();
        ArchiveAppState &state = *app->state;
        QDialog *dialog = openDialog(*app);
        QVERIFY(dialog);
        auto *syncSwitch = part<QAbstractButton>(dialog, "syncSwitch");
        auto *upload = part<QPushButton>(dialog, "syncUploadButton");
        auto *restore = part<QPushButton>(dialog, "syncRestoreButton");
        // The switch starts off and usable while signed in. The sync buttons stay disabled until
        // it is on.
        QVERIFY(!syncSwitch->isChecked() && syncSwitch->isEnabled());
        QVERIFY(!upload->isEnabled() && !restore->isEnabled());
        QCOMPARE(part<QLabel>(dialog, "syncConsentText")->text(),
                 QStringLiteral("Sync only language, default format and compression preset. No files, paths, "
                                "history or passwords."));

        // Turning it on saves syncEnabled to the preferences file without any request to the
        // service.
        QTest::mouseClick(syncSwitch, Qt::LeftButton);
        QVERIFY(syncSwitch->isChecked() && state.preferences()->syncEnabled);
        QVERIFY(upload->isEnabled() && restore->isEnabled());
        QTRY_VERIFY(readFile(state.preferences()->preferencesFile).contains("\"syncEnabled\":true"));
        QVERIFY(service().received().isEmpty());

        // Running: the switch and both buttons wait.
        service().script(accountpaths::sync, ScriptedAnswer::hang());
        QTest::mouseClick(restore, Qt::LeftButton);
        QVERIFY(state.preferences()->syncing);
        QVERIFY(!syncSwitch->isEnabled() && !upload->isEnabled() && !restore->isEnabled());
        QVERIFY(part<QProgressBar>(dialog, "accountProgress")->isVisible());
    }

    // The service returns only a language. It is stored in the preferences and locale.txt at once,
    // but the window keeps English until the dialog closes. The format and preset stay as stored.
    void restoreSwitchesTheLanguageWhenTheDialogCloses() {
        writeFile(supportFolder() + QStringLiteral("/preferences.json"), storedPreferences(true));
        auto app = startSignedIn();
        ArchiveAppState &state = *app->state;
        QDialog *dialog = openDialog(*app);
        QVERIFY(dialog);
        service().script(accountpaths::sync,
                         ScriptedAnswer::json({{"preferences", QJsonObject{{"language", "ja"}}}}));
        QTest::mouseClick(part<QPushButton>(dialog, "syncRestoreButton"), Qt::LeftButton);
        auto *status = part<QLabel>(dialog, "accountStatus");
        QTRY_COMPARE(status->text(), QStringLiteral("Synced"));
        const QList<ReceivedRequest> sync = requestsTo(service(), accountpaths::sync);
        QCOMPARE(sync.size(), 1);
        QCOMPARE(sync.constFirst().method, QByteArray("GET"));
        QVERIFY(sync.constFirst().body.isEmpty());
        // Stored at once, shown in the window once the dialog closes.
        QCOMPARE(state.preferences()->values.value("language"), QStringLiteral("ja"));
        QCOMPARE(readFile(supportFolder() + QStringLiteral("/locale.txt")), QByteArray("ja\n"));
        QCOMPARE(state.words().language(), QStringLiteral("en"));

        QTest::mouseClick(part<QPushButton>(dialog, "closeButton"), Qt::LeftButton);
        QTRY_COMPARE(state.words().language(), QStringLiteral("ja"));
        const Words ja(QStringLiteral("ja"));
        QCOMPARE(app->find<QToolButton>(QStringLiteral("nav0"))->text(), ja.get(QStringLiteral("home")));
        QCOMPARE(app->find<QLabel>(QStringLiteral("accountEntryTitle"))->text(),
                 ja.get(QStringLiteral("account")));
        QCOMPARE(state.createFormat(), QStringLiteral("7z"));
        QCOMPARE(state.createPreset(), QStringLiteral("balanced"));
    }

    // Each row gives upload or restore, the service's answer, the expected status and the preset
    // afterwards. Only the first row changes the stored preset "balanced".
    void synchronizeOutcomes_data() {
        QTest::addColumn<bool>("upload");
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("preset");

        const QString synced = QStringLiteral("Synced");
        QTest::newRow("upload: the service's answer is applied last")
            << true << ScriptedAnswer::json({{"preferences", QJsonObject{{"preset", "smallest"}}}}) << synced
            << "smallest";
        QTest::newRow("upload: answer without preferences")
            << true << ScriptedAnswer::json({{"ok", true}}) << syncUnavailableText << "balanced";
        // "rar" is not an accepted format, so the whole answer is dropped, including the preset
        // "fast".
        QTest::newRow("restore: a format outside the list")
            << false
            << ScriptedAnswer::json({{"preferences", QJsonObject{{"preset", "fast"}, {"format", "rar"}}}})
            << syncUnavailableText << "balanced";
        QTest::newRow("restore: rate limited")
            << false << ScriptedAnswer::json({{"ok", false}, {"error", "rate_limited"}})
            << syncUnavailableText << "balanced";
        QTest::newRow("upload: session no longer accepted")
            << true << ScriptedAnswer::json({{"error", "authentication_required"}}, 401)
            << syncUnavailableText << "balanced";
    }
    void synchronizeOutcomes() {
        QFETCH(bool, upload);
        QFETCH(ScriptedAnswer, answer);
        QFETCH(QString, status);
        QFETCH(QString, preset);
        // Sync is switched on in stored preferences, so both buttons can be clicked.
        writeFile(supportFolder() + QStringLiteral("/preferences.json"), storedPreferences(true));
        auto app = startSignedIn();
        ArchiveAppState &state = *app->state;
        QDialog *dialog = openDialog(*app);
        QVERIFY(dialog);
        service().script(accountpaths::sync, answer);
        QTest::mouseClick(part<QPushButton>(dialog, upload ? "syncUploadButton" : "syncRestoreButton"),
                          Qt::LeftButton);
        QTRY_COMPARE(part<QLabel>(dialog, "accountStatus")->text(), status);
        QVERIFY(!state.preferences()->syncing);

        const QList<ReceivedRequest> sync = requestsTo(service(), accountpaths::sync);
        QCOMPARE(sync.size(), 1);
        QCOMPARE(sync.constFirst().method, upload ? QByteArray("POST") : QByteArray("GET"));
        // An upload POSTs the current preferences, here the stored ones.
        if (upload) {
            const QJsonObject sent{
                {"preferences", QJsonObject{{"language", "en"}, {"format", "7z"}, {"preset", "balanced"}}}};
            QCOMPARE(bodyOf(sync.constFirst()), sent);
        }
        // The whole map is compared, so a result with extra keys also fails.
        const OrderedTextMap expected{{"language", "en"}, {"format", "7z"}, {"preset", preset}};
        QVERIFY(state.preferences()->values == expected);
        // Waited for because the file is written after the status changes.
        QTRY_VERIFY(
            readFile(state.preferences()->preferencesFile).contains("\"preset\":\"" + preset.toUtf8() + '"'));
        // A failed synchronisation never signs the account out.
        QVERIFY(state.account()->isSignedIn());
    }

    // Each row breaks one condition for synchronising: switch off, signed out, or a run already
    // going.
    void synchronizeGuard_data() {
        QTest::addColumn<bool>("syncEnabled");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("syncing");
        QTest::newRow("switch off") << false << true << false;
        QTest::newRow("signed out") << true << false << false;
        QTest::newRow("already running") << true << true << true;
    }
    // Calls synchronizePreferences directly on a fixture account, without a window. In every row
    // both directions return without error, open no connection, and leave the "syncInvalid" marker
    // and the syncing flag untouched.
    void synchronizeGuard() {
        QFETCH(bool, syncEnabled);
        QFETCH(bool, signedIn);
        QFETCH(bool, syncing);
        AccountFixture fixture(*m_certificates);
        QVERIFY(fixture.start());
        if (signedIn)
            QVERIFY(fixture.restoreSignedIn());
        ArchivePreferences preferences;
        preferences.syncEnabled = syncEnabled;
        preferences.syncing = syncing;
        preferences.syncStatus = QStringLiteral("syncInvalid");
        fixture.service().script(accountpaths::sync, ScriptedAnswer::json({{"preferences", QJsonObject()}}));
        for (const bool upload : {true, false})
            QVERIFY(!finish(synchronizePreferences(preferences, fixture.account(), upload)).error);
        QCOMPARE(fixture.service().connections(), 0);
        QCOMPARE(preferences.syncStatus, std::optional<QString>(QStringLiteral("syncInvalid")));
        QCOMPARE(preferences.syncing, syncing);
    }

    // Columns: the chosen language, manage or register, the exchange URL the ticket answer names,
    // whether the browser starts, the URL expected in opened, and whether the status shows
    // accountUnavailable. In these rows zh_Hant maps to zh and ko to en. An exchange URL on
    // another host or over plain http is not opened.
    void website_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("manage");
        QTest::addColumn<QString>("exchangeUrl"); // "{origin}" stands for the service's origin
        QTest::addColumn<bool>("launcherStarts");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("failed");

        const QString exchange = QStringLiteral("/api/account/web-sso/exchange?ticket=t-1");
        QTest::newRow("create account, Traditional Chinese")
            << "zh_Hant" << false << QString() << true << "{origin}/zh/support/account/" << false;
        QTest::newRow("create account, Korean")
            << "ko" << false << QString() << true << "{origin}/en/support/account/" << false;
        QTest::newRow("create account, the browser cannot start")
            << "fr" << false << QString() << false << "{origin}/en/support/account/" << true;
        QTest::newRow("manage account, Japanese")
            << "ja" << true << "{origin}" + exchange << true << "{origin}" + exchange << false;
        QTest::newRow("manage account, exchange on another host")
            << "ja" << true << "https://elsewhere.example" + exchange << true << QString() << true;
        QTest::newRow("manage account, plain http")
            << "zh" << true << "http://127.0.0.1" + exchange << true << QString() << true;
    }
    void website() {
        QFETCH(QString, language);
        QFETCH(bool, manage);
        QFETCH(QString, exchangeUrl);
        QFETCH(bool, launcherStarts);
        QFETCH(QString, opened);
        QFETCH(bool, failed);
        // Replaces the {origin} placeholders in the row with this run's port.
        const QString origin = m_service->origin().toString();
        auto app = manage ? startSignedIn() : startApp();
        ArchiveAppState &state = *app->state;
        app->launcherStarts = launcherStarts;
        // Chosen after start, so the page path and target_path follow this language.
        state._chooseLanguage(language);
        QDialog *dialog = openDialog(*app);
        QVERIFY(dialog);
        if (manage)
            service().script(
                accountpaths::webSsoTicket,
                ScriptedAnswer::json({{"exchange_url", QString(exchangeUrl).replace("{origin}", origin)}}));
        QTest::mouseClick(part<QPushButton>(dialog, manage ? "manageButton" : "registerButton"),
                          Qt::LeftButton);

        auto *status = part<QLabel>(dialog, "accountStatus");
        const QStringList expected =
            opened.isEmpty() ? QStringList() : QStringList{QString(opened).replace("{origin}", origin)};
        // On failure the status text shows accountUnavailable. Otherwise the expected URL is
        // opened and the status stays hidden.
        if (failed) {
            QTRY_COMPARE(status->text(), state._t(QStringLiteral("accountUnavailable")));
        } else {
            QTRY_COMPARE(app->opened, expected);
            QVERIFY(!status->isVisible());
        }
        // Checked in both cases: a browser that cannot start still records its URL, and a refused
        // exchange URL records nothing.
        QCOMPARE(app->opened, expected);
        if (manage) {
            // The ticket request names the support page in the web language mapped from the chosen
            // one.
            const QJsonObject ticket = bodyOf(requestsTo(service(), accountpaths::webSsoTicket).constFirst());
            QCOMPARE(ticket.value("target_path").toString(),
                     QStringLiteral("/%1/support/account/").arg(ArchiveAccount::webLanguage(language)));
        }
    }

    // The account dialog end to end with the host's vault channel over a real Secret Service.
    void signInSurvivesARestartInTheKeyring() {
        // Three starts share the keyring. The first signs in and stores the token through the
        // host's vault handler. The second restores it at start and signs out. The third finds
        // nothing, so it sends no request.
        if (!inPrivateKeyring())
            QSKIP("needs the private keyring that the suite's launcher starts");
        // The vault speaks over the app messenger to the handler that host installs before each
        // start.
        const auto deviceAccount = [this](EmbeddingView &view) {
            return std::make_unique<ArchiveAccount>(
                std::make_unique<DeviceAccountVault>(&view.appMessenger()), m_service->origin(),
                QList<QSslCertificate>{m_certificates->authority});
        };
        const auto host = [](EmbeddingView &view) {
            host::installAccountVaultHandler(MethodChannel(&view.messenger(), channels::accountVault));
        };
        // Scripted once: last answers repeat, so they serve all the starts until forget.
        service().script(accountpaths::login, ScriptedAnswer::json({{"session_token", goodToken}}));
        service().script(accountpaths::profile,
                         ScriptedAnswer::json({{"username", "keeper"}, {"email", "keeper@example.net"}}));
        service().script(accountpaths::logout, ScriptedAnswer::json({{"ok", true}}));
        {
            auto app = startApp(deviceAccount, host);
            QVERIFY(!app->state->account()->isSignedIn() && !app->state->account()->errorCode());
            QDialog *dialog = openDialog(*app);
            QVERIFY(dialog);
            QTest::keyClicks(part<QLineEdit>(dialog, "usernameInput"), QStringLiteral("keeper"));
            QTest::keyClicks(part<QLineEdit>(dialog, "passwordInput"), QStringLiteral("secret"));
            QTest::keyClick(part<QLineEdit>(dialog, "passwordInput"), Qt::Key_Return);
            QTRY_VERIFY(part<QLabel>(dialog, "accountName")->isVisible());
            QTest::mouseClick(part<QPushButton>(dialog, "closeButton"), Qt::LeftButton);
            QTRY_VERIFY(!app->state->dialogHost().current());
            QCOMPARE(app->find<QLabel>(QStringLiteral("accountEntryLine"))->text(), QStringLiteral("keeper"));
        }
        {
            // Restored from the keyring at start.
            auto app = startApp(deviceAccount, host);
            ArchiveAppState &state = *app->state;
            QVERIFY(state.account()->isSignedIn());
            QCOMPARE(app->find<QLabel>(QStringLiteral("accountEntryLine"))->text(), QStringLiteral("keeper"));
            QDialog *dialog = openDialog(*app);
            QVERIFY(dialog);
            QTest::mouseClick(part<QPushButton>(dialog, "signOutButton"), Qt::LeftButton);
            QTRY_VERIFY(part<QLineEdit>(dialog, "usernameInput")->isVisible());
            QCOMPARE(app->find<QLabel>(QStringLiteral("accountEntryLine"))->text(),
                     t(state, "accountOptional"));
        }
        service().forget();
        auto app = startApp(deviceAccount, host);
        QVERIFY(!app->state->account()->isSignedIn() && !app->state->account()->errorCode());
        QVERIFY(service().received().isEmpty());
    }

    // The window is destroyed while a sync request hangs. Account and dialog must be gone at once,
    // and the request must still end by its deadline afterwards.
    void closingTheWindowWhileTheDialogWaits() {
        writeFile(supportFolder() + QStringLiteral("/preferences.json"), storedPreferences(true));
        // A deadline short enough to wait for, long enough for the sign-in at start.
        auto app = startSignedIn(memoryAccount(std::chrono::seconds(2)));
        QDialog *dialog = openDialog(*app);
        QVERIFY(dialog);
        service().script(accountpaths::sync, ScriptedAnswer::hang());
        QTest::mouseClick(part<QPushButton>(dialog, "syncUploadButton"), Qt::LeftButton);
        QTRY_COMPARE(service().received().size(), 1);
        const QPointer<ArchiveAccount> account = app->state->account();
        const QPointer<QDialog> shown = dialog;
        app.reset();
        QVERIFY(!account);
        QVERIFY(!shown);
        // The unanswered request ends at its deadline, and the account lets go of the connection only after
        // queueing the resumption; what resumes finds nothing left to change.
        QTRY_COMPARE_WITH_TIMEOUT(service().openConnections(), 0, 30000);
        // Delivers the queued events now, so the resumption runs inside this test and not after
        // it.
        QCoreApplication::sendPostedEvents();
    }
};

// Creates the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(AccountPanelTest)
#include "tst_account_panel.moc"
