#pragma once

#include "vorodorez_export.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorodorez {

// One member of an archive; a value that is rebuilt, not edited, when a field must change.
struct VORODOREZ_EXPORT ArchiveEntry {
    QString path;
    qint64 size = 0; // 0 when the archive does not say
    qint64 packedSize = 0;
    bool isFolder = false;
    bool encrypted = false;
    std::optional<QDateTime> modified;
    QString attributes;
    std::optional<qint64> dataOffset;
    bool sizeKnown = true; // single compressed streams of some kinds do not record their size
    // A symbolic link's target as stored, or for a hard link the member it names; empty when the member is
    // no link or the back end does not say where it leads.
    QString linkTarget{}; // braces: callers that list the fields before it need not name it
    bool hardLink = false;

    bool operator==(const ArchiveEntry &) const = default;
};

} // namespace vorodorez

// Every field moves by its bytes, so a list of a million entries grows in place instead of entry by entry.
Q_DECLARE_TYPEINFO(vorodorez::ArchiveEntry, Q_RELOCATABLE_TYPE);

namespace vorodorez {

enum class ArchiveRisk { traversal, link, bomb, manyEntries, executable, disguisedName };

VORODOREZ_EXPORT QString riskName(ArchiveRisk risk);

// A set that keeps each risk once, in the order it was first found.
class VORODOREZ_EXPORT RiskSet {
public:
    void add(ArchiveRisk risk);
    bool contains(ArchiveRisk risk) const { return m_order.contains(risk); }
    bool isEmpty() const { return m_order.isEmpty(); }
    qsizetype size() const { return m_order.size(); }
    const QList<ArchiveRisk> &inOrder() const { return m_order; }
    auto begin() const { return m_order.cbegin(); }
    auto end() const { return m_order.cend(); }
    bool operator==(const RiskSet &) const = default;

private:
    QList<ArchiveRisk> m_order;
};

// Which back end reads an archive, chosen once from its content: 7zz, the archive reader (libarchive in a
// child program of ours), or the engine's own ar reader. Every step on one archive goes through the same.
enum class ArchiveBackend { archiver, reader, ar };

struct VORODOREZ_EXPORT ArchiveScan {
    QList<ArchiveEntry> entries;
    RiskSet risks;
    qint64 archiveSize = 0;
    QString encoding = QStringLiteral("auto");
    ArchiveBackend backend = ArchiveBackend::archiver;
    // The archive ended before its last member: the entries are the members read up to there.
    bool endsEarly = false;

    qint64 unpackedBytes() const;
    bool requiresConsent() const;
    bool unsafe() const;
};

// A member path without slashes at either end, as a selection or a folder's own entry may carry them.
VORODOREZ_EXPORT QStringView withoutEdgeSlashes(QStringView path);

// Whether deleting the named members, each folder with all below it, would leave no entry at all.
VORODOREZ_EXPORT bool deletionEmpties(const QList<ArchiveEntry> &entries, const QStringList &members);

enum class ConflictPolicy { skip, replace, keepBoth, newer };

VORODOREZ_EXPORT QString conflictPolicyName(ConflictPolicy policy);
VORODOREZ_EXPORT std::optional<ConflictPolicy> conflictPolicyFromName(const QString &name);

} // namespace vorodorez
