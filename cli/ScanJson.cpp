/*
 * Serializes an ArchiveScan as one JSON object onto a FILE. write emits the entries first, then
 * the risks and the archive-wide figures, appending every value to m_buffer through text, number,
 * boolean, time or raw. The buffer is written out whenever an entry leaves it at 65536 bytes or
 * more, and once at the end. Strings become UTF-8 with JSON escapes, and times become local
 * wall-clock text.
 */
#include "cli/ScanJson.h"

#include "cli/CliTexts.h"
#include "cli/Console.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace vorodorez::cli {

namespace {

// Entries are buffered until the text reaches 65536 bytes; the constructor reserves 4096 bytes
// beyond that for the entry that crosses the mark.
constexpr std::size_t flushSize = 1 << 16;

// Writes one code point as UTF-8 at out and returns the position after it.
char *putUtf8(char *out, char32_t point) {
    // Picks one to four bytes by range; U+00E9, for example, gives 0xC3 0xA9.
    if (point < 0x80) {
        *out++ = char(point);
    } else if (point < 0x800) {
        *out++ = char(0xC0 | (point >> 6));
        *out++ = char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        *out++ = char(0xE0 | (point >> 12));
        *out++ = char(0x80 | ((point >> 6) & 0x3F));
        *out++ = char(0x80 | (point & 0x3F));
    } else {
        *out++ = char(0xF0 | (point >> 18));
        *out++ = char(0x80 | ((point >> 12) & 0x3F));
        *out++ = char(0x80 | ((point >> 6) & 0x3F));
        *out++ = char(0x80 | (point & 0x3F));
    }
    return out;
}

// The escape of a character JSON does not allow raw, or none.
const char *escapeOf(char16_t unit) {
    switch (unit) {
    case u'"':
        return "\\\"";
    case u'\\':
        return "\\\\";
    case u'\n':
        return "\\n";
    case u'\r':
        return "\\r";
    case u'\t':
        return "\\t";
    default:
        return nullptr;
    }
}

// Writes value right to left as exactly width digits, padding with zeros: 7 at width 2 gives "07".
char *putDigits(char *out, int value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
    return out + width;
}

// Year, month and day of a count of days since 1970-01-01 in the proleptic Gregorian calendar.
void civilFromDays(qint64 days, int &year, int &month, int &day) {
    // Moves day zero to 1 March of year 0, so each year runs March to February with the leap day
    // last, and each 400-year era is 146097 days. The division below floors for negative counts.
    // Tracing day 0 gives era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306 and shiftedMonth
    // 10, which is 1970-01-01.
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    // shiftedMonth counts from March, so 10 and 11 are January and February, whose year the next
    // line moves up by one.
    month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

} // namespace

ScanJsonWriter::ScanJsonWriter(std::FILE *output)
    : m_output(output), m_localZone(QTimeZone::systemTimeZone()) {
    m_buffer.reserve(flushSize + 4096);
}

// Each entry starts on a new line, with a comma before all but the first, and the buffer may go
// out after any entry. The object ends with a newline, and the closing flush also flushes the
// FILE.
void ScanJsonWriter::write(const ArchiveScan &scan) {
    raw("{\"entries\":[");
    bool first = true;
    for (const ArchiveEntry &entry : scan.entries) {
        if (!first)
            raw(",");
        raw("\n");
        first = false;
        writeEntry(entry);
        flushIfFull();
    }
    raw("\n],\"risks\":[");
    first = true;
    for (ArchiveRisk risk : scan.risks) {
        if (!first)
            raw(",");
        first = false;
        text(riskName(risk));
    }
    raw("],\"archiveSize\":");
    number(scan.archiveSize);
    raw(",\"encoding\":");
    text(scan.encoding);
    raw(",\"endsEarly\":");
    boolean(scan.endsEarly);
    raw(",\"unpackedBytes\":");
    number(scan.unpackedBytes());
    raw(",\"unsafe\":");
    boolean(scan.unsafe());
    raw(",\"requiresConsent\":");
    boolean(scan.requiresConsent());
    raw("}\n");
    flush();
}

void ScanJsonWriter::writeEntry(const ArchiveEntry &entry) {
    raw("{\"path\":");
    text(entry.path);
    raw(",\"size\":");
    if (entry.sizeKnown)
        number(entry.size);
    else
        raw("null");
    raw(",\"packedSize\":");
    number(entry.packedSize);
    raw(",\"isFolder\":");
    boolean(entry.isFolder);
    raw(",\"encrypted\":");
    boolean(entry.encrypted);
    raw(",\"modified\":");
    time(entry.modified);
    raw(",\"attributes\":");
    text(entry.attributes);
    raw(",\"dataOffset\":");
    if (entry.dataOffset)
        number(*entry.dataOffset);
    else
        raw("null");
    raw("}");
}

void ScanJsonWriter::text(const QString &value) {
    const qsizetype length = value.size();
    const char16_t *units = reinterpret_cast<const char16_t *>(value.utf16());
    // Room for the worst case, six bytes per unit ("\u001f"), so the loop writes without checks.
    const std::size_t start = m_buffer.size();
    m_buffer.resize(start + 2 + 6 * std::size_t(length));
    char *out = m_buffer.data() + start;
    *out++ = '"';
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t unit = units[i];
        if (unit >= 0x20 && unit < 0x7F && unit != u'"' && unit != u'\\') {
            *out++ = char(unit);
        } else if (const char *escape = escapeOf(unit)) {
            *out++ = escape[0];
            *out++ = escape[1];
        } else if (unit < 0x20 || console::actsOnTerminal(unit)) {
            static const char hex[] = "0123456789abcdef";
            out = std::copy_n("\\u", 2, out);
            *out++ = hex[(unit >> 12) & 0xF];
            *out++ = hex[(unit >> 8) & 0xF];
            *out++ = hex[(unit >> 4) & 0xF];
            *out++ = hex[unit & 0xF];
        } else if (QChar::isHighSurrogate(unit) && i + 1 < length && QChar::isLowSurrogate(units[i + 1])) {
            // A valid pair becomes one code point of four UTF-8 bytes and consumes both units.
            out = putUtf8(out, QChar::surrogateToUcs4(unit, units[i + 1]));
            ++i;
        } else if (QChar::isSurrogate(unit)) {
            out = putUtf8(out, 0xFFFD); // a lone half of a pair has no UTF-8 form
        } else {
            out = putUtf8(out, unit);
        }
    }
    *out++ = '"';
    // Shrinks the string back to what was written, dropping the unused worst-case room.
    m_buffer.resize(std::size_t(out - m_buffer.data()));
}

void ScanJsonWriter::number(qint64 value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    m_buffer.append(digits, result.ptr);
}

void ScanJsonWriter::boolean(bool value) {
    if (value)
        raw("true");
    else
        raw("false");
}

void ScanJsonWriter::time(const std::optional<QDateTime> &value) {
    if (!value || !value->isValid()) {
        raw("null");
        return;
    }
    constexpr qint64 msecsPerDay = 86400000;
    const qint64 instant = value->toMSecsSinceEpoch();
    // The zone's offset at that instant, scaled by 1000, turns the instant into local wall-clock
    // milliseconds.
    const qint64 wallClock = instant + qint64(m_localZone.offsetAt(instant)) * 1000;
    // Floors for times before 1970: a wall clock of -1 ms gives day -1 and second 86399, that is
    // 23:59:59 on 1969-12-31.
    const qint64 days = wallClock >= 0 ? wallClock / msecsPerDay : (wallClock + 1) / msecsPerDay - 1;
    const qint64 secondOfDay = (wallClock - days * msecsPerDay) / 1000;
    int year = 0, month = 0, day = 0;
    civilFromDays(days, year, month, day);
    if (year < 0 || year > 9999) {
        raw("null"); // no four-digit year to show
        return;
    }
    const std::size_t start = m_buffer.size();
    // Exactly 21 bytes: two quotes around YYYY-MM-DD HH:MM:SS.
    m_buffer.resize(start + 21);
    char *out = m_buffer.data() + start;
    *out++ = '"';
    out = putDigits(out, year, 4);
    *out++ = '-';
    out = putDigits(out, month, 2);
    *out++ = '-';
    out = putDigits(out, day, 2);
    *out++ = ' ';
    out = putDigits(out, int(secondOfDay / 3600), 2);
    *out++ = ':';
    out = putDigits(out, int(secondOfDay / 60 % 60), 2);
    *out++ = ':';
    out = putDigits(out, int(secondOfDay % 60), 2);
    *out = '"';
}

// Called after each entry, so one long entry can push the buffer past 65536 bytes before it goes
// out.
void ScanJsonWriter::flushIfFull() {
    if (m_buffer.size() >= flushSize)
        flush();
}

void ScanJsonWriter::flush() {
    // A short write or a failed flush throws; an empty buffer skips the write, but the FILE is
    // still flushed.
    if (!m_buffer.empty() && std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_output) != m_buffer.size())
        throw std::runtime_error(texts::outputFailed.toStdString());
    m_buffer.clear();
    if (std::fflush(m_output) != 0)
        throw std::runtime_error(texts::outputFailed.toStdString());
}

} // namespace vorodorez::cli
