#pragma once

#include "engine/EngineTestsExport.h"

#include <QString>

// What the engine knows of a format from an archive's name, in one place: which route reads it and which
// options the tools need. Every test ignores case.
namespace vorodorez::formats {

// ZIP and the formats built on it (.zip, .zipx, .jar, .apk): their names may need a legacy code page.
VORODOREZ_ENGINE_TESTS_EXPORT bool isZipFamily(const QString &path);
// A tar inside a compressed stream (.tar.gz, .tgz, .tar.xz, .tar.zst): listed and unpacked as it streams.
VORODOREZ_ENGINE_TESTS_EXPORT bool isTarStream(const QString &path);
// A Zstandard stream (.zst), which zstd itself decodes fastest.
VORODOREZ_ENGINE_TESTS_EXPORT bool isZstdStream(const QString &path);
VORODOREZ_ENGINE_TESTS_EXPORT bool isRar(const QString &path);
// A Unix ar archive (.ar), which the engine reads itself.
VORODOREZ_ENGINE_TESTS_EXPORT bool isAr(const QString &path);

} // namespace vorodorez::formats
