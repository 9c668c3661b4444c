#pragma once

#include "app/BatchAnswers.h"
#include "engine/ArchiveModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <optional>

namespace vorodorez {

class ArchiveAppState;

// Extracting several archives in one go, each beside itself or into one folder, summed up at the end. It
// keeps the answers given "for the rest" while it runs and whether it was cancelled; the window's task
// model shows which archive of how many it is at.
class BatchFlow : public QObject {
    Q_OBJECT
public:
    explicit BatchFlow(ArchiveAppState &window);

    // Extracts each archive in turn under one claim of the task; nothing when another task runs.
    QCoro::Task<> extract(QStringList archives, std::optional<QString> folder);
    // The archives after the running one are not started; the running one ends as the engine's cancel
    // ends it.
    void cancel();

private:
    QCoro::Task<> run(QStringList archives, std::optional<QString> folder);
    QCoro::Task<BatchItem> extractItem(QString archive, std::optional<QString> folder);
    QCoro::Task<BatchScan> inspectItem(QString archive);
    QCoro::Task<BatchUnlock> extractArchive(QString archive, QString destination, ArchiveScan scan,
                                            BatchUnlock unlock);
    QCoro::Task<BatchUnlock> askPassword(QString archive, BatchUnlock unlock);
    QCoro::Task<int> askConsent(ArchiveScan scan);
    bool hasRest() const;
    // True once this flow or its window is gone or shut down: a step resumed after that does nothing.
    static bool gone(const QPointer<BatchFlow> &self);

    ArchiveAppState &m_window;
    // The answers of the running batch, none outside one.
    BatchAnswers m_answers;
    bool m_cancelled = false;
};

} // namespace vorodorez
