#pragma once

#include "app/TaskClaim.h"
#include "app/TaskModel.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QFileSystemWatcher;

namespace vorodorez {

class ArchiveAppState;

// Changes to the open archive: adding, deleting, renaming, and saving an edited preview back. Each asks
// first, then changes the archive in place, lists it again and keeps the page in the folder it showed (or
// the nearest one above it that is left). It watches the previewed files and offers to save one back once
// it is edited.
class ChangeFlow : public QObject {
    Q_OBJECT
public:
    explicit ChangeFlow(ArchiveAppState &window);

    QCoro::Task<> addDropped(QStringList paths);
    QCoro::Task<> deleteSelected();
    QCoro::Task<> renameSelected();
    // The banner's "Save back": the edited file in place of the member.
    QCoro::Task<> saveBack();
    // A member previewed on its own: once its file is saved, the banner offers to put it back.
    void watchPreview(const QString &archive, const QString &member, const QString &file);

private:
    // One run of a change with a password; a refused one raises wrongPassword.
    using ArchiveChange = std::function<QCoro::Task<>(std::optional<QString> password)>;
    QCoro::Task<bool> confirmChange(QString objectName, QString title, QString question, QString confirm);
    QCoro::Task<> runChange(TaskClaim claim, QString archive, ArchiveChange change);
    QCoro::Task<> changeTask(QString archive, std::optional<QString> password, ArchiveChange change);
    QCoro::Task<> relist(QString archive, std::optional<QString> password);
    void previewChanged(const QString &file);
    // True once this flow or its window is gone or shut down: a step resumed after that does nothing.
    static bool gone(const QPointer<ChangeFlow> &self);

    ArchiveAppState &m_window;
    QFileSystemWatcher *m_previewWatcher = nullptr;
    QHash<QString, SaveBackOffer> m_previewed; // by the previewed file's path
};

} // namespace vorodorez
