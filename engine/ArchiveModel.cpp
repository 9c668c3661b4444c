/*
 * Names risks and conflict policies and keeps risks in an ordered list without repeats. Answers
 * questions about a scanned archive: its total unpacked size, whether it needs consent and whether
 * it is unsafe. deletionEmpties decides whether deleting named members, each folder with all below
 * it, would leave no entry, comparing paths with their edge slashes stripped.
 */
#include "engine/ArchiveModel.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <limits>

namespace vorodorez {

QString riskName(ArchiveRisk risk) {
    switch (risk) {
    case ArchiveRisk::traversal:
        return QStringLiteral("traversal");
    case ArchiveRisk::link:
        return QStringLiteral("link");
    case ArchiveRisk::bomb:
        return QStringLiteral("bomb");
    case ArchiveRisk::manyEntries:
        return QStringLiteral("manyEntries");
    case ArchiveRisk::executable:
        return QStringLiteral("executable");
    case ArchiveRisk::disguisedName:
        return QStringLiteral("disguisedName");
    }
    return {};
}

void RiskSet::add(ArchiveRisk risk) {
    // A repeated risk keeps the position of its first add.
    if (!m_order.contains(risk))
        m_order.append(risk);
}

qint64 ArchiveScan::unpackedBytes() const {
    // Sizes come from archive headers an attacker writes; a wrapped sum would hide a bomb.
    qint64 total = 0;
    for (const ArchiveEntry &entry : entries)
        if (__builtin_add_overflow(total, entry.size, &total))
            total = entry.size > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return total;
}

bool ArchiveScan::requiresConsent() const {
    return risks.contains(ArchiveRisk::bomb) || risks.contains(ArchiveRisk::manyEntries);
}

// Example: //a/b/ becomes a/b, and a path made only of slashes becomes empty.
QStringView withoutEdgeSlashes(QStringView path) {
    while (path.startsWith(u'/'))
        path = path.mid(1);
    while (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

bool deletionEmpties(const QList<ArchiveEntry> &entries, const QStringList &members) {
    // The views point into the strings of members, which stay alive for the whole call.
    QSet<QStringView> named;
    for (const QString &member : members)
        named.insert(withoutEdgeSlashes(member));
    // An entry goes when it or one of the folders above it is named.
    const auto goes = [&named](const ArchiveEntry &entry) {
        const QStringView path = withoutEdgeSlashes(entry.path);
        // For a/b/c this checks a, then a/b; the whole path is checked after the loop.
        for (qsizetype slash = path.indexOf(u'/'); slash > 0; slash = path.indexOf(u'/', slash + 1))
            if (named.contains(path.left(slash)))
                return true;
        return named.contains(path);
    };
    // An empty entry list counts as emptied.
    return std::all_of(entries.cbegin(), entries.cend(), goes);
}

bool ArchiveScan::unsafe() const {
    return risks.contains(ArchiveRisk::traversal) || risks.contains(ArchiveRisk::link);
}

// The order in which conflictPolicyFromName tries the names.
static constexpr std::array policies{ConflictPolicy::skip, ConflictPolicy::replace, ConflictPolicy::keepBoth,
                                     ConflictPolicy::newer};

QString conflictPolicyName(ConflictPolicy policy) {
    switch (policy) {
    case ConflictPolicy::skip:
        return QStringLiteral("skip");
    case ConflictPolicy::replace:
        return QStringLiteral("replace");
    case ConflictPolicy::keepBoth:
        return QStringLiteral("keepBoth");
    case ConflictPolicy::newer:
        return QStringLiteral("newer");
    }
    return {};
}

std::optional<ConflictPolicy> conflictPolicyFromName(const QString &name) {
    // An exact, case-sensitive match against each policy's name; an unknown name gives nullopt.
    for (ConflictPolicy policy : policies)
        if (conflictPolicyName(policy) == name)
            return policy;
    return std::nullopt;
}

} // namespace vorodorez
