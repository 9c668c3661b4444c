#pragma once

#include "engine/ArchiveModel.h"
#include "vorodorez_export.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vorodorez {

// The folders of one scan, worked out in one pass over its members, so that showing any folder, entering
// one or going back up never walks all members again. Immutable once built: it can be built off the UI
// thread and shared by the controller and the views.
class VORODOREZ_EXPORT FolderIndex {
public:
    // One shown row: a member of the scan (its position in the entries), or a folder that has members but
    // no entry of its own (stored as -1 - its folder number).
    using Row = qint32;
    static constexpr qint32 noFolder = -1;

    explicit FolderIndex(ArchiveScan scan);
    FolderIndex(const FolderIndex &) = delete;
    FolderIndex &operator=(const FolderIndex &) = delete;

    static std::shared_ptr<const FolderIndex> build(ArchiveScan scan);

    const ArchiveScan &scan() const { return m_scan; }
    // True when the index was built from this very listing (the same shared entries).
    bool describes(const ArchiveScan &scan) const;
    bool anyEncrypted() const { return m_anyEncrypted; }
    qint64 unpackedBytes() const { return m_unpackedBytes; }
    // The links that stay inside the archive, for the safety line of an archive without risks.
    qsizetype insideLinks() const { return m_insideLinks; }

    // The folder shown for a current-folder text ("" or a path ending in "/"), or noFolder when no member
    // lies inside it.
    qint32 folderNamed(const QString &folder) const;
    // The rows of a folder in display order: folders first, then by lower-cased name in natural order
    // ("file2" before "file10").
    std::span<const Row> rows(qint32 folder) const;
    std::span<const Row> rowsOf(const QString &folder) const { return rows(folderNamed(folder)); }

    // The row's path: the member's own, or the folder's path without its trailing "/".
    QString path(Row row) const;
    // The row's name within its folder, with "/" as separator.
    QStringView name(Row row) const;
    bool isFolder(Row row) const;
    // The member behind a row; null for a made-up folder row.
    const ArchiveEntry *member(Row row) const;
    // The row as an entry: the member itself (a folder when it holds members), or a made-up folder entry.
    ArchiveEntry entry(Row row) const;
    // The unpacked bytes of these row paths: a file's own, a folder's those of every member below it.
    // One pass over the members, whatever the number of paths.
    qint64 bytesOf(const QStringList &paths) const;
    // Every row of every folder whose name holds the text, case-insensitively, folder by folder in display
    // order.
    std::vector<Row> find(QStringView text) const;

private:
    struct Folder {
        qint32 source; // a member whose separated path starts with this folder's path; -1 for the top
        qint32 length; // length of the folder's path, trailing "/" included
        qint32 parent;
    };

    // The member's path with every "\" turned into "/".
    QStringView separated(qint32 member) const;
    QStringView folderPath(qint32 folder) const;
    void index();
    // Appends the folder's rows, one per name, in display order.
    void orderRows(std::span<const Row> rows);

    ArchiveScan m_scan;
    // Separated copies of the few paths that hold a "\"; all other paths are used as listed.
    std::vector<bool> m_backslashed;
    QHash<qint32, QString> m_separatedCopies;
    std::vector<Folder> m_folders;
    // The rows of folder f are m_rows[m_offsets[f] .. m_offsets[f + 1]).
    std::vector<qint32> m_offsets;
    std::vector<Row> m_rows;
    QHash<QStringView, qint32> m_folderByPath;
    // Members listed as files that have members below them: shown, entered and kept as folders.
    QSet<qint32> m_holdingMembers;
    // The folded names of m_rows back to back in UTF-8, folded while the index is built off the UI thread
    // so that no keystroke pays for it: row i's name is m_foldedNames[m_nameStarts[i], [i + 1]). UTF-8
    // keeps an ASCII name to one byte a letter, and a match of whole characters is a match of bytes.
    // Appends the names of the rows from m_rows[first] on.
    void foldNames(size_t first);
    std::string m_foldedNames;
    std::vector<quint32> m_nameStarts;
    bool m_anyEncrypted = false;
    qint64 m_unpackedBytes = 0;
    qsizetype m_insideLinks = 0;
};

} // namespace vorodorez
