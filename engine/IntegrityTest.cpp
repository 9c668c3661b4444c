#include "engine/ArchiveCore.h"
#include "engine/ArchiveFormats.h"
#include "engine/OffThread.h"
#include "engine/SplitVolumes.h"
#include "engine/TemporaryFolder.h"

#include <QFileInfo>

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
    // Reading every ar header completely is the whole test: members carry no checksums.
    if (formats::isAr(resolved)) {
        const std::optional<ArchiveScan> members = co_await _inspectAr(resolved);
        if (members)
            co_return QStringLiteral("Everything is Ok");
    }

    const QStringList volumeFiles = co_await volumes::setFiles(resolved);
    ToolRun outerRun = testRun(resolved, volumeFiles, std::move(password), onProgress);
    const QString outer = co_await _run(std::move(outerRun));
    if (!_isTarStream(resolved))
        co_return outer;

    // The outer run only proves the compressed layer; the tar inside needs a run of its own. That run reads
    // the inner tar from a file: from a stream the archiver stops quietly at a damaged header. Writing the
    // inner tar out is bounded by the expansion limit.
    const TarStage stage = co_await _materializeTar(resolved, _expansionLimit(QFileInfo(resolved).size()));
    std::exception_ptr failure;
    QString inner;
    try {
        ToolRun innerRun = testRun(stage.tarFile, {stage.tarFile}, std::nullopt, onProgress);
        inner = co_await _run(std::move(innerRun));
    } catch (...) {
        failure = std::current_exception();
    }
    auto removal = [folder = stage.folder] { temporaryfolder::remove(folder); };
    co_await offThread(std::move(removal));
    if (failure)
        std::rethrow_exception(failure);
    co_return inner;
}

} // namespace vorodorez
