#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <gio/gio.h>

#include <coroutine>
#include <functional>
#include <optional>

namespace vorodorez::host {

// Qt's usual event loop on Linux is GLib's and delivers GLib callbacks by itself. Any other loop is made to
// run GLib's default context while at least one call is out.
inline void glibCallsOut(int change) {
    static int out = 0;
    static QPointer<QTimer> pump;
    out += change;
    const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || dispatcher->inherits("QEventDispatcherGlib"))
        return;
    if (!pump) {
        pump = new QTimer(QCoreApplication::instance());
        QObject::connect(pump, &QTimer::timeout, [] { g_main_context_iteration(nullptr, FALSE); });
    }
    if (out > 0)
        pump->start(10);
    else
        pump->stop();
}

// One asynchronous GLib call, awaited by a coroutine. begin starts the call with the callback and data it is
// given; finish takes the call's result in that callback, on the main loop, and the coroutine resumes with
// what it made of it. Await it as a named object (GCC 12 mishandles temporaries in a co_await expression).
template <typename T> class GLibCall {
public:
    using Begin = std::function<void(GAsyncReadyCallback callback, gpointer data)>;
    using Finish = std::function<T(GObject *source, GAsyncResult *result)>;

    GLibCall(Begin begin, Finish finish) : m_begin(std::move(begin)), m_finish(std::move(finish)) {}
    GLibCall(const GLibCall &) = delete;
    GLibCall &operator=(const GLibCall &) = delete;

    // What the coroutine awaits: a pointer to the call, which stays where it is meanwhile.
    struct Awaiter {
        GLibCall *call;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter) { call->begin(waiter); }
        T await_resume() { return std::move(*call->m_value); }
    };
    Awaiter operator co_await() { return Awaiter{this}; }

private:
    void begin(std::coroutine_handle<> waiter) {
        m_waiter = waiter;
        glibCallsOut(+1);
        m_begin(&GLibCall::finished, this);
    }

    static void finished(GObject *source, GAsyncResult *result, gpointer data) {
        auto *self = static_cast<GLibCall *>(data);
        self->m_value = self->m_finish(source, result);
        glibCallsOut(-1);
        // The coroutine may end and take this object with it: nothing of it is touched after resuming.
        self->m_waiter.resume();
    }

    Begin m_begin;
    Finish m_finish;
    std::coroutine_handle<> m_waiter;
    std::optional<T> m_value;
};

} // namespace vorodorez::host
