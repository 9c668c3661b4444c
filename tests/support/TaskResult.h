#pragma once

#include "engine/ArchiveFailure.h"

#include <QEventLoop>
#include <QString>
#include <exception>
#include <optional>
#include <qcoro/qcorotask.h>

namespace vorodorez::testing {

// What a task ended with: its value, or the exception it raised.
template <typename T> struct TaskResult {
    std::optional<T> value;
    std::exception_ptr error;

    // The ArchiveFailure message, or empty when the task succeeded or failed otherwise.
    QString failure() const {
        if (!error)
            return {};
        try {
            std::rethrow_exception(error);
        } catch (const ArchiveFailure &failure) {
            return failure.message();
        } catch (...) {
            return {};
        }
    }
    bool failedOtherwise() const { return error && failure().isEmpty(); }
    // The ArchiveFailure itself, with its category, subject and detail.
    std::optional<ArchiveFailure> archiveFailure() const {
        if (!error)
            return std::nullopt;
        try {
            std::rethrow_exception(error);
        } catch (const ArchiveFailure &failure) {
            return failure;
        } catch (...) {
            return std::nullopt;
        }
    }
};

template <> struct TaskResult<void> {
    bool done = false;
    std::exception_ptr error;
    QString failure() const { return TaskResult<int>{std::nullopt, error}.failure(); }
    bool failedOtherwise() const { return error && failure().isEmpty(); }
};

namespace detail {

template <typename T>
QCoro::Task<> drive(QCoro::Task<T> task, TaskResult<T> *result, QEventLoop *loop, bool *finished) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            result->done = true;
        } else {
            result->value = co_await std::move(task);
        }
    } catch (...) {
        result->error = std::current_exception();
    }
    *finished = true;
    loop->quit();
}

} // namespace detail

// Runs a task to its end on a nested event loop, keeping its exception (QCoro::waitFor drops it).
template <typename T> TaskResult<T> finish(QCoro::Task<T> task) {
    TaskResult<T> result;
    QEventLoop loop;
    bool finished = false;
    detail::drive(std::move(task), &result, &loop, &finished);
    if (!finished)
        loop.exec();
    return result;
}

} // namespace vorodorez::testing
