#pragma once

#include <qcoro/qcorotask.h>

#include <QString>
#include <stdexcept>

namespace vorodorez::cli {

// A request that turns out unusable only once the command runs (for example what standard input held).
class UsageFailure : public std::runtime_error {
public:
    explicit UsageFailure(const QString &reason) : std::runtime_error(reason.toStdString()) {}
};

// Runs a command's work to its end and turns how it ended into the exit status, with any failure
// printed on standard error.
QCoro::Task<int> exitStatusOf(QCoro::Task<> work);

} // namespace vorodorez::cli
