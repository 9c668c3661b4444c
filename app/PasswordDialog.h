#pragma once

#include <QDialog>
#include <QPointer>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorodorez {

class ArchiveAppState;

// Asks for an archive's password. The field edits the controller's shared password and its eye control
// flips the shared visibility; accepting closes with the field's text, anything else closes without.
class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    // archiveName is the file whose password is asked for, shown under the title.
    PasswordDialog(ArchiveAppState &state, const QString &archiveName, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    QPointer<ArchiveAppState> m_state;
    QLabel *m_title;
    QLabel *m_archive;
    QLineEdit *m_field;
    QAction *m_eye;
    QPushButton *m_cancel;
    QPushButton *m_unlock;
};

} // namespace vorodorez
