#pragma once

#include "engine/ArchiveCore.h"
#include "engine/EngineTestsExport.h"

// Listing an archive whose first volume is resolved, by the back end that reads it.
namespace vorodorez::listing {

// The archive as its back end lists it, every listing rule applied.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<ArchiveScan>
inspectResolved(ArchiveCore *engine, QString resolved, QString encoding, std::optional<QString> password);

// 7zz's switch for an encoding key: none for "auto" and UTF-8; an unknown key is refused.
VORODOREZ_ENGINE_TESTS_EXPORT QStringList encodingArgs(const QString &encoding);
// The same, given only where 7zz reads names in a code page: ZIP and RAR before version 5.
VORODOREZ_ENGINE_TESTS_EXPORT QStringList encodingArgsForArchive(const QString &path,
                                                                 const QString &encoding);

// 7zz's listing, its ZIP names re-read from a legacy code page where that is asked for or detected.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<ArchiveScan>
withArchiver(ArchiveCore *engine, QString archive, QString encoding, std::optional<QString> password);
// The archive reader's listing; an encoding key is only checked, since the reader decodes names itself.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<ArchiveScan> withReader(ArchiveCore *engine, QString archive,
                                                                  QString encoding);

} // namespace vorodorez::listing
