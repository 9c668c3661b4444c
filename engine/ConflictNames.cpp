/*
 * Settles where a staged file goes when its target already holds something, and finds free "stem
 * (n).ext" names both on disk and among an archive's members. numberedName builds each candidate;
 * availableName probes the disk, while availableMemberName asks the caller's taken predicate
 * instead. Both try n from 2 to 9999 in order and throw ArchiveFailure when every name is taken.
 */
#include "engine/ConflictNames.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"
#include "engine/ExtractionSteps.h"
#include "engine/OffThread.h"

#include <string>

namespace fs = std::filesystem;

namespace vorodorez {

namespace conflicts {

namespace {

bool occupied(const fs::path &path) {
    std::error_code error;
    // symlink_status judges a link by itself, so a link whose target is gone still counts as
    // occupied.
    return fs::exists(fs::symlink_status(path, error));
}

} // namespace

std::string numberedName(const std::string &name, int n) {
    // A leading dot starts a hidden name, not an extension: .env becomes ".env (2)".
    const size_t dot = name.rfind('.');
    // rfind takes the last dot, so "data.tar.gz" with n = 2 gives "data.tar (2).gz".
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string stem = hasExtension ? name.substr(0, dot) : name;
    const std::string extension = hasExtension ? name.substr(dot) : std::string();
    return stem + " (" + std::to_string(n) + ")" + extension;
}

fs::path availableName(const fs::path &target) {
    const std::string name = target.filename().native();
    for (int n = 2; n <= 9999; ++n) {
        fs::path candidate = target.parent_path() / numberedName(name, n);
        if (!occupied(candidate))
            return candidate;
    }
    throw ArchiveFailure(texts::noAvailableName);
}

QString availableMemberName(const QString &name, const std::function<bool(const QString &)> &taken) {
    const std::string bytes = name.toStdString();
    for (int n = 2; n <= 9999; ++n) {
        QString candidate = QString::fromStdString(numberedName(bytes, n));
        if (!taken(candidate))
            return candidate;
    }
    throw ArchiveFailure(texts::noAvailableName);
}

std::optional<fs::path> resolve(const fs::path &staged, const fs::path &target, ConflictPolicy policy) {
    std::error_code error;
    const fs::file_status present = fs::symlink_status(target, error);
    // A folder in the way is not a conflict to settle: the copy onto it fails as the platform reports.
    if (!fs::exists(present) || fs::is_directory(present))
        return target;
    switch (policy) {
    case ConflictPolicy::skip:
        return std::nullopt;
    case ConflictPolicy::replace:
        return target;
    case ConflictPolicy::keepBoth:
        return availableName(target);
    case ConflictPolicy::newer:
        // Only a strictly newer staged file replaces the target; equal times keep what is there.
        if (fs::last_write_time(staged) > fs::last_write_time(target))
            return target;
        return std::nullopt;
    }
    // A policy value outside the listed cases keeps the existing file.
    return std::nullopt;
}

} // namespace conflicts

// The target is taken by value so the lambda owns its copy while the coroutine waits on the other
// thread.
QCoro::Task<fs::path> extraction::availableName(fs::path target) {
    auto work = [target = std::move(target)] { return conflicts::availableName(target); };
    return offThread(std::move(work));
}

} // namespace vorodorez
