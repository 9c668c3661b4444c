/*
 * Tests ArchiveAccount::request against a scripted local HTTPS service. It checks how status codes
 * and bodies map to failure codes, which method, headers and body go out, which paths are refused
 * before any connection, the limits on request and answer size, and that redirects, untrusted
 * certificates, plain http, closed ports and silent services all end as accountUnavailable. Each
 * test function gets a fresh AccountFixture from init, restored into a signed-in state and
 * destroyed in cleanup, so scripted answers and recorded requests start afresh for every row.
 * Certificates are made once per run in initTestCase and shared by every fixture.
 */
#include "account/AccountPaths.h"
#include "tests/account/AccountTestTools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTest>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

// Path constants used by the data rows; answers() sends login and mfa without a token and every
// other path with one.
const QString profile = accountpaths::profile;
const QString syncPath = accountpaths::sync;
const QString login = accountpaths::login;
const QString mfa = accountpaths::loginMfa;

// Sizes in this file are measured in this compact encoding, which is also what requestBodyLimit
// expects to find byte for byte in the received body.
QByteArray compact(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A JSON object whose compact encoding is exactly size bytes.
QByteArray objectOfSize(qsizetype size) {
    // The frame is the object with an empty pad value, 10 bytes; the padding fills the rest. For
    // example, size 524288 gives 524278 'x' characters, which answerSizeLimit reads back as size -
    // 10.
    const QByteArray frame = R"({"pad":""})";
    return R"({"pad":")" + QByteArray(size - frame.size(), 'x') + R"("})";
}

// A login body whose compact encoding is exactly size bytes.
QJsonObject loginOfSize(qsizetype size) {
    QJsonObject body{{"username", "u"}, {"password", ""}, {"login_purpose", "WEB_ACCOUNT_2FA"}};
    // The body is measured once with an empty password, and the password is then padded by the
    // difference. Each 'p' needs no escaping, so each one adds exactly one byte to the compact
    // encoding.
    body["password"] = QString(size - compact(body).size(), QLatin1Char('p'));
    return body;
}

} // namespace

// Qt Test functions: each *_data slot fills rows that QFETCH reads in the slot of the same name
// without the suffix, and init/cleanup run around every row.
class AccountRequestTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // Empty when TestCertificates::make fails; initTestCase stops the run in that case, before any
    // init dereferences it.
    std::optional<TestCertificates> m_certificates;
    // Replaced in init and reset in cleanup, so service() and account() are only valid inside a
    // test function.
    std::unique_ptr<AccountFixture> m_fixture;

    AccountTestService &service() { return m_fixture->service(); }
    ArchiveAccount &account() { return m_fixture->account(); }

private Q_SLOTS:
    // Runs once per run. A failed certificate make stops the run here instead of failing in every
    // init.
    void initTestCase() {
        withoutProxies();
        QVERIFY(m_folder.isValid());
        m_certificates = TestCertificates::make(m_folder.path());
        QVERIFY2(m_certificates, "openssl could not make the run's certificates");
    }
    // Restoring a signed-in account here means authenticated requests carry goodToken, as
    // sendsMethodHeadersAndBody checks.
    void init() {
        m_fixture = std::make_unique<AccountFixture>(*m_certificates);
        QVERIFY(m_fixture->start());
        QVERIFY(m_fixture->restoreSignedIn());
    }
    void cleanup() { m_fixture.reset(); }

    // Each row gives the path, the scripted status and raw body, and the expected failure code,
    // which is empty for success. The rows pin down several rules: any 2xx, even 299, succeeds
    // unless ok is the boolean false. Error strings are matched exactly. A body that is not a JSON
    // object gives accountUnavailable. The generic unavailable code depends on the path.
    void answers_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");

        QTest::newRow("ok true") << profile << 200 << QByteArray(R"({"ok":true,"username":"a"})") << "";
        QTest::newRow("ok missing") << profile << 200 << QByteArray(R"({"username":"a"})") << "";
        // The string "false" is not the boolean false, so this answer still counts as success.
        QTest::newRow("ok as text is not false") << profile << 200 << QByteArray(R"({"ok":"false"})") << "";
        QTest::newRow("299 is success") << profile << 299 << QByteArray(R"({})") << "";
        QTest::newRow("200 ok false rate_limited")
            << profile << 200 << QByteArray(R"({"ok":false,"error":"rate_limited"})") << "accountRateLimited";
        QTest::newRow("200 ok false, no error, profile")
            << profile << 200 << QByteArray(R"({"ok":false})") << "accountUnavailable";
        QTest::newRow("200 ok false, no error, sync")
            << syncPath << 200 << QByteArray(R"({"ok":false})") << "syncUnavailable";
        QTest::newRow("401 authentication_required")
            << profile << 401 << QByteArray(R"({"error":"authentication_required"})") << "accountExpired";
        QTest::newRow("400 invalid_credentials")
            << login << 400 << QByteArray(R"({"ok":false,"error":"invalid_credentials"})")
            << "accountCredentials";
        QTest::newRow("otp_invalid") << mfa << 400 << QByteArray(R"({"error":"otp_invalid"})")
                                     << "accountCodeInvalid";
        QTest::newRow("challenge_invalid")
            << mfa << 400 << QByteArray(R"({"error":"challenge_invalid"})") << "accountCodeInvalid";
        QTest::newRow("challenge_expired")
            << mfa << 410 << QByteArray(R"({"error":"challenge_expired"})") << "accountCodeInvalid";
        QTest::newRow("429 rate_limited")
            << login << 429 << QByteArray(R"({"error":"rate_limited"})") << "accountRateLimited";
        QTest::newRow("500 HTML, profile")
            << profile << 500 << QByteArray("<html><body>Server error</body></html>") << "accountUnavailable";
        // A body that is not JSON gives accountUnavailable even on the sync path, where a JSON
        // answer with an unknown error would give syncUnavailable.
        QTest::newRow("500 HTML, sync (not JSON beats the sync code)")
            << syncPath << 500 << QByteArray("<html><body>Server error</body></html>")
            << "accountUnavailable";
        QTest::newRow("500 unknown error, sync")
            << syncPath << 500 << QByteArray(R"({"error":"database_down"})") << "syncUnavailable";
        QTest::newRow("500 unknown error, profile")
            << profile << 500 << QByteArray(R"({"error":"database_down"})") << "accountUnavailable";
        // A 429 status alone does not make a rate limit: the error text must match exactly,
        // including case.
        QTest::newRow("error compared exactly")
            << profile << 429 << QByteArray(R"({"error":"Rate_Limited"})") << "accountUnavailable";
        QTest::newRow("error not text")
            << profile << 429 << QByteArray(R"({"error":["rate_limited"]})") << "accountUnavailable";
        QTest::newRow("top-level array")
            << profile << 200 << QByteArray(R"([{"username":"a"}])") << "accountUnavailable";
        QTest::newRow("top-level string") << profile << 200 << QByteArray(R"("ok")") << "accountUnavailable";
        // Bytes that are not valid UTF-8 inside a string make the whole answer unusable.
        QTest::newRow("not UTF-8") << profile << 200 << QByteArray("{\"username\":\"\xff\xfe\"}")
                                   << "accountUnavailable";
        QTest::newRow("trailing garbage")
            << profile << 200 << QByteArray(R"({"a":1}x)") << "accountUnavailable";
        QTest::newRow("empty body") << profile << 200 << QByteArray() << "accountUnavailable";
    }
    // Profile is sent with no body (nullopt) and every other path with {"probe":1}. On success the
    // returned value must equal the parsed body. Exactly one received request shows the account
    // makes no retry after a failure.
    void answers() {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        service().script(path, ScriptedAnswer::raw(status, body));
        const bool authenticated = path != login && path != mfa;
        const std::optional<QJsonObject> data =
            path == profile ? std::nullopt : std::optional<QJsonObject>(QJsonObject{{"probe", 1}});
        const auto result = finish(account().request(path, authenticated, data));
        QCOMPARE(accountFailure(result), code);
        if (code.isEmpty())
            QCOMPARE(*result.value, QJsonDocument::fromJson(body).object());
        QCOMPARE(service().received().size(), 1);
    }

    // The service records the three requests in the order they were sent, so index 0 is the
    // profile GET, 1 the sync POST and 2 the anonymous login.
    void sendsMethodHeadersAndBody() {
        service().script(profile, ScriptedAnswer::json({{"username", "a"}}));
        service().script(syncPath, ScriptedAnswer::json({{"preferences", QJsonObject()}}));
        service().script(login, ScriptedAnswer::json({{"status", "mfa_required"}}));
        const QJsonObject upload{{"preferences", QJsonObject{{"format", "7z"}, {"language", "de"}}}};
        QVERIFY(!finish(account().request(profile)).error);
        QVERIFY(!finish(account().request(syncPath, true, upload)).error);
        QVERIFY(!finish(account().request(login, false, QJsonObject{{"username", "u"}})).error);
        const QList<ReceivedRequest> &received = service().received();
        QCOMPARE(received.size(), 3);

        const ReceivedRequest &get = received[0];
        QCOMPARE(get.method, "GET");
        QCOMPARE(get.target, profile.toUtf8());
        QVERIFY(get.body.isEmpty());
        QVERIFY(get.header("content-type").isEmpty());
        QCOMPARE(get.header("accept"), "application/json");
        QCOMPARE(get.header("cache-control"), "no-store");
        QCOMPARE(get.header("authorization"), "Bearer " + goodToken.toUtf8());

        const ReceivedRequest &post = received[1];
        QCOMPARE(post.method, "POST");
        QCOMPARE(post.target, syncPath.toUtf8());
        QCOMPARE(post.header("content-type"), "application/json; charset=utf-8");
        QCOMPARE(post.header("accept"), "application/json");
        QCOMPARE(post.header("cache-control"), "no-store");
        QCOMPARE(post.header("authorization"), "Bearer " + goodToken.toUtf8());
        // The body goes out in compact form with the object's keys in QJsonObject's sorted order.
        QCOMPARE(post.body, R"({"preferences":{"format":"7z","language":"de"}})");

        const ReceivedRequest &anonymous = received[2];
        QCOMPARE(anonymous.method, "POST");
        // A request made with authenticated false must carry neither the bearer token nor any
        // cookie.
        QVERIFY(!anonymous.headers.contains("authorization"));
        QVERIFY(!anonymous.headers.contains("cookie"));
    }

    // Paths are matched exactly: a trailing slash, a query, different case or a full URL are all
    // refused. An authenticated request from a signed-out account is refused too. Every row
    // expects accountExpired and no connection.
    void refusedWithoutConnecting_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("signedOut");
        QTest::newRow("unknown path") << "/api/account/delete-everything" << false;
        QTest::newRow("trailing slash") << "/api/account/login/" << false;
        QTest::newRow("query string") << "/api/account/login?next=1" << false;
        QTest::newRow("other case") << "/API/account/login" << false;
        QTest::newRow("full URL") << "https://127.0.0.1/api/account/login" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("authenticated without a token") << profile << true;
    }
    void refusedWithoutConnecting() {
        QFETCH(QString, path);
        QFETCH(bool, signedOut);
        // The path is scripted, so zero connections can only come from the account's own check.
        service().script(path, ScriptedAnswer::json({}));
        if (signedOut) {
            // Signing out talks to the service, so its record is reset before the refused request
            // is measured.
            QVERIFY(!finish(account().signOut()).error);
            service().forget();
        }
        QCOMPARE(accountFailure(finish(account().request(path, true, QJsonObject()))), "accountExpired");
        QCOMPARE(service().connections(), 0);
    }

    // A compact body of 65536 bytes is sent. One byte more is refused as syncInvalid before
    // connecting, even on the login path.
    void requestBodyLimit_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("code");
        QTest::newRow("65536 bytes sent") << 65536 << "";
        QTest::newRow("65537 bytes refused") << 65537 << "syncInvalid";
    }
    void requestBodyLimit() {
        QFETCH(int, size);
        QFETCH(QString, code);
        service().script(login, ScriptedAnswer::json({{"status", "received"}}));
        const QJsonObject body = loginOfSize(size);
        // Guards the helper: if the padding were off, the row would test a different size than its
        // name says.
        QCOMPARE(compact(body).size(), size);
        QCOMPARE(accountFailure(finish(account().request(login, false, body))), code);
        if (code.isEmpty()) {
            QCOMPARE(service().received().size(), 1);
            QCOMPARE(service().received()[0].body, compact(body));
        } else {
            QCOMPARE(service().connections(), 0);
        }
    }

    // Answers up to 524288 bytes are accepted; 524289 bytes and 4 MiB are both refused as
    // accountUnavailable.
    void answerSizeLimit_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("code");
        QTest::newRow("524288 bytes accepted") << 524288 << "";
        QTest::newRow("524289 bytes refused") << 524289 << "accountUnavailable";
        QTest::newRow("far over the limit") << 4 * 1024 * 1024 << "accountUnavailable";
    }
    void answerSizeLimit() {
        QFETCH(int, size);
        QFETCH(QString, code);
        service().script(profile, ScriptedAnswer::raw(200, objectOfSize(size)));
        const auto result = finish(account().request(profile));
        QCOMPARE(accountFailure(result), code);
        // The pad length equals size minus the 10-byte frame, which shows the whole answer was
        // read.
        if (code.isEmpty())
            QCOMPARE(result.value->value("pad").toString().size(), size - 10);
    }

    // The 302 points at the login path on the same origin, which is scripted to answer "followed".
    // The account must report unavailable and make only the one request.
    void redirectIsNotFollowed() {
        ScriptedAnswer moved = ScriptedAnswer::json({{"username", "moved"}}, 302);
        moved.headers.append({"Location", service().origin().toString().toUtf8() + login.toUtf8()});
        service().script(profile, moved);
        service().script(login, ScriptedAnswer::json({{"username", "followed"}}));
        QCOMPARE(accountFailure(finish(account().request(profile))), "accountUnavailable");
        QCOMPARE(service().received().size(), 1);
    }

    void untrustedCertificateIsRefused() {
        // The system's authorities do not know the run's own: the TLS handshake must fail.
        service().script(login, ScriptedAnswer::json({{"status", "ok"}}));
        // The service records nothing, so the refusal happens before any request is read.
        const auto stranger = m_fixture->makeAccount(service().origin(), false);
        QCOMPARE(accountFailure(finish(stranger->request(login, false, QJsonObject()))),
                 "accountUnavailable");
        QVERIFY(service().received().isEmpty());
    }

    // Same host and port but with the http scheme. Zero connections shows the origin is refused
    // before any connection, not after a failed handshake.
    void plainHttpOriginIsRefused() {
        QUrl origin = service().origin();
        origin.setScheme("http");
        const auto plain = m_fixture->makeAccount(origin, true);
        QCOMPARE(accountFailure(finish(plain->request(login, false, QJsonObject()))), "accountUnavailable");
        QCOMPARE(service().connections(), 0);
    }

    void serviceDownIsUnavailable() {
        // Listening on port 0 picks a free port; closing the listener leaves that port with
        // nothing behind it, so the connection is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const QUrl origin(QStringLiteral("https://127.0.0.1:%1").arg(closed.serverPort()));
        closed.close();
        const auto down = m_fixture->makeAccount(origin, true);
        QCOMPARE(accountFailure(finish(down->request(login, false, QJsonObject()))), "accountUnavailable");
    }

    // A service that takes the request and never answers: the account gives up at its deadline, made short
    // here, and the outcome is the same as for a service that cannot be reached.
    void silentServiceTimesOut() {
        // hang lets the service take the request without answering, so only the account's 500 ms
        // deadline can end the wait.
        service().script(login, ScriptedAnswer::hang());
        const auto impatient =
            m_fixture->makeAccount(service().origin(), true, std::chrono::milliseconds(500));
        QCOMPARE(accountFailure(finish(impatient->request(login, false, QJsonObject()))),
                 "accountUnavailable");
        // One connection shows there was no retry after the timeout.
        QCOMPARE(service().connections(), 1);
        // The account let go of the connection it waited on.
        QTRY_COMPARE(service().openConnections(), 0);
    }
};

// A core application without a GUI supplies the event loop the network requests and finish() run
// on; the moc include is needed because the Q_OBJECT class lives in this .cpp.
QTEST_GUILESS_MAIN(AccountRequestTest)
#include "tst_account_request.moc"
