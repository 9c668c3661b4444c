#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"
#include "engine/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

#include <filesystem>

namespace vorodorez {

namespace {

// What follows the archiver's tar run for the compressed-tar formats.
enum class Compressor { none, gzip, xz, zstd };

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

// One digit, read by 7zz as "-mx=" level and by zstd as "-" level; unknown presets get the middle one.
QString levelOf(const QString &preset) {
    if (preset == QLatin1String("fastest"))
        return QStringLiteral("1");
    if (preset == QLatin1String("smallest"))
        return QStringLiteral("9");
    if (preset == QLatin1String("longterm"))
        return QStringLiteral("7");
    return QStringLiteral("5");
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

bool sourcePresent(const QString &source) {
    const QFileInfo info(source);
    return info.isDir() || info.isFile();
}

// Anything but a folder counts as taken: "a" would add to an existing archive instead of making a new one.
bool outputTaken(const QString &output) {
    const QFileInfo info(output);
    return info.exists() && !info.isDir();
}

void makeParentFolder(const QString &output) {
    std::filesystem::create_directories(
        std::filesystem::path(QFile::encodeName(QFileInfo(output).absolutePath()).toStdString()));
}

QStringList singleStepArguments(const QString &format, const CreationFormat &type, const QString &level,
                                bool encrypted, const CreationPaths &paths) {
    QStringList arguments{QStringLiteral("a"), QStringLiteral("-t") + type.archiverType,
                          QStringLiteral("-mx=") + level, QStringLiteral("-bsp1"),
                          QStringLiteral("-sccUTF-8")};
    if (encrypted && format == QLatin1String("7z"))
        arguments << QStringLiteral("-mhe=on");
    if (encrypted && format == QLatin1String("zip"))
        arguments << QStringLiteral("-mem=AES256");
    // The bare switch makes the archiver ask; the runner answers on standard input.
    if (encrypted)
        arguments << QStringLiteral("-p");
    arguments << paths.output << QStringLiteral("--") << paths.sourceName;
    return arguments;
}

// The tar inside the stage folder, named as the output without its compression ending.
QString innerTarPath(const QString &stageFolder, const QString &output) {
    static const QRegularExpression compressionEnding(QStringLiteral("\\.(gz|xz|zst)$"),
                                                      QRegularExpression::CaseInsensitiveOption);
    return stageFolder + QLatin1Char('/') + QFileInfo(output).fileName().remove(compressionEnding);
}

ToolRun compressionRun(ArchiveCore *engine, Compressor compressor, const QString &level,
                       const QString &innerTar, const QString &output) {
    ToolRun run;
    if (compressor == Compressor::zstd) {
        run.executable = engine->zstdPath();
        run.arguments = {QStringLiteral("-q"),     QStringLiteral("-f"),
                         QLatin1Char('-') + level, innerTar,
                         QStringLiteral("-o"),     output};
        return run;
    }
    const QString type = compressor == Compressor::gzip ? QStringLiteral("gzip") : QStringLiteral("xz");
    run.arguments = {QStringLiteral("a"),
                     QStringLiteral("-t") + type,
                     QStringLiteral("-mx=") + level,
                     QStringLiteral("-sccUTF-8"),
                     output,
                     innerTar};
    return run;
}

// Builds the tar in a folder beside the output, so the intermediate file stays on the destination volume,
// then compresses it into place. The folder goes on every path out.
QCoro::Task<> createCompressedTar(ArchiveCore *engine, CreationPaths paths, Compressor compressor,
                                  QString level) {
    const QString stage = temporaryfolder::make(QFileInfo(paths.output).absolutePath() +
                                                QStringLiteral("/.vorodorez-create-XXXXXX"));
    std::exception_ptr failure;
    try {
        const QString innerTar = innerTarPath(stage, paths.output);
        ToolRun tar;
        tar.arguments = {QStringLiteral("a"),  QStringLiteral("-ttar"), QStringLiteral("-sccUTF-8"), innerTar,
                         QStringLiteral("--"), paths.sourceName};
        tar.workingDirectory = paths.workingFolder;
        co_await engine->_run(std::move(tar));
        co_await engine->_run(compressionRun(engine, compressor, level, innerTar, paths.output));
    } catch (...) {
        failure = std::current_exception();
    }
    co_await QtConcurrent::run(temporaryfolder::remove, stage);
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

QCoro::Task<> ArchiveCore::create(QString source, QString output, QString format, ProgressCallback onProgress,
                                  std::optional<QString> password, QString preset) {
    const Operation operation(this);
    const std::optional<CreationFormat> type = creationFormat(format);
    if (!type)
        throw ArchiveFailure(texts::unsupportedCreationFormat);
    if (!sourcePresent(source))
        throw ArchiveFailure(texts::sourceMissing);
    if (password && format != QLatin1String("zip") && format != QLatin1String("7z"))
        throw ArchiveFailure(texts::encryptionZip7zOnly);
    const CreationPaths paths = pathsFor(source, output);
    if (outputTaken(paths.output))
        throw ArchiveFailure(texts::outputExists);
    makeParentFolder(paths.output);
    const QString level = levelOf(preset);

    if (type->compressor != Compressor::none) {
        co_await createCompressedTar(this, paths, type->compressor, level);
        co_return;
    }
    ToolRun run;
    run.arguments = singleStepArguments(format, *type, level, password.has_value(), paths);
    run.workingDirectory = paths.workingFolder;
    run.password = std::move(password);
    run.onProgress = std::move(onProgress);
    co_await _run(std::move(run));
}

} // namespace vorodorez
