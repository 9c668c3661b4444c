#pragma once

#include "engine/EngineTestsExport.h"

#include <QString>

// The hidden folders a change works in beside its archive. Each is named after the process that owns it
// and the boot that process runs in, and noted in a record below the user's cache folder, so that what a
// killed change left behind is found and removed by the next process of either program.
namespace vorodorez::changework {

// Makes a work folder in parentFolder and notes it; throws a file-system error (with the system's reason)
// when it cannot.
VORODOREZ_ENGINE_TESTS_EXPORT QString make(const QString &parentFolder);

// Removes a work folder this process made, and its record.
VORODOREZ_ENGINE_TESTS_EXPORT void remove(const QString &folder);

// Removes every noted work folder, and every one in parentFolder when given, whose owner no longer runs.
// Blocking, but quick: it reads one small folder of records and at most one folder's names.
VORODOREZ_ENGINE_TESTS_EXPORT void removeAbandoned(const QString &parentFolder = {});

} // namespace vorodorez::changework
