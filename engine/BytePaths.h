#pragma once

#include "vorodorez_export.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <filesystem>
#include <string_view>

// File names are bytes: paths stay std::filesystem paths while the tree is walked, checked and copied,
// and become text only for display and for the path rules.
namespace vorodorez::bytepaths {

// The bytes of a path's text: UTF-8, except that each lone U+DC80..U+DCFF (the form toShownText gives a
// byte that is not UTF-8) is that byte again, so a name shown that way reaches its file.
VORODOREZ_EXPORT std::filesystem::path fromText(const QString &path);

// The path as text, bytes that are not UTF-8 kept in the form fromText turns back into them.
VORODOREZ_EXPORT QString toText(const std::filesystem::path &path);

// For showing a name that may not be UTF-8: valid sequences decode as usual and every other byte becomes
// U+DC80..U+DCFF, which no UTF-8 decodes to, so two different names never show alike.
VORODOREZ_EXPORT QString toShownText(std::string_view bytes);

// A path as text that fromText turns back into the same bytes, whatever they are.
inline QString toLosslessText(const std::filesystem::path &path) {
    return toShownText(path.native());
}

// Whether the text holds a byte that is not UTF-8 (as toShownText writes it): Qt's own file classes and
// the arguments of a child would lose it.
VORODOREZ_EXPORT bool holdsRawBytes(const QString &text);

// The text with each raw byte as the character base + byte, for a reader that takes such characters for
// bytes of a name.
VORODOREZ_EXPORT QString rawBytesAs(const QString &text, char16_t base);

// A path that Qt's file classes and a child's command line reach as they would the given one, which
// they cannot when its text holds raw bytes: then a link in a private folder of this process leads to it
// (to its folder when only the folder's name holds them, so that the name and its neighbours stay as they
// are). Made once per path; the folder goes when the process ends. Any other path comes back as it is.
VORODOREZ_EXPORT QString reachable(const QString &path);
// The path a reachable one stands for; any other path comes back as it is.
VORODOREZ_EXPORT QString original(const QString &path);

} // namespace vorodorez::bytepaths
