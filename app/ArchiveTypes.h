#pragma once

#include "embedding/FileDialogs.h"
#include "vorodorez_export.h"

namespace vorodorez {

// The one file-type group of the open dialog, under the given label: every archive and volume name the
// window opens.
VORODOREZ_EXPORT FileTypeGroup archiveFileTypes(const QString &label);
// Whether a file of this name (or path) opens as a whole archive: one of the open dialog's endings, a
// volume of a split set excepted, which never opens without its siblings.
VORODOREZ_EXPORT bool namesAnArchive(const QString &name);

} // namespace vorodorez
