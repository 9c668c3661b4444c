#pragma once

#include "vorodorez_export.h"

#include <QList>
#include <QString>
#include <optional>

// The filename-encoding keys the user can pick, with what each selects in the two tools that decode
// member names: the 7-Zip code page and the bsdtar character set (also the iconv name names are decoded
// with in-process, so a detected reading and the extracted names come from the same converter).
namespace vorodorez::encodings {

inline const QString automatic = QStringLiteral("auto");
inline const QString utf8 = QStringLiteral("utf8");

struct VORODOREZ_EXPORT FilenameEncoding {
    QString key;
    QString codePage; // empty: no code-page switch
    QString charset;  // empty: no bsdtar character set (the key means "detect")
    QString label;    // the code page's own name, the same in every language; empty for "auto"
};

// None for a key outside the table.
VORODOREZ_EXPORT std::optional<FilenameEncoding> find(const QString &key);

// Every key, in the order the user is offered them: "auto" first, then UTF-8, then the legacy code pages.
VORODOREZ_EXPORT QStringList keys();

} // namespace vorodorez::encodings
