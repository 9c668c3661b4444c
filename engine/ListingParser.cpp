#include "engine/ListingParser.h"
#include "engine/EntryAttributes.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace vorodorez {

namespace {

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

const std::array<ListingParser::KeyPrefix, ListingParser::keyCount> ListingParser::keyPrefixes{{
    {"Path = ", path},
    {"Size = ", size},
    {"Packed Size = ", packedSize},
    {"Folder = ", folder},
    {"Encrypted = ", encrypted},
    {"Modified = ", modified},
    {"Attributes = ", attributes},
    {"Mode = ", mode},
    {"Symbolic Link = ", symbolicLink},
    {"Hard Link = ", hardLink},
    {"Copy Link = ", copyLink},
}};

ListingParser::ListingParser(const QString &archivePath, QTimeZone zone)
    : m_bareStreamName(bareStreamName(archivePath)), m_offsets(std::move(zone)) {}

void ListingParser::feed(QByteArrayView chunk) {
    const char *at = chunk.data();
    const char *const end = at + chunk.size();
    while (at < end) {
        const void *found = std::memchr(at, '\n', std::size_t(end - at));
        if (!found) {
            m_partialLine.append(at, end - at);
            return;
        }
        const char *lineEnd = static_cast<const char *>(found);
        const std::string_view piece(at, lineEnd - at);
        if (m_partialLine.empty()) {
            takeLine(piece);
        } else {
            m_partialLine.append(piece);
            takeLine(m_partialLine);
            m_partialLine.clear();
        }
        at = lineEnd + 1;
    }
}

void ListingParser::finish() {
    if (!m_partialLine.empty()) {
        takeLine(m_partialLine);
        m_partialLine.clear();
    }
    commit();
}

void ListingParser::takeLine(std::string_view line) {
    if (line.empty()) {
        commit();
        return;
    }
    // A key ends at the first " = " of its line, and no key read here holds one, so a line that starts
    // with a key and the separator holds exactly that key. Keys no entry field reads are dropped: they
    // could only ever be overwritten.
    for (const auto &[prefix, slot] : keyPrefixes) {
        if (line.front() == prefix.front() && line.starts_with(prefix)) {
            if (m_table[slot].present)
                m_unreadable = true;
            m_table[slot].present = true;
            m_table[slot].text.assign(line.substr(prefix.size()));
            return;
        }
    }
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
    // Single compressed streams of some kinds list an empty size: that is unknown, not nothing.
    if (const Value *listed = value(size)) {
        entry.sizeKnown = !listed->text.empty();
        entry.size = listing::parseNumber(listed->text);
    }
    if (const Value *listed = value(packedSize))
        entry.packedSize = listing::parseNumber(listed->text);
    entry.encrypted = value(encrypted) && value(encrypted)->text == "+";
    entry.modified = modifiedTime();
    entry.attributes = attributeText();
    takeLinkTarget(entry);
    // 7z listings carry no folder key; their folders show only in the attributes.
    entry.isFolder =
        (value(folder) && value(folder)->text == "+") || attributes::marksFolder(entry.attributes);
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

// 7zz names a tar member's link target (symbolic) or the member it shares data with (hard); other formats
// leave both empty and their links stay without a known target.
void ListingParser::takeLinkTarget(ArchiveEntry &entry) const {
    for (const Key link : {symbolicLink, hardLink}) {
        if (const Value *listed = value(link); listed && !listed->text.empty()) {
            entry.linkTarget = QString::fromUtf8(listed->text.data(), qsizetype(listed->text.size()));
            entry.hardLink = link == hardLink;
            return;
        }
    }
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
