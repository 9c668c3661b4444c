#pragma once

#include "engine/ArchiveModel.h"
#include "engine/EngineTestsExport.h"

#include <QByteArrayView>
#include <QString>

// Which back end reads an archive, decided once from its first bytes, never from its name: a tar renamed
// to anything, or a compressed tar under a name without its ending, still opens as what it is.
namespace vorodorez::backends {

// The first bytes of a file are enough: every signature read here lies in its first 264 bytes.
inline constexpr qsizetype signatureBytes = 264;

VORODOREZ_ENGINE_TESTS_EXPORT ArchiveBackend forSignature(QByteArrayView head);
// Reads the file's first bytes; a file that cannot be read goes to the archiver, which says why.
VORODOREZ_ENGINE_TESTS_EXPORT ArchiveBackend forFile(const QString &file);

// The name of the one member of a bare compressed stream, from the archive's name: "notes.txt.gz" gives
// "notes.txt", "src.tbz" gives "src.tar"; a name without a known ending is kept.
VORODOREZ_ENGINE_TESTS_EXPORT QString streamMemberName(const QString &archivePath);

} // namespace vorodorez::backends
