#include "engine/ArchiverProgress.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace vorodorez;

namespace {

QList<ArchiverProgressRecord> fedInPieces(QByteArrayView output, qsizetype piece) {
    ArchiverProgress progress;
    QList<ArchiverProgressRecord> records;
    for (qsizetype at = 0; at < output.size(); at += piece)
        records += progress.feed(output.sliced(at, std::min(piece, output.size() - at)));
    return records;
}

// The archiver's output for a member of this name, as it prints it: records from 10% up, each wiped by its
// erasing runs. The archiver prints a line feed in a name as "_".
QByteArray archiverOutput(QByteArrayView name) {
    QByteArray member = name.toByteArray();
    member.replace('\n', '_');
    QByteArray output = "Extracting archive: a.7z\n\n";
    for (int percent = 10; percent < 40; ++percent) {
        const QByteArray record = QByteArray::number(percent).rightJustified(3, ' ') + "% 2 - " + member;
        output += record + QByteArray(record.size(), '\b') + QByteArray(record.size(), ' ') +
                  QByteArray(record.size(), '\b');
    }
    return output + "\nEverything is Ok\n";
}

} // namespace

// Two properties. Any bytes give the same records however they are cut, each a real percentage. And a member
// name, whatever its bytes, never makes a figure the archiver did not print: what comes out never falls
// through the real ones and carries (a beginning of) the name. The first byte picks the chunk size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const qsizetype piece = 1 + data[0];
    const QByteArrayView bytes(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));

    const QList<ArchiverProgressRecord> whole = fedInPieces(bytes, std::max<qsizetype>(bytes.size(), 1));
    if (fedInPieces(bytes, piece) != whole)
        std::abort();
    for (const ArchiverProgressRecord &record : whole)
        if (record.percent < 0 || record.percent > 100)
            std::abort();

    const QByteArray output = archiverOutput(bytes);
    QByteArray member = bytes.toByteArray();
    member.replace('\n', '_');
    int previous = 9;
    for (const ArchiverProgressRecord &record : fedInPieces(output, piece)) {
        if (record.percent < previous || record.percent >= 40 || !member.startsWith(record.member))
            std::abort();
        previous = record.percent;
    }
    return 0;
}
