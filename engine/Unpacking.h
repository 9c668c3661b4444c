#pragma once

#include "engine/ArchiveCore.h"

#include <filesystem>

// The three ways an archive is unpacked into an extraction's staging folder.
namespace vorodorez::unpacking {

struct Request {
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

// Takes the route the scan calls for: the archive reader, the engine's own ar copy, bsdtar for re-decoded
// ZIP names, or the archiver.
QCoro::Task<> unpack(ArchiveCore *engine, Request request);

} // namespace vorodorez::unpacking
