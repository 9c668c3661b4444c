#include "engine/ArchiveBackends.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace vorodorez::backends {

namespace {

struct Signature {
    qsizetype offset;
    QByteArrayView bytes;
    ArchiveBackend backend;
};

using namespace Qt::StringLiterals;

// 7zz reads these whole and fastest. The compressors, tar, cpio, RAR and the rest go to the reader: 7zz
// names a bare stream after what its header claims, writes sparse tar members as their maps, reads no RAR
// in Debian's build and stops at the first damaged tar header. "!<arch>" is ar, a Debian package too.
const std::array signatures{
    Signature{0, "!<arch>\n"_ba, ArchiveBackend::ar},
    Signature{0, "7z\xbc\xaf\x27\x1c"_ba, ArchiveBackend::archiver},
    Signature{0, "PK\x03\x04"_ba, ArchiveBackend::archiver},
    Signature{0, "PK\x05\x06"_ba, ArchiveBackend::archiver},
    Signature{0, "PK\x07\x08"_ba, ArchiveBackend::archiver},
    Signature{0, "MSCF"_ba, ArchiveBackend::archiver},
    Signature{0, "Rar!\x1a\x07"_ba, ArchiveBackend::reader},
    Signature{0, "\x1f\x8b"_ba, ArchiveBackend::reader},         // gzip
    Signature{0, "BZh"_ba, ArchiveBackend::reader},              // bzip2
    Signature{0, "\xfd\x37zXZ\x00"_ba, ArchiveBackend::reader},  // xz
    Signature{0, "\x28\xb5\x2f\xfd"_ba, ArchiveBackend::reader}, // Zstandard
    Signature{0, "\x04\x22\x4d\x18"_ba, ArchiveBackend::reader}, // lz4
    Signature{0, "\x02\x21\x4c\x18"_ba, ArchiveBackend::reader}, // lz4, legacy frames
    Signature{0, "LZIP"_ba, ArchiveBackend::reader},
    Signature{0, "\x89LZO\x00\x0d\x0a\x1a\x0a"_ba, ArchiveBackend::reader},
    Signature{0, "\x1f\x9d"_ba, ArchiveBackend::reader},         // compress (.Z)
    Signature{0, "\x5d\x00\x00"_ba, ArchiveBackend::reader},     // lzma alone
    Signature{0, "\xed\xab\xee\xdb"_ba, ArchiveBackend::reader}, // RPM
    Signature{0, "070707"_ba, ArchiveBackend::reader},           // cpio
    Signature{0, "070701"_ba, ArchiveBackend::reader},
    Signature{0, "070702"_ba, ArchiveBackend::reader},
    Signature{0, "\xc7\x71"_ba, ArchiveBackend::reader}, // binary cpio, little-endian
    Signature{0, "\x71\xc7"_ba, ArchiveBackend::reader},
    Signature{0, "#mtree"_ba, ArchiveBackend::reader},
    Signature{0, "WARC/"_ba, ArchiveBackend::reader},
    Signature{257, "ustar"_ba, ArchiveBackend::reader},
};

bool matches(QByteArrayView head, const Signature &signature) {
    return head.size() >= signature.offset + signature.bytes.size() &&
           head.sliced(signature.offset, signature.bytes.size()) == signature.bytes;
}

// LHA puts its method ("-lh5-", "-lz4-") at offset 2.
bool isLha(QByteArrayView head) {
    return head.size() >= 7 && head[2] == '-' && head[3] == 'l' && (head[4] == 'h' || head[4] == 'z') &&
           head[6] == '-';
}

// A tar written before the ustar magic existed: its header's checksum is the only mark it has.
bool isOldTar(QByteArrayView head) {
    constexpr qsizetype headerSize = 512;
    constexpr qsizetype checksumAt = 148;
    constexpr qsizetype checksumSize = 8;
    if (head.size() < checksumAt + checksumSize || head.front() == '\0')
        return false;
    long stored = 0;
    bool digits = false;
    for (qsizetype at = checksumAt; at < checksumAt + checksumSize; ++at) {
        const char c = head[at];
        if (c >= '0' && c <= '7') {
            stored = stored * 8 + (c - '0');
            digits = true;
        } else if (c != ' ' && c != '\0') {
            return false;
        } else if (digits) {
            break;
        }
    }
    if (!digits || head.size() < headerSize)
        return false;
    long sum = 0;
    for (qsizetype at = 0; at < headerSize; ++at)
        sum += (at >= checksumAt && at < checksumAt + checksumSize) ? ' ' : quint8(head[at]);
    return sum == stored;
}

} // namespace

ArchiveBackend forSignature(QByteArrayView head) {
    for (const Signature &signature : signatures)
        if (matches(head, signature))
            return signature.backend;
    if (isLha(head) || isOldTar(head))
        return ArchiveBackend::reader;
    return ArchiveBackend::archiver;
}

ArchiveBackend forFile(const QString &file) {
    QFile archive(file);
    if (!archive.open(QIODevice::ReadOnly))
        return ArchiveBackend::archiver;
    // An old tar needs its whole first header for the checksum.
    return forSignature(archive.read(512));
}

QString streamMemberName(const QString &archivePath) {
    struct Ending {
        QLatin1StringView ending;
        QLatin1StringView replacement;
    };
    static constexpr std::array endings{
        Ending{".tgz"_L1, ".tar"_L1}, Ending{".taz"_L1, ".tar"_L1},  Ending{".tbz2"_L1, ".tar"_L1},
        Ending{".tbz"_L1, ".tar"_L1}, Ending{".tb2"_L1, ".tar"_L1},  Ending{".txz"_L1, ".tar"_L1},
        Ending{".tlz"_L1, ".tar"_L1}, Ending{".tzst"_L1, ".tar"_L1}, Ending{".tz"_L1, ".tar"_L1},
        Ending{".gz"_L1, ""_L1},      Ending{".bz2"_L1, ""_L1},      Ending{".bz"_L1, ""_L1},
        Ending{".xz"_L1, ""_L1},      Ending{".zst"_L1, ""_L1},      Ending{".lz4"_L1, ""_L1},
        Ending{".lzma"_L1, ""_L1},    Ending{".lz"_L1, ""_L1},       Ending{".lzo"_L1, ""_L1},
        Ending{".z"_L1, ""_L1},
    };
    const QString name = QFileInfo(archivePath).fileName();
    for (const Ending &ending : endings)
        if (name.size() > ending.ending.size() && name.endsWith(ending.ending, Qt::CaseInsensitive))
            return name.chopped(ending.ending.size()) + ending.replacement;
    return name;
}

} // namespace vorodorez::backends
