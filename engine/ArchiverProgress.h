#pragma once

#include "engine/EngineTestsExport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Reads the archiver's progress records out of its standard output ("-bsp1"). Pure: bytes in, records out.
namespace vorodorez {

// One progress record as the archiver printed it: " 42% 3 - folder/name".
struct VORODOREZ_ENGINE_TESTS_EXPORT ArchiverProgressRecord {
    int percent = 0;   // 0..100
    QByteArray member; // the name after the action mark, as printed (possibly shortened); may be empty

    friend bool operator==(const ArchiverProgressRecord &, const ArchiverProgressRecord &) = default;
};

// The archiver rewrites its progress record in place: it prints the record, then as many backspaces as the
// record has bytes, as many spaces, and as many backspaces again. The member name inside a record is the
// archive's bytes and may itself hold backspaces, spaces, "%" and a whole imitation of such a record.
//
// So a record is only ever read from a place where a record must begin, and it counts only once its erasing
// run is as long as the record. An imitation inside a name can pass that test on its own, but the real
// erasing run that follows is longer and reaches back to the real record's start; the archiver never prints
// a record longer than a terminal line, so once the reader is that far (four times over, for the record and
// its erasing runs) past a record's start without such a reach-back, the record is the archiver's own.
// Records are therefore reported a few records late, and a name can at worst hide progress, never forge it.
// The record that begins a line needs no wait: the archiver prints a line feed in a name as "_", so that
// start is its own, and so is the figure there.
class VORODOREZ_ENGINE_TESTS_EXPORT ArchiverProgress {
public:
    // The longest record the archiver prints (it shortens names to fit a line of 80 columns), with margin.
    static constexpr qsizetype longestRecord = 128;

    // Reads the next chunk; answers the records it confirms, oldest first.
    QList<ArchiverProgressRecord> feed(QByteArrayView chunk);

private:
    struct Candidate {
        qint64 start = 0;
        bool parsed = false;
        bool beginsLine = false;
        ArchiverProgressRecord record;
    };

    // Reads from m_scanned as far as complete erasing runs allow, confirming records on the way.
    void scan(QList<ArchiverProgressRecord> &confirmed);
    // Answers the length of the erasing triple in the backspaces at an absolute position, 0 when there is
    // none, -1 when more bytes are needed to tell; `runAt` is where it begins, after any backspaces the name
    // ended with.
    qint64 erasingRunAt(qint64 at, qint64 &runAt) const;
    // Backspaces inside a name, which may go on in the next chunk.
    void skipNameBackspaces();
    void closeRecordAt(qint64 at, qint64 length);
    void startLine(qint64 at);
    void confirm(QList<ArchiverProgressRecord> &confirmed);
    void forgetOldBytes();
    char byteAt(qint64 at) const { return m_bytes.at(at - m_first); }
    qint64 end() const { return m_first + m_bytes.size(); }

    QByteArray m_bytes;        // the stream from absolute position m_first on
    qint64 m_first = 0;        // absolute position of m_bytes[0]
    qint64 m_scanned = 0;      // absolute position read up to
    QList<qint64> m_starts{0}; // where a record may begin, ascending
    qint64 m_lineStart = 0;
    QList<Candidate> m_pending; // records read but not yet confirmed, ascending by start
    bool m_inNameBackspaces = false;
};

// Parses one record's bytes; false when they are not a record (the progress field is exactly four bytes wide,
// "  0%" to "100%", then optionally " <files done>", then optionally " <action> <name>").
VORODOREZ_ENGINE_TESTS_EXPORT bool parseArchiverProgressRecord(QByteArrayView bytes,
                                                               ArchiverProgressRecord &record);

} // namespace vorodorez
