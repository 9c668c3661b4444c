// vorodorez-archive-reader: the engine's second back end. It reads the archives the archiver cannot read
// fully (the tar family, cpio, RAR, the single-stream compressors and a few more) through libarchive, which
// parses hostile bytes and so never runs inside the window's or the companion's own process: the engine
// starts this program as it starts 7zz, confined and limited the same way.
//
// Everything it prints to standard output is a record of its own, one per line; every byte that comes from
// the archive is escaped (engine/ReaderRecordFormat.h), so no member name can end a record or imitate one.
//
//   vorodorez-archive-reader list    [--name NAME] -- FILE...
//   vorodorez-archive-reader test    [--name NAME] -- FILE...
//   vorodorez-archive-reader extract [--name NAME] --to FOLDER [--indices LISTFILE] -- FILE...
//
// Several files are the volumes of one archive, in order. NAME names the member of a bare compressed stream.
// LISTFILE holds the indices (in listing order, from 0) of the members to extract, one per line.

#include "engine/ReaderRecordFormat.h"

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace vorodorez::readerrecords;

constexpr int usageStatus = 64;
constexpr size_t blockSize = 1 << 16;
// A header the format cannot read is skipped and the next one tried; past this many in a row the rest of
// the archive is taken as damaged rather than read for ever.
constexpr int retryLimit = 1000;

struct Options {
    std::string command;
    std::string streamName;
    std::string folder;
    std::string indexFile;
    std::vector<std::string> files;
};

bool parseOptions(int argc, char **argv, Options &options) {
    if (argc < 2)
        return false;
    options.command = argv[1];
    int at = 2;
    for (; at < argc; ++at) {
        const std::string_view argument = argv[at];
        if (argument == "--") {
            ++at;
            break;
        }
        if (at + 1 >= argc)
            return false;
        if (argument == "--name")
            options.streamName = argv[++at];
        else if (argument == "--to")
            options.folder = argv[++at];
        else if (argument == "--indices")
            options.indexFile = argv[++at];
        else
            return false;
    }
    // Extraction works from inside its folder, and a second reading may open the files again from there.
    for (; at < argc; ++at)
        options.files.emplace_back(std::filesystem::absolute(argv[at]).native());
    const bool known = options.command == "list" || options.command == "test" || options.command == "extract";
    return known && !options.files.empty() && (options.command != "extract" || !options.folder.empty());
}

// The kind of a failure, judged where libarchive reports it: an errno of the system, or its own wording
// for the data.
FailureKind kindOf(int error, std::string_view message, bool opening) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return FailureKind::diskFull;
    case EROFS:
        return FailureKind::readOnly;
    case EACCES:
    case EPERM:
        return FailureKind::permission;
    case ENAMETOOLONG:
        return FailureKind::nameTooLong;
    default:
        break;
    }
    auto says = [message](std::string_view words) { return message.find(words) != std::string_view::npos; };
    if (says("ncrypt") || says("assphrase") || says("assword"))
        return FailureKind::encrypted;
    if (says("runcated") || says("remature end") || says("nexpected end") || says("EOF") ||
        says("No progress is possible"))
        return FailureKind::truncated;
    if (opening && says("nrecognized archive format"))
        return FailureKind::notArchive;
    if (says("not supported") || says("nsupported") || says("support unavailable"))
        return FailureKind::unsupported;
    return FailureKind::damaged;
}

class Reader {
public:
    explicit Reader(Options options) : m_options(std::move(options)) {}
    ~Reader() {
        if (m_archive)
            archive_read_free(m_archive);
        if (m_disk)
            archive_write_free(m_disk);
    }
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    int run() {
        if (!open())
            return failedStatus;
        if (m_options.command == "extract" && !prepareExtraction())
            return failedStatus;
        std::optional<long long> count = readAll();
        // A compressed file of zeros reads as an empty tar: what it holds is the one file it is.
        if (count == 0 && archive_filter_count(m_archive) > 1 &&
            archive_format(m_archive) != ARCHIVE_FORMAT_RAW) {
            archive_read_free(m_archive);
            m_archive = nullptr;
            m_rawOnly = true;
            if (!open())
                return failedStatus;
            count = readAll();
        }
        if (!count)
            return failedStatus;
        writeDone(stdout, *count);
        return 0;
    }

private:
    static constexpr int failedStatus = 1;

    bool open() {
        m_archive = archive_read_new();
        archive_read_support_filter_all(m_archive);
        if (!m_rawOnly)
            supportFormats();
        // A bare compressed stream has no archive format of its own; it is read as one member.
        archive_read_support_format_raw(m_archive);
        std::vector<const char *> names;
        for (const std::string &file : m_options.files) {
            names.push_back(file.c_str());
            struct stat status {};
            if (::stat(file.c_str(), &status) == 0)
                m_inputBytes += status.st_size;
        }
        names.push_back(nullptr);
        if (archive_read_open_filenames(m_archive, names.data(), blockSize) != ARCHIVE_OK)
            return fail(kindOf(archive_errno(m_archive), errorText(m_archive), true), {});
        return true;
    }

    // Every format libarchive reads, but mtree only for a file that says it is one: its reader takes any
    // text with "name key=value" lines for one, and a compressed text file would open as a list of names.
    void supportFormats() {
        for (const auto support : {archive_read_support_format_7zip, archive_read_support_format_ar,
                                   archive_read_support_format_cab, archive_read_support_format_cpio,
                                   archive_read_support_format_empty, archive_read_support_format_iso9660,
                                   archive_read_support_format_lha, archive_read_support_format_rar,
                                   archive_read_support_format_rar5, archive_read_support_format_tar,
                                   archive_read_support_format_warc, archive_read_support_format_xar,
                                   archive_read_support_format_zip})
            support(m_archive);
        if (startsWith(m_options.files.front(), "#mtree"))
            archive_read_support_format_mtree(m_archive);
    }

    static bool startsWith(const std::string &file, std::string_view signature) {
        std::ifstream in(file, std::ios::binary);
        std::string head(signature.size(), '\0');
        in.read(head.data(), std::streamsize(head.size()));
        return in.gcount() == std::streamsize(signature.size()) && head == signature;
    }

    bool prepareExtraction() {
        if (!m_options.indexFile.empty()) {
            std::ifstream list(m_options.indexFile);
            long long index = 0;
            while (list >> index)
                m_selected.insert(index);
            m_selecting = true;
        }
        // Names are written relative to the staging folder; nothing of the archive can name another.
        if (::chdir(m_options.folder.c_str()) != 0)
            return fail(kindOf(errno, std::strerror(errno), false), {});
        m_disk = archive_write_disk_new();
        archive_write_disk_set_options(
            m_disk, ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                        ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS);
        return true;
    }

    // Reads every member; how many there were, or none when the run failed (its record already written).
    std::optional<long long> readAll() {
        long long index = 0;
        int retries = 0;
        bool skippedDamage = false;
        for (;;) {
            archive_entry *entry = nullptr;
            const int status = archive_read_next_header(m_archive, &entry);
            if (status == ARCHIVE_EOF)
                break;
            // The format skipped a header it could not read; what follows is read, but the archive is
            // damaged.
            if (status == ARCHIVE_RETRY) {
                skippedDamage = true;
                if (++retries < retryLimit)
                    continue;
            }
            if (status < ARCHIVE_WARN) {
                fail(kindOf(archive_errno(m_archive), errorText(m_archive), index == 0), {});
                return std::nullopt;
            }
            retries = 0;
            if (index == 0 && !isArchive()) {
                fail(FailureKind::notArchive, {});
                return std::nullopt;
            }
            if (!archive_entry_pathname(entry) && !archive_entry_pathname_utf8(entry)) {
                fail(FailureKind::damaged, {}, "a member has no name that can be read");
                return std::nullopt;
            }
            if (!handle(entry, index))
                return std::nullopt;
            ++index;
        }
        if (skippedDamage) {
            fail(FailureKind::damaged, {}, "a damaged header was skipped");
            return std::nullopt;
        }
        return index;
    }

    // Any file reads as a "raw" stream; only a compressed one is an archive of one member.
    bool isArchive() const {
        return archive_format(m_archive) != ARCHIVE_FORMAT_RAW || archive_filter_count(m_archive) > 1;
    }

    bool handle(archive_entry *entry, long long index) {
        if (archive_format(m_archive) == ARCHIVE_FORMAT_RAW)
            archive_entry_set_pathname(entry,
                                       m_options.streamName.empty() ? "data" : m_options.streamName.c_str());
        if (m_options.command == "list") {
            writeEntry(stdout, describe(entry));
            return true;
        }
        if (m_options.command == "test")
            return readData(entry);
        if (m_selecting && !m_selected.count(index))
            return true;
        return extractEntry(entry);
    }

    // A name as the archive holds it: its bytes where it stores bytes, UTF-8 where it stores wide text.
    static const char *nameOf(const char *local, const char *utf8) { return local ? local : utf8; }

    static Entry describe(archive_entry *entry) {
        Entry described;
        described.path = bytesOf(nameOf(archive_entry_pathname(entry), archive_entry_pathname_utf8(entry)));
        const char *hardLink = nameOf(archive_entry_hardlink(entry), archive_entry_hardlink_utf8(entry));
        const char *symbolicLink = nameOf(archive_entry_symlink(entry), archive_entry_symlink_utf8(entry));
        described.hardLink = hardLink != nullptr;
        described.linkTarget = bytesOf(hardLink ? hardLink : symbolicLink);
        described.type = typeOf(archive_entry_filetype(entry), symbolicLink != nullptr);
        described.permissions = archive_entry_perm(entry);
        if (archive_entry_size_is_set(entry))
            described.size = archive_entry_size(entry);
        if (archive_entry_mtime_is_set(entry))
            described.modified = archive_entry_mtime(entry);
        described.encrypted = archive_entry_is_encrypted(entry);
        return described;
    }

    static char typeOf(mode_t type, bool symbolic) {
        switch (type) {
        case AE_IFDIR:
            return 'd';
        case AE_IFLNK:
            return 'l';
        case AE_IFCHR:
            return 'c';
        case AE_IFBLK:
            return 'b';
        case AE_IFIFO:
            return 'p';
        case AE_IFSOCK:
            return 's';
        default:
            return symbolic ? 'l' : '-';
        }
    }

    static std::string bytesOf(const char *text) { return text ? std::string(text) : std::string(); }

    // Reads a member's data to its end, which is where the formats check it.
    bool readData(archive_entry *entry) {
        std::vector<char> buffer(blockSize);
        for (;;) {
            const la_ssize_t read = archive_read_data(m_archive, buffer.data(), buffer.size());
            if (read == 0)
                return true;
            if (read < 0)
                return failOn(entry, m_archive, false);
            tellProgress(entry);
        }
    }

    bool extractEntry(archive_entry *entry) {
        const mode_t type = archive_entry_filetype(entry);
        // Devices, FIFOs and sockets never land; the engine leaves them out of every destination.
        if (type == AE_IFCHR || type == AE_IFBLK || type == AE_IFIFO || type == AE_IFSOCK)
            return true;
        // An mtree names files by their paths on this disk: only what it says of them is taken, never
        // their content, which would let an archive copy any readable file into the destination.
        if (archive_format(m_archive) == ARCHIVE_FORMAT_MTREE && type == AE_IFREG)
            archive_entry_set_size(entry, 0);
        if (archive_write_header(m_disk, entry) < ARCHIVE_WARN)
            return failOn(entry, m_disk, true);
        // Folders and links have no data; a file's is copied whatever its header says of its size (a bare
        // stream does not know it) or of its type (ar members name none).
        if (type != AE_IFDIR && type != AE_IFLNK && archive_format(m_archive) != ARCHIVE_FORMAT_MTREE &&
            !copyData(entry))
            return false;
        if (archive_write_finish_entry(m_disk) < ARCHIVE_WARN)
            return failOn(entry, m_disk, true);
        return true;
    }

    bool copyData(archive_entry *entry) {
        for (;;) {
            const void *block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            const int status = archive_read_data_block(m_archive, &block, &size, &offset);
            if (status == ARCHIVE_EOF)
                return true;
            if (status < ARCHIVE_WARN)
                return failOn(entry, m_archive, false);
            if (archive_write_data_block(m_disk, block, size, offset) < ARCHIVE_WARN)
                return failOn(entry, m_disk, true);
            tellProgress(entry);
        }
    }

    void tellProgress(archive_entry *entry) {
        if (m_inputBytes <= 0)
            return;
        const la_int64_t read = archive_filter_bytes(m_archive, -1);
        const int percent = int(std::min<la_int64_t>(100, read * 100 / m_inputBytes));
        if (percent == m_lastPercent)
            return;
        m_lastPercent = percent;
        writeProgress(stdout, percent, bytesOf(archive_entry_pathname(entry)));
        std::fflush(stdout);
    }

    bool failOn(archive_entry *entry, archive *source, bool writing) {
        const FailureKind kind = kindOf(archive_errno(source), errorText(source), false);
        const bool encrypted = archive_entry_is_encrypted(entry);
        return fail(encrypted && !writing && kind == FailureKind::damaged ? FailureKind::encrypted : kind,
                    bytesOf(archive_entry_pathname(entry)), errorText(source));
    }

    bool fail(FailureKind kind, const std::string &member) {
        return fail(kind, member, errorText(m_archive));
    }

    bool fail(FailureKind kind, const std::string &member, const std::string &message) {
        writeFailure(stdout, kind, member, message);
        return false;
    }

    static std::string errorText(archive *source) { return bytesOf(archive_error_string(source)); }

    Options m_options;
    archive *m_archive = nullptr;
    archive *m_disk = nullptr;
    std::set<long long> m_selected;
    bool m_selecting = false;
    bool m_rawOnly = false;
    long long m_inputBytes = 0;
    int m_lastPercent = -1;
};

} // namespace

int main(int argc, char **argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fputs("usage: vorodorez-archive-reader list|test|extract [--name NAME] [--to FOLDER] "
                   "[--indices FILE] -- FILE...\n",
                   stderr);
        return usageStatus;
    }
    // Names stored as wide text (RAR, ZIP's Unicode fields, pax) come out as UTF-8 only under a UTF-8
    // locale; under "C" libarchive gives up on them and reports no name at all.
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, "");
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    Reader reader(std::move(options));
    const int status = reader.run();
    std::fflush(stdout);
    return status;
}
