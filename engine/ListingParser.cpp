#include "engine/ListingParser.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <charconv>
#include <cstring>

namespace vorodorez {

namespace {

constexpr std::string_view separator = " = ";
constexpr qsizetype sharedAttributeLimit = 4096;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads exactly count digits at text[at], or fails.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool charAt(std::string_view text, std::size_t at, char wanted) {
    return at < text.size() && text[at] == wanted;
}

// The name of a bare compressed file's content: the archive's name without its compression suffix.
std::optional<QString> bareStreamName(const QString &archivePath) {
    static const QRegularExpression suffix(QStringLiteral("\\.(bz2|xz|zst)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = suffix.match(archivePath);
    if (!match.hasMatch())
        return std::nullopt;
    const QString name = QFileInfo(archivePath).fileName();
    return name.left(name.size() - match.capturedLength());
}

} // namespace

namespace listing {

std::optional<QDateTime> parseTime(std::string_view text, ZoneOffsets &zone) {
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    const auto hour = digitsAt(text, 11, 2);
    const auto minute = digitsAt(text, 14, 2);
    const auto second = digitsAt(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || !charAt(text, 4, '-') ||
        !charAt(text, 7, '-') || !charAt(text, 10, ' ') || !charAt(text, 13, ':') || !charAt(text, 16, ':'))
        return std::nullopt;
    int millisecond = 0;
    if (text.size() > 19) {
        if (text[19] != '.' || text.size() == 20)
            return std::nullopt;
        for (std::size_t i = 20; i < text.size(); ++i) {
            if (!isDigit(text[i]))
                return std::nullopt;
            if (i < 23) // finer digits than milliseconds are dropped
                millisecond += (text[i] - '0') * (i == 20 ? 100 : i == 21 ? 10 : 1);
        }
    }
    return zone.fromWallClock(QDate(*year, *month, *day), QTime(*hour, *minute, *second, millisecond));
}

qint64 parseNumber(std::string_view text) {
    qint64 value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    return error == std::errc() && stop == end ? value : 0;
}

} // namespace listing

ListingParser::ListingParser(const QString &archivePath, QTimeZone zone)
    : m_bareStreamName(bareStreamName(archivePath)), m_offsets(std::move(zone)) {}

void ListingParser::feed(QByteArrayView chunk) {
    const char *at = chunk.data();
    const char *const end = at + chunk.size();
    if (m_skipLineFeed && at < end) {
        m_skipLineFeed = false;
        if (*at == '\n')
            ++at;
    }
    // The next "\n" is remembered, so a run of lone "\r" breaks does not rescan the rest of the chunk.
    const char *lineFeed = nullptr;
    while (at < end) {
        if (!lineFeed || lineFeed < at) {
            lineFeed = static_cast<const char *>(std::memchr(at, '\n', end - at));
            if (!lineFeed)
                lineFeed = end;
        }
        const char *carriageReturn = static_cast<const char *>(std::memchr(at, '\r', lineFeed - at));
        const char *lineEnd = carriageReturn ? carriageReturn : lineFeed;
        if (lineEnd == end) {
            m_partialLine.append(at, end - at);
            return;
        }
        const std::string_view piece(at, lineEnd - at);
        if (m_partialLine.empty()) {
            takeLine(piece);
        } else {
            m_partialLine.append(piece);
            takeLine(m_partialLine);
            m_partialLine.clear();
        }
        at = lineEnd + 1;
        if (*lineEnd == '\r') {
            if (at == end)
                m_skipLineFeed = true;
            else if (*at == '\n')
                ++at;
        }
    }
}

void ListingParser::finish() {
    if (!m_partialLine.empty()) {
        takeLine(m_partialLine);
        m_partialLine.clear();
    }
    m_skipLineFeed = false;
    commit();
}

void ListingParser::takeLine(std::string_view line) {
    if (line.empty()) {
        commit();
        return;
    }
    const std::size_t split = line.find(separator);
    if (split == std::string_view::npos || split == 0)
        return;
    const std::string_view key = line.substr(0, split);
    Key slot = keyCount;
    switch (key.size()) {
    case 4:
        slot = key == "Path" ? path : key == "Size" ? size : key == "Mode" ? mode : keyCount;
        break;
    case 6:
        slot = key == "Folder" ? folder : keyCount;
        break;
    case 8:
        slot = key == "Modified" ? modified : keyCount;
        break;
    case 9:
        slot = key == "Encrypted"   ? encrypted
               : key == "Hard Link" ? hardLink
               : key == "Copy Link" ? copyLink
                                    : keyCount;
        break;
    case 10:
        slot = key == "Attributes" ? attributes : keyCount;
        break;
    case 11:
        slot = key == "Packed Size" ? packedSize : keyCount;
        break;
    case 13:
        slot = key == "Symbolic Link" ? symbolicLink : keyCount;
        break;
    }
    // Keys no entry field reads are dropped: they could only ever be overwritten.
    if (slot == keyCount)
        return;
    m_table[slot].present = true;
    m_table[slot].text.assign(line.substr(split + separator.size()));
}

std::optional<QString> ListingParser::entryPath() const {
    if (const Value *listed = value(path))
        return QString::fromUtf8(listed->text.data(), qsizetype(listed->text.size()));
    if (value(size) && m_bareStreamName)
        return *m_bareStreamName;
    return std::nullopt;
}

void ListingParser::commit() {
    // A record without a path makes no entry, and its values stay for the next record to overwrite.
    std::optional<QString> entryName = entryPath();
    if (!entryName)
        return;
    ArchiveEntry entry;
    entry.path = std::move(*entryName);
    if (const Value *listed = value(size))
        entry.size = listing::parseNumber(listed->text);
    if (const Value *listed = value(packedSize))
        entry.packedSize = listing::parseNumber(listed->text);
    entry.isFolder = value(folder) && value(folder)->text == "+";
    entry.encrypted = value(encrypted) && value(encrypted)->text == "+";
    entry.modified = modifiedTime();
    entry.attributes = attributeText();
    m_entries.append(std::move(entry));
    for (Value &slot : m_table)
        slot.present = false;
}

std::optional<QDateTime> ListingParser::modifiedTime() {
    const Value *listed = value(modified);
    if (!listed)
        return std::nullopt;
    if (!m_hasLastModified || listed->text != m_lastModifiedText) {
        m_lastModified = listing::parseTime(listed->text, m_offsets);
        m_lastModifiedText = listed->text;
        m_hasLastModified = true;
    }
    return m_lastModified;
}

QString ListingParser::attributeText() {
    const Value *listed = value(attributes) ? value(attributes) : value(mode);
    m_attributeScratch.assign(listed ? listed->text : std::string());
    for (Key link : {symbolicLink, hardLink, copyLink}) {
        if (value(link) && !value(link)->text.empty()) {
            m_attributeScratch.append(" Link");
            break;
        }
    }
    const QByteArray lookup =
        QByteArray::fromRawData(m_attributeScratch.data(), qsizetype(m_attributeScratch.size()));
    if (const auto known = m_attributeTexts.constFind(lookup); known != m_attributeTexts.cend())
        return known.value();
    QString text = QString::fromUtf8(lookup);
    if (m_attributeTexts.size() < sharedAttributeLimit)
        m_attributeTexts.insert(QByteArray(lookup.constData(), lookup.size()), text);
    return text;
}

} // namespace vorodorez
