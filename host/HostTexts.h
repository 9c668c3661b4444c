#pragma once

#include <QString>

// Every error text the host sends back to the App, each written once.
namespace vorodorez::hosttexts {

inline const QString accountStorage = QStringLiteral("ACCOUNT_STORAGE");
inline const QString storageUnavailable = QStringLiteral("Secure storage unavailable");
inline const QString invalidSession = QStringLiteral("Invalid session");

// Printed on standard error when the program is started with arguments it does not take.
inline const QString usage = QStringLiteral("Usage: VORODOREZ_Archive [FILE...]\n"
                                            "       VORODOREZ_Archive --extract-here ARCHIVE...\n"
                                            "       VORODOREZ_Archive --extract-to ARCHIVE...\n"
                                            "       VORODOREZ_Archive --compress FILE...\n");

} // namespace vorodorez::hosttexts
