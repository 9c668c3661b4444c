/*
 * Tests archives for integrity. operations::test resolves the first volume while holding the guard
 * and the operation, then calls testResolved. testResolved picks the back end from the file's
 * kind, and withArchiver runs 7zz's test command over the archive with every volume file of the
 * set listed.
 */
#include "engine/IntegrityTest.h"
#include "engine/ArchiveBackends.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineGuard.h"
#include "engine/EngineOperations.h"
#include "engine/EngineTexts.h"
#include "engine/FormatBackend.h"
#include "engine/SplitVolumes.h"
#include "engine/ToolRunner.h"

#include <QPointer>

namespace vorodorez {

namespace {

// Reads the archive's files and writes nothing.
ToolRun testRun(const QString &archive, QStringList files, std::optional<QString> password,
                ProgressCallback onProgress) {
    ToolRun run;
    // These are 7-Zip's test command, the switch that sends progress to standard output, and UTF-8
    // console output, followed by the archive.
    run.arguments = {QStringLiteral("t"), QStringLiteral("-bsp1"), QStringLiteral("-sccUTF-8"), archive};
    run.onProgress = std::move(onProgress);
    run.password = std::move(password);
    // Every file of the volume set is handed to the run, not only the first volume.
    run.readablePaths = std::move(files);
    return run;
}

} // namespace

QCoro::Task<QString> operations::test(ArchiveCore *engine, TestRequest request) {
    const EngineGuard alive(engine);
    const ArchiveCore::Operation operation(engine);
    const QString resolved = co_await volumes::resolveFirstVolume(request.archive);
    // alive() is passed on after the await, not the raw engine pointer.
    co_return co_await integrity::testResolved(alive(), resolved, std::move(request.password),
                                               std::move(request.onProgress));
}

QCoro::Task<QString> integrity::testResolved(ArchiveCore *engine, QString resolved,
                                             std::optional<QString> password, ProgressCallback onProgress) {
    const FormatBackend &backend = backends::of(backends::forFile(resolved));
    co_return co_await backend.test(engine, resolved, std::move(password), std::move(onProgress));
}

QCoro::Task<QString> integrity::withArchiver(ArchiveCore *engine, QString archive,
                                             std::optional<QString> password, ProgressCallback onProgress) {
    const QPointer<ArchiveCore> self(engine);
    const QStringList volumeFiles = co_await volumes::setFiles(archive);
    // If the engine was destroyed while the volume files were being gathered, the test ends as
    // cancelled before any tool starts.
    if (!self)
        throw ArchiveFailure(texts::cancelled);
    ToolRun run = testRun(archive, volumeFiles, std::move(password), std::move(onProgress));
    co_return co_await ToolRunner::run(engine, std::move(run));
}

} // namespace vorodorez
