#pragma once

#include "vorodorez_export.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <qcoro/qcorotask.h>

namespace vorodorez {

// Shows the window's dialogs: modal over the window, awaited by the flows without a nested event loop.
class VORODOREZ_EXPORT DialogHost : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void setWindow(QWidget *window) { m_window = window; }
    QWidget *window() const { return m_window; }
    // The dialog on screen, if any.
    QDialog *current() const { return m_current; }

    // Takes the dialog over, shows it and completes with its result once it is closed; a dialog that goes
    // away with the window counts as rejected. The dialog is deleted afterwards.
    QCoro::Task<int> show(QDialog *dialog);

Q_SIGNALS:
    void dialogShown(QDialog *dialog);

private:
    QPointer<QWidget> m_window;
    QPointer<QDialog> m_current;
};

} // namespace vorodorez
