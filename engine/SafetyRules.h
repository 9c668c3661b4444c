#pragma once

#include "engine/ArchiveModel.h"

// The safety scan's rules as pure functions, shared by listing, the ar reader and extraction.
namespace vorodorez::safety {

inline constexpr qint64 bombFloor = 4294967296LL;
inline constexpr qint64 bombRatio = 1000;
inline constexpr qsizetype manyEntriesLimit = 100000;

// traversal, link, executable, disguisedName for one member, in that order.
void addMemberRisks(RiskSet &risks, const ArchiveEntry &entry);
// max(archiveSize * 1000, floor), saturating.
qint64 expansionLimit(qint64 archiveSize, qint64 floor = bombFloor);
// bomb when the unpacked total exceeds max(archiveSize * 1000, 4 GiB).
void addSizeRisk(RiskSet &risks, qint64 unpackedBytes, qint64 archiveSize);
// manyEntries above 100000 members.
void addCountRisk(RiskSet &risks, qsizetype entryCount);

} // namespace vorodorez::safety
