#pragma once

#include <QString>

// Every failure text and code the settings raise, each written once.
namespace vorodorez::settingstexts {

inline const QString folderUnavailable = QStringLiteral("Application preferences directory is unavailable.");
inline const QString folderNotCreated = QStringLiteral("Could not create the settings folder.");
inline const QString fileUnreadable = QStringLiteral("Could not read the settings file.");
inline const QString fileNotText = QStringLiteral("The settings file is not UTF-8 text.");
inline const QString fileNotWritten = QStringLiteral("Could not write the settings file.");
inline const QString invalidArgument = QStringLiteral("Invalid value for the argument %1.");

// The account failure code for stored or synchronised preferences that fail validation.
inline const QString syncInvalid = QStringLiteral("syncInvalid");

} // namespace vorodorez::settingstexts
