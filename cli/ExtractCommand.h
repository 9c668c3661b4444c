#pragma once

#include "cli/CommandLine.h"

#include <qcoro/qcorotask.h>

namespace vorodorez::cli {

// Runs "extract": inspects, decides as the window's safety check does, extracts, and prints each file
// written on standard output; returns the exit status. Failures are reported on standard error here.
QCoro::Task<int> runExtract(ExtractRequest request);

} // namespace vorodorez::cli
