#pragma once

#include "vorodorez_export.h"

#include <QString>
#include <QStringList>
#include <optional>

// The text catalogue behind Words::get.
namespace vorodorez::catalogue {

// A language's own text for a key: the account row's entry for the language, else the language's own
// table, else the interface row's entry for the language. None when there is no such text.
VORODOREZ_EXPORT std::optional<QString> ownText(const QString &language, const QString &key);

// The English text of an interface key, the fallback for any language without its own.
VORODOREZ_EXPORT std::optional<QString> englishBaseText(const QString &key);

// The account's keys and the interface keys, each in catalogue order; no key is in both.
VORODOREZ_EXPORT const QStringList &accountKeys();
VORODOREZ_EXPORT const QStringList &baseKeys();

} // namespace vorodorez::catalogue
