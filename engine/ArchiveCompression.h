#pragma once

#include "engine/ArchiveCore.h"
#include "engine/EngineTestsExport.h"
#include "engine/ToolRunner.h"

#include <QString>

// How the engine compresses: the level a preset stands for, and the outer stream of a compressed tar.
// Creation and in-place changes share it, so a changed archive is packed as a new one would be.
namespace vorodorez::compression {

// What wraps the tar for the compressed-tar formats.
enum class Compressor { none, gzip, xz, zstd };

// One digit, read by 7zz as "-mx=" level and by zstd as "-" level; unknown presets get the middle one.
VORODOREZ_ENGINE_TESTS_EXPORT QString levelOf(const QString &preset);

// The compressor that a compressed tar's name calls for (.tar.gz or .tgz, .tar.xz, .tar.zst); none for any
// other name.
VORODOREZ_ENGINE_TESTS_EXPORT Compressor compressorOf(const QString &path);

// The name of innerTar compressed by the compressor: its ending added.
VORODOREZ_ENGINE_TESTS_EXPORT QString compressedName(const QString &innerTar, Compressor compressor);

// The child run that compresses innerTar into compressed.
VORODOREZ_ENGINE_TESTS_EXPORT ToolRun compressionRun(const ArchiveCore &engine, Compressor compressor,
                                                     const QString &level, const QString &innerTar,
                                                     const QString &compressed);

} // namespace vorodorez::compression
