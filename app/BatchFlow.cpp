#include "app/BatchFlow.h"
#include "app/ArchiveAppState.h"
#include "app/DisplayText.h"
#include "app/ExtractFlow.h"
#include "app/PasswordDialog.h"
#include "app/SafetyDialogs.h"
#include "embedding/EmbeddingView.h"
#include "embedding/FileDialogs.h"
#include "engine/ArchiveFailure.h"
#include "engine/BatchFolders.h"
#include "engine/EngineTexts.h"

#include <QCheckBox>
#include <QFileInfo>

namespace vorodorez {

namespace {

// What became of each archive of a batch, by name, for the summary.
struct BatchSummary {
    QStringList done;
    QStringList skipped; // with why: nothing was written
    QStringList failed;  // with the reason
    QStringList cancelled;
    std::optional<QString> lastFolder;
};

QString nameOf(const QString &archive) {
    return displaytext::visibleName(QFileInfo(archive).fileName());
}

bool anyEncrypted(const ArchiveScan &scan) {
    return std::any_of(scan.entries.cbegin(), scan.entries.cend(),
                       [](const ArchiveEntry &entry) { return entry.encrypted; });
}

// Whether the failure calls for asking the user a password: none was tried, or the one tried was refused.
// A refused password is never tried again on this archive, the one an earlier archive left included; the
// user, whose own was refused, is told so and asked again until they give up.
bool asksPassword(const ArchiveFailure &failure, BatchUnlock &unlock) {
    if (failure.category() == FailureCategory::passwordRequired && !unlock.password)
        return true;
    if (!unlock.password || (failure.category() != FailureCategory::wrongPassword &&
                             failure.category() != FailureCategory::passwordRequired))
        return false;
    unlock.refused = !unlock.remembered;
    unlock.password.reset();
    unlock.remembered = false;
    unlock.rememberedRefused = true;
    return true;
}

BatchItem skippedItem(QString reason) {
    return BatchItem{BatchItem::Result::skipped, std::move(reason), {}};
}

// An archive the user left unopened in a dialog: skipped, or the batch stopped at it.
BatchItem unansweredItem(int answer, QString reason) {
    if (answer == stopBatchResult)
        return BatchItem{BatchItem::Result::stopped, {}, {}};
    return skippedItem(std::move(reason));
}

} // namespace

BatchFlow::BatchFlow(ArchiveAppState &window) : QObject(&window), m_window(window) {}

bool BatchFlow::gone(const QPointer<BatchFlow> &self) {
    return !self || self->m_window.disposed();
}

void BatchFlow::cancel() {
    m_cancelled = true;
}

QCoro::Task<> BatchFlow::extract(QStringList archives, std::optional<QString> folder) {
    TaskClaim claim(m_window);
    if (!claim.held() || archives.isEmpty())
        co_return;
    m_cancelled = false;
    std::function<QCoro::Task<>()> task = [=, this] { return run(archives, folder); };
    co_await m_window._work(std::move(claim), std::move(task));
}

// One archive after another under one claim. An unsafe archive is skipped before anything is written; a
// flagged one goes ahead with consent and an encrypted one with a password, each asked of the user unless
// an earlier answer was given for the rest; a failure ends only its own archive; a cancel, or "Stop the
// batch" in a dialog, ends the running one and the rest.
QCoro::Task<> BatchFlow::run(QStringList archives, std::optional<QString> folder) {
    const QPointer<BatchFlow> self(this);
    BatchSummary summary;
    m_answers = {};
    const int count = int(archives.size());
    for (int i = 0; i < count; ++i) {
        const QString archive = archives.at(i);
        if (m_cancelled) {
            summary.cancelled.append(nameOf(archive));
            continue;
        }
        m_window.m_task.setBatchPosition(BatchPosition{nameOf(archive), i + 1, count});
        m_window.m_task.clearFraction();
        m_window.redraw();
        try {
            const BatchItem item = co_await self->extractItem(archive, folder);
            if (gone(self))
                co_return;
            switch (item.result) {
            case BatchItem::Result::done:
                summary.done.append(nameOf(archive));
                summary.lastFolder = item.destination;
                break;
            case BatchItem::Result::skipped:
                summary.skipped.append(nameOf(archive) + QStringLiteral(": ") + item.reason);
                break;
            case BatchItem::Result::stopped:
                m_cancelled = true;
                summary.cancelled.append(nameOf(archive));
                break;
            }
        } catch (const ArchiveFailure &failure) {
            if (gone(self))
                co_return;
            if (failure.category() == FailureCategory::cancelled) {
                m_cancelled = true;
                summary.cancelled.append(nameOf(archive));
                continue;
            }
            summary.failed.append(nameOf(archive) + QStringLiteral(": ") + m_window.failureText(failure));
        }
    }
    m_answers = {};
    m_window.m_task.setBatchPosition(std::nullopt);
    QStringList lines{m_window.words().get(QStringLiteral("batchDone"), count).arg(summary.done.size())};
    if (!summary.skipped.isEmpty())
        lines.append(m_window._t(QStringLiteral("batchSkipped")) + QStringLiteral(": ") +
                     summary.skipped.join(QStringLiteral("; ")));
    if (!summary.failed.isEmpty())
        lines.append(m_window._t(QStringLiteral("batchFailed")) + QStringLiteral(": ") +
                     summary.failed.join(QStringLiteral("; ")));
    if (!summary.cancelled.isEmpty())
        lines.append(m_window._t(QStringLiteral("batchCancelled")) + QStringLiteral(": ") +
                     summary.cancelled.join(QStringLiteral("; ")));
    m_window._showNotice(lines.join(QLatin1Char('\n')), summary.lastFolder);
    // A window in the background shows its banner to no one: the desktop tells the counts. Archive names
    // stay out of it, where a server that reads markup could take them for some.
    if (m_window.m_view && m_window.m_view->notifier() && !m_window.m_view->isActiveWindow())
        m_window.m_view->notifier()->notify(m_window._t(QStringLiteral("name")), lines.constFirst());
    if (summary.lastFolder)
        m_window.m_extract->openResult(*summary.lastFolder);
}

QCoro::Task<BatchItem> BatchFlow::extractItem(QString archive, std::optional<QString> folder) {
    const QPointer<BatchFlow> self(this);
    const BatchScan listed = co_await inspectItem(archive);
    if (gone(self))
        co_return BatchItem{};
    if (!listed.scan)
        co_return unansweredItem(listed.unlock.answer, m_window._t(QStringLiteral("skippedNoPassword")));
    const ArchiveScan &scan = *listed.scan;
    // A cancel that came between the engine's steps is seen here, before anything is written.
    if (m_cancelled)
        throw ArchiveFailure(texts::cancelled);
    if (scan.unsafe())
        co_return skippedItem(m_window._t(QStringLiteral("skippedUnsafe")));
    if (!scan.risks.isEmpty()) {
        const int answer = co_await askConsent(scan);
        if (gone(self))
            co_return BatchItem{};
        if (answer != QDialog::Accepted)
            co_return unansweredItem(answer, m_window._t(QStringLiteral("skippedDeclined")));
    }
    // Archives of a batch never mix with each other's members or with what the folder held before.
    QCoro::Task<QString> deciding =
        batchfolders::destinationOf(scan, archive, m_window.m_engine.extractionDirectory(archive, folder));
    const QString destination = co_await std::move(deciding);
    if (gone(self))
        co_return BatchItem{};
    const BatchUnlock unlock = co_await extractArchive(archive, destination, scan, listed.unlock);
    if (gone(self))
        co_return BatchItem{};
    if (unlock.answer != QDialog::Accepted)
        co_return unansweredItem(unlock.answer, m_window._t(QStringLiteral("skippedNoPassword")));
    co_return BatchItem{BatchItem::Result::done, {}, destination};
}

// Lists one archive of a batch; one whose listing is encrypted takes a password first.
QCoro::Task<BatchScan> BatchFlow::inspectItem(QString archive) {
    const QPointer<BatchFlow> self(this);
    BatchScan listed;
    for (;;) {
        bool asks = false;
        try {
            listed.scan = co_await m_window.m_engine.inspect(archive, m_window.m_session.filenameEncoding(),
                                                             listed.unlock.password);
        } catch (const ArchiveFailure &failure) {
            if (!asksPassword(failure, listed.unlock))
                throw;
            asks = true;
        }
        if (gone(self) || !asks)
            co_return listed;
        listed.unlock = co_await askPassword(archive, listed.unlock);
        if (gone(self) || listed.unlock.answer != QDialog::Accepted)
            co_return listed;
    }
}

// Extracts one archive of a batch; an encrypted one with the password tried so far, else one asked for.
QCoro::Task<BatchUnlock> BatchFlow::extractArchive(QString archive, QString destination, ArchiveScan scan,
                                                   BatchUnlock unlock) {
    const QPointer<BatchFlow> self(this);
    bool needsPassword = anyEncrypted(scan);
    for (;;) {
        if (needsPassword && !unlock.password) {
            unlock = co_await askPassword(archive, unlock);
            if (gone(self) || unlock.answer != QDialog::Accepted)
                co_return unlock;
        }
        const ProgressCallback onProgress = m_window.progressCallback();
        try {
            co_await m_window.m_engine.extract(archive, destination, m_window.m_session.filenameEncoding(),
                                               onProgress, unlock.password,
                                               m_window.m_session.conflictPolicy(), scan);
            co_return unlock;
        } catch (const ArchiveFailure &failure) {
            if (!asksPassword(failure, unlock))
                throw;
            needsPassword = true;
        }
        if (gone(self))
            co_return unlock;
    }
}

// The password for one archive of a batch: the one "Try it for the rest" left, unless this archive refused
// it, else the user's. The shared field is emptied once it has been read.
QCoro::Task<BatchUnlock> BatchFlow::askPassword(QString archive, BatchUnlock unlock) {
    const QPointer<BatchFlow> self(this);
    if (m_answers.password && !unlock.rememberedRefused) {
        unlock.password = m_answers.password;
        unlock.remembered = true;
        co_return unlock;
    }
    m_window.m_passwordBuffer.clear();
    m_window.m_passwordVisible = false;
    m_window.redraw();
    auto *dialog = new PasswordDialog(m_window, QFileInfo(archive).fileName(), hasRest());
    dialog->setRefused(std::exchange(unlock.refused, false));
    const QPointer<PasswordDialog> asked(dialog);
    unlock.answer = co_await m_window.m_dialogHost.show(dialog);
    if (gone(self))
        co_return unlock;
    if (unlock.answer == QDialog::Accepted) {
        unlock.password = m_window.m_passwordBuffer;
        unlock.remembered = false;
        if (asked && asked->forRest())
            m_answers.password = m_window.m_passwordBuffer;
    }
    m_window.m_passwordBuffer.clear();
    m_window.redraw();
    co_return unlock;
}

// Answers for the rest and a stop of the batch are offered only while archives follow this one.
bool BatchFlow::hasRest() const {
    const std::optional<BatchPosition> &position = m_window.m_task.batchPosition();
    return position && position->index < position->count;
}

// Consent to one flagged archive of a batch: the answer "Apply to the rest" left, else the user's.
QCoro::Task<int> BatchFlow::askConsent(ArchiveScan scan) {
    const QPointer<BatchFlow> self(this);
    if (m_answers.consent)
        co_return *m_answers.consent ? QDialog::Accepted : QDialog::Rejected;
    const QString risks = m_window.m_extract->riskText(scan);
    QDialog *dialog = hasRest() ? makeBatchConsentDialog(m_window.m_words, risks)
                                : makeConsentDialog(m_window.m_words, risks);
    const QPointer<QCheckBox> forRest = dialog->findChild<QCheckBox *>(QStringLiteral("forRestBox"));
    const int answer = co_await m_window.m_dialogHost.show(dialog);
    if (gone(self))
        co_return QDialog::Rejected;
    if (answer != stopBatchResult && forRest && forRest->isChecked())
        m_answers.consent = answer == QDialog::Accepted;
    co_return answer;
}

} // namespace vorodorez
