#include "app/DialogHost.h"

#include "embedding/FocusReturn.h"

#include <QApplication>
#include <QDialog>
#include <qcoro/qcorosignal.h>

namespace vorodorez {

namespace {

// One signal for "the dialog was closed" and "the dialog was destroyed", so the awaiting flow always
// resumes. It lives in the awaiting coroutine's frame, which outlives the dialog if need be.
class DialogClosing : public QObject {
    Q_OBJECT
public:
    explicit DialogClosing(QDialog *dialog) {
        connect(dialog, &QDialog::finished, this, &DialogClosing::closed);
        connect(
            dialog, &QObject::destroyed, this, [this] { Q_EMIT closed(QDialog::Rejected); },
            Qt::QueuedConnection);
    }

Q_SIGNALS:
    void closed(int result);
};

} // namespace

QCoro::Task<int> DialogHost::show(QDialog *dialog) {
    const QPointer<QDialog> guard(dialog);
    const QPointer<QWidget> focused(QApplication::focusWidget());
    // Taken now: the host itself may be gone with the window when the dialog's end resumes this.
    const QPointer<QWidget> window(m_window ? m_window->window() : nullptr);
    if (window) {
        dialog->setParent(window, dialog->windowFlags() | Qt::Dialog);
        dialog->setWindowModality(Qt::WindowModal);
    } else {
        dialog->setWindowModality(Qt::ApplicationModal);
    }
    DialogClosing closing(dialog);
    m_current = dialog;
    dialog->open();
    Q_EMIT dialogShown(dialog);
    const std::optional<int> result = co_await qCoro(&closing, &DialogClosing::closed);
    if (guard)
        guard->deleteLater();
    if (window)
        focusreturn::giveBack(window, focused);
    co_return result.value_or(QDialog::Rejected);
}

} // namespace vorodorez

#include "DialogHost.moc"
