#include "app/ArchiveAppState.h"
#include "app/PreviewFolders.h"
#include "embedding/FileDialogs.h"
#include "settings/AllowedValues.h"

#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

namespace vorodorez {

void ArchiveAppState::_chooseExtractionPlace(ExtractionChoices::Place place) {
    // A folder is chosen through _chooseExtractionFolder, never without one.
    if (place == ExtractionChoices::Place::chosenFolder && m_extraction.folder.isEmpty())
        return;
    m_extraction.place = place;
    redraw();
    runDetached(_storeExtractionChoices());
}

QCoro::Task<> ArchiveAppState::_chooseExtractionFolder() {
    const QPointer<ArchiveAppState> self(this);
    FileQuestion question = [confirm = _t(QStringLiteral("choose")), initial = m_extraction.folder](
                                FileDialogs &dialogs) { return dialogs.chooseFolder(confirm, initial); };
    const std::optional<QString> chosen = co_await _askFileDialogs(std::move(question));
    if (gone(self) || !chosen)
        co_return;
    m_extraction.folder = *chosen;
    m_extraction.place = ExtractionChoices::Place::chosenFolder;
    redraw();
    co_await _storeExtractionChoices();
}

void ArchiveAppState::_toggleOpenAfterwards() {
    m_extraction.openAfterwards = !m_extraction.openAfterwards;
    redraw();
    runDetached(_storeExtractionChoices());
}

void ArchiveAppState::_chooseDefaultPolicy(ConflictPolicy policy) {
    m_extraction.policy = policy;
    m_session.setConflictPolicy(policy);
    redraw();
    runDetached(_storeExtractionChoices());
}

void ArchiveAppState::_chooseColours(ExtractionChoices::Colours colours) {
    m_extraction.colours = colours;
    redraw();
    runDetached(_storeExtractionChoices());
}

QCoro::Task<> ArchiveAppState::_loadExtractionChoices() {
    const QPointer<ArchiveAppState> self(this);
    const QString file = m_extractionFile;
    if (file.isEmpty())
        co_return;
    // A choice made while the file was read is newer than the file: it stays.
    const ExtractionChoices before = m_extraction;
    const ConflictPolicy policyBefore = m_session.conflictPolicy();
    const ExtractionChoices loaded = co_await ExtractionChoices::load(file);
    if (gone(self))
        co_return;
    if (m_extraction == before)
        m_extraction = loaded;
    if (m_session.conflictPolicy() == policyBefore)
        m_session.setConflictPolicy(m_extraction.policy);
    redraw();
}

QCoro::Task<> ArchiveAppState::_storeExtractionChoices() {
    const QPointer<ArchiveAppState> self(this);
    const QString file = m_extractionFile;
    if (file.isEmpty())
        co_return;
    try {
        co_await ExtractionChoices::save(file, m_extraction);
    } catch (...) {
        // The choices hold for this run; the next start finds what the file kept.
        if (!gone(self))
            _showFailure(_t(QStringLiteral("error")));
    }
}

void ArchiveAppState::_chooseLanguage(const QString &code) {
    if (!languageCodes().contains(code))
        return;
    m_languageChosen = true;
    m_words = Words(code);
    redraw();
    runDetached(_storeLanguage(code));
}

QCoro::Task<> ArchiveAppState::_storeLanguage(QString code) {
    const QPointer<ArchiveAppState> self(this);
    bool stored = false;
    try {
        if (m_preferences) {
            co_await m_preferences->set(QStringLiteral("language"), code);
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
    QStringList folders = m_previewFolders;
    // The copies of the archives open inside others stay while they are shown.
    for (const OuterArchive &outer : std::as_const(m_session.outerArchives()))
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
        m_previewFolders.removeOne(folder);
    _showNotice(_t(QStringLiteral("done")));
}

} // namespace vorodorez
