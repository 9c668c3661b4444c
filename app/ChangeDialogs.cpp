/*
 * Builds the two dialogs asked before an open archive is changed: a confirmation with one question
 * and a prompt for a member's new name. Both start from a bare dialog with the app's style sheet,
 * a title and a minimum width of 420, then stack a plain-text message over a right-aligned row of
 * Cancel and a confirming button. Only the confirming button accepts and only Cancel rejects.
 * Which of the two Enter presses is chosen per dialog: Cancel for the confirmation, the confirming
 * button for the rename.
 */
#include "app/ChangeDialogs.h"
#include "app/AppStyle.h"
#include "settings/Words.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorodorez {

namespace {

QDialog *makeBareDialog(const QString &objectName, const QString &title) {
    // Made without a parent and returned as it is; whoever shows it decides when it goes.
    auto *dialog = new QDialog;
    dialog->setObjectName(objectName);
    dialog->setStyleSheet(appstyle::styleSheet());
    dialog->setWindowTitle(title);
    dialog->setMinimumWidth(420);
    return dialog;
}

QLabel *makeText(QDialog *dialog, const QString &text) {
    auto *label = new QLabel(text, dialog);
    label->setObjectName(QStringLiteral("message"));
    // Plain text, so a member or archive name holding markup characters shows as written rather
    // than being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// Cancel on the left, the confirming button on the right; Enter takes the one marked as default.
QHBoxLayout *makeButtons(QDialog *dialog, const Words &words, const QString &confirm, bool confirmIsDefault) {
    auto *cancel = new QPushButton(words.get(QStringLiteral("cancel")), dialog);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto *accept = new QPushButton(confirm, dialog);
    accept->setObjectName(QStringLiteral("confirmButton"));
    // Styled as the primary button whichever is the default; the next two lines give Enter to one
    // button and turn off auto-default on the other, so that tabbing onto it does not move Enter
    // there.
    appstyle::setRole(accept, "primary");
    (confirmIsDefault ? accept : cancel)->setDefault(true);
    (confirmIsDefault ? cancel : accept)->setAutoDefault(false);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(accept, &QPushButton::clicked, dialog, &QDialog::accept);
    // The stretch comes first, so both buttons sit at the right edge with Cancel before the
    // confirming one.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(accept);
    return buttons;
}

} // namespace

QDialog *makeChangeConfirmDialog(const Words &words, const QString &objectName, const QString &title,
                                 const QString &question, const QString &confirm) {
    QDialog *dialog = makeBareDialog(objectName, title);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(22, 20, 22, 18);
    layout->setSpacing(18);
    layout->addWidget(makeText(dialog, question));
    // A change cannot be undone: a stray Enter must not make it.
    layout->addLayout(makeButtons(dialog, words, confirm, false));
    return dialog;
}

QDialog *makeRenameDialog(const Words &words, const QString &currentName) {
    const QString title = words.get(QStringLiteral("renameMember"));
    QDialog *dialog = makeBareDialog(QStringLiteral("renameDialog"), title);
    auto *field = new QLineEdit(currentName, dialog);
    field->setObjectName(QStringLiteral("newName"));
    // The whole current name is selected, so typing replaces it while the arrow keys still allow
    // editing part of it.
    field->selectAll();
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(22, 20, 22, 18);
    layout->setSpacing(12);
    QLabel *label = makeText(dialog, words.get(QStringLiteral("newName")));
    // The label becomes the field's buddy, so its mnemonic, if the text has one, moves the focus
    // into the field.
    label->setBuddy(field);
    layout->addWidget(label);
    layout->addWidget(field);
    // The title doubles as the confirming button's text, and Enter accepts here: a new name is
    // given by typing it and pressing Enter.
    layout->addLayout(makeButtons(dialog, words, title, true));
    return dialog;
}

} // namespace vorodorez
