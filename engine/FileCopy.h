#pragma once

#include <QtGlobal>
#include <filesystem>

// Copies done by the kernel (a clone where the file system offers one), never through a user-space
// buffer. Failures are std::filesystem::filesystem_error.
namespace vorodorez::filecopy {

// Writes a complete copy of a staged file, with its permission bits and modification time, to a hidden file
// beside target and renames it over target, so that target is either untouched or whole.
void placeCopy(const std::filesystem::path &source, const std::filesystem::path &target);

// Streams size bytes of source, starting at offset, into target, which is created or truncated.
void copyRange(const std::filesystem::path &source, qint64 offset, qint64 size,
               const std::filesystem::path &target);

} // namespace vorodorez::filecopy
