#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/BatchFolders.h"
#include "engine/BytePaths.h"
#include "engine/EngineOperations.h"
#include "engine/EngineTexts.h"
#include "engine/EntryAttributes.h"
#include "engine/ExtractionSteps.h"
#include "engine/FormatBackend.h"
#include "engine/OffThread.h"
#include "engine/SafeDestination.h"
#include "engine/SafetyRules.h"
#include "engine/SplitVolumes.h"
#include "engine/StagedTree.h"
#include "engine/StagingFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

namespace fs = std::filesystem;

namespace vorodorez {

namespace {

const QRegularExpression wildcardSigns(QStringLiteral("[\\*?\\[\\]]"));

QString slashed(QString path) {
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// One of the caller's selections resolved against the scan.
struct Selection {
    QString path;
    std::optional<ArchiveEntry> entry;
    bool entryHoldsMembers = false; // the entry is a folder whatever the listing said of it
    bool folder = false;            // no entry of its own, but the prefix of some
};

// The scan's members by path and every folder some member lies in, built once for all selections, so
// that a selection of thousands of rows never walks the members once per row.
struct ScanLookup {
    QHash<QString, qsizetype> memberByPath;
    QSet<QString> foldersHoldingMembers; // separated with "/", no trailing "/"

    explicit ScanLookup(const ArchiveScan &scan) {
        memberByPath.reserve(scan.entries.size());
        for (qsizetype i = 0; i < scan.entries.size(); ++i) {
            memberByPath.insert(scan.entries[i].path, i);
            const QString path = slashed(scan.entries[i].path);
            for (qsizetype slash = path.indexOf(u'/'); slash >= 0; slash = path.indexOf(u'/', slash + 1))
                foldersHoldingMembers.insert(path.left(slash));
        }
    }
};

Selection resolveSelection(const ArchiveScan &scan, const ScanLookup &lookup, const QString &path) {
    Selection selection;
    selection.path = path;
    const bool below = lookup.foldersHoldingMembers.contains(slashed(path));
    const auto entry = lookup.memberByPath.constFind(path);
    if (entry != lookup.memberByPath.cend()) {
        selection.entry = scan.entries[*entry];
        selection.entryHoldsMembers = below;
    } else {
        selection.folder = below;
    }
    return selection;
}

// A path below another selected one adds nothing: the archiver would be handed the same members twice.
QStringList withoutNested(QStringList paths) {
    paths.removeDuplicates();
    QSet<QString> chosen;
    for (const QString &path : paths)
        chosen.insert(slashed(path));
    QStringList kept;
    for (const QString &path : paths) {
        const QString separated = slashed(path);
        bool nested = false;
        for (qsizetype slash = separated.indexOf(u'/'); slash >= 0 && !nested;
             slash = separated.indexOf(u'/', slash + 1))
            nested = chosen.contains(separated.left(slash));
        if (!nested)
            kept.append(path);
    }
    return kept;
}

QList<Selection> resolveSelections(const ArchiveScan &scan, const QStringList &paths) {
    QList<Selection> selections;
    if (paths.isEmpty())
        return selections;
    const ScanLookup lookup(scan);
    for (const QString &path : withoutNested(paths))
        selections.append(resolveSelection(scan, lookup, path));
    return selections;
}

// An unsafe archive yields only harmless single files: never the whole of it, never a folder. 7z listings
// do not mark folders, so an entry with members below it counts as one too.
bool harmlessSingleFile(const Selection &selection) {
    const std::optional<ArchiveEntry> &entry = selection.entry;
    return entry && !entry->isFolder && !selection.entryHoldsMembers && safety::isSafePath(entry->path) &&
           !safety::isLink(*entry);
}

// Each selection is held to the rules of a selection made alone; the whole archive when there is none.
void checkRequest(const ArchiveScan &scan, const QList<Selection> &selections) {
    if (scan.unsafe() && selections.isEmpty()) {
        const std::optional<qsizetype> out = safety::firstMemberOut(scan.entries);
        throw ArchiveFailure(out ? texts::unsafeMember(scan.entries.at(*out).path) : texts::unsafeArchive);
    }
    for (const Selection &selection : selections) {
        if (scan.unsafe() && !harmlessSingleFile(selection))
            throw ArchiveFailure(texts::unsafeArchive);
        if (!selection.entry && !selection.folder)
            throw ArchiveFailure(texts::selectionMissing);
        // The archivers would read these signs as wildcards and pick other members too.
        if (selection.path.contains(wildcardSigns))
            throw ArchiveFailure(texts::selectionUnsafe);
    }
}

QStringList pathsOf(const QList<Selection> &selections) {
    QStringList paths;
    paths.reserve(selections.size());
    for (const Selection &selection : selections)
        paths.append(selection.path);
    return paths;
}

// A whole archive with several top-level names gets a folder of its own; anything else lands in the root.
bool needsOwnFolder(const ArchiveScan &scan, const QList<Selection> &selections) {
    if (!selections.isEmpty())
        return false;
    QSet<QString> topLevel;
    for (const ArchiveEntry &entry : scan.entries) {
        topLevel.insert(slashed(entry.path).section(QLatin1Char('/'), 0, 0));
        if (topLevel.size() > 1)
            return true;
    }
    return false;
}

// Devices, FIFOs and sockets are unpacked as empty files by the archiver; none may land as one.
QSet<QString> specialMembers(const ArchiveScan &scan) {
    QSet<QString> special;
    for (const ArchiveEntry &entry : scan.entries)
        if (attributes::marksSpecialFile(entry.attributes))
            special.insert(slashed(entry.path));
    return special;
}

// Damage the archiver tied to members: the rest of what it wrote passed its checks.
bool leavesIntactFiles(const std::exception_ptr &error) {
    try {
        std::rethrow_exception(error);
    } catch (const ArchiveFailure &failure) {
        switch (failure.category()) {
        case FailureCategory::checksumError:
        case FailureCategory::dataError:
        case FailureCategory::truncated:
        case FailureCategory::wrongPassword:
        case FailureCategory::unsupported:
            return !failure.damagedMembers().isEmpty() || failure.category() == FailureCategory::truncated;
        default:
            return false;
        }
    }
}

// A staged name as the archiver prints it: a line feed inside a name reads as "_" in its lines.
QString printedName(const QString &name) {
    QString printed = name;
    return printed.replace(QLatin1Char('\n'), QLatin1Char('_'));
}

// A listed name that no real member carries gives the archiver nothing to write. With one selection an
// empty staging says so; with several, each must have brought at least one staged item of its own.
void checkEverySelectionStaged(const StagedTree &tree, const QList<Selection> &selections) {
    if (selections.isEmpty())
        return;
    if (tree.items().empty())
        throw ArchiveFailure(texts::selectionMissing);
    if (selections.size() == 1)
        return;
    QSet<QString> staged;
    for (const StagedTree::Item &item : tree.items())
        staged.insert(printedName(QFile::decodeName(QByteArray::fromStdString(item.relative))));
    for (const Selection &selection : selections)
        if (!staged.contains(slashed(selection.path)))
            throw ArchiveFailure(texts::selectionMissing);
}

struct DamagedFiles {
    QSet<QString> staged; // staged paths that must not land
    QStringList shown;    // the members named to the user
};

// Every staged file that cannot be shown intact: reported damaged, not a listed member, or not of its
// listed size (a partial file the archiver never got to report).
DamagedFiles damagedFiles(const StagedTree &tree, const ArchiveScan &scan, const std::exception_ptr &error) {
    QStringList reported;
    try {
        std::rethrow_exception(error);
    } catch (const ArchiveFailure &failure) {
        reported = failure.damagedMembers();
    }
    const QSet<QString> reportedSet(reported.cbegin(), reported.cend());
    QHash<QString, const ArchiveEntry *> listed;
    for (const ArchiveEntry &entry : scan.entries)
        listed.insert(slashed(entry.path), &entry);
    DamagedFiles damaged;
    damaged.shown = reported;
    for (const StagedTree::Item &item : tree.items()) {
        if (item.type != fs::file_type::regular)
            continue;
        const QString staged = QFile::decodeName(QByteArray::fromStdString(item.relative));
        const QString printed = printedName(staged);
        const ArchiveEntry *entry = listed.value(printed);
        const bool whole = entry && (!entry->sizeKnown || std::uintmax_t(entry->size) == item.size);
        if (reportedSet.contains(printed) || !whole) {
            damaged.staged.insert(staged);
            if (!damaged.shown.contains(printed))
                damaged.shown.append(printed);
        }
    }
    return damaged;
}

} // namespace

bool ArchiveCore::extractableFromUnsafe(const ArchiveScan &scan, const QString &selectedPath) {
    return refusedFromUnsafe(scan, {selectedPath}).isEmpty();
}

QStringList ArchiveCore::refusedFromUnsafe(const ArchiveScan &scan, const QStringList &selectedPaths) {
    QStringList refused;
    const ScanLookup lookup(scan);
    for (const QString &path : selectedPaths)
        if (!harmlessSingleFile(resolveSelection(scan, lookup, path)))
            refused.append(path);
    return refused;
}

QString ArchiveCore::extractionDirectory(const QString &archivePath,
                                         const std::optional<QString> &chosen) const {
    if (chosen)
        return *chosen;
    return QFileInfo(QDir::current().absoluteFilePath(archivePath)).absolutePath();
}

QCoro::Task<IntactExtraction> operations::extract(ArchiveCore *engine, ExtractRequest request) {
    const ArchiveCore::Operation operation(engine);
    // The engine can go with the window while this waits; nothing below may reach it then.
    const QPointer<ArchiveCore> self(engine);
    auto stillHere = [&self] {
        if (!self)
            throw ArchiveFailure(texts::cancelled);
    };
    const ArchiveScan &scan = request.scan;
    const bool keepIntact = request.keepIntact;
    const QString firstVolume = co_await volumes::resolveFirstVolume(request.archive);
    stillHere();
    const QList<Selection> selections = resolveSelections(scan, request.selectedPaths);
    checkRequest(scan, selections);
    // A scan that showed the risk was consented to; otherwise the limit holds for what is really written.
    const std::optional<qint64> expansionLimit =
        request.expansionAccepted || scan.risks.contains(ArchiveRisk::bomb)
            ? std::nullopt
            : std::optional<qint64>(engine->expansionLimit(scan.archiveSize));

    const fs::path root = fs::absolute(bytepaths::fromText(request.destination));
    staging::ScratchFolders scratch;
    auto makeStaging = [root] { return staging::create(root); };
    const fs::path staging = co_await offThread(std::move(makeStaging));
    scratch.add(staging);

    std::exception_ptr failure;
    IntactExtraction result;
    try {
        unpacking::Request unpack{firstVolume,      firstVolume,        staging, request.encoding,
                                  request.password, request.onProgress, scan,    pathsOf(selections),
                                  expansionLimit};
        stillHere();
        std::exception_ptr unpackFailure;
        try {
            const FormatBackend &backend = backends::of(scan.backend);
            co_await backend.unpack(engine, std::move(unpack));
        } catch (const ArchiveFailure &) {
            unpackFailure = std::current_exception();
        }

        auto listStaged = [staging] { return StagedTree::list(staging); };
        const StagedTree tree = co_await offThread(std::move(listStaged));
        // The kernel stops an unpacker at the limit; what it wrote in all is checked here either way.
        if (expansionLimit && tree.totalBytes() >= std::uintmax_t(*expansionLimit) &&
            (unpackFailure || tree.totalBytes() > std::uintmax_t(*expansionLimit)))
            throw ArchiveFailure(texts::expansionStopped);
        QSet<QString> left = specialMembers(scan);
        if (unpackFailure) {
            if (!keepIntact || !leavesIntactFiles(unpackFailure))
                std::rethrow_exception(unpackFailure);
            const DamagedFiles damaged = damagedFiles(tree, scan, unpackFailure);
            result.damaged = damaged.shown;
            left.unite(damaged.staged);
        }
        // Only the links the scan saw stay inside may land, and only from an archive that is not unsafe.
        QHash<QString, QString> links =
            scan.unsafe() ? QHash<QString, QString>() : safety::insideSymbolicLinks(scan.entries);
        if (tree.unlistedLink(links))
            throw ArchiveFailure(texts::stagedLink);
        checkEverySelectionStaged(tree, selections);

        fs::path finalFolder = root;
        // A folder of the same name from before is not merged into: the new one gets a free name.
        if (needsOwnFolder(scan, selections)) {
            auto pickFolder =
                [root, stem = bytepaths::fromText(extraction::archiveStem(bytepaths::original(firstVolume)))
                                  .native()] { return batchfolders::freeFolder(root, stem); };
            finalFolder = co_await offThread(std::move(pickFolder));
        }
        auto makeFinalFolder = [finalFolder, root] {
            fs::create_directories(finalFolder);
            return destination::withinRoot(finalFolder, root);
        };
        if (!co_await offThread(std::move(makeFinalFolder)))
            throw ArchiveFailure(texts::destinationOutside);

        stillHere();
        StagedTree::Placing placing{request.policy, self->cancelFlag(), std::move(left), std::move(links)};
        auto place = [tree, finalFolder, placing = std::move(placing)] {
            return tree.place(finalFolder, placing);
        };
        result.placed = co_await offThread(std::move(place));
    } catch (...) {
        failure = std::current_exception();
    }
    // The staging and tar-stage folders go on every way out; a failure of the work outranks one of theirs.
    try {
        auto removeScratch = [folders = scratch.release()] { staging::removeAll(folders); };
        co_await offThread(std::move(removeScratch));
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(withSystemCause(failure));
    co_return result;
}

} // namespace vorodorez
