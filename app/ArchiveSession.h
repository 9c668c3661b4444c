#pragma once

#include "app/FolderIndex.h"
#include "engine/ArchiveCore.h"
#include "vorodorez_export.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace vorodorez {

// An archive left for one opened from inside it, as the page showed it then.
struct OuterArchive {
    QString archive;
    ArchiveScan scan;
    std::shared_ptr<const FolderIndex> index;
    QString folder;
    QString findText;
    QStringList selectedPaths;
    std::optional<QString> destinationOverride;
    // The preview folder that holds the copy of the archive opened from this one.
    QString innerFolder;
};

// The archive the window shows and how the user looks at it: its listing and folders, the folder shown,
// the find text, the selection, the chosen destination and how it is read. Only the controller's flows
// change it; pages read it and follow its signals.
class VORODOREZ_EXPORT ArchiveSession : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const std::optional<QString> &path() const { return m_path; }
    const std::optional<ArchiveScan> &scan() const { return m_scan; }
    // The folders of scan(), built and replaced together with it.
    const std::shared_ptr<const FolderIndex> &folderIndex() const { return m_folderIndex; }
    // "" for the top level, else a folder path ending in "/".
    const QString &folder() const { return m_folder; }
    // Not empty: the list shows the members of every folder whose names hold this text.
    const QString &findText() const { return m_findText; }
    // The selected rows of the shown folder, in the order the list shows them.
    const QStringList &selectedPaths() const { return m_selectedPaths; }
    const std::optional<QString> &destinationOverride() const { return m_destinationOverride; }
    const QString &filenameEncoding() const { return m_filenameEncoding; }
    ConflictPolicy conflictPolicy() const { return m_conflictPolicy; }
    // The archives around the open one, outermost first; empty when the open archive is a file of the
    // user's own.
    const QList<OuterArchive> &outerArchives() const { return m_outerArchives; }

    // An archive shown from its top, nothing found or selected.
    void show(QString path, ArchiveScan scan, std::shared_ptr<const FolderIndex> index);
    // The open archive listed again after a change, at the folder given.
    void relist(ArchiveScan scan, std::shared_ptr<const FolderIndex> index, QString folder);
    // No archive open; the archives around it must be gone first.
    void close();
    // A folder shown; the selection of the one before does not carry over.
    void setFolder(QString folder);
    void setFindText(QString text);
    void setSelection(QStringList paths);
    void setDestinationOverride(std::optional<QString> folder);
    void setFilenameEncoding(QString encoding);
    void setConflictPolicy(ConflictPolicy policy);

    // The open archive kept as it is shown, and one opened from inside it shown in its place.
    void enterInner(QString path, ArchiveScan scan, std::shared_ptr<const FolderIndex> index,
                    QString innerFolder);
    // The archive around at this level (0: the outermost) shown again as it was left; those inside it go.
    void backToOuter(qsizetype level);
    // Forgets the archives around the open one; their copies are the caller's to delete.
    void clearOuterArchives();
    // An archive around the open one listed again after a change to it. False when none is this archive.
    bool relistOuter(const QString &archive, ArchiveScan scan, std::shared_ptr<const FolderIndex> index,
                     QString folder);

Q_SIGNALS:
    // Another archive, another listing of it, or other archives around it.
    void archiveChanged();
    // The folder shown or the find text.
    void folderChanged();
    void selectionChanged();
    void destinationChanged();
    // The filename encoding or the conflict policy.
    void readingChanged();

private:
    std::optional<QString> m_path;
    std::optional<ArchiveScan> m_scan;
    std::shared_ptr<const FolderIndex> m_folderIndex;
    QString m_folder;
    QString m_findText;
    QStringList m_selectedPaths;
    std::optional<QString> m_destinationOverride;
    QString m_filenameEncoding = QStringLiteral("auto");
    ConflictPolicy m_conflictPolicy = ConflictPolicy::keepBoth;
    QList<OuterArchive> m_outerArchives;
};

} // namespace vorodorez
