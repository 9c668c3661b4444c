#pragma once

#include <QString>

// What every command of the companion reads from and writes to its console.
namespace vorodorez::cli::console {

void printError(const QString &message);

// Writes one line to standard output; throws when it cannot be written.
void printLine(const QString &text);

// The first line of standard input without its line ending; no line at all is an empty password.
QString readPasswordLine();

} // namespace vorodorez::cli::console
