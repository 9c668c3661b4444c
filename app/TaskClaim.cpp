#include "app/TaskClaim.h"
#include "app/ArchiveAppState.h"

#include <utility>

namespace vorodorez {

TaskClaim::TaskClaim(ArchiveAppState &state) {
    if (state.busy || state.disposed())
        return;
    state.busy = true;
    state.progress.reset();
    state.taskProgress.restart(std::nullopt);
    // The banner of the task before stays up until this one has an outcome of its own to show; only its
    // offers to run a failed extraction again go.
    state.expansionRetry = {};
    state.intactRetry = {};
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
    state->busy = false;
    state->progress.reset();
    state->taskProgress.restart(std::nullopt);
    state->redraw();
    const std::optional<QString> queued = std::exchange(state->queuedPath, std::nullopt);
    if (queued && queued != state->currentArchive)
        state->afterNextFrame([state, path = *queued] { runDetached(state->_open(path)); });
}

} // namespace vorodorez
