#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

} // namespace vorodorez::testing
