#pragma once

#include <QPointer>

namespace vorodorez {

class ArchiveAppState;

// The one archive task the window runs at a time. A flow takes it before its first dialog and holds it
// until the flow ends, however it ends, so nothing else can start meanwhile: the controls stay disabled and
// an archive handed over waits in the queue. A refused claim changes nothing at all.
class TaskClaim {
public:
    // Takes the task when it is free: busy, no progress yet, the last notice gone.
    explicit TaskClaim(ArchiveAppState &state);
    TaskClaim(TaskClaim &&other) noexcept;
    TaskClaim(const TaskClaim &) = delete;
    TaskClaim &operator=(const TaskClaim &) = delete;
    TaskClaim &operator=(TaskClaim &&) = delete;
    ~TaskClaim();

    bool held() const { return !m_state.isNull(); }
    // Gives the task back at once: the controls return, and an archive queued meanwhile opens after the
    // next frame. Later calls, and the destructor, do nothing.
    void release();

private:
    QPointer<ArchiveAppState> m_state;
};

} // namespace vorodorez
