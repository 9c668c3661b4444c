#pragma once

#include <QString>

// What the commands share of the terminal: errors on standard error, the password on standard input.
namespace vorodorez::cli::console {

void printError(const QString &message);

// Writes one line to standard output; throws when it cannot be written.
void printLine(const QString &text);

// The first line of standard input without its line ending; no line at all is an empty password.
QString readPasswordLine();

} // namespace vorodorez::cli::console
