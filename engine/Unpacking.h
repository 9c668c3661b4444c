#pragma once

#include "engine/ArchiveCore.h"

#include <filesystem>

// The three ways an archive is unpacked into an extraction's staging folder.
namespace vorodorez::unpacking {

struct Request {
    QString source;      // the archive file, or the inner tar of a compressed stream
    QString archiveFile; // the first volume: where an ar member's bytes are read
    std::filesystem::path staging;
    QString encoding; // the caller's choice, for the archiver's code page
    std::optional<QString> password;
    ProgressCallback onProgress;
    ArchiveScan scan; // its encoding picks bsdtar's character set
    std::optional<QString> selection;
    std::optional<QString> memberPattern;
};

// Takes the route the scan and the names call for: the engine's own ar copy, bsdtar for re-decoded ZIP
// names, or the archiver.
QCoro::Task<> unpack(ArchiveCore *engine, Request request);

} // namespace vorodorez::unpacking
