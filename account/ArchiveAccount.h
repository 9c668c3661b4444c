#pragma once

#include "account/AccountVault.h"
#include "vorodorez_export.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class QNetworkRequest;

namespace vorodorez {

// The optional account: the session with the account service and the persistence of its token.
//
// States, derived from the fields:
//   signed in           - sessionToken() and username() are both present;
//   waiting for a code  - not signed in, and challengeId() is present;
//   signed out          - neither.
// busy() may be true in any of them; the account panel disables its buttons meanwhile.
//
// Listeners connect to changed(), which is emitted synchronously, with no payload, after each change of
// the fields; they redraw from the current values. The operations do not guard against each other beyond
// busy(). Every operation reports its failure as a catalogue key in errorCode() instead of throwing, except
// where its comment says otherwise. The session token and passwords never reach a log, an error text, a
// file or a command line; only the vault persists the token.
//
// An operation that resumes after its account is gone changes nothing.
class VORODOREZ_EXPORT ArchiveAccount : public QObject {
    Q_OBJECT
public:
    // Talks to the account service origin of the build and keeps the token in vault (in the program, a
    // DeviceAccountVault over the host's channel).
    explicit ArchiveAccount(std::unique_ptr<AccountVault> vault, QObject *parent = nullptr);
    // Talks to another origin, also trusts the given certificate authorities, and gives each exchange the
    // deadline given. The program never uses this: it is how tests reach a service of their own on the
    // loopback interface, and wait out a silent one in a fraction of a second.
    ArchiveAccount(std::unique_ptr<AccountVault> vault, QUrl origin, QList<QSslCertificate> extraAuthorities,
                   std::chrono::milliseconds deadline = exchangeDeadline, QObject *parent = nullptr);
    ~ArchiveAccount() override;

    // The account service origin of the build: https, a host and an optional port, no trailing slash.
    static QUrl serviceOrigin();
    // The origin this account talks to.
    const QUrl &origin() const { return m_origin; }
    AccountVault &vault() const { return *m_vault; }

    const std::optional<QString> &sessionToken() const { return m_sessionToken; }
    // The profile's user name, 1 to 80 characters.
    const std::optional<QString> &username() const { return m_username; }
    // The profile's e-mail address, masked (see maskEmail).
    const std::optional<QString> &maskedEmail() const { return m_maskedEmail; }
    // A pending one-time-code challenge; never persisted.
    const std::optional<QString> &challengeId() const { return m_challengeId; }
    // Catalogue key of the last failure to show.
    const std::optional<QString> &errorCode() const { return m_errorCode; }
    bool busy() const { return m_busy; }

    bool isSignedIn() const { return m_sessionToken && m_username; }
    bool isWaitingForCode() const { return !isSignedIn() && m_challengeId; }

    // Loads the saved token and reads the profile with it. A token that breaks the token rule is removed
    // from the vault quietly; one the service no longer accepts is removed and gives "accountExpired"; with
    // the service unreachable the token stays (signed out, "accountUnavailable"); a vault failure leaves the
    // user signed out with no errorCode. Throws only when removing an expired token from the vault fails,
    // after clearing busy and notifying.
    QCoro::Task<> restore();

    // Signs in with a user name (sent trimmed) and a password (sent exactly as typed, and not kept once
    // sent). Ends signed in, or waiting for a code when the service asks for one, or signed out with
    // errorCode set. A session is in effect only once its token is stored in the vault.
    QCoro::Task<> signIn(QString username, QString password);

    // Answers the pending challenge with a one-time code (sent trimmed). Does nothing, and notifies
    // nobody, without a pending challenge. After a failure the challenge stays, so another code may be
    // entered.
    QCoro::Task<> completeSignIn(QString code);

    // Removes the token from the vault first, then tells the service (ignoring its answer), then clears
    // the session. When the vault fails, records "accountStorage", notifies and throws the vault's
    // failure; the session stays as it was.
    QCoro::Task<> signOut();

    // The single-sign-on URL of the account's web management page for an interface language code, checked
    // to be an https URL on the origin's host and port, without user information, at the exchange path.
    // Throws AccountFailure; changes no field.
    QCoro::Task<QString> managementUrl(QString language);

    // One exchange with the account service: a GET to an admitted path, or a POST of data as compact JSON
    // when given; with the session token as bearer when authenticated. Returns the answer's JSON object.
    // Throws only AccountFailure: "accountExpired" for a path that is not admitted or a missing token
    // (without touching the network), "syncInvalid" for a body over 65536 bytes (before connecting), the
    // code the service's "error" maps to, and "accountUnavailable" (or "syncUnavailable" on the sync path)
    // for everything else: no answer within the account's deadline, network or TLS failure, an answer over
    // 512 KiB, not UTF-8, not a JSON object. Redirects are never followed.
    QCoro::Task<QJsonObject> request(QString path, bool authenticated = true,
                                     std::optional<QJsonObject> data = std::nullopt);

    // The masked form of an e-mail address: its first character, "***", then everything from the first
    // "@" on; the empty text without an "@" or when it comes first.
    static QString maskEmail(const QString &address);
    // The language segment of the account's web pages: "zh" for both Chinese variants, "ja", else "en".
    static QString webLanguage(const QString &language);

    static constexpr qsizetype maxRequestBytes = 65536;
    // How long one exchange, connecting included, may take before it counts as unanswered.
    static constexpr std::chrono::milliseconds exchangeDeadline{12000};

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> _profile();
    QCoro::Task<> _accept(QJsonObject response);
    QNetworkRequest serviceRequest(const QString &path, bool authenticated) const;
    void clearSession();

    std::unique_ptr<AccountVault> m_vault;
    QUrl m_origin;
    QSslConfiguration m_tls;
    std::chrono::milliseconds m_deadline;
    std::optional<QString> m_sessionToken;
    std::optional<QString> m_username;
    std::optional<QString> m_maskedEmail;
    std::optional<QString> m_challengeId;
    std::optional<QString> m_errorCode;
    bool m_busy = false;
};

} // namespace vorodorez
