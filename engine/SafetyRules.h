#pragma once

#include "engine/ArchiveModel.h"
#include "vorodorez_export.h"

#include <QHash>
#include <QStringView>

// The safety scan's rules as pure functions, shared by listing, the ar reader and extraction.
namespace vorodorez::safety {

inline constexpr qint64 bombFloor = 4294967296LL;
inline constexpr qint64 bombRatio = 1000;
inline constexpr qsizetype manyEntriesLimit = 100000;

// traversal, link, executable, disguisedName for one member, in that order. A link is flagged here when
// its own record shows that it leads out; the links that need the rest of the listing to judge are
// addLinkRisks's.
VORODOREZ_EXPORT void addMemberRisks(RiskSet &risks, const ArchiveEntry &entry);

// Whether a member path stays below the extraction root by its words alone: relative, no drive letter,
// no empty piece and no "..".
VORODOREZ_EXPORT bool isSafePath(const QString &path);
// Whether a listing's attributes column marks a symbolic link, in any form the back ends print one.
VORODOREZ_EXPORT bool attributesMarkLink(const QString &attributes);
// Whether the member is a symbolic or hard link, whatever the back end says of it.
VORODOREZ_EXPORT bool isLink(const ArchiveEntry &entry);

// Whether a symbolic link's target, resolved from the link's own folder without knowing anything of the
// other members, stays below the extraction root: not absolute, and no ".." past the root.
VORODOREZ_EXPORT bool targetStaysInside(QStringView linkPath, QStringView target);

// What the links of a whole listing come to.
struct VORODOREZ_EXPORT LinkReport {
    qsizetype inside = 0;              // links that stay inside the extraction root
    std::optional<qsizetype> firstOut; // the first member that leads out through a link
};

// A symbolic link stays inside when its target, resolved from its own folder, stays below the root and
// passes through no other link member (it may end on one that stays inside itself); a hard link when it
// names another listed member that is neither a folder nor a link. A link with no known target leads out,
// and so does every member that lies below a link member: it would be written through the link.
VORODOREZ_EXPORT LinkReport linkReport(const QList<ArchiveEntry> &entries);

// link when a member leads out through a link, judged over the whole listing.
VORODOREZ_EXPORT void addLinkRisks(RiskSet &risks, const QList<ArchiveEntry> &entries);

// The symbolic links extraction may write, by their path without "." pieces, with their listed target.
VORODOREZ_EXPORT QHash<QString, QString> insideSymbolicLinks(const QList<ArchiveEntry> &entries);

// The first member the whole-archive refusal names: a path that leads out, or a link that does.
VORODOREZ_EXPORT std::optional<qsizetype> firstMemberOut(const QList<ArchiveEntry> &entries);
// max(archiveSize * 1000, floor), saturating.
VORODOREZ_EXPORT qint64 expansionLimit(qint64 archiveSize, qint64 floor = bombFloor);
// bomb when the unpacked total exceeds max(archiveSize * 1000, 4 GiB).
VORODOREZ_EXPORT void addSizeRisk(RiskSet &risks, qint64 unpackedBytes, qint64 archiveSize);
// manyEntries above 100000 members.
VORODOREZ_EXPORT void addCountRisk(RiskSet &risks, qsizetype entryCount);

} // namespace vorodorez::safety
