#include "app/TransferRate.h"

#include <algorithm>

namespace vorodorez {

namespace {

// Samples closer together than this are too coarse to measure: the archiver reports whole percentages.
constexpr double measuringInterval = 0.5;
// Weight of the newest interval in the smoothed speed.
constexpr double newestWeight = 0.3;
// What a time left needs behind it: this many intervals, over at least this many seconds.
constexpr int measuresForTimeLeft = 3;
constexpr double secondsForTimeLeft = 2.0;

} // namespace

void TransferRate::anchorAt(double seconds, qint64 bytes) {
    m_anchored = true;
    m_anchorSeconds = seconds;
    m_anchorBytes = bytes;
}

void TransferRate::add(double seconds, qint64 bytes) {
    if (!m_anchored || bytes < m_anchorBytes || seconds < m_anchorSeconds) {
        *this = TransferRate();
        m_firstSeconds = seconds;
        anchorAt(seconds, bytes);
        return;
    }
    const double interval = seconds - m_anchorSeconds;
    if (interval < measuringInterval)
        return;
    const double newest = double(bytes - m_anchorBytes) / interval;
    m_rate = m_measures == 0 ? newest : newestWeight * newest + (1 - newestWeight) * m_rate;
    ++m_measures;
    anchorAt(seconds, bytes);
}

std::optional<double> TransferRate::bytesPerSecond() const {
    if (m_measures == 0)
        return std::nullopt;
    return m_rate;
}

std::optional<double> TransferRate::secondsLeft(qint64 totalBytes) const {
    if (m_measures < measuresForTimeLeft || m_anchorSeconds - m_firstSeconds < secondsForTimeLeft ||
        m_rate <= 0)
        return std::nullopt;
    return double(std::max<qint64>(totalBytes - m_anchorBytes, 0)) / m_rate;
}

} // namespace vorodorez
