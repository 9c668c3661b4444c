#pragma once

#include "engine/ArchiveCore.h"
#include "engine/EngineTestsExport.h"

// Testing an archive whose first volume is resolved.
namespace vorodorez::integrity {

// The archive tested by its back end.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<QString> testResolved(ArchiveCore *engine, QString resolved,
                                                                std::optional<QString> password,
                                                                ProgressCallback onProgress);

// 7zz's test of every volume of the set; it reads the files and writes nothing.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<QString> withArchiver(ArchiveCore *engine, QString archive,
                                                                std::optional<QString> password,
                                                                ProgressCallback onProgress);

} // namespace vorodorez::integrity
