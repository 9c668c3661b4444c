#pragma once

#include <QString>

#include <optional>

// The interface texts of each language, compiled from its translation file into the library's resources.
namespace vorodorez::translations {

// The text of an id in one interface language; empty when that language's file has no such id or the
// language has no file. A count picks the plural form the language's rules give it and stands for %n.
QString find(const QString &language, const QString &id, std::optional<qsizetype> count = std::nullopt);

} // namespace vorodorez::translations
