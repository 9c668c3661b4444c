#include "engine/SafetyRules.h"
#include "engine/ArchiveCore.h"

#include <QRegularExpression>

#include <limits>

namespace vorodorez {

bool ArchiveCore::_safePath(const QString &path) {
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:"));
    QString normalized = path;
    normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normalized.isEmpty() || normalized.startsWith(QLatin1Char('/')) ||
        driveLetter.match(normalized).hasMatch())
        return false;
    // An empty piece comes from a doubled or trailing separator.
    const QStringList pieces = normalized.split(QLatin1Char('/'));
    return std::none_of(pieces.cbegin(), pieces.cend(),
                        [](const QString &piece) { return piece.isEmpty() || piece == QLatin1String(".."); });
}

bool ArchiveCore::_isLink(const QString &attributes) {
    static const QRegularExpression capitalsWithL(QStringLiteral("^[A-Z]*L[A-Z]*$"));
    qsizetype start = 0;
    while (start < attributes.size() && attributes.at(start).isSpace())
        ++start;
    const QString text = attributes.mid(start);
    return text.startsWith(QLatin1Char('l')) || text.contains(QLatin1String(" ReparsePoint")) ||
           text.endsWith(QLatin1String(" Link")) || capitalsWithL.match(text).hasMatch();
}

namespace safety {

void addMemberRisks(RiskSet &risks, const ArchiveEntry &entry) {
    static const QRegularExpression executable(QStringLiteral("\\.(exe|msi|bat|cmd|ps1|app|sh|scr|com)$"));
    static const QRegularExpression disguised(
        QStringLiteral("\\.(pdf|jpg|jpeg|png|txt|docx)\\.(exe|scr|bat|cmd)$"));
    if (!ArchiveCore::_safePath(entry.path))
        risks.add(ArchiveRisk::traversal);
    if (ArchiveCore::_isLink(entry.attributes))
        risks.add(ArchiveRisk::link);
    const QString lowered = entry.path.toLower();
    if (executable.match(lowered).hasMatch())
        risks.add(ArchiveRisk::executable);
    if (disguised.match(lowered).hasMatch())
        risks.add(ArchiveRisk::disguisedName);
}

void addSizeRisk(RiskSet &risks, qint64 unpackedBytes, qint64 archiveSize) {
    // A huge archive raises the limit past what 64 bits hold; it then cannot be exceeded.
    const qint64 ratioLimit = archiveSize > std::numeric_limits<qint64>::max() / bombRatio
                                  ? std::numeric_limits<qint64>::max()
                                  : archiveSize * bombRatio;
    if (unpackedBytes > std::max(ratioLimit, bombFloor))
        risks.add(ArchiveRisk::bomb);
}

void addCountRisk(RiskSet &risks, qsizetype entryCount) {
    if (entryCount > manyEntriesLimit)
        risks.add(ArchiveRisk::manyEntries);
}

} // namespace safety

} // namespace vorodorez
