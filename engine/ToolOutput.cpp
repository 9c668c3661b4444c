#include "engine/ToolOutput.h"

#include "engine/EngineTexts.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <string_view>

#include <cerrno>

namespace vorodorez::tooloutput {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr std::array<QByteArrayView, 5> markers{"Enter password", "Missing volume",
                                                "ERROR:", "Error:", "Wrong password"};

} // namespace

std::optional<double> progressIn(QByteArrayView chunk) {
    // Matches are scanned backwards: the last "%" preceded by a digit ends the last match, whose
    // digits are at most the three right before it.
    for (qsizetype at = chunk.lastIndexOf('%'); at > 0; at = chunk.lastIndexOf('%', at - 1)) {
        if (!isDigit(chunk[at - 1]))
            continue;
        int value = 0;
        int scale = 1;
        for (qsizetype i = at - 1; i >= 0 && at - i <= 3 && isDigit(chunk[i]); --i) {
            value += (chunk[i] - '0') * scale;
            scale *= 10;
        }
        if (value > 100)
            return std::nullopt;
        return value / 100.0;
    }
    return std::nullopt;
}

bool isMarkerLine(QByteArrayView line) {
    // Every line of a huge listing passes here; the standard search skips ahead by the first byte.
    const std::string_view text(line.data(), std::size_t(line.size()));
    for (QByteArrayView marker : markers)
        if (text.find(std::string_view(marker.data(), std::size_t(marker.size()))) != std::string_view::npos)
            return true;
    return false;
}

void MarkerLines::feed(QByteArrayView chunk) {
    const qsizetype firstBreak = chunk.indexOf('\n');
    if (firstBreak < 0) {
        m_partial.append(chunk);
        return;
    }
    // The line an earlier chunk began ends here.
    m_partial.append(chunk.first(firstBreak));
    keepIfMarked(m_partial);
    m_partial.clear();
    const qsizetype lastBreak = chunk.lastIndexOf('\n');
    keepMarkedLines(chunk.sliced(firstBreak + 1, lastBreak - firstBreak));
    m_partial.append(chunk.sliced(lastBreak + 1));
}

void MarkerLines::keepMarkedLines(QByteArrayView lines) {
    // Every marker holds an "E" or a "g", bytes no key of a listing holds: only the lines around those
    // bytes are searched, and the rest passes through two byte scans instead of a search per line.
    const qsizetype end = lines.size();
    auto next = [&](char byte, qsizetype from) {
        const qsizetype at = lines.indexOf(byte, from);
        return at < 0 ? end : at;
    };
    qsizetype nextE = next('E', 0);
    qsizetype nextG = next('g', 0);
    while (std::min(nextE, nextG) < end) {
        const qsizetype hit = std::min(nextE, nextG);
        const qsizetype lineStart = lines.lastIndexOf('\n', hit) + 1;
        const qsizetype lineEnd = next('\n', hit);
        keepIfMarked(lines.sliced(lineStart, lineEnd - lineStart));
        if (nextE <= lineEnd)
            nextE = next('E', lineEnd);
        if (nextG <= lineEnd)
            nextG = next('g', lineEnd);
    }
}

void MarkerLines::keepIfMarked(QByteArrayView line) {
    if (isMarkerLine(line))
        m_kept.append(line.toByteArray());
}

QByteArray MarkerLines::text() const {
    QByteArray joined = m_kept.join('\n');
    if (isMarkerLine(m_partial)) {
        if (!joined.isEmpty())
            joined.append('\n');
        joined.append(m_partial);
    }
    return joined;
}

namespace {

// Kinds the archiver prints as "ERROR: <kind> : <member>".
const QHash<QString, FailureText> &memberKinds() {
    static const QHash<QString, FailureText> kinds = {
        {QStringLiteral("CRC Failed"), texts::checksumError},
        {QStringLiteral("CRC Failed in encrypted file. Wrong password?"), texts::wrongPassword},
        {QStringLiteral("Data Error"), texts::dataError},
        {QStringLiteral("Data Error in encrypted file. Wrong password?"), texts::wrongPassword},
        {QStringLiteral("Wrong password"), texts::wrongPassword},
        {QStringLiteral("Unexpected end of data"), texts::truncated},
        {QStringLiteral("Headers Error"), texts::dataError},
        {QStringLiteral("Unsupported Method"), texts::unsupportedMethod},
    };
    return kinds;
}

// Whole lines the archiver prints about the archive itself.
const QHash<QString, FailureText> &archiveKinds() {
    static const QHash<QString, FailureText> kinds = {
        {QStringLiteral("Is not archive"), texts::notArchive},
        {QStringLiteral("Cannot open the file as archive"), texts::notArchive},
        {QStringLiteral("Unexpected end of archive"), texts::truncated},
        {QStringLiteral("Headers Error"), texts::dataError},
        {QStringLiteral("Cannot open encrypted archive. Wrong password?"), texts::wrongPassword},
    };
    return kinds;
}

// When lines disagree, the one that explains the others wins: a password before damage it causes, a full
// disk before the short files it leaves, a cut-off archive before the members it cuts.
int rank(FailureCategory category) {
    switch (category) {
    case FailureCategory::missingVolume:
        return 0;
    case FailureCategory::passwordRequired:
        return 1;
    case FailureCategory::wrongPassword:
        return 2;
    case FailureCategory::diskFull:
    case FailureCategory::permissionDenied:
    case FailureCategory::readOnly:
    case FailureCategory::nameTooLong:
        return 3;
    case FailureCategory::truncated:
        return 4;
    case FailureCategory::checksumError:
        return 5;
    case FailureCategory::dataError:
        return 6;
    case FailureCategory::unsupported:
        return 7;
    case FailureCategory::notArchive:
        return 8;
    default:
        return 9;
    }
}

// Reads the lines in order, keeping the best-ranked finding and every damaged member.
class OutputReader {
public:
    OutputReader(const QStringList &ownPaths, bool passwordGiven)
        : m_ownPaths(ownPaths), m_passwordGiven(passwordGiven) {}

    void read(const QString &line) {
        if (line.isEmpty())
            return;
        if (const std::optional<QString> rest = afterOwnPath(line)) {
            // "ERROR: <archive> : <what>" says <what> of the archive; the path alone says nothing.
            if (rest->startsWith(QLatin1String(" : ")) && !m_ownPaths.contains(rest->mid(3)))
                readArchiveLine(rest->mid(3));
            return;
        }
        if (readPrompt(line) || readMemberLine(line) || readSystemLine(line) || readMissingVolume(line))
            return;
        readArchiveLine(line);
    }

    Diagnosis result(int exitStatus, QString detail) const {
        Diagnosis diagnosis{m_found.value_or(texts::exitStatus(exitStatus)), m_subject, m_damaged,
                            std::move(detail)};
        if (diagnosis.subject.isEmpty() && !m_damaged.isEmpty() &&
            subjectOf(diagnosis.text.category) == FailureSubject::member)
            diagnosis.subject = m_damaged.constFirst();
        return diagnosis;
    }

private:
    std::optional<QString> afterOwnPath(const QString &line) const {
        for (const QString &path : m_ownPaths) {
            if (path.isEmpty())
                continue;
            if (line == path)
                return QString();
            const QString marked = QStringLiteral("ERROR: ") + path;
            if (line.startsWith(marked))
                return line.mid(marked.size());
        }
        return std::nullopt;
    }

    bool readPrompt(const QString &line) {
        // Progress is rewritten in place before the prompt, so backspaces and figures may lead the line.
        static const QRegularExpression prompt(QStringLiteral("^[\\x08 0-9%]*Enter password"));
        if (!prompt.match(line).hasMatch())
            return false;
        // The archiver asks even when a password waits on its input; only an unanswered prompt means one
        // is missing, and a wrong one is told by the lines that follow.
        if (!m_passwordGiven)
            consider(texts::passwordRequired, {});
        return true;
    }

    bool readMemberLine(const QString &line) {
        static const QLatin1String marker("ERROR: ");
        static const QLatin1String separator(" : ");
        if (!line.startsWith(marker))
            return false;
        const qsizetype split = line.indexOf(separator, marker.size());
        if (split < 0)
            return false;
        const auto kind = memberKinds().constFind(line.mid(marker.size(), split - marker.size()));
        if (kind == memberKinds().constEnd())
            return false;
        const QString member = line.mid(split + separator.size());
        if (!m_damaged.contains(member))
            m_damaged.append(member);
        consider(*kind, member);
        return true;
    }

    bool readSystemLine(const QString &line) {
        // "errno=28 : No space left on device" alone, or after "ERROR: <what> : " with the path last.
        static const QRegularExpression system(
            QStringLiteral("^(?:ERROR: [A-Za-z ]+ : )?errno=(\\d+) : [A-Za-z ]+(?: : (.*))?$"));
        const QRegularExpressionMatch match = system.match(line);
        if (!match.hasMatch())
            return false;
        if (const std::optional<FailureText> text = texts::systemError(match.captured(1).toInt()))
            consider(*text, match.captured(2));
        return true;
    }

    bool readMissingVolume(const QString &line) {
        static const QRegularExpression missing(QStringLiteral("^(?:ERROR: )?Missing volume\\s*:\\s*(.+)$"));
        const QRegularExpressionMatch match = missing.match(line);
        if (!match.hasMatch())
            return false;
        consider(texts::missingVolume(match.captured(1).trimmed()), match.captured(1).trimmed());
        return true;
    }

    void readArchiveLine(const QString &line) {
        const QString trimmed = line.trimmed();
        const auto kind = archiveKinds().constFind(trimmed);
        if (kind != archiveKinds().constEnd())
            consider(*kind, {});
        else if (trimmed.startsWith(QLatin1String("Open ERROR: Cannot open the file as")))
            consider(texts::notArchive, {});
    }

    void consider(const FailureText &text, const QString &subject) {
        if (m_found && rank(m_found->category) <= rank(text.category))
            return;
        m_found = text;
        m_subject = subject;
    }

    const QStringList &m_ownPaths;
    const bool m_passwordGiven;
    std::optional<FailureText> m_found;
    QString m_subject;
    QStringList m_damaged;
};

// The archiver's error lines for the curious: the non-empty ones, at most a screenful.
QString detailOf(const QStringList &lines) {
    constexpr qsizetype kept = 40;
    QStringList detail;
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty())
            detail.append(line);
        if (detail.size() == kept)
            break;
    }
    return detail.join(QLatin1Char('\n'));
}

} // namespace

Diagnosis diagnose(int exitStatus, const QString &output, const QString &errors, const QStringList &ownPaths,
                   bool passwordGiven) {
    OutputReader reader(ownPaths, passwordGiven);
    const QStringList outputLines = output.split(QLatin1Char('\n'));
    const QStringList errorLines = errors.split(QLatin1Char('\n'));
    for (const QString &line : outputLines)
        reader.read(line);
    for (const QString &line : errorLines)
        reader.read(line);
    return reader.result(exitStatus, detailOf(errorLines));
}

} // namespace vorodorez::tooloutput
