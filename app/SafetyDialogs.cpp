/*
 * Builds the warning dialogs for blocked archives, risk consent and refused members, all through
 * makeSafetyDialog: a shield icon, a heading, a plain-text message and one button per Choice, each
 * closing the dialog with its own code. The dialog is returned without a parent, for the caller to
 * show and dispose of, and the caller reads the result code to learn the choice.
 */
#include "app/SafetyDialogs.h"
#include "app/AppStyle.h"
#include "app/BatchAnswers.h"
#include "app/Symbols.h"
#include "settings/Words.h"

#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorodorez {

namespace {

// One button: its object name, its label, and the code the dialog closes with.
struct Choice {
    QString objectName;
    QString text;
    // The safe choice: drawn as the main button and taken by Enter.
    bool primary;
    int code;
};

// Long enough for any sensible name; a longer one is shortened in its middle, so both ends still show.
constexpr int longestShownName = 480;

// With an option text, a check box (forRestBox) above the buttons carries the answer over to what follows.
QDialog *makeSafetyDialog(const QString &objectName, const QString &title, const QString &text,
                          const QList<Choice> &choices, const QString &option = {}) {
    auto *dialog = new QDialog;
    dialog->setObjectName(objectName);
    dialog->setStyleSheet(appstyle::styleSheet());
    dialog->setWindowTitle(title);
    dialog->setMinimumWidth(440);

    auto *icon = new QLabel(dialog);
    icon->setPixmap(symbolPixmap(Symbol::shield, appstyle::amber, 30, dialog->devicePixelRatioF()));
    icon->setAlignment(Qt::AlignTop);
    auto *heading = new QLabel(title, dialog);
    appstyle::setRole(heading, "heading");
    heading->setWordWrap(true);
    auto *message = new QLabel(text, dialog);
    message->setObjectName(QStringLiteral("message"));
    // Plain text, so names from archives inside the message are never read as markup.
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setMaximumWidth(520);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(8);
    texts->addWidget(heading);
    texts->addWidget(message);
    auto *body = new QHBoxLayout;
    body->setSpacing(14);
    body->addWidget(icon, 0, Qt::AlignTop);
    body->addLayout(texts, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const Choice &choice : choices) {
        auto *button = new QPushButton(choice.text, dialog);
        button->setObjectName(choice.objectName);
        // Other buttons lose autoDefault, so Enter reaches only the primary one.
        if (choice.primary) {
            appstyle::setRole(button, "primary");
            button->setDefault(true);
        } else {
            button->setAutoDefault(false);
        }
        // The code is copied out of the choice so the lambda holds its own value.
        const int code = choice.code;
        QObject::connect(button, &QPushButton::clicked, dialog, [dialog, code] { dialog->done(code); });
        buttons->addWidget(button);
    }

    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(22, 20, 22, 18);
    layout->setSpacing(18);
    layout->addLayout(body);
    // An empty option text adds no check box.
    if (!option.isEmpty()) {
        auto *box = new QCheckBox(option, dialog);
        box->setObjectName(QStringLiteral("forRestBox"));
        layout->addWidget(box);
    }
    layout->addLayout(buttons);
    return dialog;
}

} // namespace

QDialog *makeBlockedDialog(const Words &words, const QString &memberOut) {
    QString text = words.get(QStringLiteral("blocked"));
    // The member's name follows in a paragraph of its own only when one is given.
    if (!memberOut.isEmpty())
        text += QStringLiteral("\n\n") + words.get(QStringLiteral("blockedMember")).arg(memberOut);
    return makeSafetyDialog(
        QStringLiteral("blockedDialog"), words.get(QStringLiteral("scan")), text,
        {{QStringLiteral("closeButton"), words.get(QStringLiteral("close")), true, QDialog::Rejected}});
}

QDialog *makeConsentDialog(const Words &words, const QString &text) {
    // Cancel is the primary button, so Enter declines the risk.
    return makeSafetyDialog(
        QStringLiteral("consentDialog"), words.get(QStringLiteral("risks")), text,
        {{QStringLiteral("cancelButton"), words.get(QStringLiteral("cancel")), true, QDialog::Rejected},
         {QStringLiteral("continueButton"), words.get(QStringLiteral("continue")), false,
          QDialog::Accepted}});
}

QDialog *makeBatchConsentDialog(const Words &words, const QString &text) {
    // Three codes close it: stopBatchResult, Rejected or Accepted; the applyToRest check box sits
    // above the buttons.
    return makeSafetyDialog(
        QStringLiteral("consentDialog"), words.get(QStringLiteral("risks")), text,
        {{QStringLiteral("stopBatchButton"), words.get(QStringLiteral("stopBatch")), false, stopBatchResult},
         {QStringLiteral("cancelButton"), words.get(QStringLiteral("cancel")), true, QDialog::Rejected},
         {QStringLiteral("continueButton"), words.get(QStringLiteral("continue")), false, QDialog::Accepted}},
        words.get(QStringLiteral("applyToRest")));
}

QDialog *makeRefusedMemberDialog(const Words &words, const QString &member) {
    // Elided with the default font to longestShownName pixels: a name wider than that keeps its
    // start and end with an ellipsis between.
    const QString shown = QFontMetrics(QFont()).elidedText(member, Qt::ElideMiddle, longestShownName);
    return makeSafetyDialog(
        QStringLiteral("refusedMemberDialog"), words.get(QStringLiteral("scan")),
        words.get(QStringLiteral("unsafeMember")).arg(shown),
        {{QStringLiteral("closeButton"), words.get(QStringLiteral("close")), true, QDialog::Rejected}});
}

} // namespace vorodorez
