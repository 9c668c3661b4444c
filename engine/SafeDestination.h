#pragma once

#include "engine/EngineTestsExport.h"

#include <filesystem>

// Where extraction may write: folders inside the chosen root, never reached through a link that leads out.
// The blocking forms, for work that already runs off the event loop.
namespace vorodorez::destination {

// True when candidate, with every link resolved, is root or lies below it. Both must exist.
VORODOREZ_ENGINE_TESTS_EXPORT bool withinRoot(const std::filesystem::path &candidate,
                                              const std::filesystem::path &root);

// Creates folder with its missing parents, failing before anything is created through a link that
// leads out of root (or dangles where a folder must be made) and after, should folder resolve outside.
VORODOREZ_ENGINE_TESTS_EXPORT void safeDirectory(const std::filesystem::path &folder,
                                                 const std::filesystem::path &root);

} // namespace vorodorez::destination
