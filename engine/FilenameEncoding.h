#pragma once

#include <QString>
#include <optional>

// The filename-encoding keys the user can pick, with what each selects in the two tools that decode
// member names: the 7-Zip code page and the bsdtar character set.
namespace vorodorez::encodings {

inline const QString automatic = QStringLiteral("auto");

struct FilenameEncoding {
    QString key;
    QString codePage; // empty: no code-page switch
    QString charset;  // empty: no bsdtar character set (the key means "detect")
};

// None for a key outside the table.
std::optional<FilenameEncoding> find(const QString &key);

} // namespace vorodorez::encodings
