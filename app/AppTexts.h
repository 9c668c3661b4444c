#pragma once

#include <QString>

// The window's own fixed texts: everything that is not looked up in the catalogue.
namespace vorodorez::apptexts {

// Shown where a value is missing (a folder's size, an archive of size 0).
inline const QString noValue = QStringLiteral("—");
// The small brand line above the product name.
inline const QString brand = QStringLiteral("VORODOREZ");
// Preview folders in the system temporary folder: this prefix and a unique suffix.
inline const QString previewFolderTemplate = QStringLiteral("vorodorez-preview-XXXXXX");
// Between the segments of the path bar: "outer.zip › inner.tar.gz › docs".
inline const QString pathSeparator = QStringLiteral("›");
// The suggested name of an archive of a source whose path has no name of its own ("/").
inline const QString unnamedSource = QStringLiteral("Archive");

// A failure of the window's own: it reaches the user as the catalogue's "Operation failed".
inline const QString launchFailed = QStringLiteral("The default application could not be started.");
inline const QString nestedNotAFile =
    QStringLiteral("The archive inside did not come out as one plain file.");

} // namespace vorodorez::apptexts
