#include "app/ArchiveAppState.h"
#include "app/DisplayText.h"
#include "embedding/EmbeddingView.h"
#include "embedding/FileDialogs.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"

#include <QFileInfo>

namespace vorodorez {

namespace {

// What became of each archive of a batch, by name, for the summary.
struct BatchSummary {
    QStringList done;
    QStringList skipped; // unsafe or needing consent: nothing was written
    QStringList failed;  // with the reason
    std::optional<QString> lastFolder;
};

QString nameOf(const QString &archive) {
    return displaytext::visibleName(QFileInfo(archive).fileName());
}

} // namespace

QCoro::Task<> ArchiveAppState::_runFileRequest(filerequest::FileRequest request) {
    const QPointer<ArchiveAppState> self(this);
    switch (request.action) {
    case filerequest::Action::open:
        for (const QString &path : std::as_const(request.paths)) {
            if (gone(self))
                co_return;
            co_await self->_open(path);
        }
        co_return;
    case filerequest::Action::compress:
        if (busy)
            co_return;
        createSources = request.paths;
        page = 2;
        redraw();
        co_return;
    case filerequest::Action::extractHere: {
        // Smart extraction goes where the settings say: beside each archive, one chosen folder, or asked.
        std::optional<QString> folder;
        if (extraction.place == ExtractionChoices::Place::chosenFolder)
            folder = extraction.folder;
        if (extraction.place == ExtractionChoices::Place::askEachTime) {
            FileQuestion question = [confirm = _t(QStringLiteral("choose"))](FileDialogs &dialogs) {
                return dialogs.chooseFolder(confirm, QString());
            };
            folder = co_await _askFileDialogs(std::move(question));
            if (gone(self) || !folder)
                co_return;
        }
        co_await self->_extractBatch(request.paths, folder);
        co_return;
    }
    case filerequest::Action::extractTo: {
        FileQuestion question = [confirm = _t(QStringLiteral("choose"))](FileDialogs &dialogs) {
            return dialogs.chooseFolder(confirm, QString());
        };
        const std::optional<QString> folder = co_await _askFileDialogs(std::move(question));
        if (gone(self) || !folder)
            co_return;
        co_await self->_extractBatch(request.paths, folder);
        co_return;
    }
    }
}

QCoro::Task<> ArchiveAppState::_extractBatch(QStringList archives, std::optional<QString> folder) {
    TaskClaim claim(*this);
    if (!claim.held() || archives.isEmpty())
        co_return;
    batchCancelled = false;
    std::function<QCoro::Task<>()> task = [=, this] { return _extractBatchTask(archives, folder); };
    co_await _work(std::move(claim), std::move(task));
}

// One archive after another under one claim. An unsafe archive, or one whose risks would need the user's
// consent, is skipped before anything is written; a failure ends only its own archive; a cancel ends the
// running one and the rest.
QCoro::Task<> ArchiveAppState::_extractBatchTask(QStringList archives, std::optional<QString> folder) {
    const QPointer<ArchiveAppState> self(this);
    BatchSummary summary;
    const int count = int(archives.size());
    for (int i = 0; i < count; ++i) {
        const QString archive = archives.at(i);
        if (batchCancelled) {
            summary.failed.append(nameOf(archive) + QStringLiteral(": ") + _t(QStringLiteral("cancelled")));
            continue;
        }
        batchPosition = BatchPosition{nameOf(archive), i + 1, count};
        progress.reset();
        redraw();
        try {
            const ArchiveScan scan = co_await engine.inspect(archive, filenameEncoding);
            if (gone(self))
                co_return;
            // A cancel that came between the engine's steps is seen here, before anything is written.
            if (batchCancelled)
                throw ArchiveFailure(texts::cancelled);
            if (scan.unsafe() || !scan.risks.isEmpty()) {
                summary.skipped.append(nameOf(archive));
                continue;
            }
            const QString destination = engine.extractionDirectory(archive, folder);
            co_await engine.extract(archive, destination, filenameEncoding, progressCallback(), std::nullopt,
                                    conflictPolicy, scan);
            if (gone(self))
                co_return;
            summary.done.append(nameOf(archive));
            summary.lastFolder = destination;
        } catch (const ArchiveFailure &failure) {
            if (gone(self))
                co_return;
            if (failure.category() == FailureCategory::cancelled)
                batchCancelled = true;
            summary.failed.append(nameOf(archive) + QStringLiteral(": ") + failureText(failure));
        }
    }
    batchPosition.reset();
    QStringList lines{_t(QStringLiteral("batchDone")).arg(summary.done.size()).arg(count)};
    if (!summary.skipped.isEmpty())
        lines.append(_t(QStringLiteral("batchSkipped")) + QStringLiteral(": ") +
                     summary.skipped.join(QStringLiteral(", ")));
    if (!summary.failed.isEmpty())
        lines.append(_t(QStringLiteral("batchFailed")) + QStringLiteral(": ") +
                     summary.failed.join(QStringLiteral("; ")));
    _showNotice(lines.join(QLatin1Char('\n')), summary.lastFolder);
    if (extraction.openAfterwards && summary.lastFolder && m_view)
        m_view->launcher().open(*summary.lastFolder);
}

} // namespace vorodorez
