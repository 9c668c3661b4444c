#pragma once

#include "engine/ArchiveFailure.h"
#include "engine/EngineTestsExport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// Pure pieces of the tool runner: progress scanning, the lines the failure rules read, and the rules.
namespace vorodorez::tooloutput {

// The last "N%" of a chunk with at most three digits, as a fraction; none when absent or above 100.
VORODOREZ_ENGINE_TESTS_EXPORT std::optional<double> progressIn(QByteArrayView chunk);

// True when a line holds one of the markers the failure rules look for.
VORODOREZ_ENGINE_TESTS_EXPORT bool isMarkerLine(QByteArrayView line);

// Keeps, across chunks, only the lines of a stream that the failure rules could use.
class VORODOREZ_ENGINE_TESTS_EXPORT MarkerLines {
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

// What a failed child's output says. Lines are read by their shape alone: a kind the archiver prints
// before a member's name, a whole line of its own wording, an errno it reports. A name can only ever
// be the last field of a line (the archiver prints a line feed inside one as "_"), so no name or path
// can pose as a kind, and a path we gave the archiver is set apart before anything is read.
struct VORODOREZ_ENGINE_TESTS_EXPORT Diagnosis {
    FailureText text;
    QString subject;     // the first damaged member, the missing volume or the path a system error names
    QStringList damaged; // every member reported damaged, in order
    QString detail;      // the archiver's own error lines, never read to decide anything
};

// A failed child's exit status, standard output (or the lines of it that MarkerLines kept) and standard
// error; ownPaths are the files we named to it, so a line that only names one of them reads as our own;
// passwordGiven says whether a password was written to its input.
VORODOREZ_ENGINE_TESTS_EXPORT Diagnosis diagnose(int exitStatus, const QString &output, const QString &errors,
                                                 const QStringList &ownPaths = {},
                                                 bool passwordGiven = false);

} // namespace vorodorez::tooloutput
