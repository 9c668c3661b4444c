#pragma once

#include "engine/ArchiveCore.h"
#include "engine/ArchiveRequests.h"

// The operations the jobs run, one per request. Each begins an ArchiveCore::Operation before its first
// suspension and ends as cancelled when the engine goes while it waits.
namespace vorodorez::operations {

QCoro::Task<ArchiveScan> inspect(ArchiveCore *engine, InspectRequest request);
QCoro::Task<QString> test(ArchiveCore *engine, TestRequest request);
QCoro::Task<IntactExtraction> extract(ArchiveCore *engine, ExtractRequest request);
QCoro::Task<> create(ArchiveCore *engine, CreateRequest request);
QCoro::Task<> change(ArchiveCore *engine, ChangeRequest request);

} // namespace vorodorez::operations
