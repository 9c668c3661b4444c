#include "engine/ArchiveBackends.h"
#include "engine/ArchiveCore.h"
#include "engine/ReaderBackend.h"
#include "engine/SplitVolumes.h"

namespace vorodorez {

namespace {

// Reads the archive's files and writes nothing.
ToolRun testRun(const QString &archive, QStringList files, std::optional<QString> password,
                ProgressCallback onProgress) {
    ToolRun run;
    run.arguments = {QStringLiteral("t"), QStringLiteral("-bsp1"), QStringLiteral("-sccUTF-8"), archive};
    run.onProgress = std::move(onProgress);
    run.password = std::move(password);
    run.readablePaths = std::move(files);
    return run;
}

} // namespace

QCoro::Task<QString> ArchiveCore::test(QString archivePath, std::optional<QString> password,
                                       ProgressCallback onProgress) {
    const Operation operation(this);
    const QString resolved = co_await _resolveFirstVolume(archivePath);
    co_return co_await _testResolved(resolved, std::move(password), std::move(onProgress));
}

QCoro::Task<QString> ArchiveCore::_testResolved(QString resolved, std::optional<QString> password,
                                                ProgressCallback onProgress) {
    switch (backends::forFile(resolved)) {
    case ArchiveBackend::ar: {
        // Reading every ar header completely is the whole test: members carry no checksums.
        const std::optional<ArchiveScan> members = co_await _inspectAr(resolved);
        if (members)
            co_return QStringLiteral("Everything is Ok");
        break;
    }
    case ArchiveBackend::reader:
        co_return co_await readerbackend::test(this, resolved, std::move(onProgress));
    case ArchiveBackend::archiver:
        break;
    }
    const QStringList volumeFiles = co_await volumes::setFiles(resolved);
    ToolRun run = testRun(resolved, volumeFiles, std::move(password), std::move(onProgress));
    co_return co_await _run(std::move(run));
}

} // namespace vorodorez
