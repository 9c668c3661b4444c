#pragma once

#include "app/TaskProgress.h"
#include "vorodorez_export.h"

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace vorodorez {

// A previewed member whose file was changed on disk, offered on the banner to be saved back.
struct SaveBackOffer {
    QString archive;
    QString member;
    QString file;
};

// The archive a batch of extractions is at, counted from 1.
struct BatchPosition {
    QString name;
    int index = 0;
    int count = 0;
};

// The one archive task the window runs and what the window tells of it: whether one runs, how far it is,
// and the banner with the outcome of the last one and what it offers next. Only the controller's flows
// change it; the frame reads it and follows its signals.
class VORODOREZ_EXPORT TaskModel : public QObject {
    Q_OBJECT
public:
    using Retry = std::function<QCoro::Task<>()>;

    using QObject::QObject;

    bool busy() const { return m_busy; }
    // None while the running task's progress is unknown.
    const std::optional<double> &progress() const { return m_progress; }
    const TaskProgress &taskProgress() const { return m_taskProgress; }
    // The banner: the outcome of the last finished task (or step), kept until the next outcome replaces it.
    const std::optional<QString> &notice() const { return m_notice; }
    // The banner tells of a failure: its own colour and symbol, never those of a success.
    bool noticeIsFailure() const { return m_noticeIsFailure; }
    const std::optional<QString> &lastOutputFolder() const { return m_lastOutputFolder; }
    // The catalogue key of the banner's button for lastOutputFolder().
    const QString &outputFolderKey() const { return m_outputFolderKey; }
    // An extraction stopped at the expansion limit: the banner offers to run it again past it.
    bool offersExpansionRetry() const { return static_cast<bool>(m_expansionRetry); }
    // An extraction failed on damaged members: the banner offers to place the intact ones.
    bool offersIntactRetry() const { return static_cast<bool>(m_intactRetry); }
    const std::optional<SaveBackOffer> &saveBackOffer() const { return m_saveBackOffer; }
    // None outside a batch.
    const std::optional<BatchPosition> &batchPosition() const { return m_batchPosition; }

    // Marks the task taken: busy, no progress yet, the offers to run the task before again gone. The
    // banner of the task before stays up until this one has an outcome of its own. False when one runs.
    bool claim();
    // The task given back: not busy, no progress.
    void release();

    // A new measure of the running task; totalBytes when the listing tells what it works through.
    void restartProgress(std::optional<qint64> totalBytes);
    void takeProgress(const ProgressStep &step);
    // The next step of the task starts with its fraction unknown.
    void clearFraction();
    void showOpening(QString archiveName);

    // An outcome, with a button for the folder it concerns when there is one.
    void showNotice(QString text, std::optional<QString> folder, QString folderKey);
    void showFailure(QString text);
    void closeNotice();
    void offerExpansionRetry(Retry retry);
    void offerIntactRetry(Retry retry);
    // The offer taken off the banner to be run; empty when there was none.
    Retry takeExpansionRetry();
    Retry takeIntactRetry();
    // Shown after the notice that tells of it, which would otherwise drop it.
    void offerSaveBack(SaveBackOffer offer);
    std::optional<SaveBackOffer> takeSaveBackOffer();
    void setBatchPosition(std::optional<BatchPosition> position);

Q_SIGNALS:
    void busyChanged();
    void progressChanged();
    // The banner: its text, its kind or what it offers.
    void noticeChanged();

private:
    bool m_busy = false;
    std::optional<double> m_progress;
    TaskProgress m_taskProgress;
    std::optional<QString> m_notice;
    bool m_noticeIsFailure = false;
    std::optional<QString> m_lastOutputFolder;
    QString m_outputFolderKey = QStringLiteral("openFolder");
    Retry m_expansionRetry;
    Retry m_intactRetry;
    std::optional<SaveBackOffer> m_saveBackOffer;
    std::optional<BatchPosition> m_batchPosition;
};

} // namespace vorodorez
