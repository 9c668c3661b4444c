#include "engine/ListingParser.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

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

// Records built from the input: each value is any bytes but a line feed (which the archiver prints as "_"),
// so carriage returns, NULs and escapes sit inside values exactly as a hostile archive puts them there.
struct PrintedRecord {
    std::vector<std::pair<int, std::string>> fields; // key index, value
};

const char *const printedKeys[] = {"Path",      "Size",       "Packed Size", "Folder",        "Encrypted",
                                   "Modified",  "Attributes", "Mode",        "Symbolic Link", "Hard Link",
                                   "Copy Link", "Comment",    "CRC"};
constexpr int printedKeyCount = int(sizeof(printedKeys) / sizeof(printedKeys[0]));

// Fields are separated by 0xFF; a field's first byte picks its key. Every record starts with its path and a
// key never repeats within one, as the archiver prints them.
std::vector<PrintedRecord> recordsFrom(QByteArrayView bytes) {
    std::vector<PrintedRecord> records;
    for (QByteArrayView rest = bytes; !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\xff');
        const QByteArrayView field = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (field.isEmpty())
            continue;
        const int key = int(static_cast<unsigned char>(field.front())) % printedKeyCount;
        std::string value;
        for (char c : field.sliced(1))
            value.push_back(c == '\n' ? '_' : c);
        const bool repeated =
            !records.empty() && std::any_of(records.back().fields.begin(), records.back().fields.end(),
                                            [key](const auto &f) { return f.first == key; });
        if (records.empty() || key == 0 || repeated)
            records.push_back({{{0, key == 0 ? value : std::string("p")}}});
        if (key != 0)
            records.back().fields.push_back({key, value});
    }
    return records;
}

QByteArray printed(const std::vector<PrintedRecord> &records) {
    QByteArray text;
    for (const PrintedRecord &record : records) {
        for (const auto &[key, value] : record.fields)
            text += QByteArray(printedKeys[key]) + " = " + QByteArray::fromStdString(value) + '\n';
        text += '\n';
    }
    return text;
}

const std::string *valueOf(const PrintedRecord &record, int key) {
    for (const auto &[k, value] : record.fields)
        if (k == key)
            return &value;
    return nullptr;
}

// Whatever bytes the values hold, the parser gives one entry per printed record with that record's values.
void checkRecordsRoundTrip(QByteArrayView bytes) {
    const std::vector<PrintedRecord> records = recordsFrom(bytes);
    ListingParser parser(QStringLiteral("/in/a.7z"), zone());
    parser.feed(printed(records));
    parser.finish();
    if (parser.unreadable())
        std::abort();
    const QList<ArchiveEntry> entries = parser.takeEntries();
    if (entries.size() != qsizetype(records.size()))
        std::abort();
    for (size_t i = 0; i < records.size(); ++i) {
        const ArchiveEntry &entry = entries[qsizetype(i)];
        const std::string &path = *valueOf(records[i], 0);
        if (entry.path != QString::fromUtf8(path.data(), qsizetype(path.size())))
            std::abort();
        const std::string *size = valueOf(records[i], 1);
        if (entry.sizeKnown != (!size || !size->empty()))
            std::abort();
        if (entry.size != (size ? listing::parseNumber(*size) : 0))
            std::abort();
        const std::string *encrypted = valueOf(records[i], 4);
        if (entry.encrypted != (encrypted && *encrypted == "+"))
            std::abort();
        const std::string *attributes =
            valueOf(records[i], 6) ? valueOf(records[i], 6) : valueOf(records[i], 7);
        const QString listed =
            attributes ? QString::fromUtf8(attributes->data(), qsizetype(attributes->size())) : QString();
        if (!entry.attributes.startsWith(listed))
            std::abort();
    }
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
    checkRecordsRoundTrip(text);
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
