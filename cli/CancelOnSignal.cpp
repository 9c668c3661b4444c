/*
 * Turns SIGINT, SIGTERM and SIGHUP into a call on the event loop through a self-pipe. The signal
 * handler only writes one byte to the pipe. A socket notifier on the read end wakes the loop, and
 * drain empties the pipe and runs the callback there. The constructor saves the handlers it
 * replaces, and the destructor puts them back.
 */
#include "cli/CancelOnSignal.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace vorodorez::cli {

namespace {

constexpr std::array<int, 3> handled{SIGINT, SIGTERM, SIGHUP};
// The handler reads only this value and calls only write, both of which may be used inside a
// signal handler. The value is -1 while no pipe is open.
volatile std::sig_atomic_t writeEnd = -1;

} // namespace

void CancelOnSignal::forward(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
}

CancelOnSignal::CancelOnSignal(std::function<void()> onSignal) : m_onSignal(std::move(onSignal)) {
    // Close-on-exec, so the archiver's children do not hold the pipe.
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    writeEnd = m_pipe[1];
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CancelOnSignal::drain);
    struct sigaction action {};
    action.sa_handler = &CancelOnSignal::forward;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls that a signal interrupts resume instead of failing with EINTR
    // elsewhere in the program.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < handled.size(); ++i)
        ::sigaction(handled[i], &action, &m_previous[i]);
}

CancelOnSignal::~CancelOnSignal() {
    if (m_pipe[0] < 0)
        return;
    for (size_t i = 0; i < handled.size(); ++i)
        ::sigaction(handled[i], &m_previous[i], nullptr);
    // This is cleared before the pipe is closed, so a signal arriving late writes to -1 and fails,
    // rather than writing to a descriptor number the program may already have reused.
    writeEnd = -1;
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void CancelOnSignal::drain() {
    char bytes[16];
    // The read end is non-blocking, so the loop stops once the pipe is empty. Several signals that
    // arrive before the loop wakes give only one callback.
    while (::read(m_pipe[0], bytes, sizeof bytes) > 0) {
    }
    if (m_onSignal)
        m_onSignal();
}

} // namespace vorodorez::cli
