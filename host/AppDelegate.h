#pragma once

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

    explicit AppDelegate(QObject *parent = nullptr);

    const QStringList &pendingArchivePaths() const { return m_pendingArchivePaths; }
    bool openReceiverReady() const { return m_openReceiverReady; }
    void setOnArchiveFile(ArchiveFileCallback onArchiveFile) { m_onArchiveFile = std::move(onArchiveFile); }

    static constexpr bool applicationShouldTerminateAfterLastWindowClosed() { return true; }

    // The ways the system asks us to open files. A path is not judged here: the App does that.
    bool openFile(const QString &path);
    void openFiles(const QStringList &paths);
    // File URLs become paths; the others come back untouched, in order, for the default handling.
    QList<QUrl> openUrls(const QList<QUrl> &urls);

    // The host's handler of the openFile channel.
    void handleOpenFileCall(const MethodCall &call, const MethodResult &result);
    QStringList takePendingFiles();

    // Brings the program to the front (also when no path came with the request).
    void activate();

Q_SIGNALS:
    void activationRequested();

private:
    void receiveArchive(const QString &path);

    QStringList m_pendingArchivePaths;
    bool m_openReceiverReady = false;
    ArchiveFileCallback m_onArchiveFile;
};

} // namespace vorodorez::host
