#include "engine/ArchiveChangeLock.h"
#include "engine/ArchiveChangeSources.h"
#include "engine/ArchiveCompression.h"
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/ArchiveFormats.h"
#include "engine/BytePaths.h"
#include "engine/ChangeWorkFolders.h"
#include "engine/ConflictNames.h"
#include "engine/EngineGuard.h"
#include "engine/EngineOperations.h"
#include "engine/EngineTexts.h"
#include "engine/FileCopy.h"
#include "engine/Listing.h"
#include "engine/NameListFile.h"
#include "engine/OffThread.h"
#include "engine/SafetyRules.h"
#include "engine/SplitVolumes.h"
#include "engine/TarStaging.h"
#include "engine/ToolRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vorodorez {

namespace {

namespace fs = std::filesystem;
using compression::Compressor;

// What the archiver changes and what wraps it afterwards.
struct ChangeFormat {
    QString archiverType;
    Compressor compressor = Compressor::none;
};

std::optional<ChangeFormat> changeFormatOf(const QString &path) {
    if (formats::isTarStream(path))
        return ChangeFormat{QStringLiteral("tar"), compression::compressorOf(path)};
    if (path.endsWith(QLatin1String(".tar"), Qt::CaseInsensitive))
        return ChangeFormat{QStringLiteral("tar")};
    if (path.endsWith(QLatin1String(".7z"), Qt::CaseInsensitive))
        return ChangeFormat{QStringLiteral("7z")};
    if (formats::isZipFamily(path))
        return ChangeFormat{QStringLiteral("zip")};
    return std::nullopt;
}

bool looksLikeVolume(const QString &path) {
    static const QRegularExpression numbered(QStringLiteral("\\.\\d{3,}$"));
    return numbered.match(path).hasMatch();
}

// Everything a change needs to know before it starts, and where it works once it has.
struct ChangeContext {
    QString archive; // the original, absolute, links resolved
    ChangeFormat format;
    std::optional<QString> password;
    bool headerEncrypted = false;
    QList<ArchiveEntry> entries;
    std::shared_ptr<const ArchiveChangeLock> lock; // held from before the listing to the end
    QString work;                                  // the hidden folder beside the original
    QString workArchive; // what the archiver changes there: a copy of the original, or its inner tar
    // The archiver writes the changed archive from the original itself, so no copy is made first.
    bool writtenFromOriginal = false;
};

bool encryptable(const ChangeContext &context) {
    return context.format.archiverType != QLatin1String("tar");
}

// Every path the archive holds, the folders that only its members' paths imply included.
QSet<QString> takenPaths(const QList<ArchiveEntry> &entries) {
    QSet<QString> taken;
    for (const ArchiveEntry &entry : entries) {
        QString path = entry.path;
        while (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        for (qsizetype slash = path.indexOf(QLatin1Char('/')); slash > 0;
             slash = path.indexOf(QLatin1Char('/'), slash + 1))
            taken.insert(path.left(slash));
        taken.insert(path);
    }
    return taken;
}

const ArchiveEntry *entryAt(const QList<ArchiveEntry> &entries, const QString &path) {
    for (const ArchiveEntry &entry : entries)
        if (entry.path == path)
            return &entry;
    return nullptr;
}

QString parentOf(const QString &member) {
    const qsizetype slash = member.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : member.left(slash + 1);
}

QString topOf(const QString &member) {
    return member.section(QLatin1Char('/'), 0, 0);
}

// What a listing must hold after a change, by member path without edge slashes. Duplicate paths, which
// some tars hold, count once: the archiver changes them together.
struct ListedMember {
    bool isFolder = false;
    std::optional<qint64> size; // files whose size the archive records
    bool operator==(const ListedMember &) const = default;
};
using ListedTree = QHash<QString, ListedMember>;

ListedTree treeOf(const QList<ArchiveEntry> &entries) {
    ListedTree tree;
    for (const ArchiveEntry &entry : entries) {
        ListedMember member{entry.isFolder, std::nullopt};
        if (!entry.isFolder && entry.sizeKnown)
            member.size = entry.size;
        tree.insert(withoutEdgeSlashes(entry.path).toString(), member);
    }
    return tree;
}

bool isAtOrBelow(const QString &path, const QString &member) {
    return path == member || (path.startsWith(member) && path.at(member.size()) == QLatin1Char('/'));
}

void removeAtOrBelow(ListedTree &tree, const QString &member) {
    tree.removeIf([&member](const ListedTree::iterator &item) { return isAtOrBelow(item.key(), member); });
}

ListedTree afterDeletion(const QList<ArchiveEntry> &entries, const QStringList &members) {
    ListedTree tree = treeOf(entries);
    for (const QString &member : members)
        removeAtOrBelow(tree, member);
    return tree;
}

ListedTree afterRename(const QList<ArchiveEntry> &entries, const QString &from, const QString &to) {
    ListedTree tree;
    const ListedTree before = treeOf(entries);
    for (auto item = before.cbegin(); item != before.cend(); ++item)
        tree.insert(isAtOrBelow(item.key(), from) ? to + item.key().mid(from.size()) : item.key(),
                    item.value());
    return tree;
}

// What was staged goes in with every folder above it: the archiver adds the staged folders by their top.
void addStagedTo(ListedTree &tree, const QList<changesources::StagedMember> &staged) {
    for (const changesources::StagedMember &item : staged) {
        for (qsizetype slash = item.member.indexOf(QLatin1Char('/')); slash > 0;
             slash = item.member.indexOf(QLatin1Char('/'), slash + 1))
            tree.insert(item.member.left(slash), ListedMember{true, std::nullopt});
        tree.insert(item.member,
                    ListedMember{item.isFolder, item.isFolder ? std::nullopt : std::optional(item.size)});
    }
}

// The first path where the two listings part, for the failure's detail.
QString firstDifference(const ListedTree &expected, const ListedTree &listed) {
    for (auto item = expected.cbegin(); item != expected.cend(); ++item) {
        const auto found = listed.constFind(item.key());
        if (found == listed.cend())
            return QStringLiteral("missing: ") + item.key();
        const bool sizesDiffer =
            item.value().size && found.value().size && *item.value().size != *found.value().size;
        if (item.value().isFolder != found.value().isFolder || sizesDiffer)
            return QStringLiteral("differs: ") + item.key();
    }
    for (auto item = listed.cbegin(); item != listed.cend(); ++item)
        if (!expected.contains(item.key()))
            return QStringLiteral("unexpected: ") + item.key();
    return {};
}

// What a change's own steps did: what the changed archive must list, and the members whose data they
// wrote (by their top name; a folder stands for everything below it).
struct ChangeResult {
    ListedTree expected;
    QStringList written;
};
void stopIfCancelled(const ArchiveCore &engine) {
    if (engine.cancelRequested())
        throw ArchiveFailure(texts::cancelled);
}

// Split sets, ar and every format the archiver cannot write are refused before anything is read.
QCoro::Task<ChangeFormat> changeableFormat(QString archive) {
    const QString first = co_await volumes::resolveFirstVolume(archive);
    const QStringList volumeFiles = co_await volumes::setFiles(first);
    if (volumeFiles.size() > 1 || looksLikeVolume(archive))
        throw ArchiveFailure(texts::splitSetUnchangeable);
    const std::optional<ChangeFormat> format = changeFormatOf(archive);
    if (!format || formats::isAr(archive) || tarstaging::holdsArPayload(archive))
        throw ArchiveFailure(texts::formatUnchangeable);
    co_return *format;
}

// Names shown re-read from a legacy code page are not the names 7zz matches when it deletes or renames:
// the change would match nothing, and the unchanged copy would pass its test as if it had worked.
void refuseLegacyNames(const ArchiveScan &scan) {
    if (scan.encoding != QLatin1String("auto"))
        throw ArchiveFailure(texts::legacyNamesUnchangeable);
}

// Lists without the password first: a 7z whose names need it is header-encrypted, and its change must
// keep the names hidden.
QCoro::Task<> listForChange(ArchiveCore *engine, ChangeContext *context) {
    const EngineGuard alive(engine);
    // Named outside the co_await: GCC 12 destroys temporaries of a co_await expression twice.
    const QString encoding = QStringLiteral("auto");
    const std::optional<QString> noPassword;
    bool namesHidden = false;
    try {
        ArchiveScan open = co_await listing::inspectResolved(alive(), context->archive, encoding, noPassword);
        refuseLegacyNames(open);
        context->entries = std::move(open.entries);
    } catch (const ArchiveFailure &failure) {
        if (failure.category() != FailureCategory::passwordRequired || !context->password)
            throw;
        namesHidden = true;
    }
    if (namesHidden) {
        ArchiveScan hidden =
            co_await listing::inspectResolved(alive(), context->archive, encoding, context->password);
        refuseLegacyNames(hidden);
        context->entries = std::move(hidden.entries);
        context->headerEncrypted = true;
    }
    const bool anyEncrypted = std::any_of(context->entries.cbegin(), context->entries.cend(),
                                          [](const ArchiveEntry &entry) { return entry.encrypted; });
    // Without the password, what is added would go in unencrypted beside encrypted members.
    if (anyEncrypted && !context->password)
        throw ArchiveFailure(texts::passwordRequired);
}

// Whatever step failed, a change whose archive another program replaced or rewrote meanwhile failed
// because of that: the step may have read the other file, or been denied it by its confinement.
std::exception_ptr changedOnDiskOr(const ChangeContext &context, std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const ArchiveFailure &reported) {
        if (reported.category() == FailureCategory::cancelled)
            return failure;
    } catch (...) {
    }
    if (context.lock && context.lock->changedOnDisk())
        return std::make_exception_ptr(ArchiveFailure(texts::archiveChangedOnDisk));
    return failure;
}

// Members are encrypted one by one in a ZIP or a 7z whose names are open: the archiver adds under any
// password it is given, and only decompressing shows a wrong one. One small encrypted member is enough to
// tell, where testing the whole archive would cost what the change should not.
QCoro::Task<> checkPassword(ArchiveCore *engine, ChangeContext context) {
    const EngineGuard alive(engine);
    if (!context.password || context.headerEncrypted)
        co_return;
    const ArchiveEntry *smallest = nullptr;
    for (const ArchiveEntry &entry : context.entries) {
        const bool selectable = safety::isSafePath(entry.path) &&
                                !entry.path.contains(QChar::ReplacementCharacter) &&
                                NameListFile::fitsArchiverLine(entry.path);
        if (entry.encrypted && !entry.isFolder && selectable && (!smallest || entry.size < smallest->size))
            smallest = &entry;
    }
    if (!smallest)
        co_return;
    ToolRun run;
    run.arguments = {QStringLiteral("t"), QStringLiteral("-sccUTF-8"), context.archive, QStringLiteral("--"),
                     smallest->path};
    run.password = context.password;
    run.readablePaths = {context.archive};
    co_await ToolRunner::run(alive(), std::move(run));
    stopIfCancelled(*alive());
}

QCoro::Task<ChangeContext> prepareChange(ArchiveCore *engine, QString archivePath,
                                         std::optional<QString> password) {
    const EngineGuard alive(engine);
    const QFileInfo info(archivePath);
    if (!info.isFile())
        throw ArchiveFailure(texts::archiveMissing);
    ChangeContext context;
    // A link to the archive stays a link: the changed archive replaces the file it leads to.
    context.archive = info.canonicalFilePath();
    context.format = co_await changeableFormat(context.archive);
    auto lock = [archive = context.archive] {
        changework::removeAbandoned(QFileInfo(archive).absolutePath());
        return std::make_shared<const ArchiveChangeLock>(archive);
    };
    try {
        context.lock = co_await offThread(std::move(lock));
    } catch (...) {
        std::rethrow_exception(withSystemCause(std::current_exception()));
    }
    if (password && encryptable(context))
        context.password = std::move(password);
    std::exception_ptr failure;
    try {
        co_await listForChange(alive(), &context);
        co_await checkPassword(alive(), context);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(changedOnDiskOr(context, failure));
    co_return context;
}

// The original's name keeps its ending, so the archiver and the test read the copy as they read it.
QString workName(const ChangeContext &context) {
    return context.work + QLatin1Char('/') + QFileInfo(context.archive).fileName();
}

QCoro::Task<> copyOriginal(ChangeContext *context) {
    context->workArchive = workName(*context);
    // Through the locked descriptor: what another program saves at the path meanwhile is not what is copied.
    auto copy = [from = context->lock->lockedFile(), to = context->workArchive] {
        const fs::path source = bytepaths::fromText(from);
        // The kernel's copy reports a full disk as such; the library's says only that it fell short.
        filecopy::copyRange(source, 0, qint64(fs::file_size(source)), bytepaths::fromText(to));
    };
    co_await offThread(std::move(copy));
}

// The inner tar is written out beside the original, bounded by the expansion limit like every other
// unpacking of it.
QCoro::Task<> unpackInnerTar(ArchiveCore *engine, ChangeContext *context) {
    const std::optional<qint64> limit = engine->expansionLimit(QFileInfo(context->archive).size());
    const TarStage stage = co_await tarstaging::materialize(engine, context->archive, limit, context->work);
    context->workArchive = context->work + QStringLiteral("/inner.tar");
    auto move = [from = stage.tarFile, to = context->workArchive] {
        fs::rename(bytepaths::fromText(from), bytepaths::fromText(to));
    };
    co_await offThread(std::move(move));
}

// Makes the hidden work folder beside the original and puts there what the archiver will change.
QCoro::Task<> beginChange(ArchiveCore *engine, ChangeContext *context) {
    const EngineGuard alive(engine);
    auto make = [folder = QFileInfo(context->archive).absolutePath()] { return changework::make(folder); };
    context->work = co_await offThread(std::move(make));
    if (context->format.compressor != Compressor::none)
        co_await unpackInnerTar(alive(), context);
    else if (!context->writtenFromOriginal)
        co_await copyOriginal(context);
    else
        context->workArchive = workName(*context);
    stopIfCancelled(*alive());
}

// One archiver command on the work archive; names are given after "--" and taken literally, a list file
// before it.
ToolRun changeRun(const ChangeContext &context, const QString &command, const QStringList &names,
                  const QStringList &listSwitches = {}) {
    ToolRun run;
    run.arguments = {command, QStringLiteral("-t") + context.format.archiverType,
                     QStringLiteral("-sccUTF-8")};
    if (command == QLatin1String("a"))
        run.arguments << QStringLiteral("-mx=") + compression::levelOf(QStringLiteral("balanced"))
                      << QStringLiteral("-bsp1");
    if (context.password) {
        if (context.headerEncrypted) {
            run.arguments << QStringLiteral("-mhe=on");
            run.passwordPrompts = 2;
        }
        if (context.format.archiverType == QLatin1String("zip"))
            run.arguments << QStringLiteral("-mem=AES256");
        // The bare switch makes the archiver ask; the runner answers on standard input.
        run.arguments << QStringLiteral("-p");
        run.password = context.password;
    }
    run.arguments << context.workArchive << listSwitches << QStringLiteral("--") << names;
    run.writableFolders = {context.work};
    return run;
}

QCoro::Task<> runChange(ArchiveCore *engine, ToolRun run) {
    const EngineGuard alive(engine);
    co_await ToolRunner::run(alive(), std::move(run));
    stopIfCancelled(*alive());
}

// Deleting every row of a large archive names more than a command line holds: the names go in a file.
// The archiver's update from the original into a new archive in the work folder: members the names match
// are dropped ("q0": in the archive, not on the disk of the empty folder it runs in), every other member is
// copied as it is ("p1"), and nothing on disk is added. The original is left unchanged, and is never copied
// first: the archiver writes every byte of the changed archive once, as its own delete would.
ToolRun deletionFromOriginal(const ChangeContext &context, const NameListFile &list) {
    ToolRun run = changeRun(context, QStringLiteral("u"), list.commandLineNames(), list.switches());
    const qsizetype archiveAt = run.arguments.indexOf(context.workArchive);
    run.arguments.replace(archiveAt, context.archive);
    run.arguments.insert(archiveAt + 1, QStringLiteral("-u-"));
    run.arguments.insert(archiveAt + 2, QStringLiteral("-up1q0r0x0y0z0w0!") + context.workArchive);
    run.workingDirectory = context.work + QStringLiteral("/empty");
    run.readablePaths = QStringList{context.archive} + list.readablePaths();
    return run;
}

QCoro::Task<ChangeResult> deleteMembers(ArchiveCore *engine, ChangeContext context, QStringList names) {
    const EngineGuard alive(engine);
    const NameListFile list(names, NameListFile::Style::ArchiverLines);
    ToolRun run;
    if (context.writtenFromOriginal) {
        auto makeEmpty = [folder = context.work + QStringLiteral("/empty")] {
            fs::create_directory(bytepaths::fromText(folder));
        };
        co_await offThread(std::move(makeEmpty));
        run = deletionFromOriginal(context, list);
    } else {
        run = changeRun(context, QStringLiteral("d"), list.commandLineNames(), list.switches());
        run.readablePaths << list.readablePaths();
    }
    co_await runChange(alive(), std::move(run));
    co_return ChangeResult{afterDeletion(context.entries, names), {}};
}

QCoro::Task<ChangeResult> renameMember(ArchiveCore *engine, ChangeContext context, QString from, QString to) {
    const QStringList names{from, to};
    ToolRun run = changeRun(context, QStringLiteral("rn"), names);
    co_await runChange(engine, std::move(run));
    co_return ChangeResult{afterRename(context.entries, from, to), {}};
}

// The finished archive in the work folder: the work archive itself, or the inner tar compressed again.
QCoro::Task<QString> finishedArchive(ArchiveCore *engine, ChangeContext context) {
    const EngineGuard alive(engine);
    if (context.format.compressor == Compressor::none)
        co_return context.workArchive;
    const QString compressed = workName(context);
    ToolRun run = compression::compressionRun(*engine, context.format.compressor,
                                              compression::levelOf(QStringLiteral("balanced")),
                                              context.workArchive, compressed);
    run.readablePaths = {context.workArchive};
    run.writableFolders = {context.work};
    co_await runChange(alive(), std::move(run));
    co_return compressed;
}

// The archiver reports success for names it matched nothing by: the changed archive must list exactly
// what was asked, or it is not put in place.
QCoro::Task<> checkListing(ArchiveCore *engine, ChangeContext context, ListedTree expected) {
    const EngineGuard alive(engine);
    const QString encoding = QStringLiteral("auto");
    const ArchiveScan changed =
        co_await listing::inspectResolved(alive(), context.workArchive, encoding, context.password);
    stopIfCancelled(*alive());
    const QString difference = firstDifference(expected, treeOf(changed.entries));
    if (!difference.isEmpty())
        throw ArchiveFailure(texts::changeNotAsAsked, QString(), difference);
}

// Only what the change wrote is decompressed again: the rest was copied as it stood, which the listing's
// check has shown, and testing it would cost as much as the whole archive.
QCoro::Task<> testWritten(ArchiveCore *engine, ChangeContext context, QStringList written) {
    if (written.isEmpty())
        co_return;
    const NameListFile list(written, NameListFile::Style::ArchiverLines);
    ToolRun run;
    run.arguments = QStringList{QStringLiteral("t"), QStringLiteral("-t") + context.format.archiverType,
                                QStringLiteral("-sccUTF-8"), context.workArchive} +
                    list.switches() + QStringList{QStringLiteral("--")} + list.commandLineNames();
    run.password = context.password;
    run.readablePaths = QStringList{context.workArchive} + list.readablePaths();
    co_await runChange(engine, std::move(run));
}

// A compressed tar's outer layer is written anew whole: its own check runs over it as a stream, without
// writing the inner tar out again.
QCoro::Task<> testCompression(ArchiveCore *engine, ChangeContext context, QString finished) {
    if (context.format.compressor == Compressor::none)
        co_return;
    ToolRun run;
    run.arguments = {QStringLiteral("t"), QStringLiteral("-sccUTF-8"), finished};
    run.readablePaths = {finished};
    co_await runChange(engine, std::move(run));
}

// Tests what the change wrote and puts the changed archive in place of the original: one step that the
// original survives whole if anything before it failed, or if another program saved over it meanwhile.
QCoro::Task<> commitChange(ArchiveCore *engine, ChangeContext context, QStringList written) {
    const EngineGuard alive(engine);
    co_await testWritten(alive(), context, written);
    const QString finished = co_await finishedArchive(alive(), context);
    co_await testCompression(alive(), context, finished);
    stopIfCancelled(*alive());
    auto replace = [finished, lock = context.lock] { lock->replaceWith(finished); };
    co_await offThread(std::move(replace));
}

using ChangeSteps = std::function<QCoro::Task<ChangeResult>(ArchiveCore *, const ChangeContext &)>;

// Begins, changes, checks and commits; whatever happens, the work folder goes.
QCoro::Task<> carryOut(ArchiveCore *engine, ChangeContext context, ChangeSteps steps) {
    const EngineGuard alive(engine);
    std::exception_ptr failure;
    try {
        co_await beginChange(alive(), &context);
        ChangeResult result = co_await steps(alive(), context);
        co_await checkListing(alive(), context, std::move(result.expected));
        co_await commitChange(alive(), context, std::move(result.written));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!context.work.isEmpty()) {
        auto removal = [folder = context.work] { changework::remove(folder); };
        co_await offThread(std::move(removal));
    }
    if (failure)
        std::rethrow_exception(withSystemCause(changedOnDiskOr(context, failure)));
}

// What an addition does once the policy has settled each name.
struct AdditionPlan {
    QList<changesources::AddedSource> added;
    QStringList replaced; // members deleted first, so a folder never merges with what replaces it
    ProgressCallback onProgress;
};

bool sourceIsNewer(const QString &source, const ArchiveEntry *entry) {
    if (!entry || !entry->modified)
        return true;
    return QFileInfo(source).lastModified() > *entry->modified;
}

AdditionPlan planAddition(const QStringList &sources, const QString &into, ConflictPolicy policy,
                          const QList<ArchiveEntry> &entries) {
    QSet<QString> taken = takenPaths(entries);
    AdditionPlan plan;
    for (const QString &source : sources) {
        const QString name = QFileInfo(source).fileName();
        QString member = into.isEmpty() ? name : into + QLatin1Char('/') + name;
        if (taken.contains(member)) {
            const bool replace =
                policy == ConflictPolicy::replace ||
                (policy == ConflictPolicy::newer && sourceIsNewer(source, entryAt(entries, member)));
            if (policy == ConflictPolicy::keepBoth) {
                const QString folder = parentOf(member);
                member = folder +
                         conflicts::availableMemberName(name, [&taken, &folder](const QString &candidate) {
                             return taken.contains(folder + candidate);
                         });
            } else if (replace) {
                plan.replaced << member;
            } else {
                continue;
            }
        }
        taken.insert(member);
        plan.added.append({source, member});
    }
    return plan;
}

// Adds the staged tree by its top names from inside the staging folder, so member paths are exactly
// the staged paths.
QCoro::Task<QList<changesources::StagedMember>> addStaged(ArchiveCore *engine, ChangeContext context,
                                                          QList<changesources::AddedSource> added,
                                                          ProgressCallback onProgress) {
    const EngineGuard alive(engine);
    const QString root = context.work + QStringLiteral("/added");
    auto staging = [added, root] { return changesources::stage(added, root); };
    const QList<changesources::StagedMember> staged = co_await offThread(std::move(staging));
    stopIfCancelled(*alive());
    QStringList tops;
    for (const changesources::AddedSource &source : added)
        if (!tops.contains(topOf(source.member)))
            tops << topOf(source.member);
    ToolRun run = changeRun(context, QStringLiteral("a"), tops);
    run.workingDirectory = root;
    run.readablePaths = {root};
    run.onProgress = std::move(onProgress);
    co_await runChange(alive(), std::move(run));
    co_return staged;
}

QStringList membersOf(const QList<changesources::AddedSource> &added) {
    QStringList members;
    for (const changesources::AddedSource &source : added)
        members << source.member;
    return members;
}

QCoro::Task<ChangeResult> applyAddition(ArchiveCore *engine, ChangeContext context, AdditionPlan plan) {
    const EngineGuard alive(engine);
    if (!plan.replaced.isEmpty()) {
        ToolRun deletion = changeRun(context, QStringLiteral("d"), plan.replaced);
        co_await runChange(alive(), std::move(deletion));
    }
    const QList<changesources::StagedMember> staged =
        co_await addStaged(alive(), context, plan.added, plan.onProgress);
    ChangeResult result{afterDeletion(context.entries, plan.replaced), membersOf(plan.added)};
    addStagedTo(result.expected, staged);
    co_return result;
}

QCoro::Task<ChangeResult> replaceMember(ArchiveCore *engine, ChangeContext context,
                                        QList<changesources::AddedSource> replacement) {
    const EngineGuard alive(engine);
    const QList<changesources::StagedMember> staged = co_await addStaged(alive(), context, replacement, {});
    ChangeResult result{treeOf(context.entries), membersOf(replacement)};
    addStagedTo(result.expected, staged);
    co_return result;
}

void refuseAbsentMember(const QSet<QString> &taken, const QString &member) {
    if (member.isEmpty() || !taken.contains(member))
        throw ArchiveFailure(texts::selectionMissing, member);
}

// The archiver matches a name only in its own clean form: it cannot be told a path that climbs out, starts
// at the root or has empty pieces, nor bytes the listing could show only as replacement characters.
void refuseUnselectable(const QString &member) {
    if (!safety::isSafePath(member) || member.contains(QChar::ReplacementCharacter))
        throw ArchiveFailure(texts::memberUnselectable, member);
}

// The member a selection names: as listed when the listing holds it so, a leading slash included, else
// without the slashes at its ends as a folder's row may carry them.
QString selectedMember(const QSet<QString> &taken, const QString &given) {
    QString member = given;
    while (member.endsWith(QLatin1Char('/')))
        member.chop(1);
    if (!taken.contains(member))
        member = withoutEdgeSlashes(given).toString();
    refuseAbsentMember(taken, member);
    refuseUnselectable(member);
    return member;
}

QStringList absoluteSources(const QStringList &sources) {
    QStringList absolute;
    for (const QString &source : sources) {
        const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(source));
        std::error_code error;
        if (!fs::exists(fs::symlink_status(bytepaths::fromText(path), error)))
            throw ArchiveFailure(texts::sourceMissing, source);
        absolute << path;
    }
    return absolute;
}

QCoro::Task<> addToArchive(ArchiveCore *engine, QString archivePath, AddChange change,
                           std::optional<QString> password, ProgressCallback onProgress) {
    const EngineGuard alive(engine);
    const QString into = withoutEdgeSlashes(change.intoFolder).toString();
    if (!into.isEmpty() && !safety::isSafePath(into))
        throw ArchiveFailure(texts::addedNameUnsafe, change.intoFolder);
    const QStringList absolute = absoluteSources(change.sources);
    QList<changesources::AddedSource> asGiven;
    for (const QString &source : absolute) {
        const QString name = QFileInfo(source).fileName();
        asGiven.append({source, into.isEmpty() ? name : into + QLatin1Char('/') + name});
    }
    auto check = [asGiven] { changesources::refuseUnsafe(asGiven); };
    co_await offThread(std::move(check));

    ChangeContext context = co_await prepareChange(alive(), archivePath, std::move(password));
    AdditionPlan plan = planAddition(absolute, into, change.policy, context.entries);
    if (plan.added.isEmpty())
        co_return;
    plan.onProgress = std::move(onProgress);
    ChangeSteps steps = [plan](ArchiveCore *engine, const ChangeContext &ready) {
        return applyAddition(engine, ready, plan);
    };
    co_await carryOut(alive(), std::move(context), std::move(steps));
}

QCoro::Task<> deleteFromArchive(ArchiveCore *engine, QString archivePath, DeleteChange change,
                                std::optional<QString> password) {
    const EngineGuard alive(engine);
    ChangeContext context = co_await prepareChange(alive(), archivePath, std::move(password));
    const QSet<QString> taken = takenPaths(context.entries);
    QStringList names;
    for (const QString &member : change.members)
        names << selectedMember(taken, member);
    // An archive with no member does not open here: the change would leave one the user cannot open again.
    if (deletionEmpties(context.entries, names))
        throw ArchiveFailure(texts::deletionEmpties);
    context.writtenFromOriginal = context.format.compressor == Compressor::none;
    ChangeSteps steps = [names](ArchiveCore *engine, const ChangeContext &ready) {
        return deleteMembers(engine, ready, names);
    };
    co_await carryOut(alive(), std::move(context), std::move(steps));
}

QCoro::Task<> renameInArchive(ArchiveCore *engine, QString archivePath, RenameChange change,
                              std::optional<QString> password) {
    const EngineGuard alive(engine);
    const QString &newName = change.newName;
    // One name in the same folder: moving a member elsewhere is not what a rename does here.
    if (newName.contains(QLatin1Char('/')) || newName == QLatin1String(".") || !safety::isSafePath(newName))
        throw ArchiveFailure(texts::addedNameUnsafe, newName);
    ChangeContext context = co_await prepareChange(alive(), archivePath, std::move(password));
    const QSet<QString> taken = takenPaths(context.entries);
    const QString from = selectedMember(taken, change.member);
    const QString to = parentOf(from) + newName;
    if (taken.contains(to))
        throw ArchiveFailure(texts::memberNameTaken, to);
    ChangeSteps steps = [from, to](ArchiveCore *engine, const ChangeContext &ready) {
        return renameMember(engine, ready, from, to);
    };
    co_await carryOut(alive(), std::move(context), std::move(steps));
}

QCoro::Task<> replaceInArchive(ArchiveCore *engine, QString archivePath, ReplaceChange change,
                               std::optional<QString> password) {
    const EngineGuard alive(engine);
    const QString target = withoutEdgeSlashes(change.member).toString();
    const QList<changesources::AddedSource> replacement{{absoluteSources({change.file}).first(), target}};
    auto check = [replacement] { changesources::refuseUnsafe(replacement); };
    co_await offThread(std::move(check));
    if (QFileInfo(replacement.first().source).isDir())
        throw ArchiveFailure(texts::memberIsFolder, target);
    ChangeContext context = co_await prepareChange(alive(), archivePath, std::move(password));
    const ArchiveEntry *entry = entryAt(context.entries, target);
    if (!entry)
        refuseAbsentMember(takenPaths(context.entries), target);
    if (!entry || entry->isFolder)
        throw ArchiveFailure(texts::memberIsFolder, target);
    ChangeSteps steps = [replacement](ArchiveCore *engine, const ChangeContext &ready) {
        return replaceMember(engine, ready, replacement);
    };
    co_await carryOut(alive(), std::move(context), std::move(steps));
}

} // namespace

QCoro::Task<> operations::change(ArchiveCore *engine, ChangeRequest request) {
    const EngineGuard alive(engine);
    const ArchiveCore::Operation operation(engine);
    if (auto *add = std::get_if<AddChange>(&request.change))
        co_await addToArchive(alive(), request.archive, std::move(*add), std::move(request.password),
                              std::move(request.onProgress));
    else if (auto *removal = std::get_if<DeleteChange>(&request.change))
        co_await deleteFromArchive(alive(), request.archive, std::move(*removal),
                                   std::move(request.password));
    else if (auto *rename = std::get_if<RenameChange>(&request.change))
        co_await renameInArchive(alive(), request.archive, std::move(*rename), std::move(request.password));
    else if (auto *replacement = std::get_if<ReplaceChange>(&request.change))
        co_await replaceInArchive(alive(), request.archive, std::move(*replacement),
                                  std::move(request.password));
}

} // namespace vorodorez
