#include "engine/SafetyRules.h"
#include "engine/ArchiveCore.h"
#include "engine/EntryAttributes.h"

#include <QStringView>

#include <array>
#include <limits>
#include <optional>

namespace vorodorez {

namespace {

// The rules run for every member of listings a million long, so they read the text in place instead of
// copying, splitting or matching patterns.

bool isSeparator(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// An end of text as a pattern's "$" sees it: the very end, or just before one final line feed.
QStringView withoutFinalLineFeed(QStringView text) {
    return text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text;
}

// Capitals only, at least one of them an L.
bool isCapitalsWithL(QStringView text) {
    bool sawL = false;
    for (const QChar c : text) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
        sawL = sawL || c == QLatin1Char('L');
    }
    return sawL;
}

constexpr std::array programEndings{u".exe", u".msi", u".bat", u".cmd", u".ps1",
                                    u".app", u".sh",  u".scr", u".com"};
constexpr std::array documentEndings{u".pdf", u".jpg", u".jpeg", u".png", u".txt", u".docx"};
constexpr std::array disguisingEndings{u".exe", u".scr", u".bat", u".cmd"};

template <std::size_t count>
std::optional<QStringView> strippedOfOne(QStringView text,
                                         const std::array<const char16_t *, count> &endings) {
    for (const char16_t *ending : endings)
        if (text.endsWith(QStringView(ending)))
            return text.chopped(QStringView(ending).size());
    return std::nullopt;
}

bool hasProgramEnding(QStringView lowered) {
    return strippedOfOne(lowered, programEndings).has_value();
}

bool hasDisguisedEnding(QStringView lowered) {
    const std::optional<QStringView> document = strippedOfOne(lowered, disguisingEndings);
    return document && strippedOfOne(*document, documentEndings);
}

} // namespace

bool ArchiveCore::_safePath(const QString &path) {
    if (path.isEmpty() || isSeparator(path.front()))
        return false;
    if (path.size() >= 2 && isAsciiLetter(path.at(0)) && path.at(1) == QLatin1Char(':'))
        return false;
    // An empty piece comes from a doubled or trailing separator.
    qsizetype pieceStart = 0;
    for (qsizetype at = 0; at <= path.size(); ++at) {
        if (at < path.size() && !isSeparator(path.at(at)))
            continue;
        const QStringView piece = QStringView(path).sliced(pieceStart, at - pieceStart);
        if (piece.isEmpty() || piece == QLatin1String(".."))
            return false;
        pieceStart = at + 1;
    }
    return true;
}

bool ArchiveCore::_isLink(const QString &attributes) {
    qsizetype start = 0;
    while (start < attributes.size() && attributes.at(start).isSpace())
        ++start;
    const QStringView text = QStringView(attributes).sliced(start);
    // 7z prints Windows letters before the Unix mode ("A lrwxrwxrwx"), so the mode is looked for as a word.
    return text.startsWith(QLatin1Char('l')) || text.contains(QLatin1String(" ReparsePoint")) ||
           text.endsWith(QLatin1String(" Link")) || isCapitalsWithL(withoutFinalLineFeed(text)) ||
           attributes::unixType(text) == QLatin1Char('l');
}

namespace safety {

void addMemberRisks(RiskSet &risks, const ArchiveEntry &entry) {
    if (!ArchiveCore::_safePath(entry.path))
        risks.add(ArchiveRisk::traversal);
    if (ArchiveCore::_isLink(entry.attributes))
        risks.add(ArchiveRisk::link);
    // Lowering is per character, so the tail alone gives the endings of the whole lowered path.
    const QString loweredTail = entry.path.right(16).toLower();
    const QStringView lowered = withoutFinalLineFeed(loweredTail);
    if (hasProgramEnding(lowered))
        risks.add(ArchiveRisk::executable);
    if (hasDisguisedEnding(lowered))
        risks.add(ArchiveRisk::disguisedName);
}

qint64 expansionLimit(qint64 archiveSize, qint64 floor) {
    // A huge archive raises the limit past what 64 bits hold; it then cannot be exceeded.
    const qint64 ratioLimit = archiveSize > std::numeric_limits<qint64>::max() / bombRatio
                                  ? std::numeric_limits<qint64>::max()
                                  : archiveSize * bombRatio;
    return std::max(ratioLimit, floor);
}

void addSizeRisk(RiskSet &risks, qint64 unpackedBytes, qint64 archiveSize) {
    if (unpackedBytes > expansionLimit(archiveSize))
        risks.add(ArchiveRisk::bomb);
}

void addCountRisk(RiskSet &risks, qsizetype entryCount) {
    if (entryCount > manyEntriesLimit)
        risks.add(ArchiveRisk::manyEntries);
}

} // namespace safety

} // namespace vorodorez
