/*
 * Writes diagnostics to standard error and results to standard output, and reads the password from
 * standard input. Text passes through visibleLine and JSON through terminalSafeJson, so the
 * characters actsOnTerminal names never reach the terminal raw. A file-wide switch set by
 * setJsonErrors decides, on each call, whether a printer writes a text line or one compact JSON
 * object, so it must be set before the first message is printed.
 */
#include "cli/Console.h"
#include "engine/ArchiveFailure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/CliTexts.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace vorodorez::cli::console {

namespace {

bool isBidiControl(char16_t c) {
    // Covers the embedding and override controls U+202A..U+202E, the isolates U+2066..U+2069, the
    // left-to-right and right-to-left marks and the Arabic letter mark.
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F ||
           c == 0x061C;
}

// Bytes that were not UTF-8 come from the engine as U+DC80..U+DCFF, which no real character decodes to.
bool isEscapedByte(char16_t c) {
    return c >= 0xDC80 && c <= 0xDCFF;
}

// Gives zero-padded uppercase hex at least digits wide; for example hex(0x1B, 2) gives 1B.
QString hex(unsigned value, int digits) {
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

} // namespace

// Includes U+009B, a one-character control sequence introducer; C0 controls are left out because
// JSON escapes them already.
bool actsOnTerminal(char16_t c) {
    return c == 0x7F || (c >= 0x80 && c <= 0x9F) || isBidiControl(c);
}

QByteArray terminalSafeJson(const QJsonObject &object) {
    // Outside its strings, compact JSON holds only ASCII punctuation, digits and letters: every such
    // character found is inside a string, where an escape stands for it exactly.
    const QString json = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    QString safe;
    safe.reserve(json.size());
    for (const QChar character : json) {
        if (actsOnTerminal(character.unicode()))
            safe += QStringLiteral("\\u") + hex(character.unicode(), 4).toLower();
        else
            safe += character;
    }
    return safe.toUtf8();
}

QString visibleLine(const QString &text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar character : text) {
        const char16_t c = character.unicode();
        // Doubling the backslash keeps every escape below unambiguous: a name that literally holds
        // \n is shown as \\n.
        if (c == u'\\')
            shown += QStringLiteral("\\\\");
        else if (c == u'\n')
            shown += QStringLiteral("\\n");
        else if (c == u'\r')
            shown += QStringLiteral("\\r");
        else if (c == u'\t')
            shown += QStringLiteral("\\t");
        else if (c < 0x20 || c == 0x7F)
            shown += QStringLiteral("\\x") + hex(c, 2);
        else if (isEscapedByte(c))
            shown += QStringLiteral("\\x") + hex(c - 0xDC00, 2);
        else if ((c >= 0x80 && c <= 0x9F) || isBidiControl(c))
            shown += QStringLiteral("\\u") + hex(c, 4);
        else
            shown += character;
    }
    return shown;
}

namespace {

bool jsonErrors = false;

void printObject(const QJsonObject &object) {
    std::fprintf(stderr, "%s\n", terminalSafeJson(object).constData());
}

} // namespace

void setJsonErrors(bool json) {
    jsonErrors = json;
}

void printError(const QString &message) {
    if (jsonErrors) {
        printObject(
            {{QStringLiteral("category"), QStringLiteral("failed")}, {QStringLiteral("message"), message}});
        return;
    }
    std::fprintf(stderr, "%s\n", visibleLine(message).toUtf8().constData());
}

void printFailure(const ArchiveFailure &failure) {
    if (!jsonErrors) {
        printError(failure.message());
        return;
    }
    QJsonObject object{{QStringLiteral("category"), failureKey(failure.category())},
                       {QStringLiteral("message"), failure.message()},
                       {QStringLiteral("detail"), failure.detail()}};
    const QString subjectKey = subjectOf(failure.category()) == FailureSubject::path
                                   ? QStringLiteral("path")
                                   : QStringLiteral("member");
    // An empty subject is written as JSON null, under the path or member key chosen above.
    object.insert(subjectKey, failure.subject().isEmpty() ? QJsonValue() : QJsonValue(failure.subject()));
    if (!failure.damagedMembers().isEmpty())
        object.insert(QStringLiteral("damaged"), QJsonArray::fromStringList(failure.damagedMembers()));
    printObject(object);
}

void printUsageError(const QString &reason) {
    if (!jsonErrors) {
        printError(reason);
        return;
    }
    printObject({{QStringLiteral("category"), QStringLiteral("usage")}, {QStringLiteral("message"), reason}});
}

void printDamaged(const QStringList &members) {
    if (jsonErrors) {
        printObject({{QStringLiteral("category"), QStringLiteral("damagedMembers")},
                     {QStringLiteral("message"), texts::damagedNotExtracted},
                     {QStringLiteral("damaged"), QJsonArray::fromStringList(members)}});
        return;
    }
    // In text mode the heading and each member go through printError, so each is one visible line
    // and a name with a newline cannot split into two entries.
    printError(texts::damagedNotExtracted);
    for (const QString &member : members)
        printError(member);
}

void printRisks(const QString &message, const QList<RiskMembers> &risks) {
    if (jsonErrors) {
        QJsonArray list;
        for (const RiskMembers &risk : risks)
            list.append(QJsonObject{{QStringLiteral("risk"), risk.risk},
                                    {QStringLiteral("members"), QJsonArray::fromStringList(risk.members)}});
        printObject({{QStringLiteral("category"), QStringLiteral("risks")},
                     {QStringLiteral("message"), message},
                     {QStringLiteral("risks"), list}});
        return;
    }
    printError(message);
    // Prints one line per risk, as "risk: a, b", or just the risk when it names no members.
    for (const RiskMembers &risk : risks)
        printError(risk.members.isEmpty()
                       ? risk.risk
                       : risk.risk + QStringLiteral(": ") + risk.members.join(QStringLiteral(", ")));
}

void printArchiveStart(const QString &line, const QString &archive, qsizetype index, qsizetype count) {
    if (!jsonErrors) {
        printError(line);
        return;
    }
    printObject({{QStringLiteral("category"), QStringLiteral("archive")},
                 {QStringLiteral("message"), line},
                 {QStringLiteral("path"), archive},
                 {QStringLiteral("index"), index},
                 {QStringLiteral("count"), count}});
}

void printLine(const QString &text) {
    // The flush after each line makes a write error surface here as an exception. A short write
    // throws the same way.
    const QByteArray line = visibleLine(text).toUtf8() + '\n';
    if (std::fwrite(line.constData(), 1, size_t(line.size()), stdout) != size_t(line.size()) ||
        std::fflush(stdout) != 0)
        throw std::runtime_error(texts::outputFailed.toStdString());
}

QString readPasswordLine() {
    std::string line;
    // Reads byte by byte up to the first newline or the end of input. Input that ends without a
    // newline still gives what was read.
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
        line += char(c);
    if (std::ferror(stdin))
        throw std::runtime_error(texts::inputFailed.toStdString());
    // Drops one trailing carriage return, so CRLF input gives the same password as LF input.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

} // namespace vorodorez::cli::console
