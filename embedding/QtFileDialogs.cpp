/*
 * Builds the Qt file dialogs for opening a file, choosing a folder and choosing a save location,
 * and awaits each as a coroutine. makeDialog creates the dialog under the top-level window of the
 * stored widget. Each public method configures a dialog and passes it to answerOf. answerOf opens
 * it without blocking, waits for DialogEnd, gives focus back to the window, and yields the first
 * selected path, or nothing when the dialog was cancelled or destroyed.
 */
#include "embedding/QtFileDialogs.h"
#include "embedding/FocusReturn.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <qcoro/qcorosignal.h>

namespace vorodorez {

namespace {

// Turns "the dialog finished" and "the dialog was destroyed with its window" into one signal, so an
// awaiting flow always resumes.
class DialogEnd : public QObject {
    Q_OBJECT
public:
    // A dialog deleted along with its parent window emits no finished, so its destruction is
    // reported as a rejection. The queued connection delivers that rejection later from the event
    // loop rather than from inside the destructor.
    explicit DialogEnd(QDialog *dialog) {
        connect(dialog, &QDialog::finished, this, &DialogEnd::ended);
        connect(
            dialog, &QObject::destroyed, this, [this] { Q_EMIT ended(QDialog::Rejected); },
            Qt::QueuedConnection);
    }

Q_SIGNALS:
    void ended(int result);
};

QCoro::Task<std::optional<QString>> answerOf(QFileDialog *dialog) {
    // The dialog is watched through a QPointer because its window may delete it while the
    // coroutine waits. The window and the focused widget are captured before opening, so focus can
    // be handed back afterwards.
    const QPointer<QFileDialog> guard(dialog);
    const QPointer<QWidget> window(dialog->parentWidget());
    const QPointer<QWidget> focused(QApplication::focusWidget());
    DialogEnd end(dialog);
    // open() returns at once, and the coroutine stays suspended until DialogEnd emits.
    dialog->open();
    const std::optional<int> result = co_await qCoro(&end, &DialogEnd::ended);
    if (window)
        focusreturn::giveBack(window, focused);
    // A destroyed dialog has no selection to read, so this counts as no answer.
    if (!guard)
        co_return std::nullopt;
    const QStringList chosen = guard->selectedFiles();
    // The selection was read first; deleteLater defers the deletion to the event loop, so guard is
    // still valid up to here.
    guard->deleteLater();
    // Cancel, and an accepted dialog with nothing selected, both yield nothing. Only the first
    // path is used.
    if (result != QDialog::Accepted || chosen.isEmpty())
        co_return std::nullopt;
    co_return chosen.constFirst();
}

} // namespace

QtFileDialogs::QtFileDialogs(QWidget *window, QObject *parent) : FileDialogs(parent), m_window(window) {}

// Example: label "Archives" with extensions zip and 7z gives "Archives (*.zip *.ZIP *.7z *.7Z)".
// An extension without letters adds one pattern only.
QString QtFileDialogs::nameFilter(const FileTypeGroup &types) {
    QStringList patterns;
    for (const QString &extension : types.extensions) {
        patterns.append(QStringLiteral("*.") + extension);
        // File names on Linux are case-sensitive; "ARCHIVE.ZIP" is still an archive.
        const QString upper = extension.toUpper();
        if (upper != extension)
            patterns.append(QStringLiteral("*.") + upper);
    }
    return QStringLiteral("%1 (%2)").arg(types.label, patterns.join(QLatin1Char(' ')));
}

QFileDialog *QtFileDialogs::makeDialog() const {
    // With no widget, or one already deleted, the dialog has no parent and blocks the whole
    // application instead of one window.
    QWidget *parent = m_window ? m_window->window() : nullptr;
    auto *dialog = new QFileDialog(parent);
    dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    return dialog;
}

QCoro::Task<std::optional<QString>> QtFileDialogs::openFile(std::optional<FileTypeGroup> types) {
    QFileDialog *dialog = makeDialog();
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // An empty title leaves Qt's default title in place.
    if (!titles().openFile.isEmpty())
        dialog->setWindowTitle(titles().openFile);
    if (types)
        dialog->setNameFilter(nameFilter(*types));
    return answerOf(dialog);
}

QCoro::Task<std::optional<QString>> QtFileDialogs::chooseFolder(QString confirmText, QString initialFolder) {
    QFileDialog *dialog = makeDialog();
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    if (!titles().chooseFolder.isEmpty())
        dialog->setWindowTitle(titles().chooseFolder);
    // The accept button carries the caller's wording.
    dialog->setLabelText(QFileDialog::Accept, confirmText);
    if (!initialFolder.isEmpty())
        dialog->setDirectory(initialFolder);
    return answerOf(dialog);
}

QCoro::Task<std::optional<QString>> QtFileDialogs::chooseSaveLocation(QString confirmText,
                                                                      QString suggestedPath, QString ending) {
    QFileDialog *dialog = makeDialog();
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!titles().saveLocation.isEmpty())
        dialog->setWindowTitle(titles().saveLocation);
    dialog->setLabelText(QFileDialog::Accept, confirmText);
    // Added before the dialog's own replace question, so the question names the file that will be written.
    dialog->setDefaultSuffix(ending);
    // The directory is the suggestion's absolute parent folder; selectFile then puts the suggested
    // name in the name field.
    if (!suggestedPath.isEmpty()) {
        dialog->setDirectory(QFileInfo(suggestedPath).absolutePath());
        dialog->selectFile(suggestedPath);
    }
    return answerOf(dialog);
}

} // namespace vorodorez

#include "QtFileDialogs.moc"
