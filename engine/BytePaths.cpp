#include "engine/BytePaths.h"

namespace vorodorez::bytepaths {

namespace {

// The length of the well-formed UTF-8 sequence at text[at], or 0 (overlong forms and surrogates excluded).
size_t sequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

} // namespace

QString toShownText(std::string_view bytes) {
    QString shown;
    shown.reserve(qsizetype(bytes.size()));
    size_t at = 0;
    while (at < bytes.size()) {
        const size_t length = sequenceLength(bytes, at);
        if (length == 0) {
            shown.append(QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[at]))));
            ++at;
            continue;
        }
        shown.append(QString::fromUtf8(bytes.data() + at, qsizetype(length)));
        at += length;
    }
    return shown;
}

} // namespace vorodorez::bytepaths
