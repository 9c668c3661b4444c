/*
 * Turns each progress step into what the progress line shows. restart wipes the last task's detail
 * and starts the clock again. take converts the step's fraction into bytes of the total and feeds
 * them to the speed measure.
 */
#include "app/TaskProgress.h"

#include <algorithm>
#include <cmath>

namespace vorodorez {

void TaskProgress::restart(std::optional<qint64> totalBytes) {
    *this = TaskProgress();
    // A total of zero or less counts as unknown, so take then records only the member.
    if (totalBytes && *totalBytes > 0)
        m_totalBytes = totalBytes;
    m_clock.start();
}

void TaskProgress::take(const ProgressStep &step) {
    m_member = step.member;
    if (!m_totalBytes)
        return;
    const double fraction = std::isfinite(step.fraction) ? std::clamp(step.fraction, 0.0, 1.0) : 0.0;
    // A stated total near the largest size must not wrap when multiplied back.
    const double done = fraction * double(*m_totalBytes);
    m_bytesDone = done >= double(*m_totalBytes) ? *m_totalBytes : qint64(done);
    if (!m_clock.isValid())
        m_clock.start();
    m_rate.add(double(m_clock.elapsed()) / 1000.0, *m_bytesDone);
}

void TaskProgress::showOpening(QString archiveName) {
    m_opening = std::move(archiveName);
}

} // namespace vorodorez
