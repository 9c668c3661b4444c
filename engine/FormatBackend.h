#pragma once

#include "engine/ArchiveCore.h"
#include "engine/EngineTestsExport.h"
#include "engine/Unpacking.h"

namespace vorodorez {

// One way of reading archives: 7zz, the archive reader (reader/) or the engine's own ar reader. Which one
// reads an archive is decided once, from its first bytes (engine/ArchiveBackends.h), and the scan carries
// that choice: every later step on the archive goes through the same back end.
class VORODOREZ_ENGINE_TESTS_EXPORT FormatBackend {
public:
    virtual ~FormatBackend() = default;

    // The members with every listing rule applied: per member, links, size and count.
    virtual QCoro::Task<ArchiveScan> list(ArchiveCore *engine, QString archive, QString encoding,
                                          std::optional<QString> password) const = 0;
    // Reads every member's data to its end, where the format checks it; the report of a clean run.
    virtual QCoro::Task<QString> test(ArchiveCore *engine, QString archive, std::optional<QString> password,
                                      ProgressCallback onProgress) const = 0;
    // Writes the request's members into its staging folder.
    virtual QCoro::Task<> unpack(ArchiveCore *engine, unpacking::Request request) const = 0;
};

namespace backends {

// The back end of that kind; each lives as long as the program.
VORODOREZ_ENGINE_TESTS_EXPORT const FormatBackend &of(ArchiveBackend kind);

} // namespace backends

} // namespace vorodorez
