#pragma once

#include "embedding/FileDialogs.h"
#include "vorodorez_export.h"

namespace vorodorez {

// The one file-type group of the open dialog, under the given label: every archive and volume name the
// window opens.
VORODOREZ_EXPORT FileTypeGroup archiveFileTypes(const QString &label);

} // namespace vorodorez
