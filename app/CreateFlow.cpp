#include "app/AppTexts.h"
#include "app/ArchiveAppState.h"
#include "app/DisplayText.h"
#include "embedding/FileDialogs.h"

#include <QDir>
#include <QFileInfo>

namespace vorodorez {

namespace {

bool encryptable(const QString &format) {
    return format == QStringLiteral("zip") || format == QStringLiteral("7z");
}

// The folder that holds the source, where the save dialog starts: "/home/ann" for "/home/ann/Photos/".
QString besideSource(const QString &source) {
    QString path = source;
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return QFileInfo(path).absolutePath();
}

} // namespace

QString ArchiveAppState::_suggestedName(const QString &source, const QString &format) {
    return displaytext::lastSegment(source).value_or(apptexts::unnamedSource) + u'.' + format;
}

QCoro::Task<> ArchiveAppState::_create() {
    const QPointer<ArchiveAppState> self(this);
    if (!createSource)
        co_return;
    const QString source = *createSource;
    FileQuestion question =
        [confirm = _t(QStringLiteral("save")),
         suggested = QDir(besideSource(source)).filePath(_suggestedName(source, createFormat))](
            FileDialogs &dialogs) { return dialogs.chooseSaveLocation(confirm, suggested); };
    const std::optional<QString> output = co_await _askFileDialogs(std::move(question));
    if (gone(self) || !output)
        co_return;
    std::optional<QString> password;
    if (encryptable(createFormat) && !passwordBuffer.isEmpty())
        password = passwordBuffer;
    std::function<QCoro::Task<>()> task = [=, this, format = createFormat, preset = createPreset] {
        return _createTask(source, *output, format, password, preset);
    };
    co_await _work(std::move(task));
}

QCoro::Task<> ArchiveAppState::_createTask(QString source, QString output, QString format,
                                           std::optional<QString> password, QString preset) {
    const QPointer<ArchiveAppState> self(this);
    co_await engine.create(source, output, format, progressCallback(), password, preset);
    if (gone(self))
        co_return;
    _showNotice(_t(QStringLiteral("done")) + QStringLiteral(": ") + output, QFileInfo(output).absolutePath(),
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
    createSource = chosen;
    redraw();
}

QCoro::Task<> ArchiveAppState::_chooseCreateFile() {
    const QPointer<ArchiveAppState> self(this);
    FileQuestion question = [](FileDialogs &dialogs) { return dialogs.openFile(std::nullopt); };
    const std::optional<QString> chosen = co_await _askFileDialogs(std::move(question));
    if (gone(self) || !chosen)
        co_return;
    createSource = chosen;
    redraw();
}

void ArchiveAppState::_chooseFormat(const QString &format) {
    createFormat = format;
    redraw();
    // Stored in the background; the choice holds for this run whatever the store makes of it.
    if (preferences)
        runDetached(preferences->set(QStringLiteral("format"), format));
}

void ArchiveAppState::_choosePreset(const QString &preset) {
    createPreset = preset;
    redraw();
    if (preferences)
        runDetached(preferences->set(QStringLiteral("preset"), preset));
}

void ArchiveAppState::_editPassword(const QString &text) {
    if (text == passwordBuffer)
        return;
    passwordBuffer = text;
    redraw();
}

void ArchiveAppState::_togglePasswordVisible() {
    passwordVisible = !passwordVisible;
    redraw();
}

} // namespace vorodorez
