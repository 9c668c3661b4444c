#pragma once

#include "engine/EngineTestsExport.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace vorodorez {

// Holds an archive for the length of one change. The lock (flock on the archive itself) keeps a second
// change of ours away; the identity taken when it was locked (device, inode, size, modification time)
// shows whether anything else replaced or rewrote the file since, since a save by another program takes
// no lock. Its folder stays open, so the changed archive goes in where the original was found even if
// the folder is moved or renamed meanwhile.
class VORODOREZ_ENGINE_TESTS_EXPORT ArchiveChangeLock {
public:
    // Locks the archive at an absolute path whose links are resolved. Refuses an archive another change
    // holds, and one the user could not write (or could not give back to its owner).
    explicit ArchiveChangeLock(const QString &archive);
    ~ArchiveChangeLock();
    ArchiveChangeLock(const ArchiveChangeLock &) = delete;
    ArchiveChangeLock &operator=(const ArchiveChangeLock &) = delete;

    // Puts the changed archive, a file in a folder below the archive's folder, in place of the original
    // with the original's mode and owner. Swaps the two and swaps them back when the file that came out
    // is not the one locked: nothing anyone saved meanwhile is ever lost.
    void replaceWith(const QString &changed) const;

    // Whether the path no longer names the file locked, as it was locked. A change that failed after that
    // failed because of it, whatever the step that tripped over it said.
    bool changedOnDisk() const;

    // The file locked, by its descriptor: a copy made through it is a copy of what was locked.
    QString lockedFile() const;

private:
    void refuseUnwritable(const QString &archive) const;
    void refuseWhenChanged(int folder, const QByteArray &name) const;
    void takeOverAttributes(const QByteArray &changed) const;

    int m_archive = -1;
    int m_folder = -1;
    QByteArray m_folderPath;
    QByteArray m_name;
    struct stat m_identity {};
};

} // namespace vorodorez
