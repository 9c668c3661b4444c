#pragma once

#include "settings/SettingsTexts.h"

#include <QString>

// Every account failure code, each written once. The codes are catalogue keys: the interface shows a
// failure by looking its code up.
namespace vorodorez::accounttexts {

inline const QString accountExpired = QStringLiteral("accountExpired");
inline const QString accountCredentials = QStringLiteral("accountCredentials");
inline const QString accountCodeInvalid = QStringLiteral("accountCodeInvalid");
inline const QString accountRateLimited = QStringLiteral("accountRateLimited");
inline const QString accountUnavailable = QStringLiteral("accountUnavailable");
inline const QString accountStorage = QStringLiteral("accountStorage");
inline const QString syncUnavailable = QStringLiteral("syncUnavailable");
// Shared with the preferences, which reject stored or synchronised values with the same code.
inline const QString &syncInvalid = settingstexts::syncInvalid;

// What a vault failure says when the other side of the channel gave no answer of its own.
inline const QString vaultNoAnswer = QStringLiteral("The session vault did not answer.");

} // namespace vorodorez::accounttexts
