#pragma once

#include "app/FolderIndex.h"
#include "embedding/FileRequest.h"
#include "embedding/MethodChannel.h"
#include "engine/ArchiveFailure.h"
#include "engine/ArchiveModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace vorodorez {

class ArchiveAppState;

// A failed open, with the file it was about: the banner names the file, since another archive may still
// be on the page.
struct OpenFailure {
    OpenFailure(const QString &path, const ArchiveFailure &cause);
    QString fileName;
    ArchiveFailure failure;
};

// Opening archives: one chosen or handed over, one handed over while a task ran (opened once it ends),
// several given together (each once the one before is closed), and the file manager's request given at
// start-up. It answers the host's channel for files to open.
class OpenFlow : public QObject {
    Q_OBJECT
public:
    explicit OpenFlow(ArchiveAppState &window);

    // The archive handed over while a task ran, opened once it ends.
    const std::optional<QString> &queuedPath() const { return m_queuedPath; }
    // Hands the waiting archive over to the claim that is given back; the next archive asked for waits
    // again.
    std::optional<QString> takeQueuedPath();
    // Archives given together: each opens once the one before is closed, and the banner says which of how
    // many is open.
    void queue(QStringList paths);
    bool hasQueued() const { return !m_queue.waiting.isEmpty(); }
    // Run once the window is drawn, after the archives given at start-up.
    void setInitialRequest(std::optional<filerequest::FileRequest> request);
    // Once the window is drawn: the start-up path, the archives given together, the start-up request.
    void start(const std::optional<QString> &initialPath);
    // The host's channel for files to open; the files it held back are asked for once it is answered.
    void listen();
    void stopListening();

    // Without a path the open dialog asks for one.
    QCoro::Task<> open(std::optional<QString> path);
    // Opens the next waiting archive given together with others; one that fails to open makes way for the
    // one after it.
    QCoro::Task<> openNextQueued();

    // Lists an archive and indexes its folders, asking for its password when the listing needs one; a
    // failure names the file. Nothing when the password was not given or the window went meanwhile.
    struct OpenedArchive {
        ArchiveScan scan;
        std::shared_ptr<const FolderIndex> index;
    };
    QCoro::Task<std::optional<OpenedArchive>> scanArchive(QString path);

private:
    QCoro::Task<> openTask(QString path);
    QCoro::Task<> answerOpenFile(QString path, MethodResult result);
    QCoro::Task<> openPendingFiles();
    // True once this flow or its window is gone or shut down: a step resumed after that does nothing.
    static bool gone(const QPointer<OpenFlow> &self);

    ArchiveAppState &m_window;
    std::optional<QString> m_queuedPath;
    struct OpenQueue {
        QStringList waiting;
        int opened = 0;
        int count = 0;
    };
    OpenQueue m_queue;
    // The path taken from the queue whose open is under way, for the banner once it is shown.
    std::optional<QString> m_queueOpening;
    std::optional<filerequest::FileRequest> m_initialRequest;
};

} // namespace vorodorez
