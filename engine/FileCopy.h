#pragma once

#include "engine/EngineTestsExport.h"

#include <QtGlobal>
#include <filesystem>
#include <string>

// Copies done by the kernel (a clone where the file system offers one), never through a user-space
// buffer. Failures are std::filesystem::filesystem_error.
namespace vorodorez::filecopy {

// Writes a complete copy of a staged file (sourceName in the folder sourceDir), with its permission bits and
// modification time, to a hidden file in targetDir and renames it to targetName there, so that the target
// is either untouched or whole. Neither name is followed when it is a link.
VORODOREZ_ENGINE_TESTS_EXPORT void placeCopyAt(int sourceDir, const std::string &sourceName, int targetDir,
                                               const std::string &targetName);

// Streams size bytes of source, starting at offset, into target, which is created or truncated.
VORODOREZ_ENGINE_TESTS_EXPORT void copyRange(const std::filesystem::path &source, qint64 offset, qint64 size,
                                             const std::filesystem::path &target);

} // namespace vorodorez::filecopy
