#pragma once

#include "cli/CommandLine.h"

#include <qcoro/qcorotask.h>

namespace vorodorez::cli {

// Run "add", "delete" and "rename" and return the exit status; a change that is done prints the archive's
// path.
QCoro::Task<int> runAdd(AddRequest request);
QCoro::Task<int> runDelete(DeleteRequest request);
QCoro::Task<int> runRename(RenameRequest request);

} // namespace vorodorez::cli
