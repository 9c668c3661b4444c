/*
 * Turns byte counts, ratios, fractions, time spans, dates and file names into the short strings
 * the screens show. Each function stands alone and keeps no state. visibleName builds on
 * rawBytesVisible, first spelling out raw bytes, then replacing characters that would break or
 * reorder a line.
 */
#include "app/DisplayText.h"
#include "app/AppTexts.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vorodorez::displaytext {

QString byteCount(qint64 bytes) {
    // Below 1024 the exact count shows without decimals: 1023 gives "1023 B".
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" B");
    static const char *const units[] = {"KB", "MB", "GB", "TB"};
    // Starts in KB and divides while the value reaches 1024, stopping at TB: 1536 gives "1.5 KB",
    // and 2^50 bytes stays at unit 3 as "1024.0 TB".
    double value = double(bytes) / 1024;
    int unit = 0;
    while (value >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    return QString::number(value, 'f', 1) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

QString expansionRatio(qint64 archiveSize, qint64 unpackedBytes) {
    // An empty archive has no ratio, so the no-value dash shows instead of a division by zero.
    if (archiveSize == 0)
        return apptexts::noValue;
    const double ratio = double(unpackedBytes) / double(archiveSize);
    // A small positive ratio such as 0.04 would print "0.0×", so it reads "<0.1×"; an exact 0
    // still reads "0.0×". 3200 over 1000 gives "3.2×".
    if (ratio > 0 && ratio < 0.1)
        return QStringLiteral("<0.1×");
    return QString::number(ratio, 'f', 1) + QStringLiteral("×");
}

QString percentage(double fraction) {
    // lround takes halves away from zero: 0.125 gives 12.5, then "13%".
    return QString::number(std::lround(fraction * 100)) + QLatin1Char('%');
}

QString duration(double seconds) {
    // Up to 99 999 hours; a longer estimate is no estimate at all.
    const qint64 whole = qint64(std::ceil(std::clamp(seconds, 0.0, 99999.0 * 3600)));
    const qint64 hours = whole / 3600;
    // Minutes get two digits only after hours: 3900 seconds give "1:05:00", 42 seconds give
    // "0:42".
    const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                          .arg(whole / 60 % 60, hours > 0 ? 2 : 1, 10, QLatin1Char('0'))
                                          .arg(whole % 60, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QString::number(hours) + QLatin1Char(':') + minutesAndSeconds : minutesAndSeconds;
}

QString modifiedTime(const std::optional<QDateTime> &modified) {
    if (!modified || !modified->isValid())
        return apptexts::noValue;
    // Invalid dates show the dash as well; valid ones are converted to local time first.
    return modified->toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString visibleName(QStringView name) {
    // Raw bytes are spelled out first, so their escapes are plain characters that the replacement
    // loop leaves alone.
    QString shown = rawBytesVisible(name);
    for (QChar &c : shown) {
        const char16_t code = c.unicode();
        // Control codes map onto the control pictures block, 0x0D to "␍"; DEL gets its own
        // picture, and C1 controls, direction embeddings, overrides and isolates, and line and
        // paragraph separators become the replacement sign.
        if (code < 0x20)
            c = QChar(char16_t(0x2400 + code));
        else if (code == 0x7F)
            c = QChar(char16_t(0x2421));
        else if ((code >= 0x80 && code <= 0x9F) || (code >= 0x202A && code <= 0x202E) ||
                 (code >= 0x2066 && code <= 0x2069) || code == 0x2028 || code == 0x2029)
            c = QChar(QChar::ReplacementCharacter);
    }
    return shown;
}

// A byte of a file name that is not UTF-8 (engine/BytePaths.h) as the companion prints it: "\xE9".
QString rawBytesVisible(QStringView name) {
    static const char digits[] = "0123456789ABCDEF";
    QString shown;
    shown.reserve(name.size());
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t c = name[at].unicode();
        // A lone low surrogate in DC80..DCFF stands for one raw byte; one right after a high
        // surrogate is half of a real pair and kept.
        const bool rawByte =
            c >= 0xDC80 && c <= 0xDCFF && (at == 0 || !QChar::isHighSurrogate(name[at - 1].unicode()));
        if (!rawByte) {
            shown += name[at];
            continue;
        }
        // The byte is the low part: 0xDCE9 gives 0xE9, printed "\xE9".
        const int byte = c - 0xDC00;
        shown += QStringLiteral("\\x");
        shown += QLatin1Char(digits[byte >> 4]);
        shown += QLatin1Char(digits[byte & 0xF]);
    }
    return shown;
}

QString plainToolTip(const QString &text) {
    // Tool tips guess whether a text is markup; marked as markup from the start, the escaped text reads as
    // typed, its line breaks kept.
    return text.isEmpty() ? QString()
                          : QStringLiteral("<qt>") +
                                text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                                QStringLiteral("</qt>");
}

std::optional<QString> lastSegment(const QString &path) {
    // Skipping empty parts drops leading, trailing and doubled slashes, so "/" and "" give no
    // segment; only '/' splits.
    const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return std::nullopt;
    return segments.constLast();
}

} // namespace vorodorez::displaytext
