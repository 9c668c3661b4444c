#pragma once

#include <QDialog>
#include <QPointer>

class QAction;
class QCheckBox;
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
    // archiveName is the file whose password is asked for, shown under the title. Asked for one archive of
    // a batch, it also offers "Try it for the rest" and "Stop the batch" (closing with stopBatchResult).
    PasswordDialog(ArchiveAppState &state, const QString &archiveName, bool inBatch = false,
                   QWidget *parent = nullptr);

    // Whether the password is to be tried first on the batch's later archives.
    bool forRest() const;
    // Asked again because the archive refused the password given: the dialog says so above the field.
    void setRefused(bool refused);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    QPointer<ArchiveAppState> m_state;
    QLabel *m_title;
    QLabel *m_archive;
    QLabel *m_refused;
    QLineEdit *m_field;
    QAction *m_eye;
    QPushButton *m_cancel;
    QPushButton *m_unlock;
    QCheckBox *m_forRest = nullptr;
    QPushButton *m_stopBatch = nullptr;
};

} // namespace vorodorez
