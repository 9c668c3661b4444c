/*
 * Gathers the choices for a new archive (sources, format, compression preset, volume size) and
 * makes it. create takes a TaskClaim, asks for a save location through the window's file dialogs,
 * gives the name its ending, decides whether an existing file may be replaced, and passes
 * createTask to the window's _work. createTask measures the sources on a worker thread so progress
 * has a total, then calls the engine and announces the first file made. The choose methods change
 * the held choices and emit changed; format and preset are also stored in the preferences in the
 * background, while restore sets them without either.
 */
#include "app/CreateFlow.h"
#include "app/AppTexts.h"
#include "app/ArchiveAppState.h"
#include "app/DisplayText.h"
#include "embedding/FileDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

#include <algorithm>
#include <filesystem>

namespace vorodorez {

namespace {

bool encryptable(const QString &format) {
    // Only these two formats take a password or volumes; the others are made with neither.
    return format == QStringLiteral("zip") || format == QStringLiteral("7z");
}

// The endings a name of the format may already carry: its own, and the short form of a compressed tar.
QStringList endingsOf(const QString &format) {
    // Example: "tar.gz" gives ".tar.gz" and ".tgz"; "zip" gives only ".zip".
    static const QHash<QString, QString> shortForms{{QStringLiteral("tar.gz"), QStringLiteral(".tgz")},
                                                    {QStringLiteral("tar.xz"), QStringLiteral(".txz")},
                                                    {QStringLiteral("tar.zst"), QStringLiteral(".tzst")}};
    QStringList endings{u'.' + format};
    if (shortForms.contains(format))
        endings.append(shortForms.value(format));
    return endings;
}

// The save dialog asks before it answers a file that exists; a name that only got its ending afterwards
// names a file nobody was asked about, and the engine refuses to replace that one.
archiveoutput::Existing existingFor(const QString &chosen, const QString &output) {
    // Example: "a.zip" chosen and existing gives replace; "a" chosen gives the output "a.zip",
    // which is refused even if it exists.
    return chosen == output && QFileInfo::exists(output) ? archiveoutput::Existing::replace
                                                         : archiveoutput::Existing::refuse;
}

} // namespace

CreateFlow::CreateFlow(ArchiveAppState &window) : QObject(&window), m_window(window) {}

bool CreateFlow::gone(const QPointer<CreateFlow> &self) {
    return !self || self->m_window.disposed();
}

void CreateFlow::restore(QString format, QString preset) {
    m_format = std::move(format);
    m_preset = std::move(preset);
}

QString CreateFlow::suggestedName(const QString &source, const QString &format) {
    // When displaytext::lastSegment has no value, apptexts::unnamedSource takes its place before
    // the ending.
    return displaytext::lastSegment(source).value_or(apptexts::unnamedSource) + u'.' + format;
}

QString CreateFlow::suggestedPath(const QString &source, const QString &format) {
    // cleanPath drops a trailing slash, so a folder given as "dir/" gets its archive beside it
    // rather than inside it.
    const QString holder = QFileInfo(QDir::cleanPath(source)).absolutePath();
    return QDir(holder).filePath(suggestedName(source, format));
}

QString CreateFlow::suggestedName(const QStringList &sources, const QString &format) {
    if (sources.size() == 1)
        return suggestedName(sources.constFirst(), format);
    // Several sources are named after the folder holding the first one, and placed in that folder.
    return suggestedName(QFileInfo(QDir::cleanPath(sources.constFirst())).absolutePath(), format);
}

QString CreateFlow::suggestedPath(const QStringList &sources, const QString &format) {
    const QString holder = QFileInfo(QDir::cleanPath(sources.constFirst())).absolutePath();
    return QDir(holder).filePath(suggestedName(sources, format));
}

QString CreateFlow::withEnding(const QString &path, const QString &format) {
    // Examples for "tar.gz": "notes.TGZ" is kept, "notes.tar" becomes "notes.tar.gz" and "notes"
    // becomes "notes.tar.gz".
    for (const QString &ending : endingsOf(format))
        if (path.endsWith(ending, Qt::CaseInsensitive))
            return path;
    // A name ending in ".tar" lacks only the compression: "notes.tar" and ".gz".
    if (format.startsWith(QLatin1String("tar.")) && path.endsWith(QLatin1String(".tar"), Qt::CaseInsensitive))
        return path + format.mid(3);
    return path + u'.' + format;
}

QCoro::Task<> CreateFlow::create() {
    const QPointer<CreateFlow> self(this);
    // With no sources chosen no dialog is shown.
    if (m_sources.isEmpty())
        co_return;
    // Held from the save dialog on: an archive handed over meanwhile waits for this flow to end.
    TaskClaim claim(m_window);
    if (!claim.held())
        co_return;
    // The choices are copied now, so choices changed on the page while the dialog or the work runs
    // do not reach this run.
    const QStringList sources = m_sources;
    const QString format = m_format;
    const QString preset = m_preset;
    // A size of 0 means one file without volumes.
    const qint64 volumeBytes = encryptable(format) ? m_volumeBytes : 0;
    ArchiveAppState::FileQuestion question =
        [confirm = m_window._t(QStringLiteral("save")), suggested = suggestedPath(sources, format),
         format](FileDialogs &dialogs) { return dialogs.chooseSaveLocation(confirm, suggested, format); };
    const std::optional<QString> chosen = co_await m_window._askFileDialogs(std::move(question));
    if (gone(self) || !chosen)
        co_return;
    const QString output = withEnding(*chosen, format);
    // The save dialog asked about the name it showed, not about the volumes that take numbers after it.
    const archiveoutput::Existing existing =
        volumeBytes > 0 ? archiveoutput::Existing::refuse : existingFor(*chosen, output);
    std::optional<QString> password;
    // A password is passed only for zip or 7z and only when the buffer holds text.
    if (encryptable(format) && !m_window.passwordBuffer().isEmpty())
        password = m_window.passwordBuffer();
    std::function<QCoro::Task<>()> task = [=, this] {
        return createTask(sources, output, format, password, preset, existing, volumeBytes);
    };
    co_await m_window._work(std::move(claim), std::move(task));
}

qint64 CreateFlow::sourceBytes(const QStringList &sources) {
    namespace fs = std::filesystem;
    qint64 total = 0;
    std::error_code error;
    // Only regular files that are not symbolic links count; anything else adds 0.
    const auto fileBytes = [&error](const fs::directory_entry &item) -> qint64 {
        return item.is_regular_file(error) && !item.is_symlink(error) ? qint64(item.file_size(error)) : 0;
    };
    for (const QString &source : sources) {
        const fs::directory_entry root(fs::path(QFile::encodeName(source).toStdString()), error);
        total += fileBytes(root);
        // A symbolic link to a folder is not followed, so a linked tree is not counted.
        if (!root.is_directory(error) || root.is_symlink(error))
            continue;
        // Unreadable folders are passed over: the figure only informs, the archiver reports the failure.
        for (fs::recursive_directory_iterator
                 it(root.path(), fs::directory_options::skip_permission_denied, error),
             end;
             !error && it != end; it.increment(error))
            total += fileBytes(*it);
        // Cleared, so one source's failure does not stop the next source from being measured.
        error.clear();
    }
    return total;
}

QCoro::Task<> CreateFlow::createTask(QStringList sources, QString output, QString format,
                                     std::optional<QString> password, QString preset,
                                     archiveoutput::Existing existing, qint64 volumeBytes) {
    const QPointer<CreateFlow> self(this);
    // Measured on a worker thread; the total becomes the progress callback's whole.
    QFuture<qint64> measuring = QtConcurrent::run(&CreateFlow::sourceBytes, sources);
    const qint64 totalBytes = co_await measuring;
    if (gone(self))
        co_return;
    co_await m_window.engine().create(sources, output, format, m_window.progressCallback(totalBytes),
                                      password, preset, existing, volumeBytes);
    if (gone(self))
        co_return;
    // With volumes the first file carries ".001" after the name, e.g. "backup.7z.001"; the notice
    // names it and offers its folder.
    const QString made = volumeBytes > 0 ? output + QStringLiteral(".001") : output;
    m_window._showNotice(m_window._t(QStringLiteral("done")) + QStringLiteral(": ") + made,
                         QFileInfo(output).absolutePath(), QStringLiteral("showInFolder"));
}

QCoro::Task<> CreateFlow::chooseFolder() {
    const QPointer<CreateFlow> self(this);
    ArchiveAppState::FileQuestion question =
        [confirm = m_window._t(QStringLiteral("source"))](FileDialogs &dialogs) {
            return dialogs.chooseFolder(confirm, QString());
        };
    const std::optional<QString> chosen = co_await m_window._askFileDialogs(std::move(question));
    if (gone(self) || !chosen)
        co_return;
    // The chosen folder replaces every earlier source.
    chooseSources(QStringList{*chosen});
}

QCoro::Task<> CreateFlow::chooseFile() {
    const QPointer<CreateFlow> self(this);
    ArchiveAppState::FileQuestion question = [](FileDialogs &dialogs) {
        return dialogs.openFile(std::nullopt);
    };
    const std::optional<QString> chosen = co_await m_window._askFileDialogs(std::move(question));
    if (gone(self) || !chosen)
        co_return;
    chooseSources(QStringList{*chosen});
}

void CreateFlow::chooseSources(QStringList sources) {
    m_sources = std::move(sources);
    Q_EMIT changed();
}

void CreateFlow::chooseVolumeBytes(qint64 bytes) {
    // A negative size is held as 0, which makes no volumes.
    m_volumeBytes = std::max<qint64>(bytes, 0);
    Q_EMIT changed();
}

void CreateFlow::chooseFormat(const QString &format) {
    m_format = format;
    Q_EMIT changed();
    // Stored in the background; the choice holds for this run whatever the store makes of it.
    if (ArchivePreferences *preferences = m_window.preferences())
        runDetached(preferences->set(QStringLiteral("format"), format));
}

void CreateFlow::choosePreset(const QString &preset) {
    m_preset = preset;
    Q_EMIT changed();
    // Stored in the background as the format is; the choice holds for this run either way.
    if (ArchivePreferences *preferences = m_window.preferences())
        runDetached(preferences->set(QStringLiteral("preset"), preset));
}

} // namespace vorodorez
