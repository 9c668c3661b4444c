#include "app/ArchiveAppState.h"
#include "app/ExtractFlow.h"

#include <QFileInfo>
#include <QSet>

namespace vorodorez {

namespace {

// One file URL per selected row that came out: a folder's own, not one for each file below it. Only what
// the extraction placed is named; a row it left out never shows. Each file is matched by the folders above
// it, not against every row: a drag of a whole large archive stays quick.
QList<QUrl> draggedUrls(const QString &folder, const QStringList &targets, const QStringList &placed) {
    const QSet<QString> selected(targets.cbegin(), targets.cend());
    const QString root = folder + QLatin1Char('/');
    QSet<QString> named;
    QList<QUrl> urls;
    for (const QString &path : placed) {
        QString top = path;
        if (path.startsWith(root)) {
            const QString inside = path.mid(root.size());
            for (qsizetype slash = inside.indexOf(u'/');; slash = inside.indexOf(u'/', slash + 1)) {
                const QString above = slash < 0 ? inside : inside.left(slash);
                if (selected.contains(above)) {
                    top = root + above;
                    break;
                }
                if (slash < 0)
                    break;
            }
        }
        if (named.contains(top))
            continue;
        named.insert(top);
        urls.append(QUrl::fromLocalFile(top));
    }
    // An empty folder holds no file to name it; it came out all the same, into a folder of the drag's own.
    for (const QString &target : targets) {
        const QFileInfo placedFolder(root + target);
        if (!named.contains(placedFolder.filePath()) && placedFolder.isDir() && !placedFolder.isSymLink()) {
            named.insert(placedFolder.filePath());
            urls.append(QUrl::fromLocalFile(placedFolder.filePath()));
        }
    }
    return urls;
}

} // namespace

QCoro::Task<std::optional<ExtractFlow::DraggedFiles>> ExtractFlow::extractForDrag() {
    const QPointer<ExtractFlow> self(this);
    if (m_window.m_session.selectedPaths().isEmpty())
        co_return std::nullopt;
    // The rows are held to every rule "Extract selected" holds them to: the safety check's dialogs, the
    // password, staging and verification.
    QStringList targets = m_window.m_session.selectedPaths();
    std::optional<ExtractionStart> start = co_await startExtraction(std::move(targets));
    if (gone(self) || !start)
        co_return std::nullopt;
    const std::optional<QString> folder = newPreviewFolder();
    if (!folder)
        co_return std::nullopt;
    auto urls = std::make_shared<QList<QUrl>>();
    std::function<QCoro::Task<>()> task =
        [this, archive = start->archive, folder = *folder, password = start->password, scan = start->scan,
         targets = start->targets, urls] { return dragTask(archive, folder, password, scan, targets, urls); };
    co_await m_window._work(std::move(start->claim), std::move(task));
    if (gone(self) || urls->isEmpty())
        co_return std::nullopt;
    co_return std::optional<DraggedFiles>(DraggedFiles{*folder, *urls});
}

QCoro::Task<> ExtractFlow::dragTask(QString archive, QString folder, std::optional<QString> password,
                                    ArchiveScan scan, QStringList targets,
                                    std::shared_ptr<QList<QUrl>> urls) {
    const QStringList placed = co_await m_window.m_engine.extract(
        archive, folder, m_window.m_session.filenameEncoding(), m_window.progressCallback(), password,
        m_window.m_session.conflictPolicy(), scan, targets);
    *urls = draggedUrls(folder, targets, placed);
}

} // namespace vorodorez
