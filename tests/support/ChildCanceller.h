#pragma once

#include "engine/ArchiveCore.h"

#include <QPointer>
#include <QProcess>
#include <QTimer>

namespace vorodorez::testing {

// Cancels the engine while its given child runs, counting from 1 (0: never). A new child may reuse the
// address of the one before, so a child counts as new once the last one is gone.
class ChildCanceller {
public:
    ChildCanceller(ArchiveCore &engine, int child) {
        QObject::connect(&m_poll, &QTimer::timeout, &engine, [this, &engine, child] {
            QProcess *running = engine.runningProcess();
            if (!running)
                m_current = nullptr;
            if (running && !m_current) {
                m_current = running;
                ++m_started;
            }
            if (running && m_started == child)
                engine.cancel();
        });
        m_poll.start(0);
    }
    int started() const { return m_started; }

private:
    QTimer m_poll;
    QPointer<QProcess> m_current;
    int m_started = 0;
};

} // namespace vorodorez::testing
