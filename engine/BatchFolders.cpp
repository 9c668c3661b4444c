/*
 * Chooses where each archive of a batch is extracted so that its members cannot land on names
 * already in the folder. topLevelNames reduces the scan to its distinct first path parts.
 * destinationIn checks the single one against base and, when it is taken, asks freeFolder for an
 * unused folder. destinationOf hands that blocking work to offThread.
 */
#include "engine/BatchFolders.h"
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/BytePaths.h"
#include "engine/EngineTexts.h"
#include "engine/ExtractionSteps.h"
#include "engine/OffThread.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace vorodorez::batchfolders {

namespace {

// symlink_status does not follow links, so a dangling link still counts as taken.
bool occupied(const fs::path &path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

} // namespace

fs::path freeFolder(const fs::path &base, const std::string &stem) {
    if (!occupied(base / stem))
        return base / stem;
    // Example: with "x" and "x (2)" taken, base/"x (3)" comes back; once "x (9999)" is taken too,
    // it gives up with an ArchiveFailure.
    for (int n = 2; n <= 9999; ++n) {
        fs::path candidate = base / (stem + " (" + std::to_string(n) + ")");
        if (!occupied(candidate))
            return candidate;
    }
    throw ArchiveFailure(texts::noAvailableName);
}

QStringList topLevelNames(const ArchiveScan &scan) {
    QStringList names;
    for (const ArchiveEntry &entry : scan.entries) {
        QString path = entry.path;
        // Backslashes count as separators and leading "." parts are skipped, so "./a/b" and "a\c"
        // both give "a", listed once; an entry of only dots adds nothing.
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        const auto first = std::find_if(parts.cbegin(), parts.cend(),
                                        [](const QString &part) { return part != QLatin1String("."); });
        if (first != parts.cend() && !names.contains(*first))
            names.append(*first);
    }
    return names;
}

QString destinationIn(const ArchiveScan &scan, const QString &archive, const QString &base) {
    const QStringList names = topLevelNames(scan);
    if (names.size() != 1)
        return base;
    const fs::path root = bytepaths::fromText(base);
    if (!occupied(root / bytepaths::fromText(names.constFirst())))
        return base;
    const std::string stem =
        bytepaths::fromText(extraction::archiveStem(bytepaths::original(archive))).native();
    return bytepaths::toLosslessText(freeFolder(root, stem));
}

QCoro::Task<QString> destinationOf(ArchiveScan scan, QString archive, QString base) {
    auto work = [scan = std::move(scan), archive = std::move(archive), base = std::move(base)] {
        return destinationIn(scan, archive, base);
    };
    co_return co_await offThread(std::move(work));
}

} // namespace vorodorez::batchfolders
