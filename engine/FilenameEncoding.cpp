#include "engine/FilenameEncoding.h"

#include <array>

namespace vorodorez::encodings {

namespace {

const std::array<FilenameEncoding, 5> &table() {
    static const std::array<FilenameEncoding, 5> keys{{
        {automatic, {}, {}},
        {QStringLiteral("utf8"), QStringLiteral("65001"), QStringLiteral("UTF-8")},
        {QStringLiteral("gb18030"), QStringLiteral("936"), QStringLiteral("GB18030")},
        {QStringLiteral("big5"), QStringLiteral("950"), QStringLiteral("BIG5")},
        {QStringLiteral("shift_jis"), QStringLiteral("932"), QStringLiteral("SHIFT_JIS")},
    }};
    return keys;
}

} // namespace

std::optional<FilenameEncoding> find(const QString &key) {
    for (const FilenameEncoding &encoding : table())
        if (encoding.key == key)
            return encoding;
    return std::nullopt;
}

} // namespace vorodorez::encodings
