#pragma once

#include "engine/ArchiveModel.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace vorodorez::cli {

// What "inspect" was asked to do. The archive path is still as the user typed it.
struct InspectRequest {
    QString archive;
    QString encoding = QStringLiteral("auto");
    bool passwordFromStdin = false;
};

// What "extract" was asked to do. Paths are still as the user typed them; several archives are extracted
// one after another, each as if it had been given alone.
struct ExtractRequest {
    QStringList archives;
    std::optional<QString> destination;
    QStringList selections; // none: the whole archive
    ConflictPolicy policy = ConflictPolicy::keepBoth;
    QString encoding = QStringLiteral("auto");
    bool passwordFromStdin = false;
    bool acceptRisks = false;
    bool keepIntact = false;
};

// What "create" was asked to do; the paths are still as typed. The format is left to the engine to judge.
struct CreateRequest {
    QStringList sources;
    QString output;
    qint64 volumeBytes = 0; // 0: one file
    QString format = QStringLiteral("zip");
    QString preset = QStringLiteral("balanced");
    bool passwordFromStdin = false;
};

// What "test" was asked to do.
struct TestRequest {
    QString archive;
    bool passwordFromStdin = false;
};

// What "add" was asked to do: the paths go into the archive's folder "into" (empty: its top).
struct AddRequest {
    QString archive;
    QStringList paths;
    QString into;
    ConflictPolicy policy = ConflictPolicy::keepBoth;
    bool passwordFromStdin = false;
};

// What "delete" was asked to do; members are named exactly as inspect lists them.
struct DeleteRequest {
    QString archive;
    QStringList members;
    bool passwordFromStdin = false;
};

// What "rename" was asked to do: the member keeps its folder and takes the new name.
struct RenameRequest {
    QString archive;
    QString member;
    QString newName;
    bool passwordFromStdin = false;
};

struct HelpRequest {};

// "--version": the program's version and how it confines the archivers.
struct VersionRequest {};

// A command line that cannot be run: the reason, for standard error.
struct UsageError {
    QString reason;
};

using Request = std::variant<InspectRequest, ExtractRequest, CreateRequest, TestRequest, AddRequest,
                             DeleteRequest, RenameRequest, HelpRequest, VersionRequest, UsageError>;

// The options before the command, for every command.
struct GlobalOptions {
    bool jsonErrors = false;
    bool verbose = false;
};

// Reads the arguments after the program name.
Request parseCommandLine(const QStringList &arguments);

// Takes the options that come before the command off the front of arguments.
std::variant<GlobalOptions, UsageError> takeGlobalOptions(QStringList &arguments);

} // namespace vorodorez::cli
