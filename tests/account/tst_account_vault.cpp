/*
 * Tests the handler that answers read, write and delete calls on the account vault channel, both
 * against a scripted store and against the desktop Secret Service. Each test gets a fresh
 * MessageBridge; handlers go on its host end, and calls come from its app end, either raw through
 * a MethodChannel or through DeviceAccountVault and ArchiveAccount. Data-driven rows fix how each
 * store status maps to a reply and which store calls happen. Keyring tests run only when the
 * launcher's environment variables name a private keyring, and storedItemCount and
 * lockDefaultCollection reach the Secret Service directly to check or disturb what the handler
 * left behind.
 */
#include "account/AccountPaths.h"
#include "app/DeviceAccountVault.h"
#include "embedding/BinaryMessenger.h"
#include "embedding/ChannelNames.h"
#include "host/AccountVaultHandler.h"
#include "tests/account/AccountTestTools.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <qcoro/qcorosignal.h>

#include <libsecret/secret.h>

using namespace vorodorez;
using namespace vorodorez::host;
using namespace vorodorez::testing;

namespace {

// Both expected errors share the code ACCOUNT_STORAGE, so only the message separates a storage
// failure from a write whose token breaks the token rule.
const MethodReply storageUnavailable = MethodReply::error("ACCOUNT_STORAGE", "Secure storage unavailable");
const MethodReply invalidSession = MethodReply::error("ACCOUNT_STORAGE", "Invalid session");

// A store that answers as scripted and records what it was asked.
class ScriptedStore : public SecureItemStore {
public:
    // The read answer defaults to not found with no data; each data row overwrites it along with
    // the three write and delete statuses.
    Found found{itemNotFound, std::nullopt};
    int updateStatus = success;
    int addStatus = success;
    int removeStatus = success;
    // Every store call in order, with writes carrying their payload as UTF-8, so a row can check
    // both that update came before add and which bytes were written.
    QStringList calls;

    QCoro::Task<Found> copyMatching() override {
        calls.append("copyMatching");
        co_return found;
    }
    QCoro::Task<int> update(QByteArray data) override {
        calls.append("update:" + QString::fromUtf8(data));
        co_return updateStatus;
    }
    QCoro::Task<int> add(QByteArray data) override {
        calls.append("add:" + QString::fromUtf8(data));
        co_return addStatus;
    }
    QCoro::Task<int> remove() override {
        calls.append("delete");
        co_return removeStatus;
    }
};

// How many Secret Service items carry the session's attributes, whatever their schema; -1 on failure.
int storedItemCount() {
    // No flags and no error out-parameter; a null service gives -1, which keeps an unreachable
    // service apart from a real count of zero.
    SecretService *service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, nullptr);
    if (!service)
        return -1;
    // The table has no destroy functions, so the string literals cast to non-const are never freed
    // or written. With a null schema, any item carrying these two attributes matches.
    GHashTable *attributes = g_hash_table_new(g_str_hash, g_str_equal);
    g_hash_table_insert(attributes, const_cast<char *>("service"),
                        const_cast<char *>("net.vorodorez.archive.account"));
    g_hash_table_insert(attributes, const_cast<char *>("account"), const_cast<char *>("session.v1"));
    GError *error = nullptr;
    // SECRET_SEARCH_ALL asks for every match rather than the first, so a duplicate item shows as a
    // count above one.
    GList *items =
        secret_service_search_sync(service, nullptr, attributes, SECRET_SEARCH_ALL, nullptr, &error);
    // An error wins over whatever list came back; an empty result is a null list, whose length is
    // 0.
    const int count = error ? -1 : int(g_list_length(items));
    g_clear_error(&error);
    // The list holds one reference per item, which free_full drops before the table and service
    // references are released.
    g_list_free_full(items, g_object_unref);
    g_hash_table_unref(attributes);
    g_object_unref(service);
    return count;
}

bool inPrivateKeyring() {
    // Only the exact value "1" counts; unset or any other value means the developer's own keyring,
    // which tests must leave alone.
    return qgetenv("VORODOREZ_PRIVATE_KEYRING") == "1";
}

// Locks the default collection over D-Bus, as a screen lock or a password manager does; true when it is.
bool lockDefaultCollection() {
    SecretService *service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, nullptr);
    if (!service)
        return false;
    // Null when no collection holds the default alias; locked then stays false and the calling
    // test fails at its QVERIFY.
    SecretCollection *collection = secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT,
                                                                    SECRET_COLLECTION_NONE, nullptr, nullptr);
    bool locked = false;
    if (collection) {
        GList *objects = g_list_append(nullptr, collection);
        // lock_sync returns how many of the given objects it locked; with the collection as the
        // list's only entry, 1 means it is now locked. g_list_free releases only the nodes, so the
        // collection's own reference is dropped next.
        locked = secret_service_lock_sync(service, objects, nullptr, nullptr, nullptr) == 1;
        g_list_free(objects);
        g_object_unref(collection);
    }
    g_object_unref(service);
    return locked;
}

// A store whose read waits until the test opens its gate.
class Gate : public QObject {
    Q_OBJECT
Q_SIGNALS:
    // The only thing that lets GatedStore's read finish.
    void opened();
};

class GatedStore : public SecureItemStore {
public:
    Gate gate;
    QCoro::Task<Found> copyMatching() override {
        // The coroutine stays suspended until the signal fires; a test that never emits it leaves
        // the read pending forever.
        co_await qCoro(&gate, &Gate::opened);
        co_return Found{success, goodToken.toUtf8()};
    }
    // The gated test only reads, so the other operations just report unavailable.
    QCoro::Task<int> update(QByteArray) override { co_return unavailable; }
    QCoro::Task<int> add(QByteArray) override { co_return unavailable; }
    QCoro::Task<int> remove() override { co_return unavailable; }
};

// The account service that signs "reader" in, and accounts that keep their token through a channel.
struct SignInFixture {
    QTemporaryDir folder;
    // Members initialise in declaration order, so folder exists before its path is handed to the
    // certificates; a failed make leaves the optional empty.
    std::optional<TestCertificates> certificates = TestCertificates::make(folder.path());
    std::unique_ptr<AccountTestService> service;

    // On any setup failure service stays null, so tests check ready() instead of dereferencing it.
    SignInFixture() {
        if (!certificates)
            return;
        service = std::make_unique<AccountTestService>(*certificates);
        if (!service->start()) {
            service.reset();
            return;
        }
        // The login answer hands out goodToken, which the vault then stores; the profile makes the
        // sign-in complete, and logout answers with an empty object.
        service->script(accountpaths::login, ScriptedAnswer::json({{"session_token", goodToken}}));
        service->script(accountpaths::profile,
                        ScriptedAnswer::json({{"username", "reader"}, {"email", "r@x.y"}}));
        service->script(accountpaths::logout, ScriptedAnswer::json({}));
    }
    bool ready() const { return service != nullptr; }
    // Requires ready(), as it dereferences service and certificates. Each call builds a new
    // account with its own DeviceAccountVault on the same app end, like an app restarting against
    // the same keyring.
    std::unique_ptr<ArchiveAccount> account(BinaryMessenger &appEnd) const {
        return std::make_unique<ArchiveAccount>(std::make_unique<DeviceAccountVault>(&appEnd),
                                                service->origin(), QList{certificates->authority});
    }
};

} // namespace

class AccountVaultTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MessageBridge> m_bridge;

    // Built on every call because the bridge is replaced before each test.
    MethodChannel appChannel() { return MethodChannel(&m_bridge->appEnd(), channels::accountVault); }
    MethodReply call(const QString &method, MethodValue argument = {}) {
        // finish drives the call to completion; a missing value becomes a default MethodReply, so
        // the comparison fails instead of dereferencing an empty optional.
        return finish(appChannel().invoke(method, std::move(argument))).value.value_or(MethodReply());
    }
    // Each is false, with the test marked skipped, when the test must stop here: QSKIP in a helper only
    // leaves the helper.
    static bool inPrivateKeyringOrSkip() {
        // Never touch the keyring of whoever runs this suite by hand.
        if (inPrivateKeyring())
            return true;
        // qSkip records the skip but only returns from this helper; the false makes the test
        // function return too.
        QTest::qSkip("needs the private keyring that the suite's launcher starts", __FILE__, __LINE__);
        return false;
    }
    static bool promptsAnsweredOrSkip(const char *answer) {
        if (!inPrivateKeyringOrSkip())
            return false;
        // The value names how the registration's prompter answers unlock prompts, such as "unlock"
        // or "decline"; only an exact match runs the test.
        if (qgetenv("VORODOREZ_KEYRING_PROMPTS") == answer)
            return true;
        QTest::qSkip("needs the keyring's prompts answered otherwise (its own test registration)", __FILE__,
                     __LINE__);
        return false;
    }

private Q_SLOTS:
    void initTestCase() { withoutProxies(); }
    // A fresh bridge per test means no handler installed by an earlier test can answer; cleanup
    // destroys it afterwards.
    void init() { m_bridge = std::make_unique<MessageBridge>(); }
    void cleanup() { m_bridge.reset(); }

    void handlerFollowsTheStoreStatuses_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<MethodValue>("argument");
        QTest::addColumn<int>("copyStatus");
        QTest::addColumn<QByteArray>("copyData");
        QTest::addColumn<int>("updateStatus");
        QTest::addColumn<int>("addStatus");
        QTest::addColumn<int>("removeStatus");
        QTest::addColumn<MethodReply>("reply");
        QTest::addColumn<QStringList>("calls");

        // denied stands for any status that is neither success nor not found; the rows expect
        // every such status to end as storage unavailable.
        const int ok = SecureItemStore::success;
        const int notFound = SecureItemStore::itemNotFound;
        const int denied = -128;
        // Marker meaning the read returned no data at all; the test turns it into std::nullopt,
        // unlike an empty byte array.
        const QByteArray none = "<none>";
        const MethodValue nothing;
        const MethodValue token = goodToken;
        const QStringList read{"copyMatching"};
        QTest::newRow("read stored") << "read" << nothing << ok << goodToken.toUtf8() << ok << ok << ok
                                     << MethodReply::success(goodToken) << read;
        QTest::newRow("read nothing stored")
            << "read" << nothing << notFound << none << ok << ok << ok << MethodReply::success() << read;
        // Bytes that are not valid UTF-8 with a success status are expected to read as nothing
        // stored, not as an error.
        QTest::newRow("read bytes that are not UTF-8") << "read" << nothing << ok << QByteArray("\xff\xfe")
                                                       << ok << ok << ok << MethodReply::success() << read;
        // Success with no data is treated as a storage failure rather than as an empty session.
        QTest::newRow("read success without data")
            << "read" << nothing << ok << none << ok << ok << ok << storageUnavailable << read;
        QTest::newRow("read denied") << "read" << nothing << denied << none << ok << ok << ok
                                     << storageUnavailable << read;
        // A write tries update first; with update succeeding, add is never called.
        QTest::newRow("write updates an existing item")
            << "write" << token << ok << none << ok << ok << ok << MethodReply::success()
            << QStringList{"update:" + goodToken};
        // Only update's not found status leads to add, with the same payload.
        QTest::newRow("write adds when nothing was there")
            << "write" << token << ok << none << notFound << ok << ok << MethodReply::success()
            << QStringList{"update:" + goodToken, "add:" + goodToken};
        // Any other update failure stops the write, and no add is attempted.
        QTest::newRow("write whose update fails does not add")
            << "write" << token << ok << none << denied << ok << ok << storageUnavailable
            << QStringList{"update:" + goodToken};
        QTest::newRow("write whose add fails")
            << "write" << token << ok << none << notFound << denied << ok << storageUnavailable
            << QStringList{"update:" + goodToken, "add:" + goodToken};
        QTest::newRow("delete") << "delete" << nothing << ok << none << ok << ok << ok
                                << MethodReply::success() << QStringList{"delete"};
        // Deleting what is not there counts as success, so signing out twice is harmless.
        QTest::newRow("delete with nothing stored")
            << "delete" << nothing << ok << none << ok << ok << notFound << MethodReply::success()
            << QStringList{"delete"};
        QTest::newRow("delete denied") << "delete" << nothing << ok << none << ok << ok << denied
                                       << storageUnavailable << QStringList{"delete"};
        // Unknown methods get notImplemented without touching the store.
        QTest::newRow("other method") << "list" << nothing << ok << none << ok << ok << ok
                                      << MethodReply::notImplemented() << QStringList();
    }
    void handlerFollowsTheStoreStatuses() {
        QFETCH(QString, method);
        QFETCH(MethodValue, argument);
        QFETCH(int, copyStatus);
        QFETCH(QByteArray, copyData);
        QFETCH(int, updateStatus);
        QFETCH(int, addStatus);
        QFETCH(int, removeStatus);
        QFETCH(MethodReply, reply);
        QFETCH(QStringList, calls);
        const auto store = std::make_shared<ScriptedStore>();
        store->found = {copyStatus,
                        copyData == "<none>" ? std::nullopt : std::optional<QByteArray>(copyData)};
        store->updateStatus = updateStatus;
        store->addStatus = addStatus;
        store->removeStatus = removeStatus;
        // The handler sits on the host end with the scripted store; call() comes from the app end
        // through the same channel name.
        installAccountVaultHandler(MethodChannel(&m_bridge->hostEnd(), channels::accountVault), store);

        QCOMPARE(call(method, argument), reply);
        QCOMPARE(store->calls, calls);
    }

    // 47 and 257 characters are refused, while secretServiceKeepsOneItem writes 256; dots,
    // whitespace, non-ASCII, empty, missing and non-string arguments are refused too.
    void writeRefusesTokensBreakingTheRule_data() {
        QTest::addColumn<MethodValue>("argument");
        QTest::newRow("47 characters") << MethodValue(goodToken.left(47));
        QTest::newRow("257 characters") << MethodValue(QString(257, 'a'));
        QTest::newRow("a dot") << MethodValue(goodToken.left(50) + '.');
        QTest::newRow("a final line feed") << MethodValue(goodToken + '\n');
        QTest::newRow("a space") << MethodValue(goodToken + ' ');
        QTest::newRow("non-ASCII letter") << MethodValue(goodToken + QChar(0xe9));
        QTest::newRow("empty") << MethodValue(QString());
        QTest::newRow("no argument") << MethodValue();
        QTest::newRow("a list") << MethodValue(QStringList{goodToken});
    }
    void writeRefusesTokensBreakingTheRule() {
        QFETCH(MethodValue, argument);
        const auto store = std::make_shared<ScriptedStore>();
        installAccountVaultHandler(MethodChannel(&m_bridge->hostEnd(), channels::accountVault), store);
        QCOMPARE(call("write", argument), invalidSession);
        // Validation happens before any store call, so a bad token never reaches the keyring.
        QVERIFY(store->calls.isEmpty());
    }

    // Starts with delete so an item left by an earlier run cannot skew the counts.
    void secretServiceKeepsOneItem() {
        if (!inPrivateKeyringOrSkip())
            return;
        installAccountVaultHandler(MethodChannel(&m_bridge->hostEnd(), channels::accountVault));
        const QString longest(256, QLatin1Char('L'));

        QCOMPARE(call("delete"), MethodReply::success());
        QCOMPARE(call("read"), MethodReply::success());
        QCOMPARE(storedItemCount(), 0);

        QCOMPARE(call("write", goodToken), MethodReply::success());
        QCOMPARE(call("read"), MethodReply::success(goodToken));
        // The second write replaces the first instead of adding, which the count of 1 below
        // confirms.
        QCOMPARE(call("write", longest), MethodReply::success());
        QCOMPARE(call("read"), MethodReply::success(longest));
        QCOMPARE(storedItemCount(), 1);

        // A refused write leaves the stored 256-character token untouched.
        QCOMPARE(call("write", goodToken.left(47)), invalidSession);
        QCOMPARE(call("read"), MethodReply::success(longest));

        QCOMPARE(call("delete"), MethodReply::success());
        QCOMPARE(call("delete"), MethodReply::success());
        QCOMPARE(call("read"), MethodReply::success());
        QCOMPARE(storedItemCount(), 0);
    }

    void deviceVaultOverTheChannel() {
        if (!inPrivateKeyringOrSkip())
            return;
        installAccountVaultHandler(MethodChannel(&m_bridge->hostEnd(), channels::accountVault));
        DeviceAccountVault vault(&m_bridge->appEnd());

        // read yields an optional whose inner optional is nullopt when nothing is stored, hence
        // the double dereference and comparison.
        QVERIFY(finish(vault.remove()).done);
        QCOMPARE(*finish(vault.read()).value, std::nullopt);
        QVERIFY(finish(vault.write(goodToken)).done);
        QCOMPARE(*finish(vault.read()).value, goodToken);

        // The handler's error code and message reach the app side unchanged through vaultFailure.
        const auto refused = finish(vault.write(QStringLiteral("short")));
        const auto failure = vaultFailure(refused);
        QVERIFY(failure);
        QCOMPARE(failure->code(), QStringLiteral("ACCOUNT_STORAGE"));
        QCOMPARE(failure->message(), QStringLiteral("Invalid session"));
        QVERIFY(finish(vault.remove()).done);
    }

    void deviceVaultWithoutHandlerFails() {
        // No handler is installed on the host end, so the read must fail instead of waiting for an
        // answer.
        DeviceAccountVault vault(&m_bridge->appEnd());
        QVERIFY(vaultFailure(finish(vault.read())));
    }

    void signedInSessionSurvivesARestart() {
        if (!inPrivateKeyringOrSkip())
            return;
        installAccountVaultHandler(MethodChannel(&m_bridge->hostEnd(), channels::accountVault));
        QTemporaryDir folder;
        const auto certificates = TestCertificates::make(folder.path());
        QVERIFY(certificates);
        AccountTestService service(*certificates);
        QVERIFY(service.start());
        service.script(accountpaths::login, ScriptedAnswer::json({{"session_token", goodToken}}));
        service.script(accountpaths::profile,
                       ScriptedAnswer::json({{"username", "reader"}, {"email", "r@x.y"}}));
        service.script(accountpaths::logout, ScriptedAnswer::json({}));
        const auto account = [&] {
            return std::make_unique<ArchiveAccount>(std::make_unique<DeviceAccountVault>(&m_bridge->appEnd()),
                                                    service.origin(), QList{certificates->authority});
        };

        const auto first = account();
        // Signing in writes the token from the scripted login into the keyring, leaving exactly
        // one item.
        QVERIFY(finish(first->signIn("reader", "secret")).done);
        QVERIFY(first->isSignedIn());
        QCOMPARE(storedItemCount(), 1);

        // A second account with a new vault sees the token only through the keyring, as after a
        // restart.
        const auto second = account();
        QVERIFY(finish(second->restore()).done);
        QVERIFY(second->isSignedIn());
        QCOMPARE(second->sessionToken(), goodToken);

        // Signing out deletes the item, so a third account restores to signed out with no error
        // code.
        QVERIFY(finish(second->signOut()).done);
        QCOMPARE(storedItemCount(), 0);
        const auto third = account();
        QVERIFY(finish(third->restore()).done);
        QVERIFY(!third->sessionToken());
        QVERIFY(!third->errorCode());
    }

    // Runs only in its own registration, whose session bus address leads nowhere.
    void storageUnavailableWithoutSecretService() {
        // QSKIP works here because it is called in the test function itself.
        if (qgetenv("VORODOREZ_NO_SECRET_SERVICE") != "1")
            QSKIP("needs an unreachable session bus, which its own test registration sets");
        installAccountVaultHandler(MethodChannel(&m_bridge->hostEnd(), channels::accountVault));
        QCOMPARE(call("read"), storageUnavailable);
        QCOMPARE(call("write", goodToken), storageUnavailable);
        QCOMPARE(call("delete"), storageUnavailable);

        // At start the user is signed out without a word; nothing was asked of the store yet.
        ArchiveAccount account(std::make_unique<DeviceAccountVault>(&m_bridge->appEnd()),
                               QUrl("https://127.0.0.1:9"), {});
        // restore over unavailable storage still completes.
        QVERIFY(finish(account.restore()).done);
        QVERIFY(!account.errorCode());
        QVERIFY(!account.sessionToken());
    }

    // The store answers only once the event loop has run on: the handler waits without holding it up.
    void storeAnsweringLateLeavesTheEventLoopRunning() {
        const auto store = std::make_shared<GatedStore>();
        installAccountVaultHandler(MethodChannel(&m_bridge->hostEnd(), channels::accountVault), store);
        std::optional<MethodReply> reply;
        // The callback form returns at once; reply is set only when the handler answers.
        appChannel().invokeMethod("read", {}, [&reply](MethodReply answer) { reply = std::move(answer); });
        bool repliedBeforeTheTimer = false;
        bool timerFired = false;
        // A zero-delay timer runs on the next event loop pass. Had the handler blocked the loop,
        // the read could never finish, since only this timer opens the gate; repliedBeforeTheTimer
        // checks that no answer came before the gate opened.
        QTimer::singleShot(0, [&] {
            timerFired = true;
            repliedBeforeTheTimer = reply.has_value();
            Q_EMIT store->gate.opened();
        });
        // QTRY_VERIFY keeps the event loop running until the reply arrives or its timeout ends.
        QTRY_VERIFY(reply.has_value());
        QVERIFY(timerFired);
        QVERIFY(!repliedBeforeTheTimer);
        QCOMPARE(*reply, MethodReply::success(goodToken));
    }

    // A collection locked over D-Bus (a locked login keyring, a password manager locked with the screen):
    // every operation unlocks it through the prompt, which the suite's prompter answers with the password.
    void lockedCollectionIsUnlockedWhenAsked() {
        if (!promptsAnsweredOrSkip("unlock"))
            return;
        installAccountVaultHandler(MethodChannel(&m_bridge->hostEnd(), channels::accountVault));
        const QString other(64, QLatin1Char('o'));
        // Stores an item first so the later reads, writes and deletes meet a real item in a locked
        // collection.
        QCOMPARE(call("write", goodToken), MethodReply::success());

        // A successful prompt leaves the collection unlocked, so it is locked again before every
        // operation.
        QVERIFY(lockDefaultCollection());
        QCOMPARE(call("read"), MethodReply::success(goodToken));
        QVERIFY(lockDefaultCollection());
        QCOMPARE(call("write", other), MethodReply::success());
        // The write under a locked collection replaced the item rather than adding a second one.
        QCOMPARE(storedItemCount(), 1);
        QVERIFY(lockDefaultCollection());
        QCOMPARE(call("delete"), MethodReply::success());
        QCOMPARE(storedItemCount(), 0);
        QVERIFY(lockDefaultCollection());
        QCOMPARE(call("write", goodToken), MethodReply::success());
        QCOMPARE(call("read"), MethodReply::success(goodToken));
        QCOMPARE(call("delete"), MethodReply::success());
    }

    // Locking just before signOut checks that the delete behind it still unlocks and removes the
    // item.
    void signOutReachesALockedKeyring() {
        if (!promptsAnsweredOrSkip("unlock"))
            return;
        installAccountVaultHandler(MethodChannel(&m_bridge->hostEnd(), channels::accountVault));
        SignInFixture fixture;
        QVERIFY(fixture.ready());
        const auto first = fixture.account(m_bridge->appEnd());
        QVERIFY(finish(first->signIn("reader", "secret")).done);
        QVERIFY(first->isSignedIn());
        QCOMPARE(storedItemCount(), 1);

        QVERIFY(lockDefaultCollection());
        QVERIFY(finish(first->signOut()).done);
        // Sign-out succeeded without leaving an error code, and the following restore finds no
        // token.
        QVERIFY(!first->isSignedIn() && !first->errorCode());
        QCOMPARE(storedItemCount(), 0);
        const auto next = fixture.account(m_bridge->appEnd());
        QVERIFY(finish(next->restore()).done);
        QVERIFY(!next->sessionToken());
    }

    // Runs only in its own registration, whose prompter declines every unlock.
    void lockedCollectionStaysLocked() {
        // Runs only where the prompter declines, so every unlock prompt fails.
        if (!promptsAnsweredOrSkip("decline"))
            return;
        installAccountVaultHandler(MethodChannel(&m_bridge->hostEnd(), channels::accountVault));
        SignInFixture fixture;
        QVERIFY(fixture.ready());
        const auto account = fixture.account(m_bridge->appEnd());
        QVERIFY(finish(account->signIn("reader", "secret")).done);
        QVERIFY(account->isSignedIn());

        QVERIFY(lockDefaultCollection());
        // A read that could not unlock is no "nothing stored", and nothing left behind counts as removed.
        QCOMPARE(call("read"), storageUnavailable);
        QCOMPARE(call("write", goodToken), storageUnavailable);
        QCOMPARE(call("delete"), storageUnavailable);
        // The declined operations left the stored item in place.
        QCOMPARE(storedItemCount(), 1);

        // A failed delete keeps the account signed in and sets its error code to "accountStorage",
        // which differs in form from the channel's ACCOUNT_STORAGE code.
        const auto failure = vaultFailure(finish(account->signOut()));
        QVERIFY(failure);
        QVERIFY(account->isSignedIn());
        QCOMPARE(account->errorCode(), QStringLiteral("accountStorage"));
        QCOMPARE(storedItemCount(), 1);
    }
};

// Runs with a core application and no GUI; the moc include that follows is needed because Gate and
// this class declare Q_OBJECT in this source file.
QTEST_GUILESS_MAIN(AccountVaultTest)
#include "tst_account_vault.moc"
