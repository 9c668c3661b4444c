/*
 * Holds the session with the account service and its stored token. request builds a locked-down
 * HTTPS request to an admitted path on the origin, runs it through AccountExchange and passes the
 * answer to acceptAccountAnswer. Most session operations set busy and emit changed, await their
 * steps, record a failure's catalogue key in m_errorCode, then clear busy and emit again. A new
 * token goes through _accept, which reads the profile and writes the vault before the session
 * counts, and undoes the token and profile on any failure. The session coroutines hold a QPointer
 * to the account and stop after any await that finds it destroyed.
 */
#include "account/ArchiveAccount.h"
#include "account/AccountAnswer.h"
#include "account/AccountExchange.h"
#include "account/AccountPaths.h"
#include "account/AccountTexts.h"
#include "account/SessionToken.h"
#include "settings/AccountFailure.h"
#include "vorodorez_account_origin.h"

#include <QJsonDocument>
#include <QNetworkRequest>
#include <QPointer>

namespace vorodorez {

namespace {

const QString https = QStringLiteral("https");

// Characters, not UTF-16 units: a surrogate pair counts once.
qsizetype characterCount(const QString &text) {
    // Starts from the UTF-16 length and subtracts one per high-low pair: "a😀" is 3 units with one
    // pair, so 2.
    qsizetype count = text.size();
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate())
            --count;
    return count;
}

// An origin requests may go to: https, a host, nothing after it but an optional port.
bool isUsableOrigin(const QUrl &origin) {
    return origin.isValid() && origin.scheme() == https && !origin.host().isEmpty() &&
           origin.path().isEmpty() && !origin.hasQuery() && !origin.hasFragment() &&
           origin.userInfo().isEmpty();
}

} // namespace

// Delegates with the build origin, no extra authorities and the 12-second exchangeDeadline.
ArchiveAccount::ArchiveAccount(std::unique_ptr<AccountVault> vault, QObject *parent)
    : ArchiveAccount(std::move(vault), serviceOrigin(), {}, exchangeDeadline, parent) {}

ArchiveAccount::ArchiveAccount(std::unique_ptr<AccountVault> vault, QUrl origin,
                               QList<QSslCertificate> extraAuthorities, std::chrono::milliseconds deadline,
                               QObject *parent)
    : QObject(parent), m_vault(std::move(vault)), m_origin(std::move(origin)),
      m_tls(QSslConfiguration::defaultConfiguration()), m_deadline(deadline) {
    // Extra authorities are added to the default set, not in its place; peer verification fails
    // the handshake for a certificate that chains to neither.
    m_tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!extraAuthorities.isEmpty())
        m_tls.addCaCertificates(extraAuthorities);
}

ArchiveAccount::~ArchiveAccount() = default;

QUrl ArchiveAccount::serviceOrigin() {
    // With StrictMode a malformed build origin becomes an invalid QUrl, which request then rejects
    // as accountUnavailable.
    return QUrl(QStringLiteral(VORODOREZ_ACCOUNT_ORIGIN), QUrl::StrictMode);
}

QString ArchiveAccount::maskEmail(const QString &address) {
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    if (at <= 0)
        return QString();
    // The first character may take two UTF-16 units; never split it.
    const qsizetype first = address.at(0).isHighSurrogate() && address.at(1).isLowSurrogate() ? 2 : 1;
    return address.left(first) + QStringLiteral("***") + address.mid(at);
}

QString ArchiveAccount::webLanguage(const QString &language) {
    // "zh_TW" and "zh-Hans" both give "zh"; "ja_JP" is not exactly "ja" and gives "en".
    if (language.startsWith(QStringLiteral("zh")))
        return QStringLiteral("zh");
    if (language == QStringLiteral("ja"))
        return QStringLiteral("ja");
    return QStringLiteral("en");
}

QNetworkRequest ArchiveAccount::serviceRequest(const QString &path, bool authenticated) const {
    QNetworkRequest request(QUrl(m_origin.toString(QUrl::FullyEncoded) + path, QUrl::StrictMode));
    request.setSslConfiguration(m_tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // No cache and manual cookies, so neither the bearer request nor its answer is kept by Qt's
    // cache or cookie jar.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Cache-Control", "no-store");
    if (authenticated)
        request.setRawHeader("Authorization", "Bearer " + m_sessionToken->toUtf8());
    return request;
}

QCoro::Task<QJsonObject> ArchiveAccount::request(QString path, bool authenticated,
                                                 std::optional<QJsonObject> data) {
    // Both refusals come before any network use, and an unknown path reports the same code as a
    // missing token.
    if (!accountpaths::isAdmitted(path) || (authenticated && !m_sessionToken))
        throw AccountFailure(accounttexts::accountExpired);
    std::optional<QByteArray> body;
    if (data) {
        body = QJsonDocument(*data).toJson(QJsonDocument::Compact);
        // The body may hold a password: keep no copy of it beyond the one on its way out.
        data.reset();
        // The limit applies to the compact encoded bytes: 65537 bytes fails, 65536 is sent.
        if (body->size() > maxRequestBytes)
            throw AccountFailure(accounttexts::syncInvalid);
    }
    // Checked on every request rather than in the constructor, so a bad origin shows as
    // accountUnavailable per call.
    if (!isUsableOrigin(m_origin))
        throw AccountFailure(accounttexts::accountUnavailable);
    QNetworkRequest request = serviceRequest(path, authenticated);
    if (body)
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/json; charset=utf-8"));

    // From here on nothing of this account is touched: it may be gone when the answer arrives.
    std::optional<AccountExchange::Answer> answer =
        co_await AccountExchange::run(std::move(request), std::move(body), m_deadline);
    // No answer covers transport or TLS failure, the deadline passing and a body over the
    // exchange's limit.
    if (!answer)
        throw AccountFailure(accounttexts::accountUnavailable);
    // The path decides the fallback code, so failures on the sync path become syncUnavailable.
    co_return acceptAccountAnswer(path, answer->status, answer->body);
}

QCoro::Task<> ArchiveAccount::_profile() {
    const QPointer<ArchiveAccount> self(this);
    const QJsonObject profile = co_await request(accountpaths::profile);
    // An account destroyed during the request keeps no profile and raises nothing.
    if (!self)
        co_return;
    const QJsonValue name = profile.value(QStringLiteral("username"));
    const QJsonValue email = profile.value(QStringLiteral("email"));
    if (!name.isString() || !email.isString())
        throw AccountFailure(accounttexts::accountUnavailable);
    const qsizetype length = characterCount(name.toString());
    // Counted in characters, so a name of 80 emoji, 160 UTF-16 units, is still accepted.
    if (length < 1 || length > 80)
        throw AccountFailure(accounttexts::accountUnavailable);
    // Fields are written only after both checks pass, so a rejected profile leaves earlier values
    // in place.
    m_username = name.toString();
    m_maskedEmail = maskEmail(email.toString());
}

QCoro::Task<> ArchiveAccount::_accept(QJsonObject response) {
    const QPointer<ArchiveAccount> self(this);
    const QJsonValue token = response.value(QStringLiteral("session_token"));
    if (!token.isString() || !isAcceptableSessionToken(token.toString()))
        throw AccountFailure(accounttexts::accountUnavailable);
    const QString accepted = token.toString();
    // Set before _profile because the profile request is authenticated and needs this token as
    // bearer.
    m_sessionToken = accepted;
    std::exception_ptr failure;
    try {
        co_await _profile();
        if (!self)
            co_return;
        // Written only after the profile was read, so a token whose profile fails is never stored.
        co_await m_vault->write(accepted);
        if (!self)
            co_return;
        // The challenge goes only on success, so a failed code leaves it for another try.
        m_challengeId.reset();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // The session is in effect only once it is stored.
    if (self) {
        m_sessionToken.reset();
        m_username.reset();
        m_maskedEmail.reset();
    }
    // Even when the account is gone and nothing was undone, the caller still gets the failure.
    std::rethrow_exception(failure);
}

QCoro::Task<> ArchiveAccount::restore() {
    const QPointer<ArchiveAccount> self(this);
    m_busy = true;
    Q_EMIT changed();

    std::optional<QString> failureCode;
    try {
        // A vault failure here, or from the removal below, lands in the catch-all rather than as
        // an AccountFailure.
        std::optional<QString> token = co_await m_vault->read();
        if (!self)
            co_return;
        // A stored token that breaks the token rule is removed without setting errorCode.
        if (token && !isAcceptableSessionToken(*token)) {
            co_await m_vault->remove();
            if (!self)
                co_return;
            token.reset();
        }
        m_sessionToken = token;
        if (m_sessionToken) {
            co_await _profile();
            if (!self)
                co_return;
        }
    } catch (const AccountFailure &failure) {
        // From _profile: "accountExpired" when the service answers authentication_required,
        // "accountUnavailable" when unreachable.
        failureCode = failure.code();
    } catch (...) {
        // A store that is missing, locked or refusing leaves the user signed out without a word: nothing was
        // asked of it yet. The failure shows when a sign-in cannot be saved.
        if (self)
            m_sessionToken.reset();
    }
    if (!self)
        co_return;

    // On accountUnavailable m_sessionToken keeps the token while m_username is absent, so
    // isSignedIn is false but the vault copy stays.
    if (failureCode) {
        m_errorCode = failureCode;
        // The vault copy goes first; the token in memory is cleared only once that removal
        // succeeded.
        if (*failureCode == accounttexts::accountExpired) {
            std::exception_ptr removal;
            try {
                co_await m_vault->remove();
            } catch (...) {
                removal = std::current_exception();
            }
            if (!self)
                co_return;
            // Busy is cleared and listeners told before rethrowing, so the panel is not left
            // disabled; the token stays in memory.
            if (removal) {
                m_busy = false;
                Q_EMIT changed();
                std::rethrow_exception(removal);
            }
            m_sessionToken.reset();
        }
    }
    m_busy = false;
    Q_EMIT changed();
}

QCoro::Task<> ArchiveAccount::signIn(QString username, QString password) {
    const QPointer<ArchiveAccount> self(this);
    m_busy = true;
    // A new sign-in drops any earlier error and pending challenge before anything is sent.
    m_errorCode.reset();
    m_challengeId.reset();
    Q_EMIT changed();

    QJsonObject credentials{{QStringLiteral("username"), username.trimmed()},
                            {QStringLiteral("password"), std::move(password)},
                            {QStringLiteral("login_purpose"), QStringLiteral("WEB_ACCOUNT_2FA")}};
    password = QString();
    std::optional<QString> failureCode;
    try {
        // The request encodes and hands the body over before its first suspension; nothing here keeps it.
        QCoro::Task<QJsonObject> login = request(accountpaths::login, false, std::move(credentials));
        credentials = QJsonObject();
        const QJsonObject response = co_await std::move(login);
        if (!self)
            co_return;
        // Any other status, missing included, counts as a finished login and goes to _accept,
        // which then needs session_token.
        if (response.value(QStringLiteral("status")).toString() == QStringLiteral("mfa_required")) {
            const QJsonValue challenge = response.value(QStringLiteral("challenge_id"));
            // A challenge id under 20 characters is treated as a malformed answer.
            if (!challenge.isString() || characterCount(challenge.toString()) < 20)
                throw AccountFailure(accounttexts::accountUnavailable);
            m_challengeId = challenge.toString();
        } else {
            co_await _accept(response);
            if (!self)
                co_return;
        }
    } catch (const AccountFailure &failure) {
        failureCode = failure.code();
    } catch (...) {
        // Anything that is not an AccountFailure, such as the vault's failure to write in _accept,
        // shows as accountStorage.
        failureCode = accounttexts::accountStorage;
    }
    if (!self)
        co_return;
    if (failureCode)
        m_errorCode = failureCode;
    m_busy = false;
    Q_EMIT changed();
}

QCoro::Task<> ArchiveAccount::completeSignIn(QString code) {
    // Without a challenge nothing changes: busy stays as it is and changed is not emitted.
    if (!m_challengeId)
        co_return;
    const QPointer<ArchiveAccount> self(this);
    m_busy = true;
    m_errorCode.reset();
    Q_EMIT changed();

    const QJsonObject answer{{QStringLiteral("auth_challenge_id"), *m_challengeId},
                             {QStringLiteral("otp_code"), code.trimmed()}};
    std::optional<QString> failureCode;
    try {
        // Sent unauthenticated: the challenge id in the body, not a token, ties the code to the
        // sign-in.
        const QJsonObject response = co_await request(accountpaths::loginMfa, false, answer);
        if (!self)
            co_return;
        co_await _accept(response);
        if (!self)
            co_return;
    } catch (const AccountFailure &failure) {
        failureCode = failure.code();
    } catch (...) {
        failureCode = accounttexts::accountStorage;
    }
    if (!self)
        co_return;
    if (failureCode)
        m_errorCode = failureCode;
    m_busy = false;
    Q_EMIT changed();
}

QCoro::Task<> ArchiveAccount::signOut() {
    const QPointer<ArchiveAccount> self(this);
    m_busy = true;
    Q_EMIT changed();

    std::exception_ptr removal;
    try {
        // The vault goes first, so when it fails the session stays whole and sign-out can be
        // retried.
        co_await m_vault->remove();
    } catch (...) {
        removal = std::current_exception();
    }
    if (!self)
        co_return;
    if (removal) {
        m_busy = false;
        m_errorCode = accounttexts::accountStorage;
        Q_EMIT changed();
        std::rethrow_exception(removal);
    }

    // Logout is an authenticated POST of an empty object, sent only while a token is held in
    // memory.
    if (m_sessionToken) {
        try {
            co_await request(accountpaths::logout, true, QJsonObject());
        } catch (...) {
            // The token is gone from this device whatever the service says.
        }
        if (!self)
            co_return;
    }
    // Also clears errorCode and any challenge, so a finished sign-out shows no error.
    clearSession();
    m_busy = false;
    Q_EMIT changed();
}

QCoro::Task<QString> ArchiveAccount::managementUrl(QString language) {
    // Copied before the await so the check below reads nothing of the account, which may be gone
    // by then.
    const QUrl origin = m_origin;
    const QJsonObject target{{QStringLiteral("target_path"), QLatin1Char('/') + webLanguage(language) +
                                                                 QStringLiteral("/support/account/")}};
    const QJsonObject response = co_await request(accountpaths::webSsoTicket, true, target);

    const QUrl url(response.value(QStringLiteral("exchange_url")).toString(), QUrl::StrictMode);
    // The same host and port as the service, and no user information that could make the link read as
    // another site.
    if (!url.isValid() || url.scheme() != https || url.host().isEmpty() || url.host() != origin.host() ||
        url.port(443) != origin.port(443) || !url.userInfo().isEmpty() ||
        url.path(QUrl::FullyEncoded) != accountpaths::webSsoExchange)
        throw AccountFailure(accounttexts::accountUnavailable);
    // Returned fully encoded, the form that was checked against the exchange path.
    co_return url.toString(QUrl::FullyEncoded);
}

// Leaves the vault alone; callers remove the stored token first when it must go.
void ArchiveAccount::clearSession() {
    m_sessionToken.reset();
    m_username.reset();
    m_maskedEmail.reset();
    m_challengeId.reset();
    m_errorCode.reset();
}

} // namespace vorodorez
