/*
 * Turns a typed volume size into bytes and supplies the preset sizes. fromText matches a number
 * with an optional suffix, scales it by multipleOf and rejects zero or a product past qint64;
 * offered builds its list once.
 */
#include "engine/VolumeSize.h"

#include <QRegularExpression>

#include <limits>

namespace vorodorez::volumesize {

namespace {

constexpr qint64 mebibyte = qint64(1) << 20;

qint64 multipleOf(QChar suffix) {
    switch (suffix.toLower().toLatin1()) {
    case 'k':
        return qint64(1) << 10;
    case 'm':
        return mebibyte;
    case 'g':
        return qint64(1) << 30;
    default:
        return 1;
    }
}

} // namespace

std::optional<qint64> fromText(const QString &text) {
    // At most 15 digits, so toLongLong never overflows before the range check.
    static const QRegularExpression form(QStringLiteral("^\\s*([0-9]{1,15})\\s*([bkmgBKMG]?)\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 number = match.captured(1).toLongLong();
    const QString suffix = match.captured(2);
    const qint64 multiple = suffix.isEmpty() ? 1 : multipleOf(suffix.at(0));
    // Dividing first keeps the check itself from overflowing; "2g" gives 2 × 1073741824 =
    // 2147483648.
    if (number <= 0 || number > std::numeric_limits<qint64>::max() / multiple)
        return std::nullopt;
    return number * multiple;
}

const QList<qint64> &offered() {
    // FAT32 stores files up to one byte under 4 GiB; whole mebibytes keep the switch readable.
    static const QList<qint64> sizes{100 * mebibyte, 700 * mebibyte, 4095 * mebibyte};
    return sizes;
}

} // namespace vorodorez::volumesize
