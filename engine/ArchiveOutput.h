#pragma once

#include "vorodorez_export.h"

#include <QString>

// Where a new archive goes. It is built elsewhere and appears at its path in one rename, whole, or not at
// all: a failed or cancelled creation leaves the path as it found it.
namespace vorodorez::archiveoutput {

// What creation does with a file that already stands at the output path.
enum class Existing {
    refuse,  // the path must be free
    replace, // a regular file there was confirmed by the user and goes once the new archive is complete
};

// Whether the path may receive a new archive: nothing stands there, or a regular file that is to be
// replaced. A folder, a link or anything else is never replaced.
VORODOREZ_EXPORT bool mayWrite(const QString &output, Existing existing);

// Renames the finished archive onto the output path, which must be on the same file system. Refusing, a
// name taken meanwhile fails with the engine's "already exists" text instead of being replaced. Other
// failures are std::filesystem::filesystem_error.
VORODOREZ_EXPORT void moveIntoPlace(const QString &built, const QString &output, Existing existing);

} // namespace vorodorez::archiveoutput
