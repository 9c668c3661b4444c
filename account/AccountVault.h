#pragma once

#include "vorodorez_export.h"

#include <QByteArray>
#include <QString>
#include <exception>
#include <optional>
#include <qcoro/qcorotask.h>

namespace vorodorez {

// Where the session token is kept between runs. All three operations are asynchronous; a storage
// failure is raised as an AccountVaultFailure, never as an AccountFailure.
class VORODOREZ_EXPORT AccountVault {
public:
    virtual ~AccountVault() = default;

    // The stored token, or nothing when none is stored.
    virtual QCoro::Task<std::optional<QString>> read() = 0;
    // Replaces the stored token.
    virtual QCoro::Task<> write(QString token) = 0;
    // Removes the stored token; removing when nothing is stored succeeds.
    virtual QCoro::Task<> remove() = 0;
};

// The vault could not do what was asked (secure storage unavailable, a token it refused). Carries the
// storage side's error code and message, which never include the token.
class VORODOREZ_EXPORT AccountVaultFailure : public std::exception {
public:
    AccountVaultFailure(QString code, QString message)
        : m_code(std::move(code)), m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString &code() const noexcept { return m_code; }
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_code;
    QString m_message;
    QByteArray m_utf8;
};

// The methods of the net.vorodorez.archive/accountVault channel.
namespace vaultmethods {
inline const QString read = QStringLiteral("read");
inline const QString write = QStringLiteral("write");
inline const QString remove = QStringLiteral("delete");
} // namespace vaultmethods

} // namespace vorodorez
