#pragma once

#include "vorodorez_export.h"

#include <QDateTime>
#include <QString>

#include <optional>

// How numbers, dates and names read on the screens.
namespace vorodorez::displaytext {

// "1023 B", "1.5 KB", ... "1024.0 TB".
VORODOREZ_EXPORT QString byteCount(qint64 bytes);
// How many times larger the members are than the archive file: "—", "<0.1×" or "3.2×".
VORODOREZ_EXPORT QString expansionRatio(qint64 archiveSize, qint64 unpackedBytes);
// A fraction 0..1 as a whole percentage, halves rounded up: "13%".
VORODOREZ_EXPORT QString percentage(double fraction);
// A time span as "0:42", "12:05" or "1:05:00", whole seconds rounded up.
VORODOREZ_EXPORT QString duration(double seconds);
// Local time as "2024-03-09 17:05:42", or "—" without one.
VORODOREZ_EXPORT QString modifiedTime(const std::optional<QDateTime> &modified);
// A file name with each byte that is not UTF-8 shown as "\xE9", as the companion prints it.
VORODOREZ_EXPORT QString rawBytesVisible(QStringView name);
// A member name as one visible line: control characters show as their control pictures (a carriage
// return as "␍"), never as line breaks, and direction overrides as the replacement sign.
VORODOREZ_EXPORT QString visibleName(QStringView name);
// A tool tip that shows the text as it is, whatever markup it may hold (names come from archives and
// services).
VORODOREZ_EXPORT QString plainToolTip(const QString &text);
// The last non-empty segment of a path ("/Users/ann/Photos/" reads "Photos"); none for "/" or "".
VORODOREZ_EXPORT std::optional<QString> lastSegment(const QString &path);

} // namespace vorodorez::displaytext
