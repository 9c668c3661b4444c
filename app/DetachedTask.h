#pragma once

#include "vorodorez_export.h"

#include <qcoro/qcorotask.h>

namespace vorodorez {

// Runs a task that nobody awaits; whatever it raises stops there.
VORODOREZ_EXPORT void runDetached(QCoro::Task<> task);

} // namespace vorodorez
