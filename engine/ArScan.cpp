#include "engine/ArScan.h"
#include "engine/ArReader.h"
#include "engine/OffThread.h"
#include "engine/SafetyRules.h"

#include <exception>

namespace vorodorez {

namespace {

// What the worker thread hands back: the members, or the error to raise on the caller's side.
struct ArRead {
    std::optional<ar::FileMembers> members;
    std::exception_ptr error;
};

ArRead readOffThread(const QString &file) {
    ArRead result;
    try {
        result.members = ar::readFile(file);
    } catch (...) {
        result.error = std::current_exception();
    }
    return result;
}

ArchiveScan scanOf(ar::FileMembers members) {
    ArchiveScan scan;
    scan.entries = std::move(members.entries);
    scan.archiveSize = members.fileSize;
    // Only the path and count rules apply: ar members carry no links, and sizes are the file's own.
    for (const ArchiveEntry &entry : std::as_const(scan.entries)) {
        if (!safety::isSafePath(entry.path)) {
            scan.risks.add(ArchiveRisk::traversal);
            break;
        }
    }
    safety::addCountRisk(scan.risks, scan.entries.size());
    return scan;
}

} // namespace

QCoro::Task<std::optional<ArchiveScan>> ar::scanFile(QString file) {
    auto reading = [file] { return readOffThread(file); };
    ArRead read = co_await offThread(std::move(reading));
    if (read.error)
        std::rethrow_exception(read.error);
    if (!read.members)
        co_return std::nullopt;
    co_return scanOf(std::move(*read.members));
}

} // namespace vorodorez
