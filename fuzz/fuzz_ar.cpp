#include "engine/ArReader.h"
#include "engine/ArchiveFailure.h"

#include <cstdint>
#include <cstdlib>

using namespace vorodorez;

// Extraction copies [dataOffset, dataOffset + size) straight out of the file, so every listed
// member must lie inside the input, past the signature and its own header.
static void checkMember(const ArchiveEntry &entry, qint64 inputSize) {
    const qint64 offset = entry.dataOffset.value_or(-1);
    if (offset < 8 + ar::headerSize || entry.size < 0 || entry.size > inputSize - offset ||
        entry.packedSize != entry.size || entry.isFolder || entry.encrypted)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    ar::BufferSource source(bytes);
    try {
        if (const std::optional<QList<ArchiveEntry>> entries = ar::readMembers(source))
            for (const ArchiveEntry &entry : *entries)
                checkMember(entry, bytes.size());
    } catch (const ArchiveFailure &) {
        // Damage is reported as a failure; anything else escapes and stops the fuzzer.
    }
    return 0;
}
