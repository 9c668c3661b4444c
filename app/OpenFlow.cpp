/*
 * Opens archives into the window. open takes a path or asks for one, claims the window's task slot
 * and runs openTask under it. openTask lists the archive through scanArchive, which handles
 * password retries and then indexes folders off the UI thread, and shows the result. When the slot
 * is held, the path waits in m_queuedPath; paths given together wait in m_queue and are taken one
 * at a time only while no task runs and no archive is open. Every resumed step checks gone first,
 * since the window may shut down while a coroutine waits.
 */
#include "app/OpenFlow.h"
#include "app/ArchiveAppState.h"
#include "app/ArchiveTypes.h"
#include "app/DisplayText.h"
#include "app/NestedFlow.h"
#include "embedding/ChannelNames.h"
#include "embedding/EmbeddingView.h"
#include "embedding/FileDialogs.h"
#include "engine/ArchiveFailure.h"
#include "settings/RecentArchives.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

namespace vorodorez {

// Keeps only the file's name, not its folder, for the banner.
OpenFailure::OpenFailure(const QString &path, const ArchiveFailure &cause)
    : fileName(QFileInfo(path).fileName()), failure(cause) {}

// Parented to the window, so Qt deletes the flow with it and the QPointer checks in each coroutine
// see it gone.
OpenFlow::OpenFlow(ArchiveAppState &window) : QObject(&window), m_window(window) {}

// Both are checked: the QPointer catches a deleted flow, disposed a window that is shut down but
// not yet deleted.
bool OpenFlow::gone(const QPointer<OpenFlow> &self) {
    return !self || self->m_window.disposed();
}

// Reads and clears in one step, so a waiting path is handed over at most once.
std::optional<QString> OpenFlow::takeQueuedPath() {
    return std::exchange(m_queuedPath, std::nullopt);
}

// Replaces any earlier batch: opened restarts at 0 and count keeps the batch size, so three paths
// give the banners 1 of 3, 2 of 3 and 3 of 3.
void OpenFlow::queue(QStringList paths) {
    const int count = int(paths.size());
    m_queue = {std::move(paths), 0, count};
}

void OpenFlow::setInitialRequest(std::optional<filerequest::FileRequest> request) {
    m_initialRequest = std::move(request);
}

// The start-up path, the batch and the request are registered in that order; each callback checks
// gone, as the window may close before it runs.
void OpenFlow::start(const std::optional<QString> &initialPath) {
    const QPointer<OpenFlow> self(this);
    if (initialPath)
        m_window.afterNextFrame([self, path = *initialPath] {
            if (!gone(self))
                runDetached(self->open(path));
        });
    if (hasQueued())
        m_window.afterNextFrame([self] {
            if (!gone(self))
                runDetached(self->openNextQueued());
        });
    if (m_initialRequest)
        m_window.afterNextFrame([self, request = *m_initialRequest] {
            if (!gone(self))
                runDetached(self->m_window._runFileRequest(request));
        });
}

QCoro::Task<> OpenFlow::open(std::optional<QString> path) {
    const QPointer<OpenFlow> self(this);
    // The dialog is asked before the claim, so the window is not held while the user picks a file;
    // a cancelled dialog or a closed window ends here.
    if (!path) {
        ArchiveAppState::FileQuestion question =
            [types = archiveFileTypes(m_window._t(QStringLiteral("archives")))](FileDialogs &dialogs) {
                return dialogs.openFile(types);
            };
        path = co_await m_window._askFileDialogs(std::move(question));
        if (gone(self) || !path)
            co_return;
    }
    TaskClaim claim(m_window);
    // Only one task runs in the window at a time: without the claim the path waits instead of
    // opening.
    if (!claim.held()) {
        // Only the latest path survives; the archive already open is not opened again.
        if (path != m_window.m_session.path())
            m_queuedPath = path;
        co_return;
    }
    // The target is copied into the lambda, and the claim moves into _work, which runs openTask
    // under it.
    std::function<QCoro::Task<>()> task = [this, target = *path] { return openTask(target); };
    co_await m_window._work(std::move(claim), std::move(task));
}

QCoro::Task<> OpenFlow::openNextQueued() {
    const QPointer<OpenFlow> self(this);
    // Another task or an open archive holds the window: the queue waits for the archive to be closed.
    while (!m_window.m_task.busy() && !m_window.m_session.path() && hasQueued()) {
        const QString path = m_queue.waiting.takeFirst();
        // Counted before the open, so an archive that fails still takes its place in the
        // numbering.
        ++m_queue.opened;
        // Set before the await so openTask recognises this path as the batch's and shows the
        // banner.
        m_queueOpening = path;
        co_await open(path);
        if (gone(self))
            co_return;
        // Cleared for an open that never reached the banner, such as a cancelled password.
        m_queueOpening.reset();
    }
}

QCoro::Task<> OpenFlow::openTask(QString path) {
    const QPointer<OpenFlow> self(this);
    ArchiveAppState &window = m_window;
    std::optional<OpenedArchive> opened = co_await scanArchive(path);
    if (gone(self) || !opened)
        co_return;
    // Listing the open archive again (another encoding) keeps the archives around it; any other archive
    // takes the place of them all.
    if (path != window.m_session.path())
        window.m_nested->closeOuterArchives();
    // No outer archives means the path is the user's own file, not a copy in a preview folder:
    // only then is the destination override dropped and the path remembered.
    const bool ownFile = window.m_session.outerArchives().isEmpty();
    if (ownFile)
        window.m_session.setDestinationOverride(std::nullopt);
    window.m_session.show(path, std::move(opened->scan), std::move(opened->index));
    // A new listing starts on page 1.
    window.m_page = 1;
    // What could be read is shown, and the banner says that it is not the whole archive.
    if (window.m_session.scan()->endsEarly)
        window._showFailure(
            window.words().get(QStringLiteral("endsEarly"), window.m_session.scan()->entries.size()));
    // Only the open the batch started gets the banner, and the match is reset at once; with the
    // second of three open it reads 2 of 3 plus the hint to close for the next.
    if (m_queueOpening == path) {
        m_queueOpening.reset();
        QString told = window._t(QStringLiteral("openedOfQueue"))
                           .arg(m_queue.opened)
                           .arg(m_queue.count)
                           .arg(displaytext::visibleName(QFileInfo(path).fileName()));
        if (hasQueued())
            told += QStringLiteral(" — ") + window._t(QStringLiteral("closeForNext"));
        window._showNotice(told);
    }
    window.redraw();
    // A copy in a preview folder is gone with the window: no list of recent files names it.
    if (!ownFile)
        co_return;
    // Written after the archive is shown, so the page does not wait for it; the result replaces
    // the window's list whole.
    QStringList recent = co_await recentarchives::remember(path);
    if (gone(self))
        co_return;
    window.m_recentArchives = std::move(recent);
    window.redraw();
}

QCoro::Task<std::optional<OpenFlow::OpenedArchive>> OpenFlow::scanArchive(QString path) {
    const QPointer<OpenFlow> self(this);
    ArchiveAppState &window = m_window;
    // The progress line names the file before the listing starts.
    window.m_task.showOpening(QFileInfo(path).fileName());
    window.redraw();
    // The same encoding is used for the first listing and every password retry.
    const QString encoding = window.m_session.filenameEncoding();
    std::optional<ArchiveScan> scan;
    bool passwordNeeded = false;
    // Only a missing password is handled here; any other failure leaves as an OpenFailure that
    // names the file.
    try {
        scan = co_await window.engine().inspect(path, encoding);
    } catch (const ArchiveFailure &failure) {
        if (failure.category() != FailureCategory::passwordRequired)
            throw OpenFailure(path, failure);
        passwordNeeded = true;
    }
    // Asked until the archive takes the password or the user cancels; each refusal says so in the dialog.
    for (bool refused = false; passwordNeeded; refused = true) {
        if (gone(self))
            co_return std::nullopt;
        const std::optional<QString> password = co_await window._passwordDialog(path, refused);
        if (gone(self) || !password)
            co_return std::nullopt;
        try {
            scan = co_await window.engine().inspect(path, encoding, *password);
            passwordNeeded = false;
        } catch (const ArchiveFailure &failure) {
            // A wrong or still-missing password asks again; anything else ends the open.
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

void OpenFlow::listen() {
    // Without a view there is no host channel: nothing is listened for or asked.
    if (!m_window.m_view)
        return;
    const MethodChannel channel(&m_window.m_view->appMessenger(), channels::openFile);
    const QPointer<OpenFlow> self(this);
    channel.setMethodCallHandler([self](MethodCall call, MethodResult result) {
        // One call may carry several requests; each runs detached and the host is answered at
        // once.
        if (!gone(self) && call.method == channels::fileRequestMethod) {
            for (const filerequest::FileRequest &request :
                 filerequest::fromList(listOf(call.arguments).value_or(QStringList())))
                runDetached(self->m_window._runFileRequest(request));
            result.success();
            return;
        }
        const std::optional<QString> path = textOf(call.arguments);
        // Calls that are not an open, carry no path text, or come after shutdown are still
        // answered, so the host never waits.
        if (gone(self) || call.method != channels::openFileMethod || !path) {
            result.success();
            return;
        }
        // The result travels into answerOpenFile, which answers only once the open ends.
        runDetached(self->answerOpenFile(*path, std::move(result)));
    });
    // The handler is in place before the host is asked, so no path falls between the two.
    runDetached(openPendingFiles());
}

void OpenFlow::stopListening() {
    // Clearing the handler keeps later calls from reaching this flow.
    if (m_window.m_view)
        MethodChannel(&m_window.m_view->appMessenger(), channels::openFile).setMethodCallHandler({});
}

QCoro::Task<> OpenFlow::answerOpenFile(QString path, MethodResult result) {
    try {
        co_await open(path);
    } catch (...) {
        // open shows its own failures; the host only waits for the answer.
    }
    // The host gets success whatever the open's outcome.
    result.success();
}

QCoro::Task<> OpenFlow::openPendingFiles() {
    const QPointer<OpenFlow> self(this);
    // Only started from listen, after its check that a view exists.
    const MethodChannel channel(&m_window.m_view->appMessenger(), channels::openFile);
    const MethodReply reply = co_await channel.invoke(channels::takePendingFilesMethod);
    // Held-back files open one after another, each awaited, before the held-back requests run; a
    // reply that is not a list counts as empty.
    for (const QString &path : listOf(reply.value).value_or(QStringList())) {
        if (gone(self))
            co_return;
        co_await self->open(path);
    }
    if (gone(self))
        co_return;
    const MethodReply requests = co_await channel.invoke(channels::takePendingRequestsMethod);
    for (const filerequest::FileRequest &request :
         filerequest::fromList(listOf(requests.value).value_or(QStringList()))) {
        if (gone(self))
            co_return;
        co_await self->m_window._runFileRequest(request);
    }
}

} // namespace vorodorez
