/*
 * Carries out changes to the open archive. Adding, deleting and renaming each check for an open,
 * listed archive and a fitting selection, take a TaskClaim, stop when the nested flow's
 * refuseChangeToCopy answers yes, ask the user, and hand an ArchiveChange to runChange; saveBack
 * takes the pending save-back offer instead. runChange asks for a password when the listing has an
 * encrypted entry and passes changeTask to the window's _work. changeTask retries on refused
 * passwords, then relist reads the archive again, indexes it on a worker thread and puts it either
 * on a matching outer archive or on the session. Each coroutine keeps a QPointer to itself and
 * checks gone after every co_await.
 */
#include "app/ArchiveAppState.h"
#include "app/ChangeDialogs.h"
#include "app/ChangeFlow.h"
#include "app/DisplayText.h"
#include "app/FolderIndex.h"
#include "app/NestedFlow.h"
#include "engine/ArchiveFailure.h"

#include <QDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

#include <algorithm>

namespace vorodorez {

namespace {

// One encrypted entry is enough for runChange to ask for a password before the change.
bool anyEncrypted(const ArchiveScan &scan) {
    return std::any_of(scan.entries.cbegin(), scan.entries.cend(),
                       [](const ArchiveEntry &entry) { return entry.encrypted; });
}

QString shownArchiveName(const QString &archive) {
    return displaytext::visibleName(QFileInfo(archive).fileName());
}

QString lastName(const QString &member) {
    // The part after the last '/', e.g. "docs/notes.txt" gives "notes.txt".
    return member.section(QLatin1Char('/'), -1);
}

// The folder the page showed, or the nearest one above it that the changed archive still has.
QString survivingFolder(QString folder, const ArchiveScan &scan) {
    // Folder paths end in '/'. Example: "a/b/" with nothing left under it becomes "a/" through
    // chopped(1) "a/b" and the slash at 1; if "a/" is empty too, "a" has no slash and the loop
    // ends at the root, the empty string.
    while (!folder.isEmpty()) {
        const bool present =
            std::any_of(scan.entries.cbegin(), scan.entries.cend(), [&folder](const auto &entry) {
                // Either a member lies under the folder, or the folder's own entry is stored
                // without its trailing slash.
                return entry.path.startsWith(folder) || entry.path + QLatin1Char('/') == folder;
            });
        if (present)
            break;
        const QString rest = folder.chopped(1);
        const qsizetype slash = rest.lastIndexOf(u'/');
        folder = slash >= 0 ? rest.left(slash + 1) : QString();
    }
    return folder;
}

} // namespace

// Parented to the window, so the flow is destroyed with it and m_window never outlives what it
// refers to.
ChangeFlow::ChangeFlow(ArchiveAppState &window) : QObject(&window), m_window(window) {}

bool ChangeFlow::gone(const QPointer<ChangeFlow> &self) {
    return !self || self->m_window.disposed();
}

QCoro::Task<bool> ChangeFlow::confirmChange(QString objectName, QString title, QString question,
                                            QString confirm) {
    const QPointer<ChangeFlow> self(this);
    QDialog *dialog = makeChangeConfirmDialog(m_window.m_words, objectName, title, question, confirm);
    // The dialog host suspends this coroutine until the dialog closes; by then the flow may be
    // gone, and then the answer counts as a refusal.
    const int answer = co_await m_window.m_dialogHost.show(dialog);
    co_return !gone(self) && answer == QDialog::Accepted;
}

QCoro::Task<> ChangeFlow::addDropped(QStringList paths) {
    const QPointer<ChangeFlow> self(this);
    // Nothing is added without an open, listed archive or with nothing dropped.
    if (!m_window.m_session.path() || !m_window.m_session.scan() || paths.isEmpty())
        co_return;
    // The claim is taken before the question, so while the dialog is up no other task can take
    // one; if it is not held, the drop is ignored.
    TaskClaim claim(m_window);
    if (!claim.held())
        co_return;
    if (m_window.m_nested->refuseChangeToCopy())
        co_return;
    const QString archive = *m_window.m_session.path();
    // Named outside the co_await: GCC 12 destroys temporaries of a co_await expression twice.
    const QString objectName = QStringLiteral("addDialog");
    const QString title = m_window._t(QStringLiteral("addToArchive"));
    const QString question = m_window._t(QStringLiteral("addConfirm")).arg(shownArchiveName(archive));
    const bool confirmed = co_await confirmChange(objectName, title, question, title);
    if (!confirmed)
        co_return;
    // The target folder and conflict policy are captured at confirmation, so each retry with
    // another password adds to the same place even if the page has moved on.
    ArchiveChange change = [this, archive, paths, into = m_window.m_session.folder(),
                            policy = m_window.m_session.conflictPolicy()](std::optional<QString> password) {
        return m_window.m_engine.addToArchive(archive, paths, into, policy, password,
                                              m_window.progressCallback());
    };
    co_await runChange(std::move(claim), archive, std::move(change));
}

QCoro::Task<> ChangeFlow::deleteSelected() {
    const QPointer<ChangeFlow> self(this);
    if (!m_window.m_session.path() || !m_window.m_session.scan() ||
        m_window.m_session.selectedPaths().isEmpty())
        co_return;
    TaskClaim claim(m_window);
    if (!claim.held())
        co_return;
    if (m_window.m_nested->refuseChangeToCopy())
        co_return;
    const QString archive = *m_window.m_session.path();
    const QStringList members = m_window.m_session.selectedPaths();
    // When deletionEmpties answers yes, a failure is shown and no question is asked.
    if (deletionEmpties(m_window.m_session.scan()->entries, members)) {
        m_window._showFailure(m_window._t(QStringLiteral("deleteEverything")));
        co_return;
    }
    QString named = displaytext::visibleName(lastName(members.constFirst()));
    if (members.size() > 1)
        named = m_window.m_words.get(QStringLiteral("sourcesMore"), members.size() - 1).arg(named);
    const QString question =
        m_window._t(QStringLiteral("deleteConfirm")).arg(named, shownArchiveName(archive));
    const QString objectName = QStringLiteral("deleteDialog");
    const QString title = m_window._t(QStringLiteral("deleteMember"));
    const bool confirmed = co_await confirmChange(objectName, title, question, title);
    if (!confirmed)
        co_return;
    ArchiveChange change = [this, archive, members](std::optional<QString> password) {
        return m_window.m_engine.deleteFromArchive(archive, members, password);
    };
    co_await runChange(std::move(claim), archive, std::move(change));
}

QCoro::Task<> ChangeFlow::renameSelected() {
    const QPointer<ChangeFlow> self(this);
    // A rename names one member; with several selected it would be a guess which one.
    if (!m_window.m_session.path() || !m_window.m_session.scan() ||
        m_window.m_session.selectedPaths().size() != 1)
        co_return;
    TaskClaim claim(m_window);
    if (!claim.held())
        co_return;
    if (m_window.m_nested->refuseChangeToCopy())
        co_return;
    const QString archive = *m_window.m_session.path();
    const QString member = m_window.m_session.selectedPaths().constFirst();
    QDialog *dialog = makeRenameDialog(m_window.m_words, lastName(member));
    // Found by the object name makeRenameDialog gives the field; the QPointer turns null if the
    // field is destroyed with the dialog.
    const QPointer<QLineEdit> field = dialog->findChild<QLineEdit *>(QStringLiteral("newName"));
    QString newName;
    // Read before the dialog goes: the host deletes it once it is closed.
    connect(dialog, &QDialog::accepted, this, [field, &newName] {
        if (field)
            newName = field->text();
    });
    const int answer = co_await m_window.m_dialogHost.show(dialog);
    // A cancel, an empty name or the unchanged name leaves the archive untouched.
    if (gone(self) || answer != QDialog::Accepted || newName.isEmpty() || newName == lastName(member))
        co_return;
    ArchiveChange change = [this, archive, member, newName](std::optional<QString> password) {
        return m_window.m_engine.renameInArchive(archive, member, newName, password);
    };
    co_await runChange(std::move(claim), archive, std::move(change));
}

QCoro::Task<> ChangeFlow::saveBack() {
    // The offer is taken only after the claim is held, so a refused claim leaves it in place for a
    // later try.
    if (!m_window.m_task.saveBackOffer())
        co_return;
    TaskClaim claim(m_window);
    if (!claim.held())
        co_return;
    const SaveBackOffer offer = *m_window.m_task.takeSaveBackOffer();
    ArchiveChange change = [this, offer](std::optional<QString> password) {
        return m_window.m_engine.replaceInArchive(offer.archive, offer.member, offer.file, password);
    };
    co_await runChange(std::move(claim), offer.archive, std::move(change));
}

QCoro::Task<> ChangeFlow::runChange(TaskClaim claim, QString archive, ArchiveChange change) {
    const QPointer<ChangeFlow> self(this);
    std::optional<QString> password;
    // An encrypted archive takes what is added under its own password, asked for each change; the outer
    // archive a preview is saved back into while an archive inside is open, too.
    const ArchiveScan *scan = m_window.m_session.path() == archive
                                  ? (m_window.m_session.scan() ? &*m_window.m_session.scan() : nullptr)
                                  : nullptr;
    // An outer archive of that path overrides the session's listing; for any other archive the
    // scan stays null and no password is asked.
    for (const OuterArchive &outer : std::as_const(m_window.m_session.outerArchives()))
        if (outer.archive == archive)
            scan = &outer.scan;
    if (scan && anyEncrypted(*scan)) {
        // A cancelled password dialog abandons the change.
        password = co_await m_window._passwordDialog(archive);
        if (gone(self) || !password)
            co_return;
    }
    // Archive, password and change are captured by value, so _work can run the task after this
    // frame has moved on.
    std::function<QCoro::Task<>()> task = [this, archive, password, change] {
        return changeTask(archive, password, change);
    };
    co_await m_window._work(std::move(claim), std::move(task));
}

QCoro::Task<> ChangeFlow::changeTask(QString archive, std::optional<QString> password, ArchiveChange change) {
    const QPointer<ChangeFlow> self(this);
    // The change is made on a copy: a refused password left the archive as it was and is asked again.
    const ArchiveAppState::PasswordOutcome outcome =
        co_await m_window._withPasswordRetries(archive, password, std::move(change));
    // outcome.password is the password the change finally took; when not done, nothing is relisted
    // and no notice is shown.
    if (gone(self) || !outcome.done)
        co_return;
    co_await relist(archive, outcome.password);
    if (!gone(self))
        m_window._showNotice(m_window._t(QStringLiteral("archiveChanged")));
}

QCoro::Task<> ChangeFlow::relist(QString archive, std::optional<QString> password) {
    const QPointer<ChangeFlow> self(this);
    // Read again with the session's filename encoding and the password the change took.
    ArchiveScan scan =
        co_await m_window.m_engine.inspect(archive, m_window.m_session.filenameEncoding(), password);
    if (gone(self))
        co_return;
    // Indexing runs on a worker thread; QtConcurrent works on its own copy of the scan, so the
    // scan can still be moved below.
    QFuture<std::shared_ptr<const FolderIndex>> indexing = QtConcurrent::run(&FolderIndex::build, scan);
    std::shared_ptr<const FolderIndex> index = co_await indexing;
    if (gone(self))
        co_return;
    // A file previewed before an archive inside was opened is saved back into the outer archive, which
    // shows again on the way back: as it is now.
    for (const OuterArchive &outer : m_window.m_session.outerArchives())
        if (outer.archive == archive) {
            QString folder = survivingFolder(outer.folder, scan);
            m_window.m_session.relistOuter(archive, std::move(scan), std::move(index), std::move(folder));
            co_return;
        }
    // If another archive was opened while the change ran, its listing is not overwritten.
    if (m_window.m_session.path() != archive)
        co_return;
    QString folder = survivingFolder(m_window.m_session.folder(), scan);
    m_window.m_session.relist(std::move(scan), std::move(index), std::move(folder));
    m_window.redraw();
}

void ChangeFlow::watchPreview(const QString &archive, const QString &member, const QString &file) {
    // The watcher is made on the first preview and connected once.
    if (!m_previewWatcher) {
        m_previewWatcher = new QFileSystemWatcher(this);
        connect(m_previewWatcher, &QFileSystemWatcher::fileChanged, this, &ChangeFlow::previewChanged);
    }
    m_previewWatcher->addPath(file);
    // Keyed by the previewed file, so a second preview to the same path replaces the earlier
    // offer.
    m_previewed.insert(file, SaveBackOffer{archive, member, file});
}

void ChangeFlow::previewChanged(const QString &file) {
    const auto found = m_previewed.constFind(file);
    if (found == m_previewed.cend())
        return;
    // Editors that save by writing a new file and renaming it over the old one end the watch: renew it.
    if (QFileInfo::exists(file) && !m_previewWatcher->files().contains(file))
        m_previewWatcher->addPath(file);
    // A file that was removed rather than replaced raises no offer.
    if (!QFileInfo::exists(file))
        return;
    m_window._showNotice(m_window._t(QStringLiteral("saveBackAsk")).arg(shownArchiveName(found->archive)));
    // The offer is stored on the task model and the redraw shows it; the banner's "Save back" then
    // leads to saveBack.
    m_window.m_task.offerSaveBack(*found);
    m_window.redraw();
}

} // namespace vorodorez
