#include "engine/ReaderBackend.h"
#include "engine/ArchiveBackends.h"
#include "engine/ArchiveFailure.h"
#include "engine/BytePaths.h"
#include "engine/EngineGuard.h"
#include "engine/EngineTexts.h"
#include "engine/ReaderRecords.h"
#include "engine/SplitVolumes.h"
#include "engine/ToolRunner.h"

#include <QHash>
#include <QSet>
#include <QTemporaryFile>

#include <algorithm>
#include <exception>
#include <memory>

namespace vorodorez::readerbackend {

namespace {

using readerrecords::FailureKind;

FailureText textFor(FailureKind kind) {
    switch (kind) {
    case FailureKind::notArchive:
        return texts::notArchive;
    case FailureKind::truncated:
        return texts::truncated;
    case FailureKind::damaged:
        return texts::dataError;
    case FailureKind::encrypted:
        return texts::encryptionUnreadable;
    case FailureKind::unsupported:
        return texts::featureUnreadable;
    case FailureKind::diskFull:
        return texts::diskFull;
    case FailureKind::readOnly:
        return texts::readOnly;
    case FailureKind::permission:
        return texts::permissionDenied;
    case FailureKind::nameTooLong:
        return texts::nameTooLong;
    }
    return texts::dataError;
}

bool concernsData(FailureKind kind) {
    return kind == FailureKind::truncated || kind == FailureKind::damaged || kind == FailureKind::encrypted ||
           kind == FailureKind::unsupported;
}

ArchiveFailure failureOf(const ReaderFailure &failure) {
    ArchiveFailure raised(textFor(failure.kind), failure.member, failure.message);
    // Damage tied to a member leaves the members before it intact, which a rescue may still place.
    if (concernsData(failure.kind) && !failure.member.isEmpty())
        raised.setDamagedMembers({failure.member});
    return raised;
}

// The reader's command line: the volumes of the archive in order, after the marker, so that no file name
// can be taken for a switch.
QStringList arguments(const QString &command, const QString &archive, const QStringList &volumes,
                      const QStringList &extra) {
    return QStringList{command, QStringLiteral("--name"), backends::streamMemberName(archive)} + extra +
           QStringList{QStringLiteral("--")} + volumes;
}

// Runs the reader over its records; a run that ends without saying how (a crash, a stop by the kernel) is
// left to the runner's own failure, and a run whose records cannot be trusted is one that failed.
QCoro::Task<> runReader(ArchiveCore *engine, ToolRun run, std::shared_ptr<ReaderRecords> records) {
    run.executable = engine->readerPath();
    run.onOutput = [records](QByteArrayView chunk) { records->feed(chunk); };
    std::exception_ptr runFailure;
    try {
        co_await ToolRunner::run(engine, std::move(run));
    } catch (const ArchiveFailure &failure) {
        if (failure.category() == FailureCategory::cancelled)
            throw;
        runFailure = std::current_exception();
    }
    records->finish();
    if (records->unreadable())
        throw ArchiveFailure(texts::readerOutputUnreadable);
    if (records->failure() && (runFailure || !records->complete()))
        throw failureOf(*records->failure());
    if (runFailure)
        std::rethrow_exception(runFailure);
    if (!records->complete())
        throw ArchiveFailure(texts::readerOutputUnreadable);
}

// Every member the selections take, a folder with all below it, as indices in listing order; a hard link
// takes the member that holds its data along, or the reader would have nothing to link it to.
QList<qsizetype> selectedIndices(const ArchiveScan &scan, const QStringList &selections) {
    const QSet<QString> chosen(selections.cbegin(), selections.cend());
    auto isSelected = [&chosen](const QString &path) {
        if (chosen.contains(path))
            return true;
        for (qsizetype slash = path.indexOf(u'/'); slash >= 0; slash = path.indexOf(u'/', slash + 1))
            if (chosen.contains(path.left(slash)))
                return true;
        return false;
    };
    QHash<QString, qsizetype> indexByPath;
    for (qsizetype i = 0; i < scan.entries.size(); ++i)
        indexByPath.insert(scan.entries[i].path, i);
    QSet<qsizetype> taken;
    for (qsizetype i = 0; i < scan.entries.size(); ++i) {
        const ArchiveEntry &entry = scan.entries[i];
        if (!isSelected(entry.path))
            continue;
        taken.insert(i);
        if (entry.hardLink)
            if (const auto holder = indexByPath.constFind(entry.linkTarget); holder != indexByPath.cend())
                taken.insert(*holder);
    }
    QList<qsizetype> indices(taken.cbegin(), taken.cend());
    std::sort(indices.begin(), indices.end());
    return indices;
}

} // namespace

QCoro::Task<ArchiveScan> list(ArchiveCore *engine, QString archive) {
    const EngineGuard alive(engine);
    ToolRun run;
    const QStringList volumes = co_await volumes::setFiles(archive);
    run.arguments = arguments(QStringLiteral("list"), archive, volumes, {});
    run.readablePaths = volumes;
    auto records = std::make_shared<ReaderRecords>();
    std::exception_ptr failure;
    try {
        co_await runReader(alive(), std::move(run), records);
    } catch (const ArchiveFailure &) {
        // An archive that stops after some members is still worth showing: its members up to there.
        const std::optional<ReaderFailure> &ended = records->failure();
        if (!ended || !concernsData(ended->kind) || records->entries().isEmpty())
            throw;
        failure = std::current_exception();
    }
    ArchiveScan scan;
    scan.backend = ArchiveBackend::reader;
    scan.endsEarly = static_cast<bool>(failure);
    scan.entries = records->takeEntries();
    if (scan.entries.isEmpty())
        throw ArchiveFailure(texts::emptyListing);
    co_return scan;
}

QCoro::Task<QString> test(ArchiveCore *engine, QString archive, ProgressCallback onProgress) {
    const EngineGuard alive(engine);
    ToolRun run;
    const QStringList volumes = co_await volumes::setFiles(archive);
    run.arguments = arguments(QStringLiteral("test"), archive, volumes, {});
    run.readablePaths = volumes;
    auto records = std::make_shared<ReaderRecords>();
    if (onProgress)
        records->setProgressHandler([onProgress](int percent, const QString &member) {
            onProgress({percent / 100.0, member});
        });
    co_await runReader(alive(), std::move(run), records);
    co_return QStringLiteral("Everything is Ok");
}

QCoro::Task<> unpack(ArchiveCore *engine, unpacking::Request request) {
    const EngineGuard alive(engine);
    ToolRun run;
    const QStringList volumes = co_await volumes::setFiles(request.archiveFile);
    QStringList extra{QStringLiteral("--to"), bytepaths::toText(request.staging)};
    // The list file lives until the run has ended: it is this frame's.
    std::unique_ptr<QTemporaryFile> indexFile;
    if (!request.selections.isEmpty()) {
        indexFile = std::make_unique<QTemporaryFile>();
        QByteArray lines;
        for (const qsizetype index : selectedIndices(request.scan, request.selections))
            lines += QByteArray::number(index) + '\n';
        if (!indexFile->open() || indexFile->write(lines) != lines.size() || !indexFile->flush())
            throw ArchiveFailure(texts::destinationUnavailable);
        extra << QStringLiteral("--indices") << indexFile->fileName();
        run.readablePaths << indexFile->fileName();
    }
    run.arguments = arguments(QStringLiteral("extract"), request.archiveFile, volumes, extra);
    run.readablePaths << volumes;
    run.writableFolders = {bytepaths::toText(request.staging)};
    run.workingDirectory = bytepaths::toText(request.staging);
    run.fileSizeLimit = request.fileSizeLimit;
    auto records = std::make_shared<ReaderRecords>();
    if (request.onProgress)
        records->setProgressHandler([onProgress = request.onProgress](int percent, const QString &member) {
            onProgress({percent / 100.0, member});
        });
    co_await runReader(alive(), std::move(run), records);
}

} // namespace vorodorez::readerbackend
