/*
 * Routes the system's open requests into the App. A single-path open goes through receiveArchive;
 * a non-open action or an open with several paths goes through request. Both queue until
 * takePendingFiles marks the receiver ready, and after that they go to their callback when one is
 * set and are still queued otherwise. Each arrival also emits activationRequested.
 */
#include "host/AppDelegate.h"
#include "embedding/ChannelNames.h"

namespace vorodorez::host {

AppDelegate::AppDelegate(QObject *parent) : QObject(parent) {}

bool AppDelegate::openFile(const QString &path) {
    receiveArchive(path);
    // Always reports the file as taken; the App judges the path.
    return true;
}

void AppDelegate::openFiles(const QStringList &paths) {
    for (const QString &path : paths)
        receiveArchive(path);
}

void AppDelegate::request(const filerequest::FileRequest &request) {
    // Several paths given together stay together: the App queues them instead of letting the newest win.
    if (request.action == filerequest::Action::open && request.paths.size() <= 1) {
        openFiles(request.paths);
        return;
    }
    // Readiness is set only by takePendingFiles, so requests also wait until the App has taken its
    // file queue once.
    if (m_openReceiverReady && m_onFileRequest)
        m_onFileRequest(request);
    else
        m_pendingRequests.append(request);
    activate();
}

QList<QUrl> AppDelegate::openUrls(const QList<QUrl> &urls) {
    QList<QUrl> others;
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            receiveArchive(url.toLocalFile());
        else
            others.append(url);
    }
    return others;
}

void AppDelegate::handleOpenFileCall(const MethodCall &call, const MethodResult &result) {
    if (call.method == channels::takePendingFilesMethod)
        result.success(takePendingFiles());
    else if (call.method == channels::takePendingRequestsMethod)
        result.success(filerequest::toList(takePendingRequests()));
    else
        result.notImplemented();
}

QStringList AppDelegate::takePendingFiles() {
    // Taking the queue empties it and marks the App ready, so later paths go straight to the
    // callback.
    QStringList taken = std::exchange(m_pendingArchivePaths, {});
    m_openReceiverReady = true;
    return taken;
}

QList<filerequest::FileRequest> AppDelegate::takePendingRequests() {
    // Empties the request queue without changing readiness.
    return std::exchange(m_pendingRequests, {});
}

void AppDelegate::activate() {
    Q_EMIT activationRequested();
}

void AppDelegate::receiveArchive(const QString &path) {
    if (m_openReceiverReady && m_onArchiveFile)
        m_onArchiveFile(path);
    else
        m_pendingArchivePaths.append(path);
    activate();
}

} // namespace vorodorez::host
