/*
 * Holds the archive on screen and the stack of archives it was opened from, and reports every
 * change by signal. show, relist and close replace the listing and reset how it is viewed,
 * emitting each signal whose data they touch; most setters return early on an unchanged value.
 * enterInner saves the current view on the outer stack before showing the inner archive, and
 * backToOuter returns to a chosen level with that view restored. The filename encoding and
 * conflict policy survive all of these.
 */
#include "app/ArchiveSession.h"

namespace vorodorez {

void ArchiveSession::show(QString path, ArchiveScan scan, std::shared_ptr<const FolderIndex> index) {
    m_path = std::move(path);
    m_scan = std::move(scan);
    m_folderIndex = std::move(index);
    m_selectedPaths.clear();
    m_folder.clear();
    m_findText.clear();
    Q_EMIT archiveChanged();
    Q_EMIT folderChanged();
    Q_EMIT selectionChanged();
}

// Unlike show, keeps the path, find text and destination, so a changed archive reappears as the
// user was viewing it; only the selection is dropped, since its rows may no longer exist.
void ArchiveSession::relist(ArchiveScan scan, std::shared_ptr<const FolderIndex> index, QString folder) {
    m_folder = std::move(folder);
    m_scan = std::move(scan);
    m_folderIndex = std::move(index);
    m_selectedPaths.clear();
    Q_EMIT archiveChanged();
    Q_EMIT folderChanged();
    Q_EMIT selectionChanged();
}

// Leaves the outer stack, encoding and conflict policy alone, so the next archive is read the same
// way.
void ArchiveSession::close() {
    m_path.reset();
    m_scan.reset();
    m_folderIndex.reset();
    m_folder.clear();
    m_findText.clear();
    m_selectedPaths.clear();
    m_destinationOverride.reset();
    Q_EMIT archiveChanged();
    Q_EMIT folderChanged();
    Q_EMIT selectionChanged();
    Q_EMIT destinationChanged();
}

void ArchiveSession::setFolder(QString folder) {
    m_folder = std::move(folder);
    m_selectedPaths.clear();
    Q_EMIT folderChanged();
    Q_EMIT selectionChanged();
}

// The early return keeps the selection when the same text is typed again; a new filter changes
// which rows are shown, so the selection is cleared.
void ArchiveSession::setFindText(QString text) {
    if (text == m_findText)
        return;
    m_findText = std::move(text);
    m_selectedPaths.clear();
    Q_EMIT folderChanged();
    Q_EMIT selectionChanged();
}

void ArchiveSession::setSelection(QStringList paths) {
    if (paths == m_selectedPaths)
        return;
    m_selectedPaths = std::move(paths);
    Q_EMIT selectionChanged();
}

void ArchiveSession::setDestinationOverride(std::optional<QString> folder) {
    m_destinationOverride = std::move(folder);
    Q_EMIT destinationChanged();
}

void ArchiveSession::setFilenameEncoding(QString encoding) {
    if (encoding == m_filenameEncoding)
        return;
    m_filenameEncoding = std::move(encoding);
    Q_EMIT readingChanged();
}

void ArchiveSession::setConflictPolicy(ConflictPolicy policy) {
    if (policy == m_conflictPolicy)
        return;
    m_conflictPolicy = policy;
    Q_EMIT readingChanged();
}

// An archive must be open: m_scan is dereferenced without a check.
void ArchiveSession::enterInner(QString path, ArchiveScan scan, std::shared_ptr<const FolderIndex> index,
                                QString innerFolder) {
    m_outerArchives.append(OuterArchive{m_path.value_or(QString()), std::move(*m_scan),
                                        std::move(m_folderIndex), m_folder, m_findText, m_selectedPaths,
                                        m_destinationOverride, std::move(innerFolder)});
    show(std::move(path), std::move(scan), std::move(index));
}

void ArchiveSession::backToOuter(qsizetype level) {
    if (level < 0 || level >= m_outerArchives.size())
        return;
    // takeAt removes the chosen level, and resize drops the ones inside it: with [A, B, C] and
    // level 1, B is taken, leaving [A, C], then cut to [A].
    OuterArchive outer = m_outerArchives.takeAt(level);
    m_outerArchives.resize(level);
    m_path = std::move(outer.archive);
    m_scan = std::move(outer.scan);
    m_folderIndex = std::move(outer.index);
    m_folder = std::move(outer.folder);
    m_findText = std::move(outer.findText);
    m_selectedPaths = std::move(outer.selectedPaths);
    m_destinationOverride = std::move(outer.destinationOverride);
    Q_EMIT archiveChanged();
    Q_EMIT folderChanged();
    Q_EMIT selectionChanged();
    Q_EMIT destinationChanged();
}

void ArchiveSession::clearOuterArchives() {
    if (m_outerArchives.isEmpty())
        return;
    m_outerArchives.clear();
    Q_EMIT archiveChanged();
}

// Only the first match is updated, and its saved find text and selection stay. Only archiveChanged
// is emitted, because the archive on screen is unchanged.
bool ArchiveSession::relistOuter(const QString &archive, ArchiveScan scan,
                                 std::shared_ptr<const FolderIndex> index, QString folder) {
    for (OuterArchive &outer : m_outerArchives)
        if (outer.archive == archive) {
            outer.folder = std::move(folder);
            outer.scan = std::move(scan);
            outer.index = std::move(index);
            Q_EMIT archiveChanged();
            return true;
        }
    return false;
}

} // namespace vorodorez
