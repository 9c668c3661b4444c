#pragma once

#include "engine/ArchiveCore.h"
#include "engine/EngineTestsExport.h"

#include <filesystem>

// The ways an archive is unpacked into an extraction's staging folder.
namespace vorodorez::unpacking {

struct VORODOREZ_ENGINE_TESTS_EXPORT Request {
    QString source;      // the archive file: where ar members are read
    QString archiveFile; // the first volume
    std::filesystem::path staging;
    QString encoding; // the caller's choice, for the archiver's code page
    std::optional<QString> password;
    ProgressCallback onProgress;
    ArchiveScan scan;       // its encoding picks bsdtar's character set
    QStringList selections; // none: every member; each taken literally, a folder with what lies below it
    std::optional<qint64> fileSizeLimit; // the expansion limit, when it holds
};

// The routes of the back ends (engine/FormatBackend.h); the archive reader's own is in ReaderBackend.h.

// 7zz, or bsdtar for ZIP names re-decoded from a legacy code page.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<> withArchiver(ArchiveCore *engine, Request request);
// Whether every member of the scan carries where its data starts: the ar reader's scans do.
VORODOREZ_ENGINE_TESTS_EXPORT bool readsByOffset(const ArchiveScan &scan);
// Copies ar members out of the file by their offsets, one at a time.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<> copyArMembers(ArchiveCore *engine, Request request);

} // namespace vorodorez::unpacking
