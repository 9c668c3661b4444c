#include "cli/ScanJson.h"

#include "cli/CliTexts.h"

#include <charconv>
#include <stdexcept>

namespace vorodorez::cli {

namespace {

constexpr std::size_t flushSize = 1 << 16;

void appendUtf8(std::string &out, char32_t point) {
    if (point < 0x80) {
        out += char(point);
    } else if (point < 0x800) {
        out += char(0xC0 | (point >> 6));
        out += char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += char(0xE0 | (point >> 12));
        out += char(0x80 | ((point >> 6) & 0x3F));
        out += char(0x80 | (point & 0x3F));
    } else {
        out += char(0xF0 | (point >> 18));
        out += char(0x80 | ((point >> 12) & 0x3F));
        out += char(0x80 | ((point >> 6) & 0x3F));
        out += char(0x80 | (point & 0x3F));
    }
}

void appendDigits(std::string &out, int value, int width) {
    char digits[8];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = char('0' + value % 10);
        value /= 10;
    }
    out.append(digits, width);
}

} // namespace

ScanJsonWriter::ScanJsonWriter(std::FILE *output)
    : m_output(output), m_localZone(QTimeZone::systemTimeZone()) {
    m_buffer.reserve(flushSize + 4096);
}

void ScanJsonWriter::write(const ArchiveScan &scan) {
    raw("{\"entries\":[");
    bool first = true;
    for (const ArchiveEntry &entry : scan.entries) {
        raw(first ? "\n" : ",\n");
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
    number(entry.size);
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
    m_buffer += '"';
    const qsizetype length = value.size();
    const char16_t *units = reinterpret_cast<const char16_t *>(value.utf16());
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t unit = units[i];
        switch (unit) {
        case u'"':
            m_buffer += "\\\"";
            continue;
        case u'\\':
            m_buffer += "\\\\";
            continue;
        case u'\n':
            m_buffer += "\\n";
            continue;
        case u'\r':
            m_buffer += "\\r";
            continue;
        case u'\t':
            m_buffer += "\\t";
            continue;
        default:
            break;
        }
        if (unit < 0x20) {
            static const char hex[] = "0123456789abcdef";
            m_buffer += "\\u00";
            m_buffer += hex[unit >> 4];
            m_buffer += hex[unit & 0xF];
        } else if (QChar::isHighSurrogate(unit) && i + 1 < length && QChar::isLowSurrogate(units[i + 1])) {
            appendUtf8(m_buffer, QChar::surrogateToUcs4(unit, units[i + 1]));
            ++i;
        } else if (QChar::isSurrogate(unit)) {
            appendUtf8(m_buffer, 0xFFFD); // a lone half of a pair has no UTF-8 form
        } else {
            appendUtf8(m_buffer, unit);
        }
    }
    m_buffer += '"';
}

void ScanJsonWriter::number(qint64 value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    m_buffer.append(digits, result.ptr);
}

void ScanJsonWriter::boolean(bool value) {
    raw(value ? "true" : "false");
}

void ScanJsonWriter::time(const std::optional<QDateTime> &value) {
    if (!value || !value->isValid()) {
        raw("null");
        return;
    }
    // Listed times are already wall-clock times of the local zone; anything else is converted.
    const bool local = value->timeSpec() == Qt::LocalTime ||
                       (value->timeSpec() == Qt::TimeZone && value->timeZone() == m_localZone);
    const QDateTime shown = local ? *value : value->toTimeZone(m_localZone);
    const QDate date = shown.date();
    const QTime clock = shown.time();
    if (date.year() < 0 || date.year() > 9999) {
        raw("null"); // no four-digit year to show
        return;
    }
    m_buffer += '"';
    appendDigits(m_buffer, date.year(), 4);
    m_buffer += '-';
    appendDigits(m_buffer, date.month(), 2);
    m_buffer += '-';
    appendDigits(m_buffer, date.day(), 2);
    m_buffer += ' ';
    appendDigits(m_buffer, clock.hour(), 2);
    m_buffer += ':';
    appendDigits(m_buffer, clock.minute(), 2);
    m_buffer += ':';
    appendDigits(m_buffer, clock.second(), 2);
    m_buffer += '"';
}

void ScanJsonWriter::raw(const char *bytes) {
    m_buffer += bytes;
}

void ScanJsonWriter::flushIfFull() {
    if (m_buffer.size() >= flushSize)
        flush();
}

void ScanJsonWriter::flush() {
    if (!m_buffer.empty() && std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_output) != m_buffer.size())
        throw std::runtime_error(texts::outputFailed.toStdString());
    m_buffer.clear();
    if (std::fflush(m_output) != 0)
        throw std::runtime_error(texts::outputFailed.toStdString());
}

} // namespace vorodorez::cli
