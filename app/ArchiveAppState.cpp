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

bool gone(const QPointer<ArchiveAppState> &self) {
    return !self || self->disposed();
}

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

ArchiveAppState::ArchiveAppState(std::optional<QString> initialPath, EmbeddingView &view, QObject *parent)
    : QObject(parent), initialPath(std::move(initialPath)),
      preferences(std::make_unique<ArchivePreferences>()), words(Words::detectLocale(systemLocaleName())),
      m_view(&view) {}

ArchiveAppState::~ArchiveAppState() {
    dispose();
}

void ArchiveAppState::initState() {
    const QPointer<ArchiveAppState> self(this);
    if (initialPath)
        afterNextFrame([self, path = *initialPath] { runDetached(self->_open(path)); });
    runDetached(_loadPreferences());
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
    if (gone(self) || self->languageChosen)
        co_return;
    _applyPreferences();
}

void ArchiveAppState::dispose() {
    if (m_disposed)
        return;
    m_disposed = true;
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

ProgressCallback ArchiveAppState::progressCallback() {
    return [self = QPointer<ArchiveAppState>(this)](double fraction) {
        if (gone(self))
            return;
        self->progress = fraction;
        self->redraw();
    };
}

void ArchiveAppState::_showPage(int number) {
    page = number;
    redraw();
}

void ArchiveAppState::_closeNotice() {
    notice.reset();
    redraw();
}

void ArchiveAppState::_openLastOutputFolder() {
    if (lastOutputFolder && m_view)
        m_view->launcher().open(*lastOutputFolder);
}

void ArchiveAppState::_cancelTask() {
    engine.cancel();
}

void ArchiveAppState::_dropped(const QStringList &paths) {
    if (paths.isEmpty() || busy)
        return;
    const QString &path = paths.constFirst();
    if (page != 2 && !QFileInfo(path).isDir()) {
        runDetached(_open(path));
        return;
    }
    createSource = path;
    page = 2;
    redraw();
}

} // namespace vorodorez
