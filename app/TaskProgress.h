#pragma once

#include "app/TransferRate.h"
#include "engine/ArchiveCore.h"

#include <QElapsedTimer>
#include <QString>

#include <optional>

namespace vorodorez {

// What the progress line tells beside the fraction: the archive being opened, or the member at hand, the
// bytes done of the total, the speed and the time left. The total comes from the listing's sizes, which an
// archive may state falsely: it only ever drives what is shown, and the bytes done never pass it.
class VORODOREZ_EXPORT TaskProgress {
public:
    // A new task's measure; totalBytes when the listing tells what it works through.
    void restart(std::optional<qint64> totalBytes);
    void take(const ProgressStep &step);
    void showOpening(QString archiveName);

    const std::optional<QString> &opening() const { return m_opening; }
    const QString &member() const { return m_member; }
    const std::optional<qint64> &totalBytes() const { return m_totalBytes; }
    // The fraction given, clamped to 0..1, of the total.
    std::optional<qint64> bytesDone() const { return m_bytesDone; }
    const TransferRate &rate() const { return m_rate; }

private:
    std::optional<QString> m_opening;
    QString m_member;
    std::optional<qint64> m_totalBytes;
    std::optional<qint64> m_bytesDone;
    TransferRate m_rate;
    QElapsedTimer m_clock;
};

} // namespace vorodorez
