#pragma once

#include "engine/ArchiveCore.h"
#include "engine/EngineTestsExport.h"
#include "engine/Unpacking.h"

// The archive reader back end: libarchive in a child program of ours (reader/), started through the tool
// runner like 7zz, so it is confined, limited and cancelled as every other child.
namespace vorodorez::readerbackend {

// The members as the reader lists them, with endsEarly set when the archive stops before its end after
// some members were read; an archive it cannot read at all fails.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<ArchiveScan> list(ArchiveCore *engine, QString archive);
// Reads every member's data to its end, where the formats check it.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<QString> test(ArchiveCore *engine, QString archive,
                                                        ProgressCallback onProgress);
// Writes the request's members into its staging folder.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<> unpack(ArchiveCore *engine, unpacking::Request request);

} // namespace vorodorez::readerbackend
