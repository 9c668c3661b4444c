#include "engine/ArchiveCompression.h"
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/ArchiveOutput.h"
#include "engine/BytePaths.h"
#include "engine/ChildSandbox.h"
#include "engine/EngineGuard.h"
#include "engine/EngineOperations.h"
#include "engine/EngineTexts.h"
#include "engine/OffThread.h"
#include "engine/SourceLinks.h"
#include "engine/TemporaryFolder.h"
#include "engine/ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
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

// The archivers run in the sources' parent folder so that member paths begin with each source's own name.
// All paths are made absolute first: the archiver's working folder is not ours, and an absolute output can
// never be mistaken for a switch.
struct CreationPaths {
    QString workingFolder;
    QStringList sourceNames;
    QString output;
};

QFileInfo cleanInfo(const QString &path) {
    return QFileInfo(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
}

// None when the sources do not share one parent folder: each would lose the path that tells it apart.
std::optional<CreationPaths> pathsFor(const QStringList &sources, const QString &output) {
    CreationPaths paths{cleanInfo(sources.constFirst()).absolutePath(),
                        {},
                        QDir::cleanPath(QDir::current().absoluteFilePath(output))};
    for (const QString &source : sources) {
        const QFileInfo info = cleanInfo(source);
        if (info.absolutePath() != paths.workingFolder)
            return std::nullopt;
        paths.sourceNames.append(info.fileName());
    }
    paths.sourceNames.removeDuplicates();
    return paths;
}

QStringList sourcePaths(const CreationPaths &paths) {
    QStringList result;
    for (const QString &name : paths.sourceNames)
        result.append(paths.workingFolder + QLatin1Char('/') + name);
    return result;
}

bool sourcePresent(const QString &source) {
    const QFileInfo info(bytepaths::reachable(source));
    return info.isDir() || info.isFile();
}

bool allPresent(const QStringList &sources) {
    return std::all_of(sources.cbegin(), sources.cend(), sourcePresent);
}

void makeParentFolder(const QString &output) {
    std::filesystem::create_directories(bytepaths::fromText(QFileInfo(output).absolutePath()));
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
    // A byte of the name that is not UTF-8 could not be handed to the archiver; the header shows U+FFFD.
    const QString name = QString::fromUtf8(QFileInfo(output).fileName().remove(tarEnding).toUtf8());
    return stageFolder + QLatin1Char('/') + name + QLatin1String(".tar");
}

// An output inside a source would put the stage folder, half-built archive and all, into the archive.
QStringList stageExclusion(const CreationPaths &paths, const QString &stage) {
    const QStringList sources = sourcePaths(paths);
    const bool inside = std::any_of(sources.cbegin(), sources.cend(), [&stage](const QString &source) {
        return stage.startsWith(source + QLatin1Char('/'));
    });
    if (!inside)
        return {};
    return {QStringLiteral("-xr!") + QFileInfo(stage).fileName()};
}

// Source names that are not UTF-8 cannot go on the archiver's command line, where Qt would hand it other
// bytes. They go into a UTF-16 list file instead, each such byte written as U+EF00 plus the byte: the form
// the archiver gives these bytes itself, and turns back into them when it looks the name up.
std::shared_ptr<QTemporaryFile> rawNameList(const QStringList &names) {
    QString listed;
    for (const QString &name : names)
        if (bytepaths::holdsRawBytes(name))
            listed += bytepaths::rawBytesAs(name, 0xEF00) + QLatin1Char('\n');
    if (listed.isEmpty())
        return nullptr;
    auto file =
        std::make_shared<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/vorodorez-sources-XXXXXX"));
    QByteArray bytes;
    for (const QChar character : std::as_const(listed)) {
        bytes += char(character.unicode() & 0xFF);
        bytes += char(character.unicode() >> 8);
    }
    if (!file->open() || file->write(bytes) != bytes.size() || !file->flush())
        throw std::filesystem::filesystem_error(file->errorString().toStdString(),
                                                std::make_error_code(std::errc::io_error));
    return file;
}

// What follows the archive's name: the list of the sources that are not UTF-8, then every other source.
QStringList sourceArguments(const CreationPaths &paths, const std::shared_ptr<QTemporaryFile> &rawNames) {
    QStringList arguments;
    if (rawNames)
        arguments << QStringLiteral("-scsUTF-16LE") << QLatin1Char('@') + rawNames->fileName();
    arguments << QStringLiteral("--");
    for (const QString &name : paths.sourceNames)
        if (!bytepaths::holdsRawBytes(name))
            arguments << name;
    return arguments;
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
    QStringList sourcePlaces; // what the archiving steps read: the sources and where their links lead
    qint64 volumeBytes = 0;   // 0: one file
    std::shared_ptr<QTemporaryFile> rawNames; // the sources that are not UTF-8, when there are any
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
    if (request.volumeBytes > 0)
        arguments << QStringLiteral("-v%1b").arg(request.volumeBytes);
    arguments << stageExclusion(request.paths, request.stage);
    arguments << request.stage + QLatin1Char('/') + singleStepName(request.type)
              << sourceArguments(request.paths, request.rawNames);
    return arguments;
}

// A cancel that comes while no child runs is seen at the next step, not lost.
void stopIfCancelled(const ArchiveCore &engine) {
    if (engine.cancelRequested())
        throw ArchiveFailure(texts::cancelled);
}

// The volumes the archiver wrote beside the name it was given ("archive.7z.001", ...), in order.
QStringList builtVolumes(const QString &stage, const QString &name) {
    const QDir folder(stage);
    const QStringList found =
        folder.entryList({name + QStringLiteral(".[0-9][0-9][0-9]*")}, QDir::Files, QDir::Name);
    QStringList volumes;
    for (const QString &volume : found)
        volumes.append(folder.filePath(volume));
    return volumes;
}

// Answers the finished archive, or its volumes, in the stage folder.
QCoro::Task<QStringList> buildSingleStep(ArchiveCore *engine, BuildRequest request) {
    ToolRun run;
    run.arguments = singleStepArguments(request);
    run.workingDirectory = request.paths.workingFolder;
    run.readablePaths = request.sourcePlaces;
    if (request.rawNames)
        run.readablePaths << request.rawNames->fileName();
    run.writableFolders = {request.stage};
    run.password = std::move(request.password);
    run.onProgress = std::move(request.onProgress);
    co_await ToolRunner::run(engine, std::move(run));
    if (request.volumeBytes > 0)
        co_return builtVolumes(request.stage, singleStepName(request.type));
    co_return QStringList{request.stage + QLatin1Char('/') + singleStepName(request.type)};
}

// Builds the tar in the stage folder, so the intermediate file stays on the destination volume, then
// compresses it beside itself. Answers the compressed file.
QCoro::Task<QStringList> buildCompressedTar(ArchiveCore *engine, BuildRequest request) {
    const EngineGuard alive(engine);
    const QString innerTar = innerTarPath(request.stage, request.paths.output);
    ToolRun tar;
    tar.arguments = QStringList{QStringLiteral("a"), QStringLiteral("-ttar"), QStringLiteral("-sccUTF-8")} +
                    stageExclusion(request.paths, request.stage) + QStringList{innerTar} +
                    sourceArguments(request.paths, request.rawNames);
    tar.workingDirectory = request.paths.workingFolder;
    tar.readablePaths = request.sourcePlaces;
    if (request.rawNames)
        tar.readablePaths << request.rawNames->fileName();
    tar.writableFolders = {request.stage};
    co_await ToolRunner::run(alive(), std::move(tar));
    stopIfCancelled(*alive());
    const QString compressed = compression::compressedName(innerTar, request.type.compressor);
    ToolRun compression =
        compression::compressionRun(*alive(), request.type.compressor, request.level, innerTar, compressed);
    compression.writableFolders = {request.stage};
    co_await ToolRunner::run(alive(), std::move(compression));
    co_return QStringList{compressed};
}

QCoro::Task<QStringList> build(ArchiveCore *engine, BuildRequest request) {
    if (request.type.compressor == Compressor::none)
        co_return co_await buildSingleStep(engine, std::move(request));
    co_return co_await buildCompressedTar(engine, std::move(request));
}

// Where each built file goes: the archive to the output path, each volume to that path with its number.
// A volume keeps the number the archiver gave it after the name it was told to write.
QStringList placesFor(const QStringList &built, const QString &builtName, const QString &output,
                      qint64 volumeBytes) {
    if (volumeBytes <= 0)
        return {output};
    QStringList places;
    for (const QString &volume : built)
        places.append(output + volume.mid(builtName.size()));
    return places;
}

// Every file reaches its place or none stays: when one cannot be placed, those placed before it go again,
// so a half set never looks like an archive.
void placeAll(const QStringList &built, const QStringList &places, archiveoutput::Existing existing) {
    for (qsizetype i = 0; i < built.size(); ++i) {
        try {
            archiveoutput::moveIntoPlace(built.at(i), places.at(i), existing);
        } catch (...) {
            for (qsizetype placed = 0; placed < i; ++placed)
                QFile::remove(places.at(placed));
            throw;
        }
    }
}

// The first name the build will take: the archive, or its first volume.
QString firstPlace(const CreationPaths &paths, qint64 volumeBytes) {
    return volumeBytes > 0 ? paths.output + QStringLiteral(".001") : paths.output;
}

// A named pipe, socket or device has no content an archive could hold, and the archiver would wait for
// ever in open() of a pipe nobody writes. The archiver follows links, so their targets are judged too; the
// places links lead outside the sources are walked as well.
bool isSpecial(const std::filesystem::file_status &status) {
    namespace fs = std::filesystem;
    return fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status) &&
           !fs::is_symlink(status);
}

void refuseSpecialFile(const std::filesystem::path &file) {
    std::error_code error;
    if (isSpecial(std::filesystem::symlink_status(file, error)) ||
        isSpecial(std::filesystem::status(file, error)))
        throw ArchiveFailure(texts::specialSource, bytepaths::toShownText(file.native()));
}

void refuseSpecialFiles(const QStringList &places) {
    namespace fs = std::filesystem;
    for (const QString &place : places) {
        const fs::path root = bytepaths::fromText(place);
        refuseSpecialFile(root);
        std::error_code error;
        if (!fs::is_directory(fs::symlink_status(root, error)))
            continue;
        for (fs::recursive_directory_iterator
                 item(root, fs::directory_options::skip_permission_denied, error),
             end;
             !error && item != end; item.increment(error))
            refuseSpecialFile(item->path());
    }
}

bool splittable(const QString &format) {
    return format == QLatin1String("zip") || format == QLatin1String("7z");
}

} // namespace

QCoro::Task<> operations::create(ArchiveCore *engine, CreateRequest request) {
    const EngineGuard alive(engine);
    const ArchiveCore::Operation operation(engine);
    const QStringList &sources = request.sources;
    const QString &output = request.output;
    const QString &format = request.format;
    const qint64 volumeBytes = request.volumeBytes;
    const archiveoutput::Existing existing = request.existing;
    const std::optional<CreationFormat> type = creationFormat(format);
    if (!type)
        throw ArchiveFailure(texts::unsupportedCreationFormat);
    for (const QString &source : sources)
        refuseSpecialFile(bytepaths::fromText(cleanInfo(source).absoluteFilePath()));
    if (sources.isEmpty() || !allPresent(sources))
        throw ArchiveFailure(texts::sourceMissing);
    if (request.password && format != QLatin1String("zip") && format != QLatin1String("7z"))
        throw ArchiveFailure(texts::encryptionZip7zOnly);
    if (volumeBytes > 0 && !splittable(format))
        throw ArchiveFailure(texts::volumesZip7zOnly);
    const std::optional<CreationPaths> found = pathsFor(sources, output);
    if (!found)
        throw ArchiveFailure(texts::sourcesInDifferentFolders);
    const CreationPaths paths = *found;
    if (!archiveoutput::mayWrite(firstPlace(paths, volumeBytes), existing))
        throw ArchiveFailure(texts::outputExists);
    makeParentFolder(paths.output);
    QStringList sourcePlaces = sourcePaths(paths);
    auto findLinks = [sources = sourcePlaces] {
        QStringList places;
        for (const QString &source : sources)
            places += sourcelinks::placesOutside(source);
        places.removeDuplicates();
        refuseSpecialFiles(sources + places);
        return places;
    };
    const QStringList linkedPlaces = co_await offThread(std::move(findLinks));
    // Only a confined archiver needs to be told where the links lead; it would read there either way.
    if (ChildSandbox::state().confines())
        sourcePlaces += linkedPlaces;

    std::shared_ptr<QTemporaryFile> rawNames = rawNameList(paths.sourceNames);
    // Everything is built in a folder beside the output, so the finished archive reaches its path in one
    // rename: the archiver can neither choose another name nor leave half a file there.
    const QString stage = temporaryfolder::make(bytepaths::reachable(QFileInfo(paths.output).absolutePath()) +
                                                QStringLiteral("/.vorodorez-create-XXXXXX"));
    BuildRequest buildRequest{format,
                              *type,
                              compression::levelOf(request.preset),
                              std::move(request.password),
                              std::move(request.onProgress),
                              paths,
                              stage,
                              sourcePlaces,
                              volumeBytes,
                              std::move(rawNames)};
    std::exception_ptr failure;
    try {
        const QStringList built = co_await build(alive(), std::move(buildRequest));
        stopIfCancelled(*alive());
        const QString builtName = stage + QLatin1Char('/') + singleStepName(*type);
        placeAll(built, placesFor(built, builtName, paths.output, volumeBytes), existing);
    } catch (...) {
        failure = std::current_exception();
    }
    auto removal = [stage] { temporaryfolder::remove(stage); };
    co_await offThread(std::move(removal));
    if (failure)
        std::rethrow_exception(withSystemCause(failure));
}

} // namespace vorodorez
