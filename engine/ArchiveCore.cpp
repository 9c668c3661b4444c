/*
 * Puts the engine facade together: it finds the archiver, zstd and the archive reader on disk, and
 * turns each public call into a request for a job object that is awaited inside the call's
 * coroutine frame. Building the engine clears what killed changes left behind, and destroying it
 * cancels whatever runs. The expansion floor starts at the safety default and feeds every
 * expansion limit the engine reports.
 */
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/ArchiveJobs.h"
#include "engine/ChangeWorkFolders.h"
#include "engine/EngineTexts.h"
#include "engine/SafetyRules.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vorodorez {

namespace {

// The tools sit beside the running executable, wherever links to it point from.
QString besideExecutable(const QString &name) {
    // canonicalFilePath resolves links and returns an empty string when the file cannot be
    // resolved, so the absolute path stands in then. A link /usr/bin/app pointing to
    // /opt/app/bin/app thus gives /opt/app/bin/<name>.
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    const QString real = executable.canonicalFilePath();
    return QFileInfo(real.isEmpty() ? executable.absoluteFilePath() : real).absolutePath() +
           QLatin1Char('/') + name;
}

// The archivers: the system's own where the build names their folder (a distribution's package, whose
// security updates then reach them), otherwise the copies placed beside the programs.
QString archiverPath(const QString &name) {
#ifdef VORODOREZ_TOOLS_DIR
    // The macro is a string literal joined to "/" at compile time, so the folder is fixed in the
    // build and never looked up at run time.
    return QStringLiteral(VORODOREZ_TOOLS_DIR "/") + name;
#else
    return besideExecutable(name);
#endif
}

} // namespace

// The floor starts at safety::bombFloor; only setExpansionFloor changes it later.
ArchiveCore::ArchiveCore(QObject *parent) : QObject(parent), m_expansionFloor(safety::bombFloor) {
    // Each program makes one engine as it starts: the moment to take away what a killed change left.
    changework::removeAbandoned();
}

ArchiveCore::~ArchiveCore() {
    // Cancelling here means a child still running is told to stop before the engine that tracks it
    // is gone.
    cancel();
}

QString ArchiveCore::binaryPath() const {
    // Existence is checked on every call rather than once, so a tool removed while the program
    // runs is reported as missing the next time it is needed.
    const QString path = archiverPath(QStringLiteral("7zz"));
    if (!QFileInfo::exists(path))
        throw ArchiveFailure(texts::engineMissing);
    return path;
}

QString ArchiveCore::readerPath() const {
    // Unlike the archivers, the reader is always looked for beside the executable, whatever folder
    // the build names for the tools.
    const QString path = besideExecutable(QStringLiteral("vorodorez-archive-reader"));
    if (!QFileInfo::exists(path))
        throw ArchiveFailure(texts::readerMissing);
    return path;
}

QString ArchiveCore::zstdPath() const {
    const QString path = archiverPath(QStringLiteral("zstd"));
    if (!QFileInfo::exists(path))
        throw ArchiveFailure(texts::zstdMissing);
    return path;
}

// The calls of the facade: each builds its job's request from the arguments and awaits the job, which lives
// in this frame until the operation ends.

QCoro::Task<ArchiveScan> ArchiveCore::inspect(QString archivePath, QString encoding,
                                              std::optional<QString> password) {
    InspectRequest request{std::move(archivePath), std::move(encoding), std::move(password)};
    // The job lives in this coroutine's frame, so it stays alive for as long as run() is awaited.
    InspectJob job(this, std::move(request));
    co_return co_await job.run();
}

QCoro::Task<QString> ArchiveCore::test(QString archivePath, std::optional<QString> password,
                                       ProgressCallback onProgress) {
    TestRequest request{std::move(archivePath), std::move(password), std::move(onProgress)};
    TestJob job(this, std::move(request));
    co_return co_await job.run();
}

namespace {

// Shared by extract and extractIntact, whose requests differ only in keepIntact.
ExtractRequest extractRequest(QString archivePath, QString destination, QString encoding,
                              ProgressCallback onProgress, std::optional<QString> password,
                              ConflictPolicy policy, ArchiveScan scan, QStringList selectedPaths,
                              bool expansionAccepted, bool keepIntact) {
    ExtractRequest request;
    request.archive = std::move(archivePath);
    request.destination = std::move(destination);
    request.encoding = std::move(encoding);
    request.password = std::move(password);
    request.policy = policy;
    request.scan = std::move(scan);
    request.selectedPaths = std::move(selectedPaths);
    request.expansionAccepted = expansionAccepted;
    request.keepIntact = keepIntact;
    request.onProgress = std::move(onProgress);
    return request;
}

} // namespace

QCoro::Task<QStringList> ArchiveCore::extract(QString archivePath, QString destination, QString encoding,
                                              ProgressCallback onProgress, std::optional<QString> password,
                                              ConflictPolicy policy, ArchiveScan scan,
                                              QStringList selectedPaths, bool expansionAccepted) {
    ExtractJob job(this, extractRequest(std::move(archivePath), std::move(destination), std::move(encoding),
                                        std::move(onProgress), std::move(password), policy, std::move(scan),
                                        std::move(selectedPaths), expansionAccepted, false));
    // Plain extraction keeps only the list of placed paths from the result and drops the rest.
    const IntactExtraction result = co_await job.run();
    co_return result.placed;
}

QCoro::Task<IntactExtraction> ArchiveCore::extractIntact(QString archivePath, QString destination,
                                                         QString encoding, ProgressCallback onProgress,
                                                         std::optional<QString> password,
                                                         ConflictPolicy policy, ArchiveScan scan,
                                                         QStringList selectedPaths, bool expansionAccepted) {
    ExtractJob job(this, extractRequest(std::move(archivePath), std::move(destination), std::move(encoding),
                                        std::move(onProgress), std::move(password), policy, std::move(scan),
                                        std::move(selectedPaths), expansionAccepted, true));
    co_return co_await job.run();
}

QCoro::Task<> ArchiveCore::create(QString source, QString output, QString format, ProgressCallback onProgress,
                                  std::optional<QString> password, QString preset,
                                  archiveoutput::Existing existing) {
    // Not a coroutine itself: the one source is handed on whole, in the list the other form takes.
    return create(QStringList{std::move(source)}, std::move(output), std::move(format), std::move(onProgress),
                  std::move(password), std::move(preset), existing);
}

// A volumeBytes of 0, the default, writes a single archive file rather than volumes.
QCoro::Task<> ArchiveCore::create(QStringList sources, QString output, QString format,
                                  ProgressCallback onProgress, std::optional<QString> password,
                                  QString preset, archiveoutput::Existing existing, qint64 volumeBytes) {
    CreateRequest request{std::move(sources), std::move(output), std::move(format), std::move(password),
                          std::move(preset),  existing,          volumeBytes,       std::move(onProgress)};
    CreateJob job(this, std::move(request));
    co_await job.run();
}

namespace {

// Named before it is awaited: GCC 12 destroys temporaries of a co_await expression twice.
ChangeRequest changeRequest(QString archivePath, std::optional<QString> password,
                            ProgressCallback onProgress) {
    // Only the fields that every change shares are filled here; each caller sets the change
    // variant afterwards.
    ChangeRequest request;
    request.archive = std::move(archivePath);
    request.password = std::move(password);
    request.onProgress = std::move(onProgress);
    return request;
}

} // namespace

QCoro::Task<> ArchiveCore::addToArchive(QString archivePath, QStringList sources, QString intoFolder,
                                        ConflictPolicy policy, std::optional<QString> password,
                                        ProgressCallback onProgress) {
    // The helper's result is stored in a named variable before the await, so no temporary of this
    // call is part of the co_await expression.
    ChangeRequest request = changeRequest(std::move(archivePath), std::move(password), std::move(onProgress));
    request.change = AddChange{std::move(sources), std::move(intoFolder), policy};
    ChangeJob job(this, std::move(request));
    co_await job.run();
}

QCoro::Task<> ArchiveCore::deleteFromArchive(QString archivePath, QStringList members,
                                             std::optional<QString> password) {
    // Delete, rename and replace pass an empty progress callback; only adding reports progress.
    ChangeRequest request = changeRequest(std::move(archivePath), std::move(password), {});
    request.change = DeleteChange{std::move(members)};
    ChangeJob job(this, std::move(request));
    co_await job.run();
}

QCoro::Task<> ArchiveCore::renameInArchive(QString archivePath, QString member, QString newName,
                                           std::optional<QString> password) {
    ChangeRequest request = changeRequest(std::move(archivePath), std::move(password), {});
    request.change = RenameChange{std::move(member), std::move(newName)};
    ChangeJob job(this, std::move(request));
    co_await job.run();
}

QCoro::Task<> ArchiveCore::replaceInArchive(QString archivePath, QString member, QString file,
                                            std::optional<QString> password) {
    ChangeRequest request = changeRequest(std::move(archivePath), std::move(password), {});
    request.change = ReplaceChange{std::move(member), std::move(file)};
    ChangeJob job(this, std::move(request));
    co_await job.run();
}

// The limit depends on the archive's size and the current floor, so a test that lowers the floor
// lowers every limit that follows.
qint64 ArchiveCore::expansionLimit(qint64 archiveSize) const {
    return safety::expansionLimit(archiveSize, m_expansionFloor);
}

} // namespace vorodorez
