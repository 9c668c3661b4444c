#include "app/ArchiveAppState.h"
#include "app/ArchiveTypes.h"
#include "app/DisplayText.h"
#include "embedding/ChannelNames.h"
#include "embedding/EmbeddingView.h"
#include "embedding/FileDialogs.h"
#include "engine/ArchiveFailure.h"
#include "settings/RecentArchives.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

namespace vorodorez {

namespace {

// A failed open, with the file it was about.
struct OpenFailure {
    OpenFailure(const QString &path, const ArchiveFailure &cause)
        : fileName(QFileInfo(path).fileName()), failure(cause) {}
    QString fileName;
    ArchiveFailure failure;
};

} // namespace

QString ArchiveAppState::failureText(const ArchiveFailure &failure) const {
    return m_words.failure(failure.category(), displaytext::visibleName(failure.subject()));
}

QCoro::Task<> ArchiveAppState::_open(std::optional<QString> path) {
    const QPointer<ArchiveAppState> self(this);
    if (!path) {
        FileQuestion question = [types = archiveFileTypes(_t(QStringLiteral("archives")))](
                                    FileDialogs &dialogs) { return dialogs.openFile(types); };
        path = co_await _askFileDialogs(std::move(question));
        if (gone(self) || !path)
            co_return;
    }
    TaskClaim claim(*this);
    if (!claim.held()) {
        // Only the latest path survives; the archive already open is not opened again.
        if (path != m_session.path())
            m_queuedPath = path;
        co_return;
    }
    std::function<QCoro::Task<>()> task = [this, target = *path] { return _openTask(target); };
    co_await _work(std::move(claim), std::move(task));
}

QCoro::Task<> ArchiveAppState::_openNextQueued() {
    const QPointer<ArchiveAppState> self(this);
    // Another task or an open archive holds the window: the queue waits for the archive to be closed.
    while (!m_task.busy() && !m_session.path() && !m_openQueue.waiting.isEmpty()) {
        const QString path = m_openQueue.waiting.takeFirst();
        ++m_openQueue.opened;
        m_queueOpening = path;
        co_await _open(path);
        if (gone(self))
            co_return;
        m_queueOpening.reset();
    }
}

QCoro::Task<> ArchiveAppState::_openTask(QString path) {
    const QPointer<ArchiveAppState> self(this);
    std::optional<OpenedArchive> opened = co_await _scanArchive(path);
    if (gone(self) || !opened)
        co_return;
    // Listing the open archive again (another encoding) keeps the archives around it; any other archive
    // takes the place of them all.
    if (path != m_session.path())
        _closeOuterArchives();
    const bool ownFile = m_session.outerArchives().isEmpty();
    if (ownFile)
        m_session.setDestinationOverride(std::nullopt);
    m_session.show(path, std::move(opened->scan), std::move(opened->index));
    m_page = 1;
    // What could be read is shown, and the banner says that it is not the whole archive.
    if (m_session.scan()->endsEarly)
        _showFailure(m_words.get(QStringLiteral("endsEarly"), m_session.scan()->entries.size()));
    if (m_queueOpening == path) {
        m_queueOpening.reset();
        QString told = _t(QStringLiteral("openedOfQueue"))
                           .arg(m_openQueue.opened)
                           .arg(m_openQueue.count)
                           .arg(displaytext::visibleName(QFileInfo(path).fileName()));
        if (!m_openQueue.waiting.isEmpty())
            told += QStringLiteral(" — ") + _t(QStringLiteral("closeForNext"));
        _showNotice(told);
    }
    redraw();
    // A copy in a preview folder is gone with the window: no list of recent files names it.
    if (!ownFile)
        co_return;
    QStringList recent = co_await recentarchives::remember(path);
    if (gone(self))
        co_return;
    m_recentArchives = std::move(recent);
    redraw();
}

QCoro::Task<std::optional<ArchiveAppState::OpenedArchive>> ArchiveAppState::_scanArchive(QString path) {
    const QPointer<ArchiveAppState> self(this);
    m_task.showOpening(QFileInfo(path).fileName());
    redraw();
    const QString encoding = m_session.filenameEncoding();
    std::optional<ArchiveScan> scan;
    bool passwordNeeded = false;
    try {
        scan = co_await m_engine.inspect(path, encoding);
    } catch (const ArchiveFailure &failure) {
        if (failure.category() != FailureCategory::passwordRequired)
            throw OpenFailure(path, failure);
        passwordNeeded = true;
    }
    // Asked until the archive takes the password or the user cancels; each refusal says so in the dialog.
    for (bool refused = false; passwordNeeded; refused = true) {
        if (gone(self))
            co_return std::nullopt;
        const std::optional<QString> password = co_await _passwordDialog(path, refused);
        if (gone(self) || !password)
            co_return std::nullopt;
        try {
            scan = co_await m_engine.inspect(path, encoding, *password);
            passwordNeeded = false;
        } catch (const ArchiveFailure &failure) {
            if (failure.category() != FailureCategory::wrongPassword &&
                failure.category() != FailureCategory::passwordRequired)
                throw OpenFailure(path, failure);
        }
    }
    if (gone(self))
        co_return std::nullopt;
    // Indexing a huge listing takes a moment: off the UI thread, while the progress line still runs.
    QFuture<std::shared_ptr<const FolderIndex>> indexing = QtConcurrent::run(&FolderIndex::build, *scan);
    std::shared_ptr<const FolderIndex> index = co_await indexing;
    if (gone(self))
        co_return std::nullopt;
    co_return std::optional<OpenedArchive>(OpenedArchive{std::move(*scan), std::move(index)});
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
    claim.release();
}

void ArchiveAppState::_installOpenFileHandler() {
    if (!m_view)
        return;
    const MethodChannel channel(&m_view->appMessenger(), channels::openFile);
    const QPointer<ArchiveAppState> self(this);
    channel.setMethodCallHandler([self](MethodCall call, MethodResult result) {
        if (!gone(self) && call.method == channels::fileRequestMethod) {
            for (const filerequest::FileRequest &request :
                 filerequest::fromList(listOf(call.arguments).value_or(QStringList())))
                runDetached(self->_runFileRequest(request));
            result.success();
            return;
        }
        const std::optional<QString> path = textOf(call.arguments);
        if (gone(self) || call.method != channels::openFileMethod || !path) {
            result.success();
            return;
        }
        runDetached(self->_answerOpenFile(*path, std::move(result)));
    });
    // The handler is in place before the host is asked, so no path falls between the two.
    runDetached(_openPendingFiles());
}

void ArchiveAppState::_removeOpenFileHandler() {
    if (m_view)
        MethodChannel(&m_view->appMessenger(), channels::openFile).setMethodCallHandler({});
}

QCoro::Task<> ArchiveAppState::_answerOpenFile(QString path, MethodResult result) {
    try {
        co_await _open(path);
    } catch (...) {
        // _open shows its own failures; the host only waits for the answer.
    }
    result.success();
}

QCoro::Task<> ArchiveAppState::_openPendingFiles() {
    const QPointer<ArchiveAppState> self(this);
    const MethodChannel channel(&m_view->appMessenger(), channels::openFile);
    const MethodReply reply = co_await channel.invoke(channels::takePendingFilesMethod);
    for (const QString &path : listOf(reply.value).value_or(QStringList())) {
        if (gone(self))
            co_return;
        co_await self->_open(path);
    }
    if (gone(self))
        co_return;
    const MethodReply requests = co_await channel.invoke(channels::takePendingRequestsMethod);
    for (const filerequest::FileRequest &request :
         filerequest::fromList(listOf(requests.value).value_or(QStringList()))) {
        if (gone(self))
            co_return;
        co_await self->_runFileRequest(request);
    }
}

} // namespace vorodorez
