#pragma once

#include "vorodorez_export.h"

#include <QList>
#include <QString>

#include <optional>

namespace vorodorez::volumesize {

// A volume size as typed: bytes, or a number with a k, m or g suffix (binary multiples, as the archiver
// reads its own volume switch), any case, "b" for plain bytes. None for anything else, zero or too large.
VORODOREZ_EXPORT std::optional<qint64> fromText(const QString &text);

// The sizes offered when an archive is split: 100 MB, 700 MB (a CD) and the largest file FAT32 holds.
VORODOREZ_EXPORT const QList<qint64> &offered();

} // namespace vorodorez::volumesize
