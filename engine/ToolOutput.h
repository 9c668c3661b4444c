#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// Pure pieces of the tool runner: progress scanning, the lines the failure rules read, and the rules.
namespace vorodorez::tooloutput {

// The last "N%" of a chunk with at most three digits, as a fraction; none when absent or above 100.
std::optional<double> progressIn(QByteArrayView chunk);

// True when a line holds one of the markers the failure rules look for.
bool isMarkerLine(QByteArrayView line);

// Keeps, across chunks, only the lines of a stream that the failure rules could use.
class MarkerLines {
public:
    void feed(QByteArrayView chunk);
    // The kept lines joined by line feeds, including an unterminated last line.
    QByteArray text() const;

private:
    // Keeps the marked ones of whole lines, each ended by a line feed.
    void keepMarkedLines(QByteArrayView lines);
    void keepIfMarked(QByteArrayView line);
    QByteArray m_partial;
    QList<QByteArray> m_kept;
};

// Maps a failed child's exit status and combined output (stdout, "\n", stderr) to the failure message.
QString failureMessage(int exitStatus, const QString &combined);

} // namespace vorodorez::tooloutput
