#pragma once

#include "cli/CommandLine.h"

#include <qcoro/qcorotask.h>

namespace vorodorez::cli {

// Runs "create", prints the new archive's absolute path and returns the exit status. Progress goes to
// standard error when that is a terminal.
QCoro::Task<int> runCreate(CreateRequest request);

} // namespace vorodorez::cli
