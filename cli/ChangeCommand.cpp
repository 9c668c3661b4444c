/*
 * Runs the add, delete and rename commands. Each one first reads the password if it was asked for,
 * makes the paths absolute against the current folder, and runs one engine change while a signal
 * handler stands ready to cancel it. It prints the archive's path only when the change returns.
 * The public functions pass each task to exitStatusOf, and its result is the status they return.
 */
#include "cli/ChangeCommand.h"

#include "cli/CancelOnSignal.h"
#include "cli/CommandOutcome.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/ProgressLine.h"
#include "engine/ArchiveCore.h"

#include <QDir>

namespace vorodorez::cli {

namespace {

std::optional<QString> passwordIf(bool fromStdin) {
    if (!fromStdin)
        return std::nullopt;
    // The password is read before any path is resolved or any engine work starts.
    return console::readPasswordLine();
}

QString absolute(const QString &path) {
    // Relative paths are resolved against the current folder and then normalised. For example,
    // "a/../b.zip" from /home/u gives /home/u/b.zip, so the printed path is absolute.
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

QCoro::Task<int> addPaths(AddRequest request) {
    const std::optional<QString> password = passwordIf(request.passwordFromStdin);
    const QString archive = absolute(request.archive);
    QStringList paths;
    for (const QString &path : request.paths)
        paths << absolute(path);
    ArchiveCore engine;
    // An interrupted change leaves the archive as it was and removes its work folder.
    CancelOnSignal interrupt([&engine] { engine.cancel(); });
    {
        // The progress line has a scope of its own, so it is destroyed before the archive's path
        // is printed.
        ProgressLine progress;
        co_await engine.addToArchive(archive, paths, request.into, request.policy, password,
                                     progress.callback());
    }
    // This is reached only when the change returns. A failure thrown by the engine skips the print
    // and leaves the status to exitStatusOf.
    console::printLine(archive);
    co_return exitstatus::success;
}

QCoro::Task<int> deleteMembers(DeleteRequest request) {
    const std::optional<QString> password = passwordIf(request.passwordFromStdin);
    const QString archive = absolute(request.archive);
    ArchiveCore engine;
    CancelOnSignal interrupt([&engine] { engine.cancel(); });
    co_await engine.deleteFromArchive(archive, request.members, password);
    console::printLine(archive);
    co_return exitstatus::success;
}

QCoro::Task<int> renameMember(RenameRequest request) {
    const std::optional<QString> password = passwordIf(request.passwordFromStdin);
    const QString archive = absolute(request.archive);
    ArchiveCore engine;
    CancelOnSignal interrupt([&engine] { engine.cancel(); });
    co_await engine.renameInArchive(archive, request.member, request.newName, password);
    console::printLine(archive);
    co_return exitstatus::success;
}

} // namespace

QCoro::Task<int> runAdd(AddRequest request) {
    return exitStatusOf(addPaths(std::move(request)));
}

QCoro::Task<int> runDelete(DeleteRequest request) {
    return exitStatusOf(deleteMembers(std::move(request)));
}

QCoro::Task<int> runRename(RenameRequest request) {
    return exitStatusOf(renameMember(std::move(request)));
}

} // namespace vorodorez::cli
