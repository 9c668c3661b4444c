#pragma once

#include "engine/ArchiveCore.h"
#include "engine/ArchiveRequests.h"
#include "engine/EngineTestsExport.h"

// The operations the jobs run, one per request. Each begins an ArchiveCore::Operation before its first
// suspension and ends as cancelled when the engine goes while it waits.
namespace vorodorez::operations {

VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<ArchiveScan> inspect(ArchiveCore *engine, InspectRequest request);
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<QString> test(ArchiveCore *engine, TestRequest request);
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<IntactExtraction> extract(ArchiveCore *engine,
                                                                    ExtractRequest request);
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<> create(ArchiveCore *engine, CreateRequest request);
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<> change(ArchiveCore *engine, ChangeRequest request);

} // namespace vorodorez::operations
