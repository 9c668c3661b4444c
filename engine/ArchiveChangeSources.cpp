#include "engine/ArchiveChangeSources.h"
#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/BytePaths.h"
#include "engine/EngineTexts.h"
#include "engine/FileCopy.h"
#include "engine/SafetyRules.h"

#include <filesystem>
#include <functional>

namespace vorodorez::changesources {

namespace {

namespace fs = std::filesystem;

// Called for every file and folder of a source, the source itself first, with the member path it takes.
using Visit = std::function<void(const fs::path &file, const QString &member, bool isFolder)>;

// Only plain files and folders go in: a link would store whatever it points at, and a device, socket or
// pipe has no content an archive could hold.
bool isFolderOrRefuse(const fs::path &file) {
    const fs::file_status status = fs::symlink_status(file);
    if (fs::is_directory(status))
        return true;
    if (fs::is_regular_file(status))
        return false;
    throw ArchiveFailure(texts::addedLink, bytepaths::toText(file));
}

void refuseUnsafeMember(const QString &member) {
    if (!safety::isSafePath(member))
        throw ArchiveFailure(texts::addedNameUnsafe, member);
}

// The kernel's copy reports a full disk as such, where the library's says only that the copy fell short.
void copyWithMode(const fs::path &file, const fs::path &target) {
    filecopy::copyRange(file, 0, qint64(fs::file_size(file)), target);
    fs::permissions(target, fs::status(file).permissions());
}

void walk(const fs::path &file, const QString &member, const Visit &visit) {
    refuseUnsafeMember(member);
    const bool isFolder = isFolderOrRefuse(file);
    visit(file, member, isFolder);
    if (!isFolder)
        return;
    for (const fs::directory_entry &child : fs::directory_iterator(file))
        walk(child.path(), member + QLatin1Char('/') + bytepaths::toText(child.path().filename()), visit);
}

} // namespace

void refuseUnsafe(const QList<AddedSource> &sources) {
    const Visit nothing = [](const fs::path &, const QString &, bool) {};
    for (const AddedSource &added : sources)
        walk(bytepaths::fromText(added.source), added.member, nothing);
}

QList<StagedMember> stage(const QList<AddedSource> &sources, const QString &root) {
    const fs::path base = bytepaths::fromText(root);
    QList<StagedMember> staged;
    const Visit copy = [&base, &staged](const fs::path &file, const QString &member, bool isFolder) {
        const fs::path target = base / bytepaths::fromText(member);
        fs::create_directories(target.parent_path());
        if (isFolder)
            fs::create_directory(target);
        else
            copyWithMode(file, target);
        staged.append({member, isFolder, isFolder ? 0 : qint64(fs::file_size(target))});
        // The archive records the modification time the user's file has, not the moment of the copy.
        fs::last_write_time(target, fs::last_write_time(file));
    };
    for (const AddedSource &added : sources)
        walk(bytepaths::fromText(added.source), added.member, copy);
    return staged;
}

} // namespace vorodorez::changesources
