#pragma once

#include <QString>

// Every error text the host sends back to the App, each written once.
namespace vorodorez::hosttexts {

inline const QString accountStorage = QStringLiteral("ACCOUNT_STORAGE");
inline const QString storageUnavailable = QStringLiteral("Secure storage unavailable");
inline const QString invalidSession = QStringLiteral("Invalid session");

} // namespace vorodorez::hosttexts
