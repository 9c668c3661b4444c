#include "engine/ArchiverProgress.h"

#include <algorithm>

namespace vorodorez {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A record, its erasing runs and a little slack: no genuine record can end farther than this past where it
// began, so a record read this far back has outlived every run that could prove it an imitation.
constexpr qint64 confirmationDistance = 4 * ArchiverProgress::longestRecord;

// Runs longer than any record's are a name's bytes, never an erasing run; they are not measured further.
constexpr qint64 longestRun = 4 * ArchiverProgress::longestRecord;

bool parsePercentField(QByteArrayView field, int &percent) {
    int value = 0;
    bool digits = false;
    for (char c : field.first(3)) {
        if (c == ' ' && !digits)
            continue;
        if (!isDigit(c))
            return false;
        digits = true;
        value = value * 10 + (c - '0');
    }
    if (!digits || field[3] != '%' || value > 100)
        return false;
    percent = value;
    return true;
}

} // namespace

bool parseArchiverProgressRecord(QByteArrayView bytes, ArchiverProgressRecord &record) {
    if (bytes.size() < 4 || !parsePercentField(bytes.first(4), record.percent))
        return false;
    record.member.clear();
    QByteArrayView rest = bytes.sliced(4);
    if (rest.isEmpty())
        return true;
    if (rest.front() != ' ')
        return false;
    rest = rest.sliced(1);
    qsizetype digits = 0;
    while (digits < rest.size() && isDigit(rest[digits]))
        ++digits;
    if (digits > 0) {
        rest = rest.sliced(digits);
        if (rest.isEmpty())
            return true;
        if (rest.front() != ' ')
            return false;
        rest = rest.sliced(1);
    }
    // The action mark ("+", "-", "T", ...) and a space; everything after them is the name, never read
    // further.
    if (rest.size() < 2 || rest[0] == ' ' || rest[1] != ' ')
        return false;
    record.member = rest.sliced(2).toByteArray();
    return true;
}

QList<ArchiverProgressRecord> ArchiverProgress::feed(QByteArrayView chunk) {
    m_bytes.append(chunk);
    QList<ArchiverProgressRecord> confirmed;
    scan(confirmed);
    forgetOldBytes();
    return confirmed;
}

void ArchiverProgress::skipNameBackspaces() {
    // Skipped whole, even across chunks, so no tail of them reads as a run of its own.
    while (m_scanned < end() && byteAt(m_scanned) == '\b')
        ++m_scanned;
    m_inNameBackspaces = m_scanned == end();
}

void ArchiverProgress::scan(QList<ArchiverProgressRecord> &confirmed) {
    if (m_inNameBackspaces)
        skipNameBackspaces();
    while (m_scanned < end()) {
        const qsizetype from = qsizetype(m_scanned - m_first);
        const auto found = std::find_if(m_bytes.cbegin() + from, m_bytes.cend(),
                                        [](char c) { return c == '\b' || c == '\n'; });
        const qint64 at = m_first + (found - m_bytes.cbegin());
        // Everything before the next backspace or line feed is read; what that proves is confirmed first,
        // so where the chunks happen to be cut never changes what comes out.
        m_scanned = at;
        confirm(confirmed);
        if (found == m_bytes.cend())
            return;
        if (*found == '\n') {
            startLine(at + 1);
            m_scanned = at + 1;
            continue;
        }
        qint64 runAt = at;
        const qint64 length = erasingRunAt(at, runAt);
        if (length < 0)
            return; // the rest of the run has not arrived yet
        if (length == 0) {
            m_scanned = at;
            skipNameBackspaces();
            continue;
        }
        closeRecordAt(runAt, length);
        m_scanned = runAt + 3 * length;
    }
}

qint64 ArchiverProgress::erasingRunAt(qint64 at, qint64 &runAt) const {
    qint64 backspaces = 0;
    while (at + backspaces < end() && byteAt(at + backspaces) == '\b') {
        if (++backspaces > longestRun + longestRecord)
            return 0;
    }
    if (at + backspaces >= end())
        return -1;
    // A name that ends in backspaces runs them into the real run: the spaces tell the run's length, and the
    // backspaces before it are the name's. Missing that run would leave an imitation in the name unrefuted.
    qint64 length = 0;
    while (at + backspaces + length < end() && byteAt(at + backspaces + length) == ' ') {
        if (++length > backspaces)
            return 0;
    }
    if (length == 0 || length > longestRun)
        return 0;
    const qint64 third = at + backspaces + length;
    for (qint64 i = third; i < third + length; ++i) {
        if (i >= end())
            return -1;
        if (byteAt(i) != '\b')
            return 0;
    }
    // The third run must end where the next record begins, not run on.
    if (third + length >= end())
        return -1;
    if (byteAt(third + length) == '\b')
        return 0;
    runAt = at + backspaces - length;
    return length;
}

void ArchiverProgress::closeRecordAt(qint64 at, qint64 length) {
    const qint64 start = at - length;
    if (length <= longestRecord && m_starts.contains(start)) {
        // A run reaching back past later starts proves those were inside a name: their records go.
        while (!m_pending.isEmpty() && m_pending.constLast().start >= start)
            m_pending.removeLast();
        Candidate candidate;
        candidate.start = start;
        candidate.beginsLine = start == m_lineStart;
        candidate.parsed = parseArchiverProgressRecord(
            QByteArrayView(m_bytes).sliced(qsizetype(start - m_first), qsizetype(length)), candidate.record);
        m_pending.append(candidate);
    } else {
        // A run that fits no start: the reader lost track, and nothing read since the last confirmation is
        // trusted.
        m_pending.clear();
    }
    m_starts.append(at + 3 * length);
}

void ArchiverProgress::startLine(qint64 at) {
    // A line feed ends the progress output; what is pending then is dropped rather than trusted early.
    m_pending.clear();
    m_starts = {at};
    m_lineStart = at;
}

void ArchiverProgress::confirm(QList<ArchiverProgressRecord> &confirmed) {
    while (!m_pending.isEmpty() && (m_pending.constFirst().beginsLine ||
                                    m_pending.constFirst().start + confirmationDistance <= m_scanned)) {
        if (m_pending.constFirst().parsed)
            confirmed.append(m_pending.constFirst().record);
        m_pending.removeFirst();
    }
}

void ArchiverProgress::forgetOldBytes() {
    // A run starts at or after m_scanned and reaches back at most one record: older starts can never match.
    while (!m_starts.isEmpty() && m_starts.constFirst() < m_scanned - longestRecord)
        m_starts.removeFirst();
    const qint64 keepFrom = m_starts.isEmpty() ? m_scanned : std::min(m_starts.constFirst(), m_scanned);
    if (keepFrom > m_first) {
        m_bytes.remove(0, qsizetype(keepFrom - m_first));
        m_first = keepFrom;
    }
}

} // namespace vorodorez
