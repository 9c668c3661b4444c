#pragma once

#include "engine/EngineTestsExport.h"

#include <QString>

// Uniquely named work folders that an operation makes and removes itself.
namespace vorodorez::temporaryfolder {

// Creates a folder from a template ending in "XXXXXX"; throws a file-system error when it cannot.
VORODOREZ_ENGINE_TESTS_EXPORT QString make(const QString &nameTemplate);

// Deletes the folder and everything in it, byte-exact and without following links. Errors are ignored:
// clean-up must not hide the failure it follows.
VORODOREZ_ENGINE_TESTS_EXPORT void remove(const QString &folder);

} // namespace vorodorez::temporaryfolder
