#pragma once

// The records the archive reader (reader/, a child program of ours) prints on its standard output, written
// there and read by the engine (engine/ReaderRecords.h); plain C++ so that the reader needs no Qt.
//
// One record a line, its fields separated by single spaces:
//   E TYPE SIZE MTIME PERMISSIONS ENCRYPTED HARDLINK =PATH =LINK   a member, in the archive's order
//   P PERCENT =MEMBER                                              how far a test or extraction is
//   F KIND =MEMBER =MESSAGE                                        how a failed run ended
//   D COUNT                                                        a run that read the whole archive
// TYPE is a letter of a Unix mode string ('-', 'd', 'l', 'c', 'b', 'p', 's'); SIZE and MTIME (seconds since
// the epoch) are decimal or "-" when the archive does not say; PERMISSIONS is octal; ENCRYPTED and HARDLINK
// are 0 or 1. A text field starts with "=" and holds its bytes with every byte outside '!'..'~' and every
// '%' written as "%XX": no byte an archive holds can end a record, separate its fields or start a record.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace vorodorez::readerrecords {

enum class FailureKind {
    notArchive,
    truncated,
    damaged,
    encrypted,
    unsupported,
    diskFull,
    readOnly,
    permission,
    nameTooLong,
};

inline constexpr std::string_view failureKindNames[] = {
    "notArchive", "truncated", "damaged",    "encrypted",   "unsupported",
    "diskFull",   "readOnly",  "permission", "nameTooLong",
};

inline std::string_view kindName(FailureKind kind) {
    return failureKindNames[static_cast<int>(kind)];
}

inline std::optional<FailureKind> kindFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(failureKindNames); ++i)
        if (failureKindNames[i] == name)
            return static_cast<FailureKind>(i);
    return std::nullopt;
}

inline bool isPlain(unsigned char byte) {
    return byte > ' ' && byte <= '~' && byte != '%';
}

inline std::string escaped(std::string_view bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "=";
    text.reserve(bytes.size() + 1);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (isPlain(byte)) {
            text.push_back(c);
        } else {
            text.push_back('%');
            text.push_back(digits[byte >> 4]);
            text.push_back(digits[byte & 0xF]);
        }
    }
    return text;
}

struct Entry {
    char type = '-';
    std::optional<long long> size;
    std::optional<long long> modified;
    unsigned permissions = 0;
    bool encrypted = false;
    bool hardLink = false;
    std::string path;
    std::string linkTarget;
};

inline void writeEntry(std::FILE *out, const Entry &entry) {
    const std::string size = entry.size ? std::to_string(*entry.size) : std::string("-");
    const std::string modified = entry.modified ? std::to_string(*entry.modified) : std::string("-");
    std::fprintf(out, "E %c %s %s %o %d %d %s %s\n", entry.type, size.c_str(), modified.c_str(),
                 entry.permissions & 07777u, entry.encrypted ? 1 : 0, entry.hardLink ? 1 : 0,
                 escaped(entry.path).c_str(), escaped(entry.linkTarget).c_str());
}

inline void writeProgress(std::FILE *out, int percent, std::string_view member) {
    std::fprintf(out, "P %d %s\n", percent, escaped(member).c_str());
}

inline void writeFailure(std::FILE *out, FailureKind kind, std::string_view member,
                         std::string_view message) {
    std::fprintf(out, "F %s %s %s\n", std::string(kindName(kind)).c_str(), escaped(member).c_str(),
                 escaped(message).c_str());
}

inline void writeDone(std::FILE *out, long long count) {
    std::fprintf(out, "D %lld\n", count);
}

} // namespace vorodorez::readerrecords
