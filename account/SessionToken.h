#pragma once

#include "vorodorez_export.h"

#include <QString>

namespace vorodorez {

// A session token is 48 to 256 letters, digits, underscores and hyphens, and nothing else: not even a
// trailing line break. The same rule holds for a token from the service, from storage and before storing.
VORODOREZ_EXPORT bool isAcceptableSessionToken(const QString &token);

} // namespace vorodorez
