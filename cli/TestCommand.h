#pragma once

#include "cli/CommandLine.h"

#include <qcoro/qcorotask.h>

namespace vorodorez::cli {

// Runs "test" and returns the exit status; a passed test prints one line saying so.
QCoro::Task<int> runTest(TestRequest request);

} // namespace vorodorez::cli
