#include "engine/NameDetection.h"

#include "engine/FilenameEncoding.h"
#include "engine/ZipNameRepair.h"

#include <QHash>

#include <uchardet.h>

#include <iconv.h>

#include <algorithm>
#include <memory>
#include <type_traits>

namespace vorodorez::namedetection {

namespace {

constexpr qsizetype sampleFloor = 256;

const QStringList cjkKeys = {QStringLiteral("gb18030"), QStringLiteral("big5"), QStringLiteral("shift_jis")};
const QStringList westernKeys = {QStringLiteral("cp437"), QStringLiteral("cp850"), QStringLiteral("cp1252")};
const QStringList cyrillicKeys = {QStringLiteral("cp1251"), QStringLiteral("cp866"), QStringLiteral("koi8r")};
// KOI8-R and CP1251 both read Russian bytes as Cyrillic letters, with the cases swapped; names in one case
// only score the same either way, so the detector's word decides which is tried first.
const QStringList koi8Keys = {QStringLiteral("koi8r"), QStringLiteral("cp1251"), QStringLiteral("cp866")};

// The detector's names, upper-cased, for the single key each one means.
const QHash<QString, QString> &proposedKeys() {
    static const QHash<QString, QString> keys = {
        {QStringLiteral("UHC"), QStringLiteral("cp949")},
        {QStringLiteral("EUC-KR"), QStringLiteral("cp949")},
        {QStringLiteral("TIS-620"), QStringLiteral("cp874")},
        {QStringLiteral("ISO-8859-11"), QStringLiteral("cp874")},
        {QStringLiteral("WINDOWS-874"), QStringLiteral("cp874")},
        {QStringLiteral("IBM866"), QStringLiteral("cp866")},
    };
    return keys;
}

bool isCjkProposal(const QString &proposed) {
    static const QStringList names = {QStringLiteral("GB18030"),    QStringLiteral("GB2312"),
                                      QStringLiteral("HZ-GB-2312"), QStringLiteral("BIG5"),
                                      QStringLiteral("EUC-TW"),     QStringLiteral("SHIFT_JIS"),
                                      QStringLiteral("EUC-JP"),     QStringLiteral("ISO-2022-JP")};
    return names.contains(proposed);
}

bool isCyrillicProposal(const QString &proposed) {
    static const QStringList names = {QStringLiteral("KOI8-R"), QStringLiteral("ISO-8859-5"),
                                      QStringLiteral("MAC-CYRILLIC"), QStringLiteral("IBM855")};
    return names.contains(proposed);
}

// Byte sequences a charset lacks make iconv stop; a reading that needed guessing is no reading.
std::optional<QString> decodedName(iconv_t converter, const QByteArray &raw) {
    QByteArray out(raw.size() * 4 + 4, Qt::Uninitialized);
    char *in = const_cast<char *>(raw.constData());
    size_t inLeft = size_t(raw.size());
    char *outAt = out.data();
    size_t outLeft = size_t(out.size());
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &in, &inLeft, &outAt, &outLeft) == size_t(-1))
        return std::nullopt;
    out.truncate(out.size() - qsizetype(outLeft));
    return QString::fromUtf8(out);
}

// A reading fit to show: no replacement signs, no private-use code points, no control characters.
bool isClean(const QStringList &names) {
    for (const QString &name : names) {
        if (zipnames::looksGarbled(name))
            return false;
        for (QChar unit : name)
            if (unit.category() == QChar::Other_Control)
                return false;
    }
    return true;
}

// How much the non-ASCII characters look like words in one script: its letters earn, other signs (box
// drawing, symbols, letters of other scripts) cost. A capital inside a lowercase word costs, which separates
// the Western code pages that differ mostly in where they put capitals and lines; so does a letter of
// another script stuck to a Latin one, which separates the Cyrillic readings of Western names, and, more
// mildly, accented Latin letters in a row, which Western words seldom have and Western readings of Cyrillic
// words always do.
qint64 scriptScore(const QStringList &names, QChar::Script script) {
    const auto isAsciiLetter = [](const QString &name, qsizetype at) {
        return at >= 0 && at < name.size() && name.at(at).unicode() < 0x80 && name.at(at).isLetter();
    };
    qint64 total = 0;
    for (const QString &name : names) {
        for (qsizetype at = 0; at < name.size(); ++at) {
            const QChar unit = name.at(at);
            if (unit.unicode() < 0x80)
                continue;
            if (!unit.isLetter() || unit.script() != script) {
                total -= 3;
                continue;
            }
            total += 2;
            if (unit.isUpper() && at > 0 && name.at(at - 1).isLower())
                total -= 4;
            if (script != QChar::Script_Latin && (isAsciiLetter(name, at - 1) || isAsciiLetter(name, at + 1)))
                total -= 4;
            if (script == QChar::Script_Latin && at > 0 && name.at(at - 1).unicode() >= 0x80 &&
                name.at(at - 1).isLetter())
                total -= 1;
        }
    }
    return total;
}

qint64 scoreFor(const QString &key, const QStringList &names) {
    if (cjkKeys.contains(key))
        return zipnames::score(names);
    if (cyrillicKeys.contains(key))
        return scriptScore(names, QChar::Script_Cyrillic);
    if (key == QLatin1String("cp874"))
        return scriptScore(names, QChar::Script_Thai);
    if (key == QLatin1String("cp949"))
        return scriptScore(names, QChar::Script_Hangul);
    return scriptScore(names, QChar::Script_Latin);
}

QString charsetOf(const QString &key) {
    const std::optional<encodings::FilenameEncoding> known = encodings::find(key);
    return known ? known->charset : QString();
}

} // namespace

QList<QByteArray> rawNamesFromListing(const QByteArray &output) {
    QList<QByteArray> names;
    for (const QString &line : zipnames::namesFromListing(output)) {
        const QByteArray escaped = line.toUtf8();
        QByteArray bytes;
        for (qsizetype at = 0; at < escaped.size(); ++at) {
            const char c = escaped.at(at);
            if (c != '\\' || at + 1 >= escaped.size()) {
                bytes.append(c);
                continue;
            }
            const char next = escaped.at(++at);
            static const QByteArray letters = "abfnrtv\\";
            static const QByteArray meant = "\a\b\f\n\r\t\v\\";
            if (const qsizetype index = letters.indexOf(next); index >= 0) {
                bytes.append(meant.at(index));
            } else if (next >= '0' && next <= '7' && at + 2 < escaped.size()) {
                bytes.append(char(escaped.mid(at, 3).toInt(nullptr, 8)));
                at += 2;
            } else {
                bytes.append('\\').append(next);
            }
        }
        const QString text = QString::fromUtf8(bytes);
        const bool oneBytePerPoint =
            std::all_of(text.cbegin(), text.cend(), [](QChar unit) { return unit.unicode() <= 0xFF; });
        names.append(oneBytePerPoint ? text.toLatin1() : bytes);
    }
    return names;
}

std::optional<QStringList> decoded(const QList<QByteArray> &raw, const QString &charset) {
    const iconv_t converter = iconv_open("UTF-8", charset.toLatin1().constData());
    if (converter == iconv_t(-1))
        return std::nullopt;
    const std::unique_ptr<void, int (*)(iconv_t)> closer(converter, iconv_close);
    QStringList names;
    for (const QByteArray &name : raw) {
        std::optional<QString> text = decodedName(converter, name);
        if (!text)
            return std::nullopt;
        names.append(std::move(*text));
    }
    return names;
}

QString proposal(const QList<QByteArray> &raw) {
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, void (*)(uchardet_t)> detector(uchardet_new(),
                                                                                            uchardet_delete);
    // Below a few dozen bytes the detector answers nothing or a single-byte guess; the names repeated keep
    // every statistic it weighs and get past that floor.
    const QByteArray joined = raw.join('\n');
    QByteArray sample = joined;
    while (!joined.isEmpty() && sample.size() < sampleFloor)
        sample += '\n' + joined;
    uchardet_handle_data(detector.get(), sample.constData(), size_t(sample.size()));
    uchardet_data_end(detector.get());
    return QString::fromLatin1(uchardet_get_charset(detector.get())).toUpper();
}

QStringList candidatesFor(const QString &proposed) {
    if (const auto single = proposedKeys().constFind(proposed); single != proposedKeys().cend())
        return {*single};
    // The detector cannot tell the three CJK code pages apart on a few short names, and with nothing to say
    // the CJK readings are the long-standing default.
    if (proposed.isEmpty() || isCjkProposal(proposed) || proposed == QLatin1String("UTF-8") ||
        proposed == QLatin1String("ASCII"))
        return cjkKeys;
    // Any other single-byte proposal (ISO-8859-x, WINDOWS-125x, KOI8-R, MAC-*, IBM85x) is only sure of "an
    // alphabet": on a few names it takes Western for Cyrillic and back, so the DOS and Windows pages of both
    // are weighed, the proposed family first.
    if (proposed == QLatin1String("KOI8-R"))
        return koi8Keys + westernKeys;
    if (proposed == QLatin1String("WINDOWS-1251"))
        return {QStringLiteral("cp1251"), QStringLiteral("koi8r")};
    if (isCyrillicProposal(proposed))
        return cyrillicKeys + westernKeys;
    return westernKeys + cyrillicKeys;
}

std::optional<Reading> detect(const QList<QByteArray> &raw) {
    std::optional<Reading> best;
    qint64 bestScore = 0;
    // Ties keep the earlier key: the candidate order is also the order of preference.
    for (const QString &key : candidatesFor(proposal(raw))) {
        std::optional<QStringList> names = decoded(raw, charsetOf(key));
        if (!names || !isClean(*names))
            continue;
        const qint64 points = scoreFor(key, *names);
        if (!best || points > bestScore) {
            bestScore = points;
            best = Reading{key, std::move(*names)};
        }
    }
    return best;
}

} // namespace vorodorez::namedetection
