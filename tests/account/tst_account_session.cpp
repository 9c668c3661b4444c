/*
 * Tests ArchiveAccount's session handling: sign-in with and without a one-time code, checks on the
 * tokens, challenge ids and profiles the service returns, restore from the vault, the order of
 * sign-out steps, e-mail masking and the management URL exchange. The fixture pairs a scripted
 * HTTPS service with a vault whose State the tests preset (token, failure switches) and read back
 * (token, list of operations). Answers scripted twice for one path are used in order, as
 * signInWithCode relies on. The changed signal is captured as snapshots to check the busy flag at
 * the start and end of each operation.
 */
#include "account/AccountPaths.h"
#include "tests/account/AccountTestTools.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

// Exactly 20 characters, the challenge length signInOutcomes accepts; its first 19 characters are
// refused.
const QString challenge20 = QStringLiteral("c-0123456789abcdefgh");

// An invalid body yields a null document, and object() on that is an empty object, so a comparison
// fails instead of crashing.
QJsonObject bodyOf(const ReceivedRequest &request) {
    return QJsonDocument::fromJson(request.body).object();
}

// The account's state at each notification.
struct Snapshot {
    bool busy;
    bool signedIn;
    bool waiting;
};

// The list is on the heap and deleted when the account is destroyed, so the returned pointer is
// valid only while that account lives. Each changed emission appends the account's state as read
// at that moment.
QList<Snapshot> *recordNotifications(ArchiveAccount &account) {
    auto *snapshots = new QList<Snapshot>;
    QObject::connect(&account, &QObject::destroyed, [snapshots] { delete snapshots; });
    QObject::connect(&account, &ArchiveAccount::changed, [snapshots, &account] {
        snapshots->append({account.busy(), account.isSignedIn(), account.isWaitingForCode()});
    });
    return snapshots;
}

// The listener is closed when it goes out of scope on return, so the URL names a local port with
// nothing listening.
QUrl closedOrigin() {
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(closed.serverPort()));
}

} // namespace

// Qt Test functions; unlike the request tests, init does not sign in, so tests that need a session
// call restoreSignedIn themselves.
class AccountSessionTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    std::optional<TestCertificates> m_certificates;
    std::unique_ptr<AccountFixture> m_fixture;

    AccountTestService &service() { return m_fixture->service(); }
    // The account reads and writes this state through its vault. Tests preset token and the fail
    // switches, and read operations, which records "read", "write" and "delete" in call order.
    MemoryVault::State &vault() { return m_fixture->vault(); }
    ArchiveAccount &account() { return m_fixture->account(); }

    // Checks every part of a session is gone, the account is idle, the error code matches (an
    // empty string means none), and the vault holds no token.
    void verifySignedOutWithoutSession(const QString &code) {
        QVERIFY(!account().isSignedIn());
        QVERIFY(!account().sessionToken());
        QVERIFY(!account().username());
        QVERIFY(!account().maskedEmail());
        QVERIFY(!account().busy());
        QCOMPARE(account().errorCode().value_or(QString()), code);
        QVERIFY(!vault().token);
    }

private Q_SLOTS:
    void initTestCase() {
        withoutProxies();
        QVERIFY(m_folder.isValid());
        m_certificates = TestCertificates::make(m_folder.path());
        QVERIFY2(m_certificates, "openssl could not make the run's certificates");
    }
    void init() {
        m_fixture = std::make_unique<AccountFixture>(*m_certificates);
        QVERIFY(m_fixture->start());
    }
    void cleanup() { m_fixture.reset(); }

    // The login answers with a token directly, so the account fetches the profile with that token
    // and then saves it once. The user name is trimmed but the password is sent exactly as typed,
    // spaces included, with login_purpose added. Exactly two notifications: busy at the start,
    // signed in at the end.
    void signInWithoutCode() {
        service().script(accountpaths::login, ScriptedAnswer::json({{"session_token", goodToken}}));
        m_fixture->scriptProfile(QStringLiteral("reader"), QStringLiteral("reader@example.net"));
        const QList<Snapshot> *notified = recordNotifications(account());

        QVERIFY(
            !finish(account().signIn(QStringLiteral("  reader \t"), QStringLiteral(" pass word "))).error);

        QVERIFY(account().isSignedIn());
        QCOMPARE(account().sessionToken(), goodToken);
        QCOMPARE(account().username(), QStringLiteral("reader"));
        // The masked address comes from the e-mail in the scripted profile.
        QCOMPARE(account().maskedEmail(), QStringLiteral("r***@example.net"));
        QVERIFY(!account().errorCode());
        QVERIFY(!account().challengeId());
        QCOMPARE(vault().token, goodToken);
        QCOMPARE(vault().operations, QStringList{"write"});

        const QList<ReceivedRequest> &received = service().received();
        QCOMPARE(received.size(), 2);
        const QJsonObject expected{
            {"username", "reader"}, {"password", " pass word "}, {"login_purpose", "WEB_ACCOUNT_2FA"}};
        QCOMPARE(bodyOf(received[0]), expected);
        QVERIFY(received[0].header("authorization").isEmpty());
        QCOMPARE(received[1].target, accountpaths::profile.toUtf8());
        QCOMPARE(received[1].header("authorization"), "Bearer " + goodToken.toUtf8());

        QCOMPARE(notified->size(), 2);
        QVERIFY(notified->first().busy && !notified->first().signedIn);
        QVERIFY(!notified->last().busy && notified->last().signedIn);
    }

    // mfa_required leaves the account waiting with no token and no vault use. The mfa path is
    // scripted twice, first with a wrong-code answer and then with a token, to exercise a retry.
    void signInWithCode() {
        service().script(accountpaths::login,
                         ScriptedAnswer::json({{"status", "mfa_required"}, {"challenge_id", challenge20}}));
        service().script(accountpaths::loginMfa, ScriptedAnswer::json({{"error", "otp_invalid"}}, 400));
        service().script(accountpaths::loginMfa, ScriptedAnswer::json({{"session_token", goodToken}}));
        m_fixture->scriptProfile();

        QVERIFY(!finish(account().signIn(QStringLiteral("reader"), QStringLiteral("secret"))).error);
        QVERIFY(account().isWaitingForCode());
        QCOMPARE(account().challengeId(), challenge20);
        QVERIFY(!account().sessionToken());
        QVERIFY(vault().operations.isEmpty());

        // A wrong code keeps the challenge, so another code may be tried.
        QVERIFY(!finish(account().completeSignIn(QStringLiteral(" 123456\n"))).error);
        QVERIFY(account().isWaitingForCode());
        QCOMPARE(account().errorCode(), QStringLiteral("accountCodeInvalid"));
        QCOMPARE(account().challengeId(), challenge20);
        // The code is trimmed before sending, so " 123456\n" goes out as "123456", next to the
        // stored challenge id.
        QCOMPARE(bodyOf(service().received().last()),
                 QJsonObject({{"auth_challenge_id", challenge20}, {"otp_code", "123456"}}));

        // The second scripted mfa answer carries the token: the challenge and the earlier error
        // are both cleared.
        QVERIFY(!finish(account().completeSignIn(QStringLiteral("654321"))).error);
        QVERIFY(account().isSignedIn());
        QVERIFY(!account().challengeId());
        QVERIFY(!account().errorCode());
        QVERIFY(!account().busy());
        QCOMPARE(vault().token, goodToken);
    }

    // Columns: the login answer, the profile answer, whether the vault write fails, the expected
    // end state and the error code. The rows show that the challenge must be text of the accepted
    // length, the token must be text without a dot and of the right length, the user name must be
    // text of 1 to 80 characters, and the e-mail key must be present.
    void signInOutcomes_data() {
        QTest::addColumn<ScriptedAnswer>("login");
        QTest::addColumn<ScriptedAnswer>("profile");
        QTest::addColumn<bool>("storageFails");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("code");

        const ScriptedAnswer token = ScriptedAnswer::json({{"session_token", goodToken}});
        // An empty e-mail string counts as present: rows that get as far as the store use this
        // profile, and only a missing key (the no e-mail row) is refused.
        const ScriptedAnswer profile = ScriptedAnswer::json({{"username", "reader"}, {"email", ""}});
        const auto mfa = [](const QJsonValue &id) {
            return ScriptedAnswer::json({{"status", "mfa_required"}, {"challenge_id", id}});
        };
        const auto named = [](const QJsonValue &name) {
            return ScriptedAnswer::json({{"username", name}, {"email", "a@b.c"}});
        };
        QTest::newRow("wrong credentials") << ScriptedAnswer::json({{"error", "invalid_credentials"}}, 401)
                                           << profile << false << "signedOut"
                                           << "accountCredentials";
        QTest::newRow("rate limited") << ScriptedAnswer::json({{"ok", false}, {"error", "rate_limited"}})
                                      << profile << false << "signedOut"
                                      << "accountRateLimited";
        QTest::newRow("challenge of 20 characters") << mfa(challenge20) << profile << false << "waiting"
                                                    << "";
        QTest::newRow("challenge of 19 characters")
            << mfa(challenge20.left(19)) << profile << false << "signedOut"
            << "accountUnavailable";
        // A number is refused as a challenge because only text is accepted.
        QTest::newRow("challenge not text") << mfa(12345678901234567890.0) << profile << false << "signedOut"
                                            << "accountUnavailable";
        QTest::newRow("token of 47 characters")
            << ScriptedAnswer::json({{"session_token", goodToken.left(47)}}) << profile << false
            << "signedOut"
            << "accountUnavailable";
        // The first 50 characters of goodToken plus a dot.
        QTest::newRow("token with a dot")
            << ScriptedAnswer::json({{"session_token", goodToken.left(50) + QLatin1Char('.')}}) << profile
            << false << "signedOut"
            << "accountUnavailable";
        QTest::newRow("no token") << ScriptedAnswer::json({{"status", "ok"}}) << profile << false
                                  << "signedOut"
                                  << "accountUnavailable";
        QTest::newRow("user name of 80 characters") << token << named(QString(80, 'n')) << false << "signedIn"
                                                    << "";
        QTest::newRow("user name of 81 characters")
            << token << named(QString(81, 'n')) << false << "signedOut"
            << "accountUnavailable";
        QTest::newRow("empty user name") << token << named("") << false << "signedOut"
                                         << "accountUnavailable";
        QTest::newRow("user name not text") << token << named(7) << false << "signedOut"
                                            << "accountUnavailable";
        QTest::newRow("no e-mail") << token << ScriptedAnswer::json({{"username", "reader"}}) << false
                                   << "signedOut"
                                   << "accountUnavailable";
        // A profile refused with 401 gives accountExpired and no session is kept, although the
        // login itself returned a token.
        QTest::newRow("profile refused")
            << token << ScriptedAnswer::json({{"error", "authentication_required"}}, 401) << false
            << "signedOut"
            << "accountExpired";
        // The profile succeeds but saving fails: the account ends signed out with accountStorage
        // and does not keep the session in memory.
        QTest::newRow("token cannot be stored") << token << profile << true << "signedOut"
                                                << "accountStorage";
    }
    // The signIn task finishes without error in every row; the outcome shows only in the account's
    // state and errorCode.
    void signInOutcomes() {
        QFETCH(ScriptedAnswer, login);
        QFETCH(ScriptedAnswer, profile);
        QFETCH(bool, storageFails);
        QFETCH(QString, state);
        QFETCH(QString, code);
        service().script(accountpaths::login, login);
        service().script(accountpaths::profile, profile);
        vault().failWrite = storageFails;

        QVERIFY(!finish(account().signIn(QStringLiteral("reader"), QStringLiteral("secret"))).error);

        QVERIFY(!account().busy());
        QCOMPARE(account().errorCode().value_or(QString()), code);
        if (state == "signedIn") {
            QVERIFY(account().isSignedIn());
            QCOMPARE(vault().token, goodToken);
        } else if (state == "waiting") {
            QVERIFY(account().isWaitingForCode());
            QVERIFY(!vault().token);
        } else {
            QVERIFY(!account().isWaitingForCode());
            verifySignedOutWithoutSession(code);
        }
    }

    // The second signIn fails, yet the pending challenge from the first is still dropped.
    void newSignInEndsAPendingChallenge() {
        service().script(accountpaths::login,
                         ScriptedAnswer::json({{"status", "mfa_required"}, {"challenge_id", challenge20}}));
        service().script(accountpaths::login, ScriptedAnswer::json({{"error", "invalid_credentials"}}, 401));
        QVERIFY(!finish(account().signIn(QStringLiteral("reader"), QStringLiteral("secret"))).error);
        QVERIFY(account().isWaitingForCode());
        QVERIFY(!finish(account().signIn(QStringLiteral("reader"), QStringLiteral("other"))).error);
        QVERIFY(!account().challengeId());
        QCOMPARE(account().errorCode(), QStringLiteral("accountCredentials"));
    }

    // Without a pending challenge completeSignIn returns at once: no changed signal, no connection
    // and no busy state.
    void completeSignInWithoutChallengeDoesNothing() {
        QSignalSpy changed(&account(), &ArchiveAccount::changed);
        QVERIFY(!finish(account().completeSignIn(QStringLiteral("123456"))).error);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(service().connections(), 0);
        QVERIFY(!account().busy());
    }

    // Columns: the stored token, the profile answer, whether the service is down, whether vault
    // reads fail, then the expected sign-in, token in memory, vault operations and code. A
    // malformed stored token is read and deleted with no error code. A 401 deletes it with
    // accountExpired. A down service or a bad profile keeps the token without signing in.
    void restore_data() {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<ScriptedAnswer>("profile");
        QTest::addColumn<bool>("serviceDown");
        QTest::addColumn<bool>("vaultFails");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<std::optional<QString>>("token");
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QString>("code");

        using Token = std::optional<QString>;
        const ScriptedAnswer profile = ScriptedAnswer::json({{"username", "reader"}, {"email", "r@x.y"}});
        const QStringList readOnly{"read"};
        const QStringList readDelete{"read", "delete"};
        QTest::newRow("nothing stored")
            << Token() << profile << false << false << false << Token() << readOnly << "";
        QTest::newRow("accepted") << Token(goodToken) << profile << false << false << true << Token(goodToken)
                                  << readOnly << "";
        QTest::newRow("token of 47 characters")
            << Token(goodToken.left(47)) << profile << false << false << false << Token() << readDelete << "";
        QTest::newRow("token with a dot") << Token(goodToken.left(50) + '.') << profile << false << false
                                          << false << Token() << readDelete << "";
        QTest::newRow("token with a line feed")
            << Token(goodToken + '\n') << profile << false << false << false << Token() << readDelete << "";
        QTest::newRow("expired") << Token(goodToken)
                                 << ScriptedAnswer::json({{"error", "authentication_required"}}, 401) << false
                                 << false << false << Token() << readDelete << "accountExpired";
        QTest::newRow("service down") << Token(goodToken) << profile << true << false << false
                                      << Token(goodToken) << readOnly << "accountUnavailable";
        QTest::newRow("malformed profile")
            << Token(goodToken) << ScriptedAnswer::json({{"username", ""}}) << false << false << false
            << Token(goodToken) << readOnly << "accountUnavailable";
        // Nothing was asked of the store yet: the failure shows once a sign-in cannot be saved.
        QTest::newRow("vault unavailable")
            << Token(goodToken) << profile << false << true << false << Token() << readOnly << "";
    }
    // When the service is down, a second account aimed at a closed port is restored instead. It
    // uses the same vault, as the operations check shows. The vault token is compared only when
    // reads succeed, because a failed read leaves the preset value in the vault.
    void restore() {
        QFETCH(std::optional<QString>, stored);
        QFETCH(ScriptedAnswer, profile);
        QFETCH(bool, serviceDown);
        QFETCH(bool, vaultFails);
        QFETCH(bool, signedIn);
        QFETCH(std::optional<QString>, token);
        QFETCH(QStringList, operations);
        QFETCH(QString, code);
        vault().token = stored;
        vault().failRead = vaultFails;
        service().script(accountpaths::profile, profile);
        // Declared before the snapshot list is made, so the list is deleted when this account goes
        // out of scope at the end of the function.
        const std::unique_ptr<ArchiveAccount> down =
            serviceDown ? m_fixture->makeAccount(closedOrigin(), true) : nullptr;
        ArchiveAccount &restored = down ? *down : account();
        const QList<Snapshot> *notified = recordNotifications(restored);

        QVERIFY(!finish(restored.restore()).error);

        QCOMPARE(restored.isSignedIn(), signedIn);
        QCOMPARE(restored.sessionToken(), token);
        QCOMPARE(restored.errorCode().value_or(QString()), code);
        QCOMPARE(vault().operations, operations);
        if (!vaultFails)
            QCOMPARE(vault().token, token);
        // Every row gives exactly two notifications: busy at the start and idle at the end.
        QCOMPARE(notified->size(), 2);
        QVERIFY(notified->first().busy);
        QVERIFY(!notified->last().busy);
    }

    // When the token cannot be removed after a 401, the task fails with something other than an
    // account code, yet the account still ends idle with accountExpired and two changed signals.
    void restoreExpiredWithFailingRemovalRaises() {
        vault().token = goodToken;
        vault().failRemove = true;
        service().script(accountpaths::profile,
                         ScriptedAnswer::json({{"error", "authentication_required"}}, 401));
        QSignalSpy changed(&account(), &ArchiveAccount::changed);
        const auto result = finish(account().restore());
        QCOMPARE(accountFailure(result), "<other>");
        QVERIFY(!account().busy());
        QCOMPARE(account().errorCode(), QStringLiteral("accountExpired"));
        QCOMPARE(changed.count(), 2);
    }

    // The logout answer either succeeds or is a 500 HTML page; sign-out must end the same way in
    // both cases.
    void signOutRemovesTheTokenBeforeTellingTheService_data() {
        QTest::addColumn<ScriptedAnswer>("logout");
        QTest::newRow("service agrees") << ScriptedAnswer::json({{"ok", true}});
        QTest::newRow("service fails") << ScriptedAnswer::raw(500, "<html>down</html>");
    }
    void signOutRemovesTheTokenBeforeTellingTheService() {
        QFETCH(ScriptedAnswer, logout);
        QVERIFY(m_fixture->restoreSignedIn());
        service().script(accountpaths::logout, logout);
        // -1 marks that no delete happened, so the later check for 0 also proves the delete ran.
        qsizetype requestsWhenRemoved = -1;
        // Records how many requests the service had received when the vault delete ran; 0 shows
        // the token left the vault before logout was sent.
        vault().onOperation = [this, &requestsWhenRemoved](const QString &operation) {
            if (operation == "delete")
                requestsWhenRemoved = service().received().size();
        };

        QVERIFY(!finish(account().signOut()).error);

        QCOMPARE(requestsWhenRemoved, 0);
        QCOMPARE(service().received().size(), 1);
        const ReceivedRequest &told = service().received()[0];
        QCOMPARE(told.method, "POST");
        QCOMPARE(told.target, accountpaths::logout.toUtf8());
        // The logout request carries the old token and an empty JSON object as its body.
        QCOMPARE(told.body, "{}");
        QCOMPARE(told.header("authorization"), "Bearer " + goodToken.toUtf8());
        verifySignedOutWithoutSession(QString());
        QVERIFY(!account().challengeId());
    }

    // If the token cannot be removed, sign-out stops before contacting the service. The task
    // fails, but the account stays signed in with accountStorage and the vault keeps the token.
    void signOutWithFailingVaultKeepsTheSession() {
        QVERIFY(m_fixture->restoreSignedIn());
        vault().failRemove = true;
        const auto result = finish(account().signOut());
        QCOMPARE(accountFailure(result), "<other>");
        QVERIFY(account().isSignedIn());
        QCOMPARE(account().errorCode(), QStringLiteral("accountStorage"));
        QVERIFY(!account().busy());
        QCOMPARE(service().connections(), 0);
        QCOMPARE(vault().token, goodToken);
    }

    // The first character is kept, then "***", then everything from the first @. An address with
    // no @, or starting with @, gives an empty string.
    void maskEmail_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("masked");
        QTest::newRow("plain") << "reader@example.net"
                               << "r***@example.net";
        QTest::newRow("one letter") << "r@example.net"
                                    << "r***@example.net";
        QTest::newRow("first @ counts") << "ab@c@d"
                                        << "a***@c@d";
        QTest::newRow("starts with @") << "@example.net"
                                       << "";
        QTest::newRow("no @") << "reader.example.net"
                              << "";
        QTest::newRow("empty") << ""
                               << "";
        // The first character takes two UTF-16 units, and both are kept rather than splitting it.
        QTest::newRow("first character outside the BMP")
            << QString::fromUtf8("\xF0\x9F\x93\xA6x@b.c") << QString::fromUtf8("\xF0\x9F\x93\xA6***@b.c");
    }
    void maskEmail() {
        QFETCH(QString, address);
        QFETCH(QString, masked);
        QCOMPARE(ArchiveAccount::maskEmail(address), masked);
    }

    // zh and zh_Hant both map to /zh/ and ja to /ja/; any other language tested falls back to
    // /en/.
    void managementUrlTargetsTheLanguagePage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("target");
        QTest::newRow("Simplified Chinese") << "zh"
                                            << "/zh/support/account/";
        QTest::newRow("Traditional Chinese") << "zh_Hant"
                                             << "/zh/support/account/";
        QTest::newRow("Japanese") << "ja"
                                  << "/ja/support/account/";
        QTest::newRow("Korean") << "ko"
                                << "/en/support/account/";
        QTest::newRow("German") << "de"
                                << "/en/support/account/";
    }
    // A single POST to the web-SSO ticket path carries target_path, and the returned exchange_url
    // comes back unchanged.
    void managementUrlTargetsTheLanguagePage() {
        QFETCH(QString, language);
        QFETCH(QString, target);
        QVERIFY(m_fixture->restoreSignedIn());
        const QString exchange = service().origin().toString() + "/api/account/web-sso/exchange?ticket=t1";
        service().script(accountpaths::webSsoTicket, ScriptedAnswer::json({{"exchange_url", exchange}}));
        const auto result = finish(account().managementUrl(language));
        QCOMPARE(accountFailure(result), QString());
        QCOMPARE(*result.value, exchange);
        QCOMPARE(service().received().size(), 1);
        QCOMPARE(service().received()[0].method, "POST");
        QCOMPARE(bodyOf(service().received()[0]), QJsonObject({{"target_path", target}}));
    }

    // The rows show the URL is accepted only with https, the service's exact host and explicit
    // port, no user information, and exactly the exchange path in the same case. The query is kept
    // as given, percent-encoding included. PORT stands for the service's port and is replaced in
    // the test.
    void managementUrlChecksTheExchangeUrl_data() {
        QTest::addColumn<QJsonValue>("exchange");
        QTest::addColumn<QString>("expected");
        const QString path = QStringLiteral("/api/account/web-sso/exchange");
        QTest::newRow("accepted, query kept")
            << QJsonValue("https://127.0.0.1:PORT" + path + "?ticket=a%2Bb&x=1")
            << "https://127.0.0.1:PORT" + path + "?ticket=a%2Bb&x=1";
        QTest::newRow("other host") << QJsonValue("https://localhost:PORT" + path + "?ticket=1") << "";
        QTest::newRow("host as a prefix") << QJsonValue("https://127.0.0.1.example.net" + path) << "";
        QTest::newRow("other port") << QJsonValue("https://127.0.0.1:1" + path + "?ticket=1") << "";
        QTest::newRow("default port instead") << QJsonValue("https://127.0.0.1" + path + "?ticket=1") << "";
        QTest::newRow("user information")
            << QJsonValue("https://account.example.net@127.0.0.1:PORT" + path + "?ticket=1") << "";
        QTest::newRow("user and password")
            << QJsonValue("https://a:b@127.0.0.1:PORT" + path + "?ticket=1") << "";
        QTest::newRow("plain http") << QJsonValue("http://127.0.0.1:PORT" + path + "?ticket=1") << "";
        QTest::newRow("other path") << QJsonValue("https://127.0.0.1:PORT/api/account/web-sso/exchange/x")
                                    << "";
        QTest::newRow("path in other case")
            << QJsonValue("https://127.0.0.1:PORT/api/account/web-sso/Exchange") << "";
        QTest::newRow("relative") << QJsonValue(path + "?ticket=1") << "";
        QTest::newRow("not text") << QJsonValue(42) << "";
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "";
    }
    // A rejected URL fails the task with accountUnavailable, yet emits no changed signal and sets
    // no errorCode.
    void managementUrlChecksTheExchangeUrl() {
        QFETCH(QJsonValue, exchange);
        QFETCH(QString, expected);
        const QString port = QString::number(service().origin().port());
        // Only string values contain PORT; the number and missing rows pass through untouched.
        if (exchange.isString())
            exchange = exchange.toString().replace("PORT", port);
        expected.replace("PORT", port);
        QVERIFY(m_fixture->restoreSignedIn());
        QJsonObject answer;
        // The missing row leaves the key out of the answer entirely instead of sending null.
        if (!exchange.isUndefined())
            answer["exchange_url"] = exchange;
        service().script(accountpaths::webSsoTicket, ScriptedAnswer::json(answer));
        QSignalSpy changed(&account(), &ArchiveAccount::changed);

        const auto result = finish(account().managementUrl("en"));

        QCOMPARE(accountFailure(result), expected.isEmpty() ? "accountUnavailable" : "");
        if (!expected.isEmpty())
            QCOMPARE(*result.value, expected);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!account().errorCode());
    }

    // The account is destroyed while its sign-in task is still pending. The task must still
    // finish, and no token may be written to the shared vault.
    void operationEndingAfterTheAccountIsGoneChangesNothing() {
        service().script(accountpaths::login, ScriptedAnswer::json({{"session_token", goodToken}}));
        m_fixture->scriptProfile();
        auto account = m_fixture->makeAccount(service().origin(), true);
        QCoro::Task<> signIn = account->signIn(QStringLiteral("reader"), QStringLiteral("secret"));
        account.reset();
        const auto result = finish(std::move(signIn));
        QVERIFY(result.done);
        QVERIFY(!vault().token);
    }
};

// A core application without a GUI supplies the event loop for the network requests and
// coroutines; the moc include is needed for the Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(AccountSessionTest)
#include "tst_account_session.moc"
