/*
 * Keeps the fixed table of filename encodings as a function-local static, built once on first use.
 * find looks up one row by its key, and keys lists every key in table order.
 */
#include "engine/FilenameEncoding.h"

#include <array>

namespace vorodorez::encodings {

namespace {

// The row order is the order that keys returns. The "auto" row leaves its code page, charset and
// label empty, so choosing it adds no encoding switch.
const std::array<FilenameEncoding, 13> &table() {
    static const std::array<FilenameEncoding, 13> known{{
        {automatic, {}, {}, {}},
        {utf8, QStringLiteral("65001"), QStringLiteral("UTF-8"), QStringLiteral("UTF-8")},
        {QStringLiteral("gb18030"), QStringLiteral("936"), QStringLiteral("GB18030"),
         QStringLiteral("GB18030")},
        {QStringLiteral("big5"), QStringLiteral("950"), QStringLiteral("BIG5"), QStringLiteral("Big5")},
        {QStringLiteral("shift_jis"), QStringLiteral("932"), QStringLiteral("SHIFT_JIS"),
         QStringLiteral("Shift_JIS")},
        {QStringLiteral("cp949"), QStringLiteral("949"), QStringLiteral("CP949"), QStringLiteral("CP949")},
        {QStringLiteral("cp874"), QStringLiteral("874"), QStringLiteral("CP874"), QStringLiteral("CP874")},
        {QStringLiteral("cp437"), QStringLiteral("437"), QStringLiteral("CP437"), QStringLiteral("CP437")},
        {QStringLiteral("cp850"), QStringLiteral("850"), QStringLiteral("CP850"), QStringLiteral("CP850")},
        {QStringLiteral("cp1252"), QStringLiteral("1252"), QStringLiteral("CP1252"),
         QStringLiteral("CP1252")},
        {QStringLiteral("cp866"), QStringLiteral("866"), QStringLiteral("CP866"), QStringLiteral("CP866")},
        {QStringLiteral("cp1251"), QStringLiteral("1251"), QStringLiteral("CP1251"),
         QStringLiteral("CP1251")},
        {QStringLiteral("koi8r"), QStringLiteral("20866"), QStringLiteral("KOI8-R"),
         QStringLiteral("KOI8-R")},
    }};
    return known;
}

} // namespace

// A linear scan over the table with an exact, case-sensitive comparison; the matching row is
// returned by value.
std::optional<FilenameEncoding> find(const QString &key) {
    for (const FilenameEncoding &encoding : table())
        if (encoding.key == key)
            return encoding;
    return std::nullopt;
}

// The keys come back in table order, starting with "auto" and then UTF-8.
QStringList keys() {
    QStringList all;
    for (const FilenameEncoding &encoding : table())
        all.append(encoding.key);
    return all;
}

} // namespace vorodorez::encodings
