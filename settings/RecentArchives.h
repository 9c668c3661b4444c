#pragma once

#include "vorodorez_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <qcoro/qcorotask.h>

// The archives opened last: ten of them in the support folder for the home page, and every one in the
// desktop's recently-used list (recently-used.xbel in the XDG data folder), where file dialogs offer them.
namespace vorodorez::recentarchives {

inline constexpr qsizetype kept = 10;

// The stored list, newest first, without the archives that no longer exist. Nothing stored, or a file
// that cannot be read as such a list, is an empty list.
VORODOREZ_EXPORT QCoro::Task<QStringList> load();
// Puts the archive first in the stored list and the desktop's list, and returns the stored list. A list
// that cannot be written stays as it was; opening the archive never fails over it.
VORODOREZ_EXPORT QCoro::Task<QStringList> remember(QString archive);

// The list with the archive first, once, at most kept long.
VORODOREZ_EXPORT QStringList withArchive(QStringList list, const QString &archive);
// The desktop's list with one entry for the archive's file URL (an earlier entry for it replaced), every
// other entry kept as it was. Empty when the existing text is not a list the writer can keep intact.
VORODOREZ_EXPORT QByteArray desktopListWith(const QByteArray &existing, const QString &archive,
                                            const QString &mimeType, const QDateTime &now);

} // namespace vorodorez::recentarchives
