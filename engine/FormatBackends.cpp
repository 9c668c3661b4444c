/*
 * Defines three stateless FormatBackend implementations as namespace-scope constants, and
 * backends::of picks one by kind. The archiver one forwards each step to the listing, integrity
 * and unpacking helpers that run 7zz. The reader one forwards to readerbackend and drops the
 * password. The ar one tries the engine's own ar scan first and hands the archive to the archiver
 * instance whenever that scan yields nothing.
 */
#include "engine/ArScan.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"
#include "engine/FormatBackend.h"
#include "engine/IntegrityTest.h"
#include "engine/Listing.h"
#include "engine/ReaderBackend.h"
#include "engine/ToolRunner.h"

#include <QPointer>

namespace vorodorez {

namespace {

// 7zz: ZIP, 7z, cabinets and whatever no other back end claims.
class ArchiverBackend final : public FormatBackend {
public:
    QCoro::Task<ArchiveScan> list(ArchiveCore *engine, QString archive, QString encoding,
                                  std::optional<QString> password) const override {
        return listing::withArchiver(engine, std::move(archive), std::move(encoding), std::move(password));
    }
    QCoro::Task<QString> test(ArchiveCore *engine, QString archive, std::optional<QString> password,
                              ProgressCallback onProgress) const override {
        return integrity::withArchiver(engine, std::move(archive), std::move(password),
                                       std::move(onProgress));
    }
    QCoro::Task<> unpack(ArchiveCore *engine, unpacking::Request request) const override {
        return unpacking::withArchiver(engine, std::move(request));
    }
};

// This is defined before ArBackend because ArBackend's methods call archiver directly as their
// fallback.
const ArchiverBackend archiver;

// The archive reader: compressed streams, tar, cpio, RAR and the other formats libarchive reads.
class ReaderFormatBackend final : public FormatBackend {
public:
    QCoro::Task<ArchiveScan> list(ArchiveCore *engine, QString archive, QString encoding,
                                  std::optional<QString>) const override {
        // The password parameter is unnamed here, so it is dropped: this back end never receives
        // it.
        return listing::withReader(engine, std::move(archive), std::move(encoding));
    }
    QCoro::Task<QString> test(ArchiveCore *engine, QString archive, std::optional<QString>,
                              ProgressCallback onProgress) const override {
        return readerbackend::test(engine, std::move(archive), std::move(onProgress));
    }
    QCoro::Task<> unpack(ArchiveCore *engine, unpacking::Request request) const override {
        return readerbackend::unpack(engine, std::move(request));
    }
};

// The engine's own ar reader. A file that starts like ar but does not read as one goes to the archiver,
// which says what it is.
class ArBackend final : public FormatBackend {
public:
    QCoro::Task<ArchiveScan> list(ArchiveCore *engine, QString archive, QString encoding,
                                  std::optional<QString> password) const override {
        // The QPointer becomes null if the engine is destroyed during the await; it is checked
        // before the engine is used again.
        const QPointer<ArchiveCore> self(engine);
        std::optional<ArchiveScan> scan = co_await ar::scanFile(archive);
        if (scan) {
            // The scan records ar as its back end, so the later test and unpack steps come back to
            // this class.
            scan->backend = ArchiveBackend::ar;
            co_return std::move(*scan);
        }
        // Only a failed scan reaches this point, and it falls back to the archiver only while the
        // engine still exists.
        if (!self)
            throw ArchiveFailure(texts::cancelled);
        co_return co_await archiver.list(engine, std::move(archive), std::move(encoding),
                                         std::move(password));
    }
    QCoro::Task<QString> test(ArchiveCore *engine, QString archive, std::optional<QString> password,
                              ProgressCallback onProgress) const override {
        const QPointer<ArchiveCore> self(engine);
        // Reading every ar header completely is the whole test: members carry no checksums.
        if (co_await ar::scanFile(archive))
            co_return QStringLiteral("Everything is Ok");
        if (!self)
            throw ArchiveFailure(texts::cancelled);
        co_return co_await archiver.test(engine, std::move(archive), std::move(password),
                                         std::move(onProgress));
    }
    QCoro::Task<> unpack(ArchiveCore *engine, unpacking::Request request) const override {
        // Members that can be read by offset are copied straight out of the file; any other
        // request is unpacked by 7zz. In both cases the task is returned without being awaited
        // here.
        if (unpacking::readsByOffset(request.scan))
            return unpacking::copyArMembers(engine, std::move(request));
        return archiver.unpack(engine, std::move(request));
    }
};

const ReaderFormatBackend reader;
const ArBackend arReader;

} // namespace

// Every enum value is listed and there is no default, so archiver, and any value outside the
// listed ones, reaches the final return.
const FormatBackend &backends::of(ArchiveBackend kind) {
    switch (kind) {
    case ArchiveBackend::reader:
        return reader;
    case ArchiveBackend::ar:
        return arReader;
    case ArchiveBackend::archiver:
        break;
    }
    return archiver;
}

} // namespace vorodorez
