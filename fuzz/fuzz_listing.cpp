#include "engine/ListingParser.h"

#include <cstdint>
#include <cstdlib>

using namespace vorodorez;

namespace {

// A zone with daylight saving, so times in its gaps and overlaps are met too.
const QTimeZone &zone() {
    static const QTimeZone berlin("Europe/Berlin");
    return berlin;
}

QList<ArchiveEntry> parseInPieces(const QString &archive, QByteArrayView text, qsizetype piece) {
    ListingParser parser(archive, zone());
    for (qsizetype at = 0; at < text.size(); at += piece)
        parser.feed(text.sliced(at, std::min(piece, text.size() - at)));
    parser.finish();
    return parser.takeEntries();
}

} // namespace

// The listing streams in chunks cut anywhere, so any cut must give exactly the entries of the whole
// text. The first byte picks the archive name and the chunk size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const QString archive = (data[0] & 1) ? QStringLiteral("/in/a.tar.xz") : QStringLiteral("/in/a.7z");
    const qsizetype piece = 1 + (data[0] >> 1);
    const QByteArrayView text(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const QList<ArchiveEntry> whole = parseInPieces(archive, text, std::max<qsizetype>(text.size(), 1));
    if (parseInPieces(archive, text, piece) != whole)
        std::abort();
    for (const ArchiveEntry &entry : whole)
        if (entry.dataOffset || (entry.modified && !entry.modified->isValid()))
            std::abort();
    // Offsets are cached per stretch between two changes; each time must still carry the zone's own.
    for (const ArchiveEntry &entry : whole)
        if (entry.modified && entry.modified->offsetFromUtc() != zone().offsetFromUtc(*entry.modified))
            std::abort();
    return 0;
}
