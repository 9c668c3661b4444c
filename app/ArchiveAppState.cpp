#include "app/ArchiveAppState.h"
#include "app/AppWindow.h"
#include "app/PreviewFolders.h"
#include "embedding/EmbeddingView.h"
#include "embedding/FileDialogs.h"
#include "settings/AllowedValues.h"

#include <QFileInfo>
#include <QTimer>

namespace vorodorez {

namespace {

QCoro::Task<> swallowFailures(QCoro::Task<> task) {
    try {
        co_await std::move(task);
    } catch (...) {
        // A detached step has no caller to tell; the step itself shows what the user must see.
    }
}

} // namespace

void runDetached(QCoro::Task<> task) {
    swallowFailures(std::move(task));
}

ArchiveAppState::ArchiveAppState(std::optional<QString> initialPath, EmbeddingView &view,
                                 std::unique_ptr<ArchiveAccount> account, QObject *parent)
    : QObject(parent), initialPath(std::move(initialPath)),
      preferences(std::make_unique<ArchivePreferences>()), account(std::move(account)),
      words(Words::detectLocale(systemLocaleName())), m_view(&view) {}

ArchiveAppState::~ArchiveAppState() {
    dispose();
}

void ArchiveAppState::initState() {
    const QPointer<ArchiveAppState> self(this);
    if (initialPath)
        afterNextFrame([self, path = *initialPath] { runDetached(self->_open(path)); });
    if (!openQueue.waiting.isEmpty())
        afterNextFrame([self] { runDetached(self->_openNextQueued()); });
    if (initialRequest)
        afterNextFrame([self, request = *initialRequest] { runDetached(self->_runFileRequest(request)); });
    runDetached(_loadPreferences());
    runDetached(_loadRecentArchives());
    try {
        extractionFile = ExtractionChoices::defaultFile();
    } catch (...) {
        // Without a support folder the defaults hold for this run.
    }
    runDetached(_loadExtractionChoices());
    // The account restores in the background; the window follows it through the listener.
    if (account) {
        connect(account.get(), &ArchiveAccount::changed, this, &ArchiveAppState::_accountChanged);
        runDetached(account->restore());
    }
    _installOpenFileHandler();
}

QCoro::Task<> ArchiveAppState::_loadPreferences() {
    const QPointer<ArchiveAppState> self(this);
    try {
        co_await preferences->load();
    } catch (...) {
        // The defaults stay.
        co_return;
    }
    if (gone(self))
        co_return;
    if (!self->languageChosen) {
        _applyPreferences();
        co_return;
    }
    // A load that finished after the choice brought the stored language back into the values; the next save
    // would write it back, so the choice is stored again.
    const QString chosen = words.language();
    if (preferences && preferences->values.value(QStringLiteral("language")) != chosen)
        co_await _storeLanguage(chosen);
}

void ArchiveAppState::dispose() {
    if (m_disposed)
        return;
    m_disposed = true;
    if (account) {
        disconnect(account.get(), &ArchiveAccount::changed, this, &ArchiveAppState::_accountChanged);
        account.reset();
    }
    _removeOpenFileHandler();
    preferences.reset();
    engine.cancel();
    passwordBuffer.clear();
    for (const QString &folder : std::as_const(previewFolders))
        previewfolders::remove(folder);
    m_frameSteps.clear();
}

void ArchiveAppState::_applyPreferences() {
    if (!alive() || !preferences)
        return;
    const QString language = preferences->values.value(QStringLiteral("language"));
    words = Words(languageCodes().contains(language) ? language : Words::detectLocale(systemLocaleName()));
    createFormat = preferences->values.value(QStringLiteral("format"));
    createPreset = preferences->values.value(QStringLiteral("preset"));
    redraw();
}

void ArchiveAppState::_accountChanged() {
    redraw();
}

void ArchiveAppState::redraw() {
    if (alive())
        Q_EMIT changed();
}

void ArchiveAppState::afterNextFrame(std::function<void()> step) {
    if (!alive())
        return;
    if (!m_window) {
        const QPointer<ArchiveAppState> self(this);
        QTimer::singleShot(0, this, [self, step = std::move(step)] {
            if (!gone(self))
                step();
        });
        return;
    }
    m_frameSteps.push_back(std::move(step));
    m_window->update();
}

void ArchiveAppState::_framePainted() {
    if (m_frameSteps.empty())
        return;
    // The steps start once the paint that counts as the frame has finished.
    const QPointer<ArchiveAppState> self(this);
    QTimer::singleShot(0, this, [self, steps = std::exchange(m_frameSteps, {})] {
        for (const std::function<void()> &step : steps) {
            if (gone(self))
                return;
            step();
        }
    });
}

FileDialogs *ArchiveAppState::fileDialogs() const {
    return m_view ? m_view->registry().plugin<FileDialogs>() : nullptr;
}

QCoro::Task<std::optional<QString>> ArchiveAppState::_askFileDialogs(FileQuestion question) {
    const QPointer<ArchiveAppState> self(this);
    FileDialogs *dialogs = fileDialogs();
    if (!dialogs)
        co_return std::nullopt;
    // Titles of our own, in the chosen language, in place of the toolkit's ("Find Directory").
    dialogs->setTitles({_t(QStringLiteral("openArchiveTitle")), _t(QStringLiteral("chooseFolderTitle")),
                        _t(QStringLiteral("saveArchiveTitle"))});
    std::optional<QString> answer;
    try {
        answer = co_await question(*dialogs);
    } catch (...) {
        // A dialog that fails is a dialog that was cancelled.
        co_return std::nullopt;
    }
    if (gone(self))
        co_return std::nullopt;
    co_return answer;
}

ProgressCallback ArchiveAppState::progressCallback(std::optional<qint64> totalBytes) {
    taskProgress.restart(totalBytes);
    return [self = QPointer<ArchiveAppState>(this)](const ProgressStep &step) {
        if (gone(self))
            return;
        self->progress = step.fraction;
        self->taskProgress.take(step);
        self->redraw();
    };
}

void ArchiveAppState::_showPage(int number) {
    page = number;
    redraw();
}

void ArchiveAppState::_showNotice(QString text, std::optional<QString> folder, QString folderKey) {
    notice = std::move(text);
    noticeIsFailure = false;
    saveBackOffer.reset();
    lastOutputFolder = std::move(folder);
    outputFolderKey = std::move(folderKey);
    redraw();
}

void ArchiveAppState::_showFailure(QString text) {
    notice = std::move(text);
    noticeIsFailure = true;
    saveBackOffer.reset();
    lastOutputFolder.reset();
    redraw();
}

void ArchiveAppState::_closeNotice() {
    notice.reset();
    noticeIsFailure = false;
    expansionRetry = {};
    intactRetry = {};
    saveBackOffer.reset();
    redraw();
}

void ArchiveAppState::_openLastOutputFolder() {
    if (lastOutputFolder && m_view)
        m_view->launcher().open(*lastOutputFolder);
}

void ArchiveAppState::_cancelTask() {
    if (batchPosition)
        batchCancelled = true;
    engine.cancel();
}

void ArchiveAppState::_dropped(const QStringList &paths) {
    if (paths.isEmpty() || busy)
        return;
    // Dropped on an open archive's page, the files go into its shown folder once the user agrees.
    if (page == 1 && currentArchive) {
        runDetached(_addDropped(paths));
        return;
    }
    const QString &path = paths.constFirst();
    // One file is an archive to open; several files are a selection to put into one.
    if (page != 2 && paths.size() == 1 && !QFileInfo(path).isDir()) {
        runDetached(_open(path));
        return;
    }
    createSources = paths;
    page = 2;
    redraw();
}

} // namespace vorodorez
