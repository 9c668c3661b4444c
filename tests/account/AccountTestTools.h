#pragma once

#include "account/ArchiveAccount.h"
#include "settings/AccountFailure.h"
#include "tests/account/AccountTestService.h"
#include "tests/account/MemoryVault.h"
#include "tests/support/TaskResult.h"

#include <QTemporaryDir>
#include <QtGlobal>

#include <memory>

namespace vorodorez::testing {

// A token that obeys the token rule.
inline const QString goodToken = QStringLiteral("Tok_en-") + QString(57, QLatin1Char('x'));
inline const QString otherGoodToken = QString(48, QLatin1Char('Z'));

// The AccountFailure code a task ended with; empty when it succeeded, "<other>" for any other exception.
template <typename T> QString accountFailure(const TaskResult<T> &result) {
    if (!result.error)
        return QString();
    try {
        std::rethrow_exception(result.error);
    } catch (const AccountFailure &failure) {
        return failure.code();
    } catch (...) {
    }
    return QStringLiteral("<other>");
}

// The vault failure a task ended with, if that is how it ended.
template <typename T> std::optional<AccountVaultFailure> vaultFailure(const TaskResult<T> &result) {
    if (!result.error)
        return std::nullopt;
    try {
        std::rethrow_exception(result.error);
    } catch (const AccountVaultFailure &failure) {
        return failure;
    } catch (...) {
    }
    return std::nullopt;
}

// Never reach the loopback service through a proxy from the environment.
inline void withoutProxies() {
    for (const char *name :
         {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
        qunsetenv(name);
}

// The run's certificates, the scripted service and an account on it with a memory vault.
class AccountFixture {
public:
    // Certificates are made once per suite; a fixture per test.
    explicit AccountFixture(const TestCertificates &certificates)
        : m_certificates(certificates), m_service(std::make_unique<AccountTestService>(certificates)),
          m_vault(std::make_shared<MemoryVault::State>()) {}

    bool start() {
        if (!m_service->start())
            return false;
        m_account = makeAccount(m_service->origin(), true);
        return true;
    }

    std::unique_ptr<ArchiveAccount>
    makeAccount(const QUrl &origin, bool trustTestAuthority,
                std::chrono::milliseconds deadline = ArchiveAccount::exchangeDeadline) const {
        QList<QSslCertificate> authorities;
        if (trustTestAuthority)
            authorities.append(m_certificates.authority);
        return std::make_unique<ArchiveAccount>(std::make_unique<MemoryVault>(m_vault), origin, authorities,
                                                deadline);
    }

    AccountTestService &service() { return *m_service; }
    MemoryVault::State &vault() { return *m_vault; }
    ArchiveAccount &account() { return *m_account; }

    void scriptProfile(const QString &username = QStringLiteral("reader"),
                       const QString &email = QStringLiteral("reader@example.net")) {
        m_service->script(QStringLiteral("/api/account/player-center/profile"),
                          ScriptedAnswer::json({{"username", username}, {"email", email}}));
    }

    // Signs in through restore with a stored token, then forgets what the service saw on the way.
    bool restoreSignedIn() {
        m_vault->token = goodToken;
        scriptProfile();
        finish(m_account->restore());
        m_service->forget();
        m_vault->operations.clear();
        return m_account->isSignedIn();
    }

private:
    const TestCertificates &m_certificates;
    std::unique_ptr<AccountTestService> m_service;
    std::shared_ptr<MemoryVault::State> m_vault;
    std::unique_ptr<ArchiveAccount> m_account;
};

} // namespace vorodorez::testing
