#include "app/AppTexts.h"
#include "app/ArchiveAppState.h"
#include "app/DisplayText.h"
#include "app/PreviewFolders.h"

#include <QFileInfo>

#include <stdexcept>

namespace vorodorez {

namespace {

// "a/b/" reads a, b; names stay exactly as the archive has them, empty ones included, so that joining them
// again gives the folder back.
QStringList folderNames(const QString &folder) {
    if (folder.isEmpty())
        return {};
    return folder.chopped(1).split(QLatin1Char('/'));
}

} // namespace

QCoro::Task<> ArchiveAppState::_openNested(QString member) {
    const QPointer<ArchiveAppState> self(this);
    // The member is held to every rule a preview of it would be: the outer archive's safety check, its
    // dialogs and its password.
    QStringList targets{member};
    std::optional<ExtractionStart> start = co_await _startExtraction(std::move(targets));
    if (gone(self) || !start)
        co_return;
    const std::optional<QString> folder = _newPreviewFolder();
    if (!folder)
        co_return;
    std::function<QCoro::Task<>()> task = [this, archive = start->archive, member, folder = *folder,
                                           password = start->password, scan = start->scan] {
        return _openNestedTask(archive, member, folder, password, scan);
    };
    co_await _work(std::move(start->claim), std::move(task));
}

QCoro::Task<> ArchiveAppState::_openNestedTask(QString archive, QString member, QString folder,
                                               std::optional<QString> password, ArchiveScan scan) {
    const QPointer<ArchiveAppState> self(this);
    const QStringList targets{member};
    std::optional<OpenedArchive> opened;
    QString inner;
    try {
        const QStringList placed = co_await engine.extract(
            archive, folder, filenameEncoding, progressCallback(), password, conflictPolicy, scan, targets);
        const QFileInfo file(placed.value(0));
        if (placed.size() != 1 || !file.isFile() || file.isSymLink())
            throw std::runtime_error(apptexts::nestedNotAFile.toStdString());
        inner = file.filePath();
        opened = co_await _scanArchive(inner);
    } catch (...) {
        // The outer archive stays as it was shown; the copy that failed goes at once.
        if (!gone(self)) {
            previewfolders::remove(folder);
            previewFolders.removeOne(folder);
        }
        throw;
    }
    if (gone(self))
        co_return;
    if (!opened || archive != currentArchive) {
        previewfolders::remove(folder);
        previewFolders.removeOne(folder);
        co_return;
    }
    outerArchives.append(OuterArchive{archive, std::move(*currentScan), std::move(folderIndex), currentFolder,
                                      findText, selectedPaths, destinationOverride, folder});
    currentArchive = inner;
    currentScan = std::move(opened->scan);
    folderIndex = std::move(opened->index);
    currentFolder.clear();
    findText.clear();
    selectedPaths.clear();
    page = 1;
    redraw();
}

void ArchiveAppState::_backToOuter(qsizetype level) {
    // A task may be reading the copy about to go.
    if (busy || level < 0 || level >= outerArchives.size())
        return;
    for (qsizetype inner = outerArchives.size() - 1; inner >= level; --inner) {
        previewfolders::remove(outerArchives.at(inner).innerFolder);
        previewFolders.removeOne(outerArchives.at(inner).innerFolder);
    }
    OuterArchive outer = outerArchives.takeAt(level);
    outerArchives.resize(level);
    currentArchive = std::move(outer.archive);
    currentScan = std::move(outer.scan);
    folderIndex = std::move(outer.index);
    currentFolder = std::move(outer.folder);
    findText = std::move(outer.findText);
    selectedPaths = std::move(outer.selectedPaths);
    destinationOverride = std::move(outer.destinationOverride);
    redraw();
}

void ArchiveAppState::_closeOuterArchives() {
    for (const OuterArchive &outer : std::as_const(outerArchives)) {
        previewfolders::remove(outer.innerFolder);
        previewFolders.removeOne(outer.innerFolder);
    }
    outerArchives.clear();
}

void ArchiveAppState::_showFolder(const QString &folder) {
    currentFolder = folder;
    findText.clear();
    selectedPaths.clear();
    redraw();
}

QStringList ArchiveAppState::_pathSegments() const {
    QStringList segments;
    if (!currentArchive)
        return segments;
    for (const OuterArchive &outer : outerArchives)
        segments.append(QFileInfo(outer.archive).fileName());
    segments.append(QFileInfo(*currentArchive).fileName());
    segments.append(folderNames(currentFolder));
    return segments;
}

void ArchiveAppState::_goToSegment(qsizetype index) {
    if (index < outerArchives.size()) {
        _backToOuter(index);
        return;
    }
    const qsizetype depth = index - outerArchives.size();
    const QStringList folders = folderNames(currentFolder);
    if (depth > folders.size())
        return;
    _showFolder(depth == 0 ? QString() : folders.mid(0, depth).join(QLatin1Char('/')) + QLatin1Char('/'));
}

QString ArchiveAppState::_extractionBase() const {
    if (!outerArchives.isEmpty())
        return outerArchives.constFirst().archive;
    return currentArchive.value_or(QString());
}

bool ArchiveAppState::_refuseChangeToCopy() {
    if (outerArchives.isEmpty())
        return false;
    const QString outer = QFileInfo(outerArchives.constLast().archive).fileName();
    _showFailure(_t(QStringLiteral("nestedCopyUnchanged")).arg(displaytext::visibleName(outer)));
    return true;
}

} // namespace vorodorez
