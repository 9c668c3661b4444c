/*
 * Checks whether a gzip header's stored name ends in ".ar", and writes the inner file of a
 * compressed stream into a fresh temporary folder. The archiver tool does the writing, may only
 * read the input and write that folder, and is held to an optional file-size limit. Anything but
 * exactly one payload file is a failure. Every failure removes the folder before it is rethrown.
 */
#include "engine/TarStaging.h"
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/ArchiveFormats.h"
#include "engine/EngineTexts.h"
#include "engine/OffThread.h"
#include "engine/TemporaryFolder.h"
#include "engine/ToolRunner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace vorodorez {

namespace {

// Regular files under the folder, links followed; two are enough to know the stream is not one tar.
QStringList payloadFiles(const QString &folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    // Stopping at two is enough: three files yield a list of two, which still fails the
    // single-payload check.
    while (files.size() < 2 && it.hasNext()) {
        it.next();
        if (it.fileInfo().isFile())
            files.append(it.filePath());
    }
    return files;
}

qint64 largestFileSize(const QString &folder) {
    qint64 largest = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        largest = std::max(largest, it.fileInfo().size());
    }
    return largest;
}

// For example, 10 fixed bytes plus 2 length bytes plus 65535 extra bytes is 65547, leaving about
// 4450 bytes for the name.
constexpr qint64 gzipHeaderReadLimit = 70000; // the fixed part, an extra field of at most 65535 bytes, a name

// The file name a gzip header records (RFC 1952), or none. Every length is checked against what was read.
std::optional<QByteArray> gzipStoredName(const QByteArray &header) {
    constexpr char nameFlag = 0x08;
    constexpr char extraFlag = 0x04;
    // Magic bytes 0x1f 0x8b and compression method 8 (deflate).
    if (header.size() < 10 || quint8(header[0]) != 0x1f || quint8(header[1]) != 0x8b || header[2] != 8)
        return std::nullopt;
    const char flags = header[3];
    if (!(flags & nameFlag))
        return std::nullopt;
    qsizetype at = 10;
    if (flags & extraFlag) {
        if (header.size() < at + 2)
            return std::nullopt;
        // The extra length is little-endian: bytes 0x04 0x01 give 260, so the name starts at 10 +
        // 2 + 260 = 272. That may lie past what was read, which the next line catches.
        at += 2 + (quint8(header[at]) | (quint8(header[at + 1]) << 8));
    }
    const qsizetype end = at < header.size() ? header.indexOf('\0', at) : -1;
    if (end < 0)
        return std::nullopt;
    // The stored name without its terminating zero byte.
    return header.mid(at, end - at);
}

} // namespace

bool tarstaging::holdsArPayload(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A short file yields a short read, which the header checks reject.
    const std::optional<QByteArray> name = gzipStoredName(file.read(gzipHeaderReadLimit));
    return name && name->toLower().endsWith(".ar");
}

QCoro::Task<TarStage> tarstaging::materialize(ArchiveCore *engine, QString path,
                                              std::optional<qint64> sizeLimit, QString parentFolder) {
    const QString parent = parentFolder.isEmpty() ? QDir::tempPath() : parentFolder;
    const QString folder = temporaryfolder::make(parent + QStringLiteral("/vorodorez-tar-XXXXXX"));
    std::exception_ptr failure;
    try {
        ToolRun run;
        // Extract with paths, answer yes to prompts, overwrite existing files, and write into the
        // new folder.
        run.arguments = {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-aoa"),
                         QStringLiteral("-o") + folder, path};
        run.fileSizeLimit = sizeLimit;
        run.readablePaths = {path};
        run.writableFolders = {folder};
        // A co_await may not appear in a catch handler, so the failure is kept and handled after
        // the block.
        std::exception_ptr runFailure;
        try {
            co_await ToolRunner::run(engine, std::move(run));
        } catch (const ArchiveFailure &) {
            runFailure = std::current_exception();
        }
        if (runFailure) {
            // The kernel stopped the child at the limit; say so rather than how the child ended.
            auto measure = [folder] { return largestFileSize(folder); };
            // The largest file is measured off the event loop; reaching the limit exactly also
            // counts as stopped.
            if (sizeLimit && co_await offThread(std::move(measure)) >= *sizeLimit)
                throw ArchiveFailure(texts::expansionStopped);
            std::rethrow_exception(runFailure);
        }
        auto listPayload = [folder] { return payloadFiles(folder); };
        const QStringList files = co_await offThread(std::move(listPayload));
        if (files.size() != 1)
            throw ArchiveFailure(texts::noSingleTarPayload);
        // From here the folder belongs to the caller.
        co_return TarStage{folder, files.first()};
    } catch (...) {
        failure = std::current_exception();
    }
    auto removal = [folder] { temporaryfolder::remove(folder); };
    // Removal ignores its own errors, so the failure that was first caught is the one that reaches
    // the caller.
    co_await offThread(std::move(removal));
    std::rethrow_exception(failure);
}

} // namespace vorodorez
