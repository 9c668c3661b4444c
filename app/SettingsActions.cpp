#include "app/ArchiveAppState.h"
#include "app/PreviewFolders.h"
#include "embedding/FileDialogs.h"
#include "settings/AllowedValues.h"

#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

namespace vorodorez {

void ArchiveAppState::_chooseExtractionPlace(ExtractionChoices::Place place) {
    // A folder is chosen through _chooseExtractionFolder, never without one.
    if (place == ExtractionChoices::Place::chosenFolder && extraction.folder.isEmpty())
        return;
    extraction.place = place;
    redraw();
    runDetached(_storeExtractionChoices());
}

QCoro::Task<> ArchiveAppState::_chooseExtractionFolder() {
    const QPointer<ArchiveAppState> self(this);
    FileQuestion question = [confirm = _t(QStringLiteral("choose")), initial = extraction.folder](
                                FileDialogs &dialogs) { return dialogs.chooseFolder(confirm, initial); };
    const std::optional<QString> chosen = co_await _askFileDialogs(std::move(question));
    if (gone(self) || !chosen)
        co_return;
    extraction.folder = *chosen;
    extraction.place = ExtractionChoices::Place::chosenFolder;
    redraw();
    co_await _storeExtractionChoices();
}

void ArchiveAppState::_toggleOpenAfterwards() {
    extraction.openAfterwards = !extraction.openAfterwards;
    redraw();
    runDetached(_storeExtractionChoices());
}

void ArchiveAppState::_chooseDefaultPolicy(ConflictPolicy policy) {
    extraction.policy = policy;
    conflictPolicy = policy;
    redraw();
    runDetached(_storeExtractionChoices());
}

void ArchiveAppState::_chooseColours(ExtractionChoices::Colours colours) {
    extraction.colours = colours;
    redraw();
    runDetached(_storeExtractionChoices());
}

QCoro::Task<> ArchiveAppState::_loadExtractionChoices() {
    const QPointer<ArchiveAppState> self(this);
    const QString file = extractionFile;
    if (file.isEmpty())
        co_return;
    // A choice made while the file was read is newer than the file: it stays.
    const ExtractionChoices before = extraction;
    const ConflictPolicy policyBefore = conflictPolicy;
    const ExtractionChoices loaded = co_await ExtractionChoices::load(file);
    if (gone(self))
        co_return;
    if (extraction == before)
        extraction = loaded;
    if (conflictPolicy == policyBefore)
        conflictPolicy = extraction.policy;
    redraw();
}

QCoro::Task<> ArchiveAppState::_storeExtractionChoices() {
    const QPointer<ArchiveAppState> self(this);
    const QString file = extractionFile;
    if (file.isEmpty())
        co_return;
    try {
        co_await ExtractionChoices::save(file, extraction);
    } catch (...) {
        // The choices hold for this run; the next start finds what the file kept.
        if (!gone(self))
            _showFailure(_t(QStringLiteral("error")));
    }
}

void ArchiveAppState::_chooseLanguage(const QString &code) {
    if (!languageCodes().contains(code))
        return;
    languageChosen = true;
    words = Words(code);
    redraw();
    runDetached(_storeLanguage(code));
}

QCoro::Task<> ArchiveAppState::_storeLanguage(QString code) {
    const QPointer<ArchiveAppState> self(this);
    bool stored = false;
    try {
        if (preferences) {
            co_await preferences->set(QStringLiteral("language"), code);
            stored = true;
        }
    } catch (...) {
        // The language stays in use for this run; the next start uses what the store holds.
    }
    if (stored || gone(self))
        co_return;
    _showFailure(_t(QStringLiteral("error")));
}

QCoro::Task<> ArchiveAppState::_clearPreviewFiles() {
    const QPointer<ArchiveAppState> self(this);
    QStringList folders = previewFolders;
    // The copies of the archives open inside others stay while they are shown.
    for (const OuterArchive &outer : std::as_const(outerArchives))
        folders.removeOne(outer.innerFolder);
    for (const QString &folder : folders) {
        QFuture<bool> removal = QtConcurrent::run(&previewfolders::remove, folder);
        const bool removed = co_await removal;
        if (!removed || gone(self))
            co_return;
    }
    if (gone(self))
        co_return;
    // A preview started while clearing keeps its folder on the list, so closing the window still removes it.
    for (const QString &folder : folders)
        previewFolders.removeOne(folder);
    _showNotice(_t(QStringLiteral("done")));
}

} // namespace vorodorez
