#include "app/AppTexts.h"
#include "app/ArchiveAppState.h"
#include "app/DisplayText.h"
#include "app/OpenFlow.h"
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
    std::optional<OpenFlow::OpenedArchive> opened;
    QString inner;
    try {
        const QStringList placed =
            co_await m_engine.extract(archive, folder, m_session.filenameEncoding(), progressCallback(),
                                      password, m_session.conflictPolicy(), scan, targets);
        const QFileInfo file(placed.value(0));
        if (placed.size() != 1 || !file.isFile() || file.isSymLink())
            throw std::runtime_error(apptexts::nestedNotAFile.toStdString());
        inner = file.filePath();
        opened = co_await m_open->scanArchive(inner);
    } catch (...) {
        // The outer archive stays as it was shown; the copy that failed goes at once.
        if (!gone(self)) {
            previewfolders::remove(folder);
            m_previewFolders.removeOne(folder);
        }
        throw;
    }
    if (gone(self))
        co_return;
    if (!opened || archive != m_session.path()) {
        previewfolders::remove(folder);
        m_previewFolders.removeOne(folder);
        co_return;
    }
    m_session.enterInner(inner, std::move(opened->scan), std::move(opened->index), folder);
    m_page = 1;
    redraw();
}

void ArchiveAppState::_backToOuter(qsizetype level) {
    // A task may be reading the copy about to go.
    if (m_task.busy() || level < 0 || level >= m_session.outerArchives().size())
        return;
    for (qsizetype inner = m_session.outerArchives().size() - 1; inner >= level; --inner) {
        previewfolders::remove(m_session.outerArchives().at(inner).innerFolder);
        m_previewFolders.removeOne(m_session.outerArchives().at(inner).innerFolder);
    }
    m_session.backToOuter(level);
    redraw();
}

void ArchiveAppState::_closeOuterArchives() {
    for (const OuterArchive &outer : std::as_const(m_session.outerArchives())) {
        previewfolders::remove(outer.innerFolder);
        m_previewFolders.removeOne(outer.innerFolder);
    }
    m_session.clearOuterArchives();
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
    segments.append(QFileInfo(*m_session.path()).fileName());
    segments.append(folderNames(m_session.folder()));
    return segments;
}

void ArchiveAppState::_goToSegment(qsizetype index) {
    if (index < m_session.outerArchives().size()) {
        _backToOuter(index);
        return;
    }
    const qsizetype depth = index - m_session.outerArchives().size();
    const QStringList folders = folderNames(m_session.folder());
    if (depth > folders.size())
        return;
    _showFolder(depth == 0 ? QString() : folders.mid(0, depth).join(QLatin1Char('/')) + QLatin1Char('/'));
}

QString ArchiveAppState::_extractionBase() const {
    if (!m_session.outerArchives().isEmpty())
        return m_session.outerArchives().constFirst().archive;
    return m_session.path().value_or(QString());
}

bool ArchiveAppState::_refuseChangeToCopy() {
    if (m_session.outerArchives().isEmpty())
        return false;
    const QString outer = QFileInfo(m_session.outerArchives().constLast().archive).fileName();
    _showFailure(_t(QStringLiteral("nestedCopyUnchanged")).arg(displaytext::visibleName(outer)));
    return true;
}

} // namespace vorodorez
