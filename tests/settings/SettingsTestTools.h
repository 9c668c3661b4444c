#pragma once

#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

#include <exception>
#include <optional>

namespace vorodorez::testing {

// A fresh HOME and XDG_CONFIG_HOME for one test, so no test sees another's settings or the real ones.
class TemporaryHome {
public:
    TemporaryHome() { QDir().mkpath(home()); }
    QString home() const { return m_root.path() + QStringLiteral("/home"); }
    QString config() const { return m_root.path() + QStringLiteral("/config"); }
    QString supportFolder() const { return config() + QStringLiteral("/VORODOREZ Archive"); }
    QString preferencesFile() const { return supportFolder() + QStringLiteral("/preferences.json"); }
    QString localeFile() const { return supportFolder() + QStringLiteral("/locale.txt"); }

private:
    QTemporaryDir m_root;
    // Both put back when the test ends, however it ends.
    EnvironmentOverride m_home{"HOME", home().toUtf8()};
    EnvironmentOverride m_config{"XDG_CONFIG_HOME", config().toUtf8()};
};

// The exception a finished task raised, when it is of type E.
template <typename E, typename T> std::optional<E> raised(const TaskResult<T> &result) {
    if (!result.error)
        return std::nullopt;
    try {
        std::rethrow_exception(result.error);
    } catch (const E &error) {
        return error;
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace vorodorez::testing
