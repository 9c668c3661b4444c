#pragma once

#include "engine/ArchiveFailure.h"
#include "vorodorez_export.h"

#include <QString>

namespace vorodorez {

// An engine failure's category worded in the given language, followed by the member, path or volume it
// concerns (shown as given: the caller makes it safe to display).
VORODOREZ_EXPORT QString localizeArchiveFailure(const QString &language, FailureCategory category,
                                                const QString &subject = {});

} // namespace vorodorez
