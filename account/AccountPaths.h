#pragma once

#include <QString>
#include <QStringList>

// The only paths of the account service that requests may reach, appended to the origin as they stand.
namespace vorodorez::accountpaths {

inline const QString login = QStringLiteral("/api/account/login");
inline const QString loginMfa = QStringLiteral("/api/account/login/mfa");
inline const QString logout = QStringLiteral("/api/account/logout");
inline const QString profile = QStringLiteral("/api/account/player-center/profile");
inline const QString sync = QStringLiteral("/api/account/archive/sync");
inline const QString webSsoTicket = QStringLiteral("/api/account/browser/web-sso/ticket");

// Where a single-sign-on ticket must send the browser.
inline const QString webSsoExchange = QStringLiteral("/api/account/web-sso/exchange");

inline bool isAdmitted(const QString &path) {
    return path == login || path == loginMfa || path == logout || path == profile || path == sync ||
           path == webSsoTicket;
}

} // namespace vorodorez::accountpaths
