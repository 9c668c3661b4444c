#pragma once

#include "vorodorez_export.h"

#include <QString>

namespace vorodorez {

// An engine failure message worded in the given language: one of eleven categories found by substring,
// or, for a missing volume, the localized prefix followed by the volume name.
VORODOREZ_EXPORT QString localizeArchiveFailure(const QString &language, const QString &message);

} // namespace vorodorez
