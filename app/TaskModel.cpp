/*
 * Keeps the state of the window's one archive task and of its banner, and emits the matching
 * change signal after each change so the frame can redraw. claim() and release() bracket a task.
 * claim() refuses while one runs; otherwise it resets the progress and drops the retry offers.
 * release() clears busy and progress but leaves the banner as the task left it. Progress moves
 * through restartProgress, takeProgress and clearFraction. The banner is set by showNotice or
 * showFailure, and offers are attached after it and taken off by the take methods when run.
 */
#include "app/TaskModel.h"

#include <utility>

namespace vorodorez {

bool TaskModel::claim() {
    if (m_busy)
        return false;
    m_busy = true;
    m_progress.reset();
    m_taskProgress.restart(std::nullopt);
    // The offers to rerun the task before are dropped, but its notice text stays; the
    // noticeChanged below is what hides their buttons.
    m_expansionRetry = {};
    m_intactRetry = {};
    Q_EMIT busyChanged();
    Q_EMIT progressChanged();
    Q_EMIT noticeChanged();
    return true;
}

void TaskModel::release() {
    m_busy = false;
    m_progress.reset();
    // Restarting with no total wipes the member, bytes and speed, so the next task starts its
    // figures from nothing.
    m_taskProgress.restart(std::nullopt);
    Q_EMIT busyChanged();
    Q_EMIT progressChanged();
}

void TaskModel::restartProgress(std::optional<qint64> totalBytes) {
    m_taskProgress.restart(totalBytes);
    Q_EMIT progressChanged();
}

void TaskModel::takeProgress(const ProgressStep &step) {
    m_progress = step.fraction;
    m_taskProgress.take(step);
    Q_EMIT progressChanged();
}

void TaskModel::clearFraction() {
    m_progress.reset();
    Q_EMIT progressChanged();
}

void TaskModel::showOpening(QString archiveName) {
    m_taskProgress.showOpening(std::move(archiveName));
    Q_EMIT progressChanged();
}

void TaskModel::showNotice(QString text, std::optional<QString> folder, QString folderKey) {
    m_notice = std::move(text);
    // Either outcome drops a save-back offer, so offerSaveBack has to come after the notice that
    // tells of it.
    m_noticeIsFailure = false;
    m_saveBackOffer.reset();
    m_lastOutputFolder = std::move(folder);
    m_outputFolderKey = std::move(folderKey);
    Q_EMIT noticeChanged();
}

void TaskModel::showFailure(QString text) {
    m_notice = std::move(text);
    m_noticeIsFailure = true;
    m_saveBackOffer.reset();
    // A failure removes the folder button but keeps the last folder key, which only matters once a
    // later notice brings a folder again.
    m_lastOutputFolder.reset();
    Q_EMIT noticeChanged();
}

void TaskModel::closeNotice() {
    m_notice.reset();
    m_noticeIsFailure = false;
    m_expansionRetry = {};
    m_intactRetry = {};
    m_saveBackOffer.reset();
    Q_EMIT noticeChanged();
}

void TaskModel::offerExpansionRetry(Retry retry) {
    m_expansionRetry = std::move(retry);
    Q_EMIT noticeChanged();
}

void TaskModel::offerIntactRetry(Retry retry) {
    m_intactRetry = std::move(retry);
    Q_EMIT noticeChanged();
}

TaskModel::Retry TaskModel::takeExpansionRetry() {
    // The exchange leaves the offer empty, so a second click finds nothing to run and the button
    // hides at the next redraw.
    Retry retry = std::exchange(m_expansionRetry, {});
    Q_EMIT noticeChanged();
    return retry;
}

TaskModel::Retry TaskModel::takeIntactRetry() {
    Retry retry = std::exchange(m_intactRetry, {});
    Q_EMIT noticeChanged();
    return retry;
}

void TaskModel::offerSaveBack(SaveBackOffer offer) {
    m_saveBackOffer = std::move(offer);
    Q_EMIT noticeChanged();
}

std::optional<SaveBackOffer> TaskModel::takeSaveBackOffer() {
    std::optional<SaveBackOffer> offer = std::exchange(m_saveBackOffer, std::nullopt);
    Q_EMIT noticeChanged();
    return offer;
}

void TaskModel::setBatchPosition(std::optional<BatchPosition> position) {
    m_batchPosition = std::move(position);
    Q_EMIT progressChanged();
}

} // namespace vorodorez
