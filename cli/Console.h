#pragma once

#include <QString>
#include <QStringList>

class QJsonObject;

namespace vorodorez {
class ArchiveFailure;
}

// What the commands share of the terminal: errors on standard error, the password on standard input.
namespace vorodorez::cli::console {

// Text as one visible line: control characters, bidirectional overrides and the bytes of a name that were
// not UTF-8 become escapes ("\r", "\x1B", "\u202E", "\xFF"), and a backslash is doubled, so no name can
// end a line, move the cursor or pass for another name.
QString visibleLine(const QString &text);

// Characters that are valid in JSON text raw but act on a terminal that shows it: DEL, the C1 controls
// (U+009B is a whole control sequence introducer) and the bidirectional controls. Every JSON the companion
// prints writes them as \u escapes, which decode to the same characters.
bool actsOnTerminal(char16_t c);

// Compact JSON whose strings carry those characters as escapes.
QByteArray terminalSafeJson(const QJsonObject &object);

// Failures go to standard error as one JSON object each, for scripts, instead of a line of text.
void setJsonErrors(bool json);

// Each printer shows its text through visibleLine, or, with JSON errors, as one object whose fields
// JSON escapes.
void printError(const QString &message);
// The failure's message; as JSON with its category key, member or path and the tool's detail too.
void printFailure(const ArchiveFailure &failure);
// A command line that cannot be run; with JSON errors, an object with the category "usage".
void printUsageError(const QString &reason);
// The members an extraction left out as damaged, after a heading.
void printDamaged(const QStringList &members);
// The risks that stopped an extraction, each with the members it concerns (none for the whole archive's):
// one JSON object of category "risks", or the message and a line per risk naming its members.
struct RiskMembers {
    QString risk;
    QStringList members;
};
void printRisks(const QString &message, const QList<RiskMembers> &risks);
// Which archive of several runs now: a line, or in JSON one object of category "archive".
void printArchiveStart(const QString &line, const QString &archive, qsizetype index, qsizetype count);

// Writes one line to standard output; throws when it cannot be written.
void printLine(const QString &text);

// The first line of standard input without its line ending; no line at all is an empty password.
QString readPasswordLine();

} // namespace vorodorez::cli::console
