#pragma once

#include "engine/EngineTestsExport.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <filesystem>

// Steps of an extraction, each off the event loop where it touches the disk. Destination paths stay
// byte-exact (engine/BytePaths.h).
namespace vorodorez::extraction {

// The name of the folder an archive of several top-level names gets: its name without the archive's
// endings, never the archive's own name.
VORODOREZ_ENGINE_TESTS_EXPORT QString archiveStem(const QString &firstVolume);
// The target itself when free, else the first free "name (n)" beside it.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<std::filesystem::path> availableName(std::filesystem::path target);
// engine/SafeDestination.h's rules, awaited.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<> safeDirectory(std::filesystem::path folder,
                                                          std::filesystem::path root);
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<bool> withinRoot(std::filesystem::path candidate,
                                                           std::filesystem::path root);

} // namespace vorodorez::extraction
