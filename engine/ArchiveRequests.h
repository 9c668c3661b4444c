#pragma once

#include "engine/ArchiveModel.h"
#include "engine/ArchiveOutput.h"
#include "vorodorez_export.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

// What each operation of the engine is asked to do, one value per run. A request holds everything the
// operation reads, so a job can run it after its caller's variables are gone.
namespace vorodorez {

// How far a running task is: the fraction done, and the member at hand when the tool names one. The member is
// the archive's bytes as the tool printed them (possibly shortened), read as UTF-8 with replacement: text to
// show, never a path or anything to decide on.
struct VORODOREZ_EXPORT ProgressStep {
    double fraction = 0;
    QString member;
};
using ProgressCallback = std::function<void(const ProgressStep &)>;

// What an extraction of a damaged archive placed, and the members it left out as damaged.
struct VORODOREZ_EXPORT IntactExtraction {
    QStringList placed;
    QStringList damaged;
};

struct VORODOREZ_EXPORT InspectRequest {
    QString archive;
    QString encoding = QStringLiteral("auto");
    std::optional<QString> password;
};

struct VORODOREZ_EXPORT TestRequest {
    QString archive;
    std::optional<QString> password;
    ProgressCallback onProgress;
};

struct VORODOREZ_EXPORT ExtractRequest {
    QString archive;
    QString destination;
    QString encoding = QStringLiteral("auto");
    std::optional<QString> password;
    ConflictPolicy policy = ConflictPolicy::keepBoth;
    // The scan the user saw: its risks decide what may be taken, and the back end it names unpacks.
    ArchiveScan scan;
    // Members or folders to take, each held to the rules of a selection made alone; none takes the whole.
    QStringList selectedPaths;
    // The user accepted that the archive may unpack to more than the expansion limit.
    bool expansionAccepted = false;
    // Damaged members reported by the archiver leave the intact ones to be placed (extractIntact).
    bool keepIntact = false;
    ProgressCallback onProgress;
};

struct VORODOREZ_EXPORT CreateRequest {
    // Files and folders of one parent folder, each under its own name.
    QStringList sources;
    QString output;
    QString format;
    std::optional<QString> password;
    QString preset;
    archiveoutput::Existing existing = archiveoutput::Existing::refuse;
    // ZIP and 7z only: volumes of this size, output.001, output.002, ...; 0 writes one file.
    qint64 volumeBytes = 0;
    ProgressCallback onProgress;
};

// The four changes to an archive that exists; ChangeRequest carries one of them.
struct VORODOREZ_EXPORT AddChange {
    QStringList sources;
    QString intoFolder; // empty: the archive's top
    ConflictPolicy policy = ConflictPolicy::keepBoth;
};
struct VORODOREZ_EXPORT DeleteChange {
    QStringList members;
};
struct VORODOREZ_EXPORT RenameChange {
    QString member;
    QString newName;
};
struct VORODOREZ_EXPORT ReplaceChange {
    QString member;
    QString file;
};

struct VORODOREZ_EXPORT ChangeRequest {
    QString archive;
    std::variant<AddChange, DeleteChange, RenameChange, ReplaceChange> change;
    std::optional<QString> password; // the archive's own; what is added is encrypted with it
    ProgressCallback onProgress;
};

} // namespace vorodorez
