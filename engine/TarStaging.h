#pragma once

#include "engine/ArchiveCore.h"
#include "engine/EngineTestsExport.h"

#include <optional>

// The inner file of a compressed stream written out, for the steps that need it on disk.
namespace vorodorez {

// The inner tar of a compressed tar stream, in a folder the caller must delete.
struct VORODOREZ_ENGINE_TESTS_EXPORT TarStage {
    QString folder;
    QString tarFile;
};

namespace tarstaging {

// A gzip stream whose stored name ends in ".ar": the ar reader needs that inner file on disk.
VORODOREZ_ENGINE_TESTS_EXPORT bool holdsArPayload(const QString &path);
// Writes the inner file out, in a new folder under parentFolder (default: the temporary folder); no file
// of it may grow past sizeLimit when one is given.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<TarStage>
    VORODOREZ_ENGINE_TESTS_EXPORT materialize(ArchiveCore *engine, QString path,
                                              std::optional<qint64> sizeLimit = std::nullopt,
                                              QString parentFolder = {});

} // namespace tarstaging

} // namespace vorodorez
