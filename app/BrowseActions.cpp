/*
 * Carries the window's browsing actions: which members of the open archive a folder shows, moving
 * through folders and nested archives, selecting and searching rows, and choosing where extraction
 * goes, with which filename encoding and conflict policy. Each action changes the session and then
 * calls redraw. Several return early, with no redraw, when the new value equals the current one.
 * Folders are slash-separated paths ending in a slash, with the empty string as the archive's top.
 * The breadcrumb segments list the outer archives first, then the open archive, then its folders,
 * and _goToSegment maps an index in that list back.
 */
#include "app/ArchiveAppState.h"
#include "app/ArchiveTypes.h"
#include "app/DisplayText.h"
#include "app/NestedFlow.h"
#include "app/OpenFlow.h"
#include "embedding/FileDialogs.h"

#include <QFileInfo>

namespace vorodorez {

namespace {

// "a/b/" reads a, b; names stay exactly as the archive has them, empty ones included, so that joining them
// again gives the folder back.
QStringList folderNames(const QString &folder) {
    // The top of the archive is the empty string and yields no names; every other folder has the
    // trailing slash that chopped(1) removes.
    if (folder.isEmpty())
        return {};
    return folder.chopped(1).split(QLatin1Char('/'));
}

} // namespace

QList<ArchiveEntry> ArchiveAppState::_visibleEntries(const ArchiveScan &scan) const {
    // Reuses the session's index only when it was built for this very scan, else builds one for
    // this call, so any scan passed in still lists the session's current folder.
    const std::shared_ptr<const FolderIndex> index =
        m_session.folderIndex() && m_session.folderIndex()->describes(scan) ? m_session.folderIndex()
                                                                            : FolderIndex::build(scan);
    QList<ArchiveEntry> rows;
    const std::span<const FolderIndex::Row> shown = index->rowsOf(m_session.folder());
    rows.reserve(qsizetype(shown.size()));
    for (const FolderIndex::Row row : shown)
        rows.append(index->entry(row));
    return rows;
}

QString ArchiveAppState::_size(qint64 bytes) {
    return displaytext::byteCount(bytes);
}

QString ArchiveAppState::_ratio(const ArchiveScan &scan) {
    return displaytext::expansionRatio(scan.archiveSize, scan.unpackedBytes());
}

qint64 ArchiveAppState::_selectedBytes() const {
    // Zero with nothing selected or before any index exists; otherwise the index sums the selected
    // paths.
    if (m_session.selectedPaths().isEmpty() || !m_session.folderIndex())
        return 0;
    return m_session.folderIndex()->bytesOf(m_session.selectedPaths());
}

std::optional<QString> ArchiveAppState::_preferredFolder() const {
    // Only a chosen folder that is actually set counts; otherwise nothing is returned and
    // extractionDirectory decides from the base alone.
    if (m_extraction.place == ExtractionChoices::Place::chosenFolder && !m_extraction.folder.isEmpty())
        return m_extraction.folder;
    return std::nullopt;
}

QString ArchiveAppState::_destination() const {
    if (!m_session.path())
        return {};
    // A destination picked for this archive wins over the preferred folder, and the base comes
    // from _extractionBase, so a nested archive's destination is worked out from its outermost
    // archive.
    return m_engine.extractionDirectory(_extractionBase(), m_session.destinationOverride()
                                                               ? m_session.destinationOverride()
                                                               : _preferredFolder());
}

QString ArchiveAppState::_destinationText() const {
    // With ask-each-time and no destination picked for this archive, the label says it will ask
    // rather than naming a folder that may not be used.
    if (m_session.path() && !m_session.destinationOverride() &&
        m_extraction.place == ExtractionChoices::Place::askEachTime)
        return _t(QStringLiteral("placeAsk"));
    return _destination();
}

void ArchiveAppState::_selectRow(const QString &path) {
    _selectRows({path});
}

void ArchiveAppState::_selectRows(const QStringList &paths) {
    // An unchanged selection skips both the session write and the redraw.
    if (m_session.selectedPaths() == paths)
        return;
    m_session.setSelection(paths);
    redraw();
}

void ArchiveAppState::_enterFolder(const QString &rowPath) {
    m_session.setFindText(QString());
    // Backslashes become slashes and a slash is appended, so a row path "a\b" opens folder "a/b/",
    // the form that folderNames and _goUp expect. The find text is cleared first so the folder's
    // own rows show.
    m_session.setFolder(QString(rowPath).replace(u'\\', u'/') + u'/');
    redraw();
}

void ArchiveAppState::_find(const QString &text) {
    if (text == m_session.findText())
        return;
    m_session.setFindText(text);
    redraw();
}

void ArchiveAppState::_goUp() {
    // Above the top of an archive opened from inside another is the folder that one was left in.
    if (m_session.folder().isEmpty()) {
        m_nested->backToOuter(m_session.outerArchives().size() - 1);
        return;
    }
    // Drops the last name: "a/b/" gives rest "a/b", the last slash at 1 and folder "a/"; "a/"
    // leaves "a" with no slash and goes to the top.
    const QString rest = m_session.folder().chopped(1);
    const qsizetype slash = rest.lastIndexOf(u'/');
    m_session.setFolder(slash >= 0 ? rest.left(slash + 1) : QString());
    redraw();
}

void ArchiveAppState::_closeArchive() {
    // The task that runs on it finishes first; closing under it would show a page it no longer describes.
    if (m_task.busy() || !m_session.path())
        return;
    // Outer archives of a nested view close with the session and the page goes back to 0; only
    // after the redraw does a queued archive start opening.
    m_nested->closeOuterArchives();
    m_session.close();
    m_page = 0;
    redraw();
    if (m_open->hasQueued())
        runDetached(m_open->openNextQueued());
}

void ArchiveAppState::_activateRow(const QString &rowPath, bool isFolder) {
    if (isFolder) {
        _enterFolder(rowPath);
        return;
    }
    _selectRow(rowPath);
    // A file row is selected even while a task runs; only opening or extracting waits until none
    // is running.
    if (m_task.busy())
        return;
    // A member whose name marks it as an archive is opened inside this one; any other file is
    // extracted.
    if (namesAnArchive(rowPath))
        runDetached(m_nested->open(rowPath));
    else
        runDetached(_extract(true, true));
}

QCoro::Task<> ArchiveAppState::_chooseDestination() {
    const QPointer<ArchiveAppState> self(this);
    FileQuestion question = [confirm = _t(QStringLiteral("choose")), initial = _destination()](
                                FileDialogs &dialogs) { return dialogs.chooseFolder(confirm, initial); };
    const std::optional<QString> chosen = co_await _askFileDialogs(std::move(question));
    // A dismissed dialog, or a window gone while it was open, leaves the override as it was.
    if (gone(self) || !chosen)
        co_return;
    setDestinationOverride(chosen);
}

void ArchiveAppState::setDestinationOverride(std::optional<QString> folder) {
    m_session.setDestinationOverride(std::move(folder));
    redraw();
}

void ArchiveAppState::_chooseEncoding(const QString &encoding) {
    if (encoding == m_session.filenameEncoding())
        return;
    m_session.setFilenameEncoding(encoding);
    redraw();
    // The open archive is opened again so its listing is read with the new encoding.
    if (m_session.path())
        runDetached(_open(*m_session.path()));
}

void ArchiveAppState::_chooseConflictPolicy(ConflictPolicy policy) {
    m_session.setConflictPolicy(policy);
    redraw();
}

void ArchiveAppState::_showFolder(const QString &folder) {
    m_session.setFindText(QString());
    m_session.setFolder(folder);
    redraw();
}

QStringList ArchiveAppState::_pathSegments() const {
    QStringList segments;
    if (!m_session.path())
        return segments;
    for (const OuterArchive &outer : m_session.outerArchives())
        segments.append(QFileInfo(outer.archive).fileName());
    // With outer x.zip, open y.zip and folder "a/b/" this gives x.zip, y.zip, a, b.
    segments.append(QFileInfo(*m_session.path()).fileName());
    segments.append(folderNames(m_session.folder()));
    return segments;
}

void ArchiveAppState::_goToSegment(qsizetype index) {
    if (index < m_session.outerArchives().size()) {
        m_nested->backToOuter(index);
        return;
    }
    // The open archive itself is depth 0: with one outer archive and folder "a/b/", index 1 shows
    // the top and index 3 shows "a/b/"; an index past the last folder is ignored.
    const qsizetype depth = index - m_session.outerArchives().size();
    const QStringList folders = folderNames(m_session.folder());
    if (depth > folders.size())
        return;
    _showFolder(depth == 0 ? QString() : folders.mid(0, depth).join(QLatin1Char('/')) + QLatin1Char('/'));
}

QString ArchiveAppState::_extractionBase() const {
    // In a nested view the outermost archive's path is the base; otherwise the open archive's, or
    // empty when none is open.
    if (!m_session.outerArchives().isEmpty())
        return m_session.outerArchives().constFirst().archive;
    return m_session.path().value_or(QString());
}

} // namespace vorodorez
