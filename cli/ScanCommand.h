#pragma once

#include "cli/CommandLine.h"

#include <qcoro/qcorotask.h>

namespace vorodorez::cli {

// Runs "inspect" and writes its JSON to standard output; returns the exit status. Failures are
// reported on standard error here, so the caller only has to pass the status on.
QCoro::Task<int> runInspect(InspectRequest request);

} // namespace vorodorez::cli
