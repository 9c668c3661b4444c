/*
 * Maps a compression preset name to a level digit, picks the outer compressor from a compressed
 * tar's file name, and builds the child run that wraps an inner tar. compressorOf and
 * compressedName decide the file and its ending, levelOf supplies the digit, and compressionRun
 * puts them into one ToolRun.
 */
#include "engine/ArchiveCompression.h"
#include "engine/ArchiveFormats.h"

namespace vorodorez::compression {

// Only the three preset names shown are recognised, matched case-sensitively; "longterm" gets 7, a
// notch below "smallest", and an empty or unknown preset gets 5.
QString levelOf(const QString &preset) {
    if (preset == QLatin1String("fastest"))
        return QStringLiteral("1");
    if (preset == QLatin1String("smallest"))
        return QStringLiteral("9");
    if (preset == QLatin1String("longterm"))
        return QStringLiteral("7");
    return QStringLiteral("5");
}

// Once the name counts as a tar stream, any ending other than .xz or .zst falls through to gzip,
// so .tar.gz and .tgz both reach the last return.
Compressor compressorOf(const QString &path) {
    if (!formats::isTarStream(path))
        return Compressor::none;
    if (path.endsWith(QLatin1String(".xz"), Qt::CaseInsensitive))
        return Compressor::xz;
    if (path.endsWith(QLatin1String(".zst"), Qt::CaseInsensitive))
        return Compressor::zstd;
    return Compressor::gzip;
}

// Compressor::none returns innerTar unchanged, so the name never gains an ending without a
// compressor.
QString compressedName(const QString &innerTar, Compressor compressor) {
    switch (compressor) {
    case Compressor::gzip:
        return innerTar + QLatin1String(".gz");
    case Compressor::xz:
        return innerTar + QLatin1String(".xz");
    case Compressor::zstd:
        return innerTar + QLatin1String(".zst");
    case Compressor::none:
        break;
    }
    return innerTar;
}

// Only zstd gets its own executable here. With level "7", inner.tar and inner.tar.zst, the
// arguments are -q -f -7 inner.tar -o inner.tar.zst; -f lets it write over an existing output.
ToolRun compressionRun(const ArchiveCore &engine, Compressor compressor, const QString &level,
                       const QString &innerTar, const QString &compressed) {
    ToolRun run;
    if (compressor == Compressor::zstd) {
        run.executable = engine.zstdPath();
        run.arguments = {QStringLiteral("-q"),     QStringLiteral("-f"),
                         QLatin1Char('-') + level, innerTar,
                         QStringLiteral("-o"),     compressed};
        return run;
    }
    // Any compressor other than zstd or gzip is taken as xz, including none.
    const QString type = compressor == Compressor::gzip ? QStringLiteral("gzip") : QStringLiteral("xz");
    // In the archiver's "a" form, the compressed output comes before its one input, and the
    // archive's names are read as UTF-8.
    run.arguments = {QStringLiteral("a"),
                     QStringLiteral("-t") + type,
                     QStringLiteral("-mx=") + level,
                     QStringLiteral("-sccUTF-8"),
                     compressed,
                     innerTar};
    return run;
}

} // namespace vorodorez::compression
