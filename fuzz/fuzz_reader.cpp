/*
 * Fuzzes the record reader: each input is parsed whole and again in chunks whose size the first
 * byte sets, and the two Outcomes must be equal. The same bytes are also written as an entry's
 * name by the reader's own writer and must parse back as one record. parseInPieces feeds a
 * ReaderRecords, finishes it and gathers its entries and flags into an Outcome. Any broken rule
 * calls std::abort, which the fuzzer records as a crash.
 */
#include "engine/ReaderRecords.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace vorodorez;

namespace {

// The defaulted == compares the entries and all three flags, so any difference between two
// cuttings counts.
struct Outcome {
    QList<ArchiveEntry> entries;
    bool unreadable = false;
    bool complete = false;
    bool failed = false;

    bool operator==(const Outcome &) const = default;
};

Outcome parseInPieces(QByteArrayView text, qsizetype piece) {
    ReaderRecords records;
    // A reported percent outside 0..100 aborts, so every run also checks the progress range.
    records.setProgressHandler([](int percent, const QString &) {
        if (percent < 0 || percent > 100)
            std::abort();
    });
    // Slices of piece bytes with a shorter last one; e.g. 10 bytes with piece 4 go as 4, 4, 2.
    // piece must be at least 1 or the loop never advances.
    for (qsizetype at = 0; at < text.size(); at += piece)
        records.feed(text.sliced(at, std::min(piece, text.size() - at)));
    records.finish();
    return {records.takeEntries(), records.unreadable(), records.complete(), records.failure().has_value()};
}

// Whatever bytes a name holds, the reader's own writing of it parses back to those bytes, as one record.
void checkNameRoundTrip(QByteArrayView bytes) {
    readerrecords::Entry entry;
    // The leading n keeps the path non-empty even when bytes is empty.
    entry.path = "n" + std::string(bytes.constData(), size_t(bytes.size()));
    entry.linkTarget = std::string(bytes.constData(), size_t(bytes.size()));
    char *buffer = nullptr;
    size_t size = 0;
    std::FILE *out = open_memstream(&buffer, &size);
    readerrecords::writeEntry(out, entry);
    readerrecords::writeDone(out, 1);
    std::fclose(out);
    const QByteArray written(buffer, qsizetype(size));
    std::free(buffer);
    // One line for the entry and one for the done record, so any newline in the name must have
    // been escaped.
    if (written.count('\n') != 2)
        std::abort();
    // The written text, parsed as one piece, must give exactly one complete, readable entry.
    const Outcome outcome = parseInPieces(written, written.size());
    if (outcome.unreadable || !outcome.complete || outcome.entries.size() != 1)
        std::abort();
    const std::optional<QByteArray> back =
        ReaderRecords::unescaped(QByteArray::fromStdString(readerrecords::escaped(entry.linkTarget)));
    if (!back || *back != QByteArray::fromStdString(entry.linkTarget))
        std::abort();
}

} // namespace

// Records arrive in chunks cut anywhere: any cut must give exactly what the whole text gives. The first
// byte picks the chunk size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    // data[0] is 0..255, so the chunk size is 1..256 and never zero.
    const qsizetype piece = 1 + data[0];
    const QByteArrayView text(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    checkNameRoundTrip(text);
    // The max keeps the piece positive when the text is empty.
    const Outcome whole = parseInPieces(text, std::max<qsizetype>(text.size(), 1));
    if (!(parseInPieces(text, piece) == whole))
        std::abort();
    // A run reported complete must not also be unreadable or failed.
    if (whole.complete && (whole.unreadable || whole.failed))
        std::abort();
    for (const ArchiveEntry &entry : whole.entries)
        if (entry.path.isEmpty() || entry.size < 0 || (entry.modified && !entry.modified->isValid()))
            std::abort();
    return 0;
}
