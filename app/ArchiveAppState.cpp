/*
 * The controller at the centre of the window: it holds the session, preferences, account, words
 * and task state, and hands each kind of work to a flow object (open, change, nested, extract,
 * create, batch) through thin forwarding methods. Every change ends in redraw, whose changed
 * signal the window follows. Background steps run as detached coroutines that keep a QPointer to
 * the controller and check it after each await. dispose, run by the window's destructor and by its
 * own, shuts everything down once; afterNextFrame and _framePainted let a step wait until the
 * window has painted.
 */
#include "app/ArchiveAppState.h"
#include "app/AppWindow.h"
#include "app/BatchFlow.h"
#include "app/ChangeFlow.h"
#include "app/CreateFlow.h"
#include "app/DisplayText.h"
#include "app/NestedFlow.h"
#include "app/OpenFlow.h"
#include "app/PreviewFolders.h"
#include "embedding/EmbeddingView.h"
#include "embedding/FileDialogs.h"
#include "settings/AllowedValues.h"
#include "settings/RecentArchives.h"

#include <QFileInfo>
#include <QTimer>

namespace vorodorez {

namespace {

// Every exception from the wrapped task ends here, so nothing escapes from a task that no one
// awaits.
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

// The words start from the system locale; a stored language replaces them once preferences load.
ArchiveAppState::ArchiveAppState(std::optional<QString> initialPath, EmbeddingView &view,
                                 std::unique_ptr<ArchiveAccount> account, QObject *parent)
    : QObject(parent), m_initialPath(std::move(initialPath)),
      m_preferences(std::make_unique<ArchivePreferences>()), m_account(std::move(account)),
      m_words(Words::detectLocale(systemLocaleName())), m_view(&view) {
    // All flows exist from construction on, so the forwarding methods below never meet a null
    // flow.
    m_batch = new BatchFlow(*this);
    m_create = new CreateFlow(*this);
    connect(m_create, &CreateFlow::changed, this, &ArchiveAppState::redraw);
    m_open = new OpenFlow(*this);
    m_change = new ChangeFlow(*this);
    m_nested = new NestedFlow(*this);
    m_extract = new ExtractFlow(*this);
}

// The creation settings live in CreateFlow; these accessors and the methods down to _offerRetries
// only pass calls through to the flow that owns each task, returning its task unchanged.
const QStringList &ArchiveAppState::createSources() const {
    return m_create->sources();
}

qint64 ArchiveAppState::createVolumeBytes() const {
    return m_create->volumeBytes();
}

const QString &ArchiveAppState::createFormat() const {
    return m_create->format();
}

const QString &ArchiveAppState::createPreset() const {
    return m_create->preset();
}

void ArchiveAppState::queueArchives(QStringList paths) {
    m_open->queue(std::move(paths));
}

void ArchiveAppState::setInitialRequest(std::optional<filerequest::FileRequest> request) {
    m_open->setInitialRequest(std::move(request));
}

const std::optional<QString> &ArchiveAppState::queuedPath() const {
    return m_open->queuedPath();
}

QCoro::Task<> ArchiveAppState::_open(std::optional<QString> path) {
    return m_open->open(std::move(path));
}

QCoro::Task<> ArchiveAppState::_deleteSelected() {
    return m_change->deleteSelected();
}

QCoro::Task<> ArchiveAppState::_renameSelected() {
    return m_change->renameSelected();
}

QCoro::Task<> ArchiveAppState::_saveBack() {
    return m_change->saveBack();
}

void ArchiveAppState::_backToOuter(qsizetype level) {
    m_nested->backToOuter(level);
}

QCoro::Task<> ArchiveAppState::_extract(bool justSelected, bool preview) {
    return m_extract->extract(justSelected, preview);
}

QCoro::Task<> ArchiveAppState::_test() {
    return m_extract->test();
}

QCoro::Task<std::optional<ArchiveAppState::DraggedFiles>> ArchiveAppState::_extractForDrag() {
    return m_extract->extractForDrag();
}

QCoro::Task<> ArchiveAppState::_extractAnyway() {
    return m_extract->extractAnyway();
}

QCoro::Task<> ArchiveAppState::_extractIntact() {
    return m_extract->extractIntact();
}

QCoro::Task<bool> ArchiveAppState::_riskDialog(ArchiveScan scan, QStringList targets) {
    return m_extract->riskDialog(std::move(scan), std::move(targets));
}

void ArchiveAppState::_offerRetries(const ArchiveFailure &failure, const QString &archive,
                                    const QString &destination, const std::optional<QString> &password,
                                    const ArchiveScan &scan, const QStringList &targets, bool preview,
                                    bool expansionAccepted) {
    m_extract->offerRetries(failure, archive, destination, password, scan, targets, preview,
                            expansionAccepted);
}

// dispose returns early once it has run, so calling it again here after the window's destructor is
// harmless.
ArchiveAppState::~ArchiveAppState() {
    dispose();
}

// The open flow gets the initial path first; listening for further requests starts last, after the
// loads and the account restore are under way.
void ArchiveAppState::initState() {
    m_open->start(m_initialPath);
    runDetached(_loadPreferences());
    runDetached(_loadRecentArchives());
    try {
        // If resolving the file throws, m_extractionFile keeps what it held, and the choices' load
        // is still started.
        m_extractionFile = ExtractionChoices::defaultFile();
    } catch (...) {
        // Without a support folder the defaults hold for this run.
    }
    runDetached(_loadExtractionChoices());
    // The account restores in the background; the window follows it through the listener.
    if (m_account) {
        // Connected before restore starts, so a change the restore reports reaches the window.
        connect(m_account.get(), &ArchiveAccount::changed, this, &ArchiveAppState::_accountChanged);
        runDetached(m_account->restore());
    }
    m_open->listen();
}

QCoro::Task<> ArchiveAppState::_loadPreferences() {
    const QPointer<ArchiveAppState> self(this);
    try {
        co_await m_preferences->load();
    } catch (...) {
        // The defaults stay.
        co_return;
    }
    // The load may end after the controller is destroyed; nothing is touched then.
    if (gone(self))
        co_return;
    // With no language chosen during the load, the stored values apply as they are.
    if (!self->m_languageChosen) {
        _applyPreferences();
        co_return;
    }
    // A load that finished after the choice brought the stored language back into the values; the next save
    // would write it back, so the choice is stored again.
    const QString chosen = m_words.language();
    // For example, stored "de" and "fr" chosen while loading: the values now hold "de", so "fr" is
    // stored again.
    if (m_preferences && m_preferences->values.value(QStringLiteral("language")) != chosen)
        co_await _storeLanguage(chosen);
}

void ArchiveAppState::dispose() {
    if (m_disposed)
        return;
    m_disposed = true;
    // Disconnected before the reset so the account's own teardown cannot reach _accountChanged.
    if (m_account) {
        disconnect(m_account.get(), &ArchiveAccount::changed, this, &ArchiveAppState::_accountChanged);
        m_account.reset();
    }
    m_open->stopListening();
    m_preferences.reset();
    m_engine.cancel();
    m_passwordBuffer.clear();
    // Preview folders are removed on shutdown, and pending frame steps are dropped so none runs
    // afterwards.
    for (const QString &folder : std::as_const(m_previewFolders))
        previewfolders::remove(folder);
    m_frameSteps.clear();
}

void ArchiveAppState::_applyPreferences() {
    if (!alive() || !m_preferences)
        return;
    const QString language = m_preferences->values.value(QStringLiteral("language"));
    // An unknown or empty stored language falls back to the system locale, as at construction.
    m_words = Words(languageCodes().contains(language) ? language : Words::detectLocale(systemLocaleName()));
    m_create->restore(m_preferences->values.value(QStringLiteral("format")),
                      m_preferences->values.value(QStringLiteral("preset")));
    redraw();
}

void ArchiveAppState::_accountChanged() {
    redraw();
}

void ArchiveAppState::redraw() {
    // Emits only while alive() holds, so once that stops holding, changed is no longer sent.
    if (alive())
        Q_EMIT changed();
}

void ArchiveAppState::afterNextFrame(std::function<void()> step) {
    if (!alive())
        return;
    // Without a window no paint will come, so the step runs on the next turn of the event loop
    // instead.
    if (!m_window) {
        const QPointer<ArchiveAppState> self(this);
        QTimer::singleShot(0, this, [self, step = std::move(step)] {
            if (!gone(self))
                step();
        });
        return;
    }
    m_frameSteps.push_back(std::move(step));
    // The update asks for a paint; paintEvent then calls _framePainted, which starts the queued
    // steps.
    m_window->update();
}

void ArchiveAppState::_framePainted() {
    if (m_frameSteps.empty())
        return;
    // The steps start once the paint that counts as the frame has finished.
    const QPointer<ArchiveAppState> self(this);
    // The steps are taken out first, so a step queued while these run waits for the next frame;
    // the loop stops if a step destroys the controller.
    QTimer::singleShot(0, this, [self, steps = std::exchange(m_frameSteps, {})] {
        for (const std::function<void()> &step : steps) {
            if (gone(self))
                return;
            step();
        }
    });
}

FileDialogs *ArchiveAppState::fileDialogs() const {
    // Null when there is no view or it has no FileDialogs plugin; _askFileDialogs then answers as
    // if cancelled.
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
    m_task.restartProgress(totalBytes);
    // The callback can outlive the controller; steps arriving after its destruction are dropped.
    return [self = QPointer<ArchiveAppState>(this)](const ProgressStep &step) {
        if (gone(self))
            return;
        self->m_task.takeProgress(step);
        self->redraw();
    };
}

void ArchiveAppState::_showPage(int number) {
    // Page numbers as the window reads them: 0 home, 1 browse, 2 create, anything else settings.
    m_page = number;
    redraw();
}

void ArchiveAppState::_showNotice(QString text, std::optional<QString> folder, QString folderKey) {
    m_task.showNotice(std::move(text), std::move(folder), std::move(folderKey));
    redraw();
}

void ArchiveAppState::_showFailure(QString text) {
    m_task.showFailure(std::move(text));
    redraw();
}

void ArchiveAppState::_closeNotice() {
    m_task.closeNotice();
    redraw();
}

void ArchiveAppState::_openLastOutputFolder() {
    if (m_task.lastOutputFolder() && m_view)
        m_view->launcher().open(*m_task.lastOutputFolder());
}

void ArchiveAppState::_cancelTask() {
    if (m_task.batchPosition())
        m_batch->cancel();
    m_engine.cancel();
}

void ArchiveAppState::_dropped(const QStringList &paths) {
    // Drops during a running task are ignored rather than queued.
    if (paths.isEmpty() || m_task.busy())
        return;
    // Dropped on an open archive's page, the files go into its shown folder once the user agrees.
    if (m_page == 1 && m_session.path()) {
        runDetached(m_change->addDropped(paths));
        return;
    }
    const QString &path = paths.constFirst();
    // One file is an archive to open; several files are a selection to put into one.
    if (m_page != 2 && paths.size() == 1 && !QFileInfo(path).isDir()) {
        runDetached(_open(path));
        return;
    }
    m_page = 2;
    m_create->chooseSources(paths);
}

void ArchiveAppState::_editPassword(const QString &text) {
    // The same text again causes no redraw.
    if (text == m_passwordBuffer)
        return;
    m_passwordBuffer = text;
    redraw();
}

void ArchiveAppState::_togglePasswordVisible() {
    m_passwordVisible = !m_passwordVisible;
    redraw();
}

QString ArchiveAppState::failureText(const ArchiveFailure &failure) const {
    // The category picks the catalogue's text; the subject is shown in its visible form.
    return m_words.failure(failure.category(), displaytext::visibleName(failure.subject()));
}

QCoro::Task<> ArchiveAppState::_loadRecentArchives() {
    const QPointer<ArchiveAppState> self(this);
    QStringList recent = co_await recentarchives::load();
    if (gone(self))
        co_return;
    m_recentArchives = std::move(recent);
    redraw();
}

QCoro::Task<> ArchiveAppState::_work(TaskClaim claim, std::function<QCoro::Task<>()> task) {
    const QPointer<ArchiveAppState> self(this);
    // Without the claim nothing runs; the claim is what keeps two tasks from running at once.
    if (!claim.held())
        co_return;
    try {
        co_await task();
    } catch (const OpenFailure &failure) {
        // Another archive may still be on the page: the banner names the file that failed to open.
        if (!gone(self))
            _showFailure(displaytext::visibleName(failure.fileName) + QStringLiteral(": ") +
                         failureText(failure.failure));
    } catch (const ArchiveFailure &failure) {
        if (!gone(self))
            _showFailure(failureText(failure));
    } catch (...) {
        if (!gone(self))
            _showFailure(_t(QStringLiteral("error")));
    }
    // Reached after success and after every caught failure alike, so the claim is always given
    // back.
    claim.release();
}

} // namespace vorodorez
