#pragma once

#include "engine/ChildSandbox.h"

#include <QString>

namespace vorodorez::cli {

// The line that says how the archivers run: confined, by which Landlock ABI, or not at all.
QString sandboxLine(const SandboxState &state);

// Prints the version and the sandbox line; returns the exit status.
int runVersion();

} // namespace vorodorez::cli
