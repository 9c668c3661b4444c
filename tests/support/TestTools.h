#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vorodorez::testing {

// The folder where the build puts every program, test helper and the archive tools.
QString runtimeFolder();
QString helperPath(const QString &name);

struct CommandResult {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// Runs a tool synchronously for fixture building; input is written to its standard input.
CommandResult runCommand(const QString &program, const QStringList &arguments, const QByteArray &input = {},
                         const QString &workingDirectory = {});

void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// Runs what the event loop already has to do (posted events, the events those post in turn, timers that
// are due) and returns at the first pass that finds nothing, without waiting for anything new. A check
// that something did not happen comes after this, never after a fixed wait.
void drainEvents();

// Runs act once ready() holds, at the latest inside the first event delivered after that, and says
// whether that came within timeoutMs. ready() is asked before every event, so a child that starts and ends
// between two polls of QTRY_VERIFY is still caught: its end arrives as an event of its own, after the one
// that tells of its start.
bool actAtFirstEventWhen(const std::function<bool()> &ready, const std::function<void()> &act,
                         int timeoutMs = 120000);

// Sets an environment variable, or removes it (no value), for the life of the object, then puts back what
// was there before, also when a failed check leaves the test early.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char *name, std::optional<QByteArray> value);
    ~EnvironmentOverride();
    EnvironmentOverride(const EnvironmentOverride &) = delete;
    EnvironmentOverride &operator=(const EnvironmentOverride &) = delete;

private:
    QByteArray m_name;
    std::optional<QByteArray> m_previous;
};

} // namespace vorodorez::testing
