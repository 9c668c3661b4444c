#pragma once

#include "engine/EngineTestsExport.h"

#include <QList>
#include <QString>

// Files and folders on their way into an archive. Blocking forms, for work that runs off the event loop.
namespace vorodorez::changesources {

// One file or folder to add and the member path it takes in the archive.
struct VORODOREZ_ENGINE_TESTS_EXPORT AddedSource {
    QString source;
    QString member;
};

// Refuses the whole lot when anything in it is a link or a special file, or would take a member path
// that the path rules refuse; the failure names the file or the member.
VORODOREZ_ENGINE_TESTS_EXPORT void refuseUnsafe(const QList<AddedSource> &sources);

// A file or folder as it was staged: what the archive must list for it once it is added.
struct VORODOREZ_ENGINE_TESTS_EXPORT StagedMember {
    QString member;
    bool isFolder = false;
    qint64 size = 0;
};

// Copies every source to its member path below root, byte-exact, without following links; what the first
// check passed and has since become a link or a special file is refused here all the same. Returns what
// it staged, folders and the files below them included.
VORODOREZ_ENGINE_TESTS_EXPORT QList<StagedMember> stage(const QList<AddedSource> &sources,
                                                        const QString &root);

} // namespace vorodorez::changesources
