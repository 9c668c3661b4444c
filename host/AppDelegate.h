#pragma once

#include "embedding/FileRequest.h"
#include "embedding/MethodChannel.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace vorodorez::host {

// Takes the archives the system asks the program to open. Until the App has taken the queue once,
// paths wait in arrival order; from then on each goes straight to the App.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    using ArchiveFileCallback = std::function<void(const QString &path)>;
    using FileRequestCallback = std::function<void(const filerequest::FileRequest &request)>;

    explicit AppDelegate(QObject *parent = nullptr);

    const QStringList &pendingArchivePaths() const { return m_pendingArchivePaths; }
    bool openReceiverReady() const { return m_openReceiverReady; }
    void setOnArchiveFile(ArchiveFileCallback onArchiveFile) { m_onArchiveFile = std::move(onArchiveFile); }
    void setOnFileRequest(FileRequestCallback onRequest) { m_onFileRequest = std::move(onRequest); }

    static constexpr bool applicationShouldTerminateAfterLastWindowClosed() { return true; }

    // The ways the system asks us to open files. A path is not judged here: the App does that.
    bool openFile(const QString &path);
    void openFiles(const QStringList &paths);
    // A file manager's action; opening goes the way of openFiles.
    void request(const filerequest::FileRequest &request);
    // File URLs become paths; the others come back untouched, in order, for the default handling.
    QList<QUrl> openUrls(const QList<QUrl> &urls);

    // The host's handler of the openFile channel.
    void handleOpenFileCall(const MethodCall &call, const MethodResult &result);
    QStringList takePendingFiles();
    QList<filerequest::FileRequest> takePendingRequests();

    // Brings the program to the front (also when no path came with the request).
    void activate();

Q_SIGNALS:
    void activationRequested();

private:
    void receiveArchive(const QString &path);

    QStringList m_pendingArchivePaths;
    QList<filerequest::FileRequest> m_pendingRequests;
    bool m_openReceiverReady = false;
    ArchiveFileCallback m_onArchiveFile;
    FileRequestCallback m_onFileRequest;
};

} // namespace vorodorez::host
