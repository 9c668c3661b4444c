#pragma once

#include "vorodorez_export.h"

#include <QtGlobal>

#include <optional>

namespace vorodorez {

// Speed and time left of a running task, from samples of (seconds since it began, bytes done). Smoothed, so
// one slow or fast stretch does not swing the figures, and silent until enough lies behind them to mean
// something. Bytes that go back (a task's next tool run starting from zero) begin the measure again.
class VORODOREZ_EXPORT TransferRate {
public:
    void add(double seconds, qint64 bytes);
    // None until one measuring interval has passed.
    std::optional<double> bytesPerSecond() const;
    // None until several intervals over a few seconds stand behind the speed, or while nothing moves.
    std::optional<double> secondsLeft(qint64 totalBytes) const;

private:
    void anchorAt(double seconds, qint64 bytes);

    bool m_anchored = false;
    double m_anchorSeconds = 0;
    qint64 m_anchorBytes = 0;
    double m_firstSeconds = 0;
    int m_measures = 0;
    double m_rate = 0;
};

} // namespace vorodorez
