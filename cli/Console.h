#pragma once

#include <QString>

// What the commands share of the terminal: errors on standard error, the password on standard input.
namespace vorodorez::cli::console {

// Text as one visible line: control characters, bidirectional overrides and the bytes of a name that were
// not UTF-8 become escapes ("\r", "\x1B", "\u202E", "\xFF"), and a backslash is doubled, so no name can
// end a line, move the cursor or pass for another name.
QString visibleLine(const QString &text);

// Each printer shows its text through visibleLine.
void printError(const QString &message);

// Writes one line to standard output; throws when it cannot be written.
void printLine(const QString &text);

// The first line of standard input without its line ending; no line at all is an empty password.
QString readPasswordLine();

} // namespace vorodorez::cli::console
