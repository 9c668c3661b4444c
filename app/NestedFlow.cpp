/*
 * Opens an archive that is itself a member of the shown archive. open holds the member to the
 * outer archive's extraction start, takes a new preview folder and hands openTask to the window's
 * _work along with the claim. openTask extracts that one member into the folder, accepts only a
 * single regular file, scans it and enters it in the session together with its folder. backToOuter
 * and closeOuterArchives delete the preview folders of the levels they leave. The class reads and
 * changes the window's members directly, and it rechecks gone after every suspension.
 */
#include "app/NestedFlow.h"
#include "app/AppTexts.h"
#include "app/ArchiveAppState.h"
#include "app/DisplayText.h"
#include "app/ExtractFlow.h"
#include "app/OpenFlow.h"
#include "app/PreviewFolders.h"

#include <QFileInfo>

#include <stdexcept>

namespace vorodorez {

// Parented to the window, so it is deleted with it.
NestedFlow::NestedFlow(ArchiveAppState &window) : QObject(&window), m_window(window) {}

// Either can happen while a coroutine is suspended, so callers test this after each co_await
// before touching the window.
bool NestedFlow::gone(const QPointer<NestedFlow> &self) {
    return !self || self->m_window.disposed();
}

QCoro::Task<> NestedFlow::open(QString member) {
    const QPointer<NestedFlow> self(this);
    // The member is held to every rule a preview of it would be: the outer archive's safety check, its
    // dialogs and its password.
    QStringList targets{member};
    std::optional<ExtractFlow::ExtractionStart> start =
        co_await m_window.m_extract->startExtraction(std::move(targets));
    if (gone(self) || !start)
        co_return;
    const std::optional<QString> folder = m_window.m_extract->newPreviewFolder();
    if (!folder)
        co_return;
    // archive, password and scan are copied into the task, so it does not depend on start once
    // open returns.
    std::function<QCoro::Task<>()> task = [this, archive = start->archive, member, folder = *folder,
                                           password = start->password, scan = start->scan] {
        return openTask(archive, member, folder, password, scan);
    };
    co_await m_window._work(std::move(start->claim), std::move(task));
}

QCoro::Task<> NestedFlow::openTask(QString archive, QString member, QString folder,
                                   std::optional<QString> password, ArchiveScan scan) {
    const QPointer<NestedFlow> self(this);
    const QStringList targets{member};
    std::optional<OpenFlow::OpenedArchive> opened;
    QString inner;
    try {
        const QStringList placed = co_await m_window.m_engine.extract(
            archive, folder, m_window.m_session.filenameEncoding(), m_window.progressCallback(), password,
            m_window.m_session.conflictPolicy(), scan, targets);
        const QFileInfo file(placed.value(0));
        // Anything other than exactly one placed regular file, including a symlink, is refused
        // through the catch below.
        if (placed.size() != 1 || !file.isFile() || file.isSymLink())
            throw std::runtime_error(apptexts::nestedNotAFile.toStdString());
        inner = file.filePath();
        opened = co_await m_window.m_open->scanArchive(inner);
    } catch (...) {
        // The outer archive stays as it was shown; the copy that failed goes at once.
        if (!gone(self)) {
            previewfolders::remove(folder);
            m_window.m_previewFolders.removeOne(folder);
        }
        // After the cleanup, the error still reaches whoever awaits this task.
        throw;
    }
    if (gone(self))
        co_return;
    // The scan may yield nothing, or the session may have moved to another archive during the
    // work. In either case the copy is dropped and nothing is entered.
    if (!opened || archive != m_window.m_session.path()) {
        previewfolders::remove(folder);
        m_window.m_previewFolders.removeOne(folder);
        co_return;
    }
    // The folder goes with the inner archive, so leaving this level later can delete it.
    m_window.m_session.enterInner(inner, std::move(opened->scan), std::move(opened->index), folder);
    m_window.m_page = 1;
    m_window.redraw();
}

void NestedFlow::backToOuter(qsizetype level) {
    // A task may be reading the copy about to go.
    if (m_window.m_task.busy() || level < 0 || level >= m_window.m_session.outerArchives().size())
        return;
    // Goes from the innermost level down to level. With three outer levels and level 1, the
    // folders of entries 2 and 1 are deleted and entry 0 stays.
    for (qsizetype inner = m_window.m_session.outerArchives().size() - 1; inner >= level; --inner) {
        previewfolders::remove(m_window.m_session.outerArchives().at(inner).innerFolder);
        m_window.m_previewFolders.removeOne(m_window.m_session.outerArchives().at(inner).innerFolder);
    }
    m_window.m_session.backToOuter(level);
    m_window.redraw();
}

void NestedFlow::closeOuterArchives() {
    // The folders are deleted first, because once the session's list is cleared they can no longer
    // be found.
    for (const OuterArchive &outer : std::as_const(m_window.m_session.outerArchives())) {
        previewfolders::remove(outer.innerFolder);
        m_window.m_previewFolders.removeOne(outer.innerFolder);
    }
    m_window.m_session.clearOuterArchives();
}

// When an inner copy is shown, it reports a failure naming the archive the copy came from and
// returns true. It returns false when there is no outer archive.
bool NestedFlow::refuseChangeToCopy() {
    if (m_window.m_session.outerArchives().isEmpty())
        return false;
    const QString outer = QFileInfo(m_window.m_session.outerArchives().constLast().archive).fileName();
    m_window._showFailure(
        m_window._t(QStringLiteral("nestedCopyUnchanged")).arg(displaytext::visibleName(outer)));
    return true;
}

} // namespace vorodorez
