#include "engine/ToolOutput.h"

#include "engine/EngineTexts.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <string_view>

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

QString failureMessage(int exitStatus, const QString &combined) {
    // 7-Zip asks "Enter password (will not be echoed):", so a remark may sit before the colon.
    static const QRegularExpression passwordPrompt(QStringLiteral("Enter password[^\\n]*:"));
    static const QRegularExpression missingVolume(QStringLiteral("Missing volume\\s*:\\s*([^\\r\\n]+)"),
                                                  QRegularExpression::CaseInsensitiveOption);
    if (combined.contains(passwordPrompt))
        return texts::passwordRequired;
    const QRegularExpressionMatch volume = missingVolume.match(combined);
    if (volume.hasMatch())
        return texts::missingVolume(volume.captured(1).trimmed());
    QStringList kept;
    for (const QString &line : combined.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("ERROR:")) || line.contains(QLatin1String("Error:")) ||
            line.contains(QLatin1String("Wrong password")) || line.contains(QLatin1String("Missing volume")))
            kept.append(line);
    }
    if (kept.isEmpty())
        return texts::exitStatus(exitStatus);
    return kept.join(QLatin1Char(' '));
}

} // namespace vorodorez::tooloutput
