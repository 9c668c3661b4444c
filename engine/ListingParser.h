#pragma once

#include "engine/ArchiveModel.h"
#include "engine/EngineTestsExport.h"
#include "engine/ZoneOffsets.h"

#include <QByteArrayView>
#include <QHash>
#include <QTimeZone>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vorodorez {

// Reads 7-Zip's technical listing ("l -slt -ba") as it streams in. Each record is a block of
// "key = value" lines ended by an empty line; every record with a path becomes one ArchiveEntry.
// Works on raw bytes so a million members parse while the tool is still printing, and holds only the
// record being read.
//
// Values are the archive's bytes. The tool prints a line feed inside a value as "_" but a carriage return
// raw, so only a line feed ends a line: a carriage return is part of the value, never a line of its own.
// The tool never repeats a key within a record, so a repeated key marks the listing unreadable instead of
// letting a later line choose the value.
class VORODOREZ_ENGINE_TESTS_EXPORT ListingParser {
public:
    // The archive's path names the single entry of a bare compressed file (.bz2, .xz, .zst), whose
    // record has no path. Times are read as wall-clock times in the given zone.
    explicit ListingParser(const QString &archivePath, QTimeZone zone = QTimeZone::systemTimeZone());

    void feed(QByteArrayView chunk);
    // The output has ended: takes a last unterminated line and the last record.
    void finish();

    const QList<ArchiveEntry> &entries() const { return m_entries; }
    // A record repeated one of the keys read here: the listing cannot be trusted.
    bool unreadable() const { return m_unreadable; }
    QList<ArchiveEntry> takeEntries() { return std::move(m_entries); }

private:
    enum Key {
        path,
        size,
        packedSize,
        folder,
        encrypted,
        modified,
        attributes,
        mode,
        symbolicLink,
        hardLink,
        copyLink,
        keyCount
    };
    struct KeyPrefix {
        std::string_view text; // the key and its separator, as a line starts
        Key slot;
    };
    static const std::array<KeyPrefix, keyCount> keyPrefixes;
    struct Value {
        bool present = false;
        std::string text; // reused between records, so its storage is allocated once
    };

    void takeLine(std::string_view line);
    void commit();
    std::optional<QString> entryPath() const;
    std::optional<QDateTime> modifiedTime();
    QString attributeText();
    void takeLinkTarget(ArchiveEntry &entry) const;
    const Value *value(Key key) const { return m_table[key].present ? &m_table[key] : nullptr; }

    std::array<Value, keyCount> m_table;
    std::string m_partialLine;
    bool m_unreadable = false;
    std::optional<QString> m_bareStreamName;
    ZoneOffsets m_offsets;
    QList<ArchiveEntry> m_entries;

    // Neighbouring members mostly share times and attributes: parse a repeated time once and keep one
    // shared copy of each attribute text.
    std::string m_lastModifiedText;
    std::optional<QDateTime> m_lastModified;
    bool m_hasLastModified = false;
    std::string m_attributeScratch;
    QHash<QByteArray, QString> m_attributeTexts;
};

namespace listing {

// "YYYY-MM-DD HH:MM:SS" with an optional fraction of a second (7-Zip prints up to seven digits), read
// as a wall-clock time of the zone; none when the text does not have that shape or names no valid time.
VORODOREZ_ENGINE_TESTS_EXPORT std::optional<QDateTime> parseTime(std::string_view text, ZoneOffsets &zone);

// A decimal integer; 0 when the text is anything else or does not fit in 64 bits.
VORODOREZ_ENGINE_TESTS_EXPORT qint64 parseNumber(std::string_view text);

} // namespace listing

} // namespace vorodorez
