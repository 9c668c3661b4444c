#include "app/ArchiveAppState.h"
#include "app/ChangeDialogs.h"
#include "app/DisplayText.h"
#include "app/FolderIndex.h"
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

bool anyEncrypted(const ArchiveScan &scan) {
    return std::any_of(scan.entries.cbegin(), scan.entries.cend(),
                       [](const ArchiveEntry &entry) { return entry.encrypted; });
}

QString shownArchiveName(const QString &archive) {
    return displaytext::visibleName(QFileInfo(archive).fileName());
}

QString lastName(const QString &member) {
    return member.section(QLatin1Char('/'), -1);
}

// The folder the page showed, or the nearest one above it that the changed archive still has.
QString survivingFolder(QString folder, const ArchiveScan &scan) {
    while (!folder.isEmpty()) {
        const bool present =
            std::any_of(scan.entries.cbegin(), scan.entries.cend(), [&folder](const auto &entry) {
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

QCoro::Task<bool> ArchiveAppState::_confirmChange(QString objectName, QString title, QString question,
                                                  QString confirm) {
    const QPointer<ArchiveAppState> self(this);
    QDialog *dialog = makeChangeConfirmDialog(m_words, objectName, title, question, confirm);
    const int answer = co_await m_dialogHost.show(dialog);
    co_return !gone(self) && answer == QDialog::Accepted;
}

QCoro::Task<> ArchiveAppState::_addDropped(QStringList paths) {
    const QPointer<ArchiveAppState> self(this);
    if (!m_session.path() || !m_session.scan() || paths.isEmpty())
        co_return;
    TaskClaim claim(*this);
    if (!claim.held())
        co_return;
    if (_refuseChangeToCopy())
        co_return;
    const QString archive = *m_session.path();
    // Named outside the co_await: GCC 12 destroys temporaries of a co_await expression twice.
    const QString objectName = QStringLiteral("addDialog");
    const QString title = _t(QStringLiteral("addToArchive"));
    const QString question = _t(QStringLiteral("addConfirm")).arg(shownArchiveName(archive));
    const bool confirmed = co_await _confirmChange(objectName, title, question, title);
    if (!confirmed)
        co_return;
    ArchiveChange change = [this, archive, paths, into = m_session.folder(),
                            policy = m_session.conflictPolicy()](std::optional<QString> password) {
        return m_engine.addToArchive(archive, paths, into, policy, password, progressCallback());
    };
    co_await _runChange(std::move(claim), archive, std::move(change));
}

QCoro::Task<> ArchiveAppState::_deleteSelected() {
    const QPointer<ArchiveAppState> self(this);
    if (!m_session.path() || !m_session.scan() || m_session.selectedPaths().isEmpty())
        co_return;
    TaskClaim claim(*this);
    if (!claim.held())
        co_return;
    if (_refuseChangeToCopy())
        co_return;
    const QString archive = *m_session.path();
    const QStringList members = m_session.selectedPaths();
    if (deletionEmpties(m_session.scan()->entries, members)) {
        _showFailure(_t(QStringLiteral("deleteEverything")));
        co_return;
    }
    QString named = displaytext::visibleName(lastName(members.constFirst()));
    if (members.size() > 1)
        named = m_words.get(QStringLiteral("sourcesMore"), members.size() - 1).arg(named);
    const QString question = _t(QStringLiteral("deleteConfirm")).arg(named, shownArchiveName(archive));
    const QString objectName = QStringLiteral("deleteDialog");
    const QString title = _t(QStringLiteral("deleteMember"));
    const bool confirmed = co_await _confirmChange(objectName, title, question, title);
    if (!confirmed)
        co_return;
    ArchiveChange change = [this, archive, members](std::optional<QString> password) {
        return m_engine.deleteFromArchive(archive, members, password);
    };
    co_await _runChange(std::move(claim), archive, std::move(change));
}

QCoro::Task<> ArchiveAppState::_renameSelected() {
    const QPointer<ArchiveAppState> self(this);
    // A rename names one member; with several selected it would be a guess which one.
    if (!m_session.path() || !m_session.scan() || m_session.selectedPaths().size() != 1)
        co_return;
    TaskClaim claim(*this);
    if (!claim.held())
        co_return;
    if (_refuseChangeToCopy())
        co_return;
    const QString archive = *m_session.path();
    const QString member = m_session.selectedPaths().constFirst();
    QDialog *dialog = makeRenameDialog(m_words, lastName(member));
    const QPointer<QLineEdit> field = dialog->findChild<QLineEdit *>(QStringLiteral("newName"));
    QString newName;
    // Read before the dialog goes: the host deletes it once it is closed.
    connect(dialog, &QDialog::accepted, this, [field, &newName] {
        if (field)
            newName = field->text();
    });
    const int answer = co_await m_dialogHost.show(dialog);
    if (gone(self) || answer != QDialog::Accepted || newName.isEmpty() || newName == lastName(member))
        co_return;
    ArchiveChange change = [this, archive, member, newName](std::optional<QString> password) {
        return m_engine.renameInArchive(archive, member, newName, password);
    };
    co_await _runChange(std::move(claim), archive, std::move(change));
}

QCoro::Task<> ArchiveAppState::_saveBack() {
    if (!m_task.saveBackOffer())
        co_return;
    TaskClaim claim(*this);
    if (!claim.held())
        co_return;
    const SaveBackOffer offer = *m_task.takeSaveBackOffer();
    ArchiveChange change = [this, offer](std::optional<QString> password) {
        return m_engine.replaceInArchive(offer.archive, offer.member, offer.file, password);
    };
    co_await _runChange(std::move(claim), offer.archive, std::move(change));
}

QCoro::Task<> ArchiveAppState::_runChange(TaskClaim claim, QString archive, ArchiveChange change) {
    const QPointer<ArchiveAppState> self(this);
    std::optional<QString> password;
    // An encrypted archive takes what is added under its own password, asked for each change; the outer
    // archive a preview is saved back into while an archive inside is open, too.
    const ArchiveScan *scan =
        m_session.path() == archive ? (m_session.scan() ? &*m_session.scan() : nullptr) : nullptr;
    for (const OuterArchive &outer : std::as_const(m_session.outerArchives()))
        if (outer.archive == archive)
            scan = &outer.scan;
    if (scan && anyEncrypted(*scan)) {
        password = co_await _passwordDialog(archive);
        if (gone(self) || !password)
            co_return;
    }
    std::function<QCoro::Task<>()> task = [this, archive, password, change] {
        return _changeTask(archive, password, change);
    };
    co_await _work(std::move(claim), std::move(task));
}

QCoro::Task<> ArchiveAppState::_changeTask(QString archive, std::optional<QString> password,
                                           ArchiveChange change) {
    const QPointer<ArchiveAppState> self(this);
    // The change is made on a copy: a refused password left the archive as it was and is asked again.
    const PasswordOutcome outcome = co_await _withPasswordRetries(archive, password, std::move(change));
    if (gone(self) || !outcome.done)
        co_return;
    co_await _relist(archive, outcome.password);
    if (!gone(self))
        _showNotice(_t(QStringLiteral("archiveChanged")));
}

QCoro::Task<> ArchiveAppState::_relist(QString archive, std::optional<QString> password) {
    const QPointer<ArchiveAppState> self(this);
    ArchiveScan scan = co_await m_engine.inspect(archive, m_session.filenameEncoding(), password);
    if (gone(self))
        co_return;
    QFuture<std::shared_ptr<const FolderIndex>> indexing = QtConcurrent::run(&FolderIndex::build, scan);
    std::shared_ptr<const FolderIndex> index = co_await indexing;
    if (gone(self))
        co_return;
    // A file previewed before an archive inside was opened is saved back into the outer archive, which
    // shows again on the way back: as it is now.
    for (const OuterArchive &outer : m_session.outerArchives())
        if (outer.archive == archive) {
            QString folder = survivingFolder(outer.folder, scan);
            m_session.relistOuter(archive, std::move(scan), std::move(index), std::move(folder));
            co_return;
        }
    if (m_session.path() != archive)
        co_return;
    QString folder = survivingFolder(m_session.folder(), scan);
    m_session.relist(std::move(scan), std::move(index), std::move(folder));
    redraw();
}

void ArchiveAppState::_watchPreview(const QString &archive, const QString &member, const QString &file) {
    if (!m_previewWatcher) {
        m_previewWatcher = new QFileSystemWatcher(this);
        connect(m_previewWatcher, &QFileSystemWatcher::fileChanged, this, &ArchiveAppState::_previewChanged);
    }
    m_previewWatcher->addPath(file);
    m_previewed.insert(file, SaveBackOffer{archive, member, file});
}

void ArchiveAppState::_previewChanged(const QString &file) {
    const auto found = m_previewed.constFind(file);
    if (found == m_previewed.cend())
        return;
    // Editors that save by writing a new file and renaming it over the old one end the watch: renew it.
    if (QFileInfo::exists(file) && !m_previewWatcher->files().contains(file))
        m_previewWatcher->addPath(file);
    if (!QFileInfo::exists(file))
        return;
    _showNotice(_t(QStringLiteral("saveBackAsk")).arg(shownArchiveName(found->archive)));
    m_task.offerSaveBack(*found);
    redraw();
}

} // namespace vorodorez
