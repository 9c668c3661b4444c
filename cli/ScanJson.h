#pragma once

#include "engine/ArchiveModel.h"
#include "engine/ZoneOffsets.h"

#include <cstdio>
#include <string>

namespace vorodorez::cli {

// Writes a scan as one JSON object, member by member through a small buffer, so a listing of a
// million members never exists a second time as text in memory. Throws when the output fails.
class ScanJsonWriter {
public:
    explicit ScanJsonWriter(std::FILE *output);
    void write(const ArchiveScan &scan);

private:
    void writeEntry(const ArchiveEntry &entry);
    void text(const QString &value);
    void number(qint64 value);
    void boolean(bool value);
    void time(const std::optional<QDateTime> &value);
    template <std::size_t size> void raw(const char (&bytes)[size]) { m_buffer.append(bytes, size - 1); }
    void flushIfFull();
    void flush();

    std::FILE *m_output;
    std::string m_buffer;
    ZoneOffsets m_localZone;
};

} // namespace vorodorez::cli
