#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <stdexcept>

namespace vorodorez::cli {

// A request that turns out unusable only once the command runs (for example what standard input held).
class UsageFailure : public std::runtime_error {
public:
    explicit UsageFailure(const QString &reason) : std::runtime_error(reason.toStdString()) {}
};

// Runs a command's work to its end: its own exit status, or the status of the failure that ended it, with
// the failure printed on standard error.
QCoro::Task<int> exitStatusOf(QCoro::Task<int> work);

} // namespace vorodorez::cli
