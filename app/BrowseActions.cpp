#include "app/ArchiveAppState.h"
#include "app/ArchiveTypes.h"
#include "app/DisplayText.h"
#include "embedding/FileDialogs.h"

namespace vorodorez {

QList<ArchiveEntry> ArchiveAppState::_visibleEntries(const ArchiveScan &scan) const {
    const std::shared_ptr<const FolderIndex> index =
        folderIndex && folderIndex->describes(scan) ? folderIndex : FolderIndex::build(scan);
    QList<ArchiveEntry> rows;
    const std::span<const FolderIndex::Row> shown = index->rowsOf(currentFolder);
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
    if (selectedPaths.isEmpty() || !folderIndex)
        return 0;
    return folderIndex->bytesOf(selectedPaths);
}

std::optional<QString> ArchiveAppState::_preferredFolder() const {
    if (extraction.place == ExtractionChoices::Place::chosenFolder && !extraction.folder.isEmpty())
        return extraction.folder;
    return std::nullopt;
}

QString ArchiveAppState::_destination() const {
    if (!currentArchive)
        return {};
    return engine.extractionDirectory(_extractionBase(),
                                      destinationOverride ? destinationOverride : _preferredFolder());
}

QString ArchiveAppState::_destinationText() const {
    if (currentArchive && !destinationOverride && extraction.place == ExtractionChoices::Place::askEachTime)
        return _t(QStringLiteral("placeAsk"));
    return _destination();
}

void ArchiveAppState::_selectRow(const QString &path) {
    _selectRows({path});
}

void ArchiveAppState::_selectRows(const QStringList &paths) {
    if (selectedPaths == paths)
        return;
    selectedPaths = paths;
    redraw();
}

void ArchiveAppState::_enterFolder(const QString &rowPath) {
    currentFolder = QString(rowPath).replace(u'\\', u'/') + u'/';
    findText.clear();
    selectedPaths.clear();
    redraw();
}

void ArchiveAppState::_find(const QString &text) {
    if (text == findText)
        return;
    findText = text;
    selectedPaths.clear();
    redraw();
}

void ArchiveAppState::_goUp() {
    // Above the top of an archive opened from inside another is the folder that one was left in.
    if (currentFolder.isEmpty()) {
        _backToOuter(outerArchives.size() - 1);
        return;
    }
    const QString rest = currentFolder.chopped(1);
    const qsizetype slash = rest.lastIndexOf(u'/');
    currentFolder = slash >= 0 ? rest.left(slash + 1) : QString();
    selectedPaths.clear();
    redraw();
}

void ArchiveAppState::_closeArchive() {
    // The task that runs on it finishes first; closing under it would show a page it no longer describes.
    if (busy || !currentArchive)
        return;
    _closeOuterArchives();
    currentArchive.reset();
    currentScan.reset();
    folderIndex.reset();
    currentFolder.clear();
    findText.clear();
    selectedPaths.clear();
    destinationOverride.reset();
    page = 0;
    redraw();
    if (!openQueue.waiting.isEmpty())
        runDetached(_openNextQueued());
}

void ArchiveAppState::_activateRow(const QString &rowPath, bool isFolder) {
    if (isFolder) {
        _enterFolder(rowPath);
        return;
    }
    _selectRow(rowPath);
    if (busy)
        return;
    if (namesAnArchive(rowPath))
        runDetached(_openNested(rowPath));
    else
        runDetached(_extract(true, true));
}

QCoro::Task<> ArchiveAppState::_chooseDestination() {
    const QPointer<ArchiveAppState> self(this);
    FileQuestion question = [confirm = _t(QStringLiteral("choose")), initial = _destination()](
                                FileDialogs &dialogs) { return dialogs.chooseFolder(confirm, initial); };
    const std::optional<QString> chosen = co_await _askFileDialogs(std::move(question));
    if (gone(self) || !chosen)
        co_return;
    destinationOverride = chosen;
    redraw();
}

void ArchiveAppState::_chooseEncoding(const QString &encoding) {
    if (encoding == filenameEncoding)
        return;
    filenameEncoding = encoding;
    redraw();
    if (currentArchive)
        runDetached(_open(*currentArchive));
}

void ArchiveAppState::_chooseConflictPolicy(ConflictPolicy policy) {
    conflictPolicy = policy;
    redraw();
}

} // namespace vorodorez
