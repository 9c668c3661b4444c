#pragma once

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace vorodorez {

namespace detail {

// What a pool job ended with; carried back to the event loop and rethrown there unchanged, because
// QFuture would wrap anything that is not a QException.
template <typename T> struct JobOutcome {
    std::optional<T> value;
    std::exception_ptr error;
};

template <> struct JobOutcome<void> { std::exception_ptr error; };

} // namespace detail

// Runs blocking file-system work on the thread pool and suspends the caller until it is done. The work
// must own everything it touches: it captures by value and shares nothing with the event loop.
// Pass the work as a named object: GCC 12 destroys a temporary argument twice when the call stands in a
// co_await expression, so `auto work = [...] {...}; co_await offThread(std::move(work));`.
template <typename Work> QCoro::Task<std::invoke_result_t<Work>> offThread(Work work) {
    using Result = std::invoke_result_t<Work>;
    using Outcome = detail::JobOutcome<Result>;
    QFuture<Outcome> job = QtConcurrent::run([work = std::move(work)]() mutable {
        Outcome outcome;
        try {
            if constexpr (std::is_void_v<Result>)
                work();
            else
                outcome.value.emplace(work());
        } catch (...) {
            outcome.error = std::current_exception();
        }
        return outcome;
    });
    Outcome outcome = co_await job;
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<Result>)
        co_return std::move(*outcome.value);
}

} // namespace vorodorez
