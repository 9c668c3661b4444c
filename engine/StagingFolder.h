#pragma once

#include "engine/EngineTestsExport.h"

#include <filesystem>
#include <utility>
#include <vector>

// The private folders an extraction unpacks into, and their removal on every way out.
namespace vorodorez::staging {

// Creates root with all missing parents, then a new uniquely named ".vorodorez-archive-" folder in it.
VORODOREZ_ENGINE_TESTS_EXPORT std::filesystem::path create(const std::filesystem::path &root);

// Deletes folder and everything in it when it exists. Throws when something stays behind.
VORODOREZ_ENGINE_TESTS_EXPORT void remove(const std::filesystem::path &folder);

// The folders an operation still has to delete. Normally they are released and deleted off the event
// loop; if the operation is torn down before that, they are deleted here and now.
class VORODOREZ_ENGINE_TESTS_EXPORT ScratchFolders {
public:
    ScratchFolders() = default;
    ~ScratchFolders();
    ScratchFolders(const ScratchFolders &) = delete;
    ScratchFolders &operator=(const ScratchFolders &) = delete;

    void add(std::filesystem::path folder) { m_folders.push_back(std::move(folder)); }
    std::vector<std::filesystem::path> release() { return std::exchange(m_folders, {}); }

private:
    std::vector<std::filesystem::path> m_folders;
};

// Deletes each folder, trying all of them, and rethrows the first failure.
VORODOREZ_ENGINE_TESTS_EXPORT void removeAll(const std::vector<std::filesystem::path> &folders);

} // namespace vorodorez::staging
