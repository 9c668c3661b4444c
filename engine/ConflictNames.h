#pragma once

#include "engine/ArchiveModel.h"
#include "engine/EngineTestsExport.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

// What a conflict policy makes of a target that already holds a file. Blocking forms, for work that
// already runs off the event loop.
namespace vorodorez::conflicts {

// The first free "stem (n).ext" beside target, n from 2 to 9999.
VORODOREZ_ENGINE_TESTS_EXPORT std::filesystem::path availableName(const std::filesystem::path &target);

// The same rule for a name inside an archive: the first "stem (n).ext" that taken refuses, n from 2 to 9999.
VORODOREZ_ENGINE_TESTS_EXPORT QString availableMemberName(const QString &name,
                                                          const std::function<bool(const QString &)> &taken);

// "name (n)" by the rule above: the numbering goes before the extension, never into a leading dot.
VORODOREZ_ENGINE_TESTS_EXPORT std::string numberedName(const std::string &name, int n);

// Where the staged file goes: target itself, another free name, or none when the policy keeps what is
// there. Target is known not to be a link.
VORODOREZ_ENGINE_TESTS_EXPORT std::optional<std::filesystem::path>
resolve(const std::filesystem::path &staged, const std::filesystem::path &target, ConflictPolicy policy);

} // namespace vorodorez::conflicts
