#include "engine/ArchiveCompression.h"
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/ArchiveOutput.h"
#include "engine/ChildSandbox.h"
#include "engine/EngineTexts.h"
#include "engine/OffThread.h"
#include "engine/SourceLinks.h"
#include "engine/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <filesystem>

namespace vorodorez {

namespace {

using compression::Compressor;

struct CreationFormat {
    QString archiverType;
    Compressor compressor = Compressor::none;
};

std::optional<CreationFormat> creationFormat(const QString &format) {
    static const QHash<QString, CreationFormat> formats{
        {QStringLiteral("zip"), {QStringLiteral("zip")}},
        {QStringLiteral("7z"), {QStringLiteral("7z")}},
        {QStringLiteral("tar"), {QStringLiteral("tar")}},
        {QStringLiteral("tar.gz"), {QStringLiteral("tar"), Compressor::gzip}},
        {QStringLiteral("tar.xz"), {QStringLiteral("tar"), Compressor::xz}},
        {QStringLiteral("tar.zst"), {QStringLiteral("tar"), Compressor::zstd}},
    };
    const auto found = formats.constFind(format);
    if (found == formats.cend())
        return std::nullopt;
    return *found;
}

// The archivers run in the source's parent folder so that member paths begin with the source's own name.
// Both paths are made absolute first: the archiver's working folder is not ours, and an absolute output can
// never be mistaken for a switch.
struct CreationPaths {
    QString workingFolder;
    QString sourceName;
    QString output;
};

CreationPaths pathsFor(const QString &source, const QString &output) {
    const QFileInfo cleanSource(QDir::cleanPath(QDir::current().absoluteFilePath(source)));
    return {cleanSource.absolutePath(), cleanSource.fileName(),
            QDir::cleanPath(QDir::current().absoluteFilePath(output))};
}

QString sourcePath(const CreationPaths &paths) {
    return paths.workingFolder + QLatin1Char('/') + paths.sourceName;
}

bool sourcePresent(const QString &source) {
    const QFileInfo info(source);
    return info.isDir() || info.isFile();
}

void makeParentFolder(const QString &output) {
    std::filesystem::create_directories(
        std::filesystem::path(QFile::encodeName(QFileInfo(output).absolutePath()).toStdString()));
}

// Every name written inside the stage folder carries the ending that the archiver would otherwise add on
// its own, so each step writes exactly where it is told.
QString singleStepName(const CreationFormat &type) {
    return QStringLiteral("archive.") + type.archiverType;
}

// The tar inside the stage folder, named as the output with a plain ".tar" for its ending ("backup.tgz"
// and "backup" both give "backup.tar"): the gzip step keeps that name in its header.
QString innerTarPath(const QString &stageFolder, const QString &output) {
    static const QRegularExpression tarEnding(
        QStringLiteral("(\\.tar)?\\.(gz|xz|zst)$|\\.t(gz|xz|zst)$|\\.tar$"),
        QRegularExpression::CaseInsensitiveOption);
    return stageFolder + QLatin1Char('/') + QFileInfo(output).fileName().remove(tarEnding) +
           QLatin1String(".tar");
}

// An output inside the source would put the stage folder, half-built archive and all, into the archive.
QStringList stageExclusion(const CreationPaths &paths, const QString &stage) {
    const QString source = sourcePath(paths) + QLatin1Char('/');
    if (!stage.startsWith(source))
        return {};
    return {QStringLiteral("-xr!") + QFileInfo(stage).fileName()};
}

// One build in the stage folder: everything the steps need, handed over whole.
struct BuildRequest {
    QString format;
    CreationFormat type;
    QString level;
    std::optional<QString> password;
    ProgressCallback onProgress;
    CreationPaths paths;
    QString stage;
    QStringList sourcePlaces; // what the archiving steps read: the source and where its links lead
};

QStringList singleStepArguments(const BuildRequest &request) {
    const bool encrypted = request.password.has_value();
    QStringList arguments{QStringLiteral("a"), QStringLiteral("-t") + request.type.archiverType,
                          QStringLiteral("-mx=") + request.level, QStringLiteral("-bsp1"),
                          QStringLiteral("-sccUTF-8")};
    if (encrypted && request.format == QLatin1String("7z"))
        arguments << QStringLiteral("-mhe=on");
    // 7zz marks non-ASCII ZIP names as UTF-8 (flag bit 11) already; said outright, a change of its default
    // can never leave other tools guessing the code page of our own archives.
    if (request.format == QLatin1String("zip"))
        arguments << QStringLiteral("-mcu=on");
    if (encrypted && request.format == QLatin1String("zip"))
        arguments << QStringLiteral("-mem=AES256");
    // The bare switch makes the archiver ask; the runner answers on standard input.
    if (encrypted)
        arguments << QStringLiteral("-p");
    arguments << stageExclusion(request.paths, request.stage);
    arguments << request.stage + QLatin1Char('/') + singleStepName(request.type) << QStringLiteral("--")
              << request.paths.sourceName;
    return arguments;
}

// A cancel that comes while no child runs is seen at the next step, not lost.
void stopIfCancelled(const ArchiveCore &engine) {
    if (engine.cancelRequested())
        throw ArchiveFailure(texts::cancelled);
}

// Answers the finished archive in the stage folder.
QCoro::Task<QString> buildSingleStep(ArchiveCore *engine, BuildRequest request) {
    ToolRun run;
    run.arguments = singleStepArguments(request);
    run.workingDirectory = request.paths.workingFolder;
    run.readablePaths = request.sourcePlaces;
    run.writableFolders = {request.stage};
    run.password = std::move(request.password);
    run.onProgress = std::move(request.onProgress);
    co_await engine->_run(std::move(run));
    co_return request.stage + QLatin1Char('/') + singleStepName(request.type);
}

// Builds the tar in the stage folder, so the intermediate file stays on the destination volume, then
// compresses it beside itself. Answers the compressed file.
QCoro::Task<QString> buildCompressedTar(ArchiveCore *engine, BuildRequest request) {
    const QString innerTar = innerTarPath(request.stage, request.paths.output);
    ToolRun tar;
    tar.arguments = QStringList{QStringLiteral("a"), QStringLiteral("-ttar"), QStringLiteral("-sccUTF-8")} +
                    stageExclusion(request.paths, request.stage) +
                    QStringList{innerTar, QStringLiteral("--"), request.paths.sourceName};
    tar.workingDirectory = request.paths.workingFolder;
    tar.readablePaths = request.sourcePlaces;
    tar.writableFolders = {request.stage};
    co_await engine->_run(std::move(tar));
    stopIfCancelled(*engine);
    const QString compressed = compression::compressedName(innerTar, request.type.compressor);
    ToolRun compression =
        compression::compressionRun(*engine, request.type.compressor, request.level, innerTar, compressed);
    compression.writableFolders = {request.stage};
    co_await engine->_run(std::move(compression));
    co_return compressed;
}

QCoro::Task<QString> build(ArchiveCore *engine, BuildRequest request) {
    if (request.type.compressor == Compressor::none)
        co_return co_await buildSingleStep(engine, std::move(request));
    co_return co_await buildCompressedTar(engine, std::move(request));
}

} // namespace

QCoro::Task<> ArchiveCore::create(QString source, QString output, QString format, ProgressCallback onProgress,
                                  std::optional<QString> password, QString preset,
                                  archiveoutput::Existing existing) {
    const Operation operation(this);
    const std::optional<CreationFormat> type = creationFormat(format);
    if (!type)
        throw ArchiveFailure(texts::unsupportedCreationFormat);
    if (!sourcePresent(source))
        throw ArchiveFailure(texts::sourceMissing);
    if (password && format != QLatin1String("zip") && format != QLatin1String("7z"))
        throw ArchiveFailure(texts::encryptionZip7zOnly);
    const CreationPaths paths = pathsFor(source, output);
    if (!archiveoutput::mayWrite(paths.output, existing))
        throw ArchiveFailure(texts::outputExists);
    makeParentFolder(paths.output);
    QStringList sourcePlaces{sourcePath(paths)};
    // Only a confined archiver needs to be told where the links lead; it would read there either way.
    if (ChildSandbox::state().confines()) {
        auto findLinks = [source = sourcePath(paths)] { return sourcelinks::placesOutside(source); };
        sourcePlaces += co_await offThread(std::move(findLinks));
    }

    // Everything is built in a folder beside the output, so the finished archive reaches its path in one
    // rename: the archiver can neither choose another name nor leave half a file there.
    const QString stage = temporaryfolder::make(QFileInfo(paths.output).absolutePath() +
                                                QStringLiteral("/.vorodorez-create-XXXXXX"));
    BuildRequest request{
        format, *type,       compression::levelOf(preset), std::move(password), std::move(onProgress), paths,
        stage,  sourcePlaces};
    std::exception_ptr failure;
    try {
        const QString built = co_await build(this, std::move(request));
        stopIfCancelled(*this);
        archiveoutput::moveIntoPlace(built, paths.output, existing);
    } catch (...) {
        failure = std::current_exception();
    }
    auto removal = [stage] { temporaryfolder::remove(stage); };
    co_await offThread(std::move(removal));
    if (failure)
        std::rethrow_exception(withSystemCause(failure));
}

} // namespace vorodorez
