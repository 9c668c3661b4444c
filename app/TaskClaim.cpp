#include "app/TaskClaim.h"
#include "app/ArchiveAppState.h"
#include "app/OpenFlow.h"

#include <utility>

namespace vorodorez {

TaskClaim::TaskClaim(ArchiveAppState &state) {
    // The banner of the task before stays up until this one has an outcome of its own to show; only its
    // offers to run a failed extraction again go.
    if (state.disposed() || !state.m_task.claim())
        return;
    m_state = &state;
    state.redraw();
}

TaskClaim::TaskClaim(TaskClaim &&other) noexcept
    : m_state(std::exchange(other.m_state, QPointer<ArchiveAppState>())) {}

TaskClaim::~TaskClaim() {
    release();
}

void TaskClaim::release() {
    const QPointer<ArchiveAppState> state = std::exchange(m_state, QPointer<ArchiveAppState>());
    if (gone(state))
        return;
    state->m_task.release();
    state->redraw();
    const std::optional<QString> queued = state->m_open->takeQueuedPath();
    if (queued && queued != state->m_session.path())
        state->afterNextFrame([state, path = *queued] { runDetached(state->_open(path)); });
}

} // namespace vorodorez
