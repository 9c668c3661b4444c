#pragma once

#include "engine/ArchiveModel.h"
#include "engine/EngineTestsExport.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

namespace vorodorez::ar {

// The ar reader as a back end: a complete scan, off the event loop, for a file that starts with the ar
// signature; none otherwise.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<std::optional<ArchiveScan>> scanFile(QString file);

} // namespace vorodorez::ar
