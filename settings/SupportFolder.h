#pragma once

#include "vorodorez_export.h"

#include <QString>

namespace vorodorez {

// The folder that holds preferences.json and locale.txt, worked out from the environment on every call.
// Throws FileSystemFailure (empty path) when HOME is not set.
VORODOREZ_EXPORT QString supportFolder();

} // namespace vorodorez
