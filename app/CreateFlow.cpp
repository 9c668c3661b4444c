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
    return format == QStringLiteral("zip") || format == QStringLiteral("7z");
}

// The endings a name of the format may already carry: its own, and the short form of a compressed tar.
QStringList endingsOf(const QString &format) {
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
    return chosen == output && QFileInfo::exists(output) ? archiveoutput::Existing::replace
                                                         : archiveoutput::Existing::refuse;
}

} // namespace

QString ArchiveAppState::_suggestedName(const QString &source, const QString &format) {
    return displaytext::lastSegment(source).value_or(apptexts::unnamedSource) + u'.' + format;
}

QString ArchiveAppState::_suggestedPath(const QString &source, const QString &format) {
    const QString holder = QFileInfo(QDir::cleanPath(source)).absolutePath();
    return QDir(holder).filePath(_suggestedName(source, format));
}

QString ArchiveAppState::_suggestedName(const QStringList &sources, const QString &format) {
    if (sources.size() == 1)
        return _suggestedName(sources.constFirst(), format);
    return _suggestedName(QFileInfo(QDir::cleanPath(sources.constFirst())).absolutePath(), format);
}

QString ArchiveAppState::_suggestedPath(const QStringList &sources, const QString &format) {
    const QString holder = QFileInfo(QDir::cleanPath(sources.constFirst())).absolutePath();
    return QDir(holder).filePath(_suggestedName(sources, format));
}

QString ArchiveAppState::_withEnding(const QString &path, const QString &format) {
    for (const QString &ending : endingsOf(format))
        if (path.endsWith(ending, Qt::CaseInsensitive))
            return path;
    // A name ending in ".tar" lacks only the compression: "notes.tar" and ".gz".
    if (format.startsWith(QLatin1String("tar.")) && path.endsWith(QLatin1String(".tar"), Qt::CaseInsensitive))
        return path + format.mid(3);
    return path + u'.' + format;
}

QCoro::Task<> ArchiveAppState::_create() {
    const QPointer<ArchiveAppState> self(this);
    if (m_createSources.isEmpty())
        co_return;
    // Held from the save dialog on: an archive handed over meanwhile waits for this flow to end.
    TaskClaim claim(*this);
    if (!claim.held())
        co_return;
    const QStringList sources = m_createSources;
    const QString format = m_createFormat;
    const QString preset = m_createPreset;
    const qint64 volumeBytes = encryptable(format) ? m_createVolumeBytes : 0;
    FileQuestion question = [confirm = _t(QStringLiteral("save")),
                             suggested = _suggestedPath(sources, format), format](FileDialogs &dialogs) {
        return dialogs.chooseSaveLocation(confirm, suggested, format);
    };
    const std::optional<QString> chosen = co_await _askFileDialogs(std::move(question));
    if (gone(self) || !chosen)
        co_return;
    const QString output = _withEnding(*chosen, format);
    // The save dialog asked about the name it showed, not about the volumes that take numbers after it.
    const archiveoutput::Existing existing =
        volumeBytes > 0 ? archiveoutput::Existing::refuse : existingFor(*chosen, output);
    std::optional<QString> password;
    if (encryptable(format) && !m_passwordBuffer.isEmpty())
        password = m_passwordBuffer;
    std::function<QCoro::Task<>()> task = [=, this] {
        return _createTask(sources, output, format, password, preset, existing, volumeBytes);
    };
    co_await _work(std::move(claim), std::move(task));
}

qint64 ArchiveAppState::_sourceBytes(const QStringList &sources) {
    namespace fs = std::filesystem;
    qint64 total = 0;
    std::error_code error;
    const auto fileBytes = [&error](const fs::directory_entry &item) -> qint64 {
        return item.is_regular_file(error) && !item.is_symlink(error) ? qint64(item.file_size(error)) : 0;
    };
    for (const QString &source : sources) {
        const fs::directory_entry root(fs::path(QFile::encodeName(source).toStdString()), error);
        total += fileBytes(root);
        if (!root.is_directory(error) || root.is_symlink(error))
            continue;
        // Unreadable folders are passed over: the figure only informs, the archiver reports the failure.
        for (fs::recursive_directory_iterator
                 it(root.path(), fs::directory_options::skip_permission_denied, error),
             end;
             !error && it != end; it.increment(error))
            total += fileBytes(*it);
        error.clear();
    }
    return total;
}

QCoro::Task<> ArchiveAppState::_createTask(QStringList sources, QString output, QString format,
                                           std::optional<QString> password, QString preset,
                                           archiveoutput::Existing existing, qint64 volumeBytes) {
    const QPointer<ArchiveAppState> self(this);
    QFuture<qint64> measuring = QtConcurrent::run(&ArchiveAppState::_sourceBytes, sources);
    const qint64 totalBytes = co_await measuring;
    if (gone(self))
        co_return;
    co_await m_engine.create(sources, output, format, progressCallback(totalBytes), password, preset,
                             existing, volumeBytes);
    if (gone(self))
        co_return;
    const QString made = volumeBytes > 0 ? output + QStringLiteral(".001") : output;
    _showNotice(_t(QStringLiteral("done")) + QStringLiteral(": ") + made, QFileInfo(output).absolutePath(),
                QStringLiteral("showInFolder"));
}

QCoro::Task<> ArchiveAppState::_chooseCreateFolder() {
    const QPointer<ArchiveAppState> self(this);
    FileQuestion question = [confirm = _t(QStringLiteral("source"))](FileDialogs &dialogs) {
        return dialogs.chooseFolder(confirm, QString());
    };
    const std::optional<QString> chosen = co_await _askFileDialogs(std::move(question));
    if (gone(self) || !chosen)
        co_return;
    chooseCreateSources(QStringList{*chosen});
}

QCoro::Task<> ArchiveAppState::_chooseCreateFile() {
    const QPointer<ArchiveAppState> self(this);
    FileQuestion question = [](FileDialogs &dialogs) { return dialogs.openFile(std::nullopt); };
    const std::optional<QString> chosen = co_await _askFileDialogs(std::move(question));
    if (gone(self) || !chosen)
        co_return;
    chooseCreateSources(QStringList{*chosen});
}

void ArchiveAppState::chooseCreateSources(QStringList sources) {
    m_createSources = std::move(sources);
    redraw();
}

void ArchiveAppState::_chooseVolumeBytes(qint64 bytes) {
    m_createVolumeBytes = std::max<qint64>(bytes, 0);
    redraw();
}

void ArchiveAppState::_chooseFormat(const QString &format) {
    m_createFormat = format;
    redraw();
    // Stored in the background; the choice holds for this run whatever the store makes of it.
    if (m_preferences)
        runDetached(m_preferences->set(QStringLiteral("format"), format));
}

void ArchiveAppState::_choosePreset(const QString &preset) {
    m_createPreset = preset;
    redraw();
    if (m_preferences)
        runDetached(m_preferences->set(QStringLiteral("preset"), preset));
}

void ArchiveAppState::_editPassword(const QString &text) {
    if (text == m_passwordBuffer)
        return;
    m_passwordBuffer = text;
    redraw();
}

void ArchiveAppState::_togglePasswordVisible() {
    m_passwordVisible = !m_passwordVisible;
    redraw();
}

} // namespace vorodorez
