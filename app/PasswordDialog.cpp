/*
 * Builds the password prompt and keeps it in step with the shared state in ArchiveAppState. Edits
 * in the field and the eye action are sent to the state, and every change signal of the state runs
 * refresh, which rewrites the texts, the field's contents, the echo mode and the eye icon from it.
 * The password lives in the state's buffer; the field only mirrors it.
 */
#include "app/PasswordDialog.h"
#include "app/AppStyle.h"
#include "app/ArchiveAppState.h"
#include "app/BatchAnswers.h"
#include "app/DisplayText.h"
#include "app/Symbols.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorodorez {

PasswordDialog::PasswordDialog(ArchiveAppState &state, const QString &archiveName, bool inBatch,
                               QWidget *parent)
    : QDialog(parent), m_state(&state), m_title(new QLabel(this)), m_archive(new QLabel(this)),
      m_refused(new QLabel(this)), m_field(new QLineEdit(this)), m_eye(new QAction(this)),
      m_cancel(new QPushButton(this)), m_unlock(new QPushButton(this)) {
    setObjectName(QStringLiteral("passwordDialog"));
    setStyleSheet(appstyle::styleSheet());
    setMinimumWidth(400);

    auto *icon = new QLabel(this);
    // Drawn at the screen's pixel ratio so the icon stays sharp on scaled displays.
    icon->setPixmap(symbolPixmap(Symbol::privacy, appstyle::accent, 28, devicePixelRatioF()));
    appstyle::setRole(m_title, "heading");
    m_title->setWordWrap(true);
    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(icon);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(m_title);
    titles->addWidget(m_archive);
    header->addLayout(titles, 1);
    // The archive's own name, whatever bytes it holds, is shown as plain text with its controls visible.
    m_archive->setObjectName(QStringLiteral("passwordArchive"));
    m_archive->setTextFormat(Qt::PlainText);
    m_archive->setWordWrap(true);
    appstyle::setRole(m_archive, "muted");
    m_archive->setText(displaytext::visibleName(archiveName));

    m_refused->setObjectName(QStringLiteral("passwordRefused"));
    m_refused->setWordWrap(true);
    appstyle::setRole(m_refused, "heading");
    // Hidden until setRefused shows it for a retry.
    m_refused->hide();

    m_field->setObjectName(QStringLiteral("passwordField"));
    m_eye->setObjectName(QStringLiteral("eyeAction"));
    // The eye sits inside the field, at its trailing edge.
    m_field->addAction(m_eye, QLineEdit::TrailingPosition);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_unlock->setObjectName(QStringLiteral("unlockButton"));
    appstyle::setRole(m_unlock, "primary");
    // Unlock is the default button and Cancel never becomes one, so Enter unlocks.
    m_unlock->setDefault(true);
    m_cancel->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    // The batch controls exist only in a batch; otherwise m_forRest and m_stopBatch stay null, and
    // refresh and forRest check m_forRest, which is set together with m_stopBatch.
    if (inBatch) {
        m_forRest = new QCheckBox(this);
        m_forRest->setObjectName(QStringLiteral("forRestBox"));
        m_stopBatch = new QPushButton(this);
        m_stopBatch->setObjectName(QStringLiteral("stopBatchButton"));
        m_stopBatch->setAutoDefault(false);
        // Closes with stopBatchResult, the code the caller reads as stopping the batch.
        connect(m_stopBatch, &QPushButton::clicked, this, [this] { done(stopBatchResult); });
        buttons->addWidget(m_stopBatch);
    }
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_unlock);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 20, 22, 18);
    layout->setSpacing(14);
    layout->addLayout(header);
    layout->addWidget(m_refused);
    layout->addWidget(m_field);
    if (m_forRest)
        layout->addWidget(m_forRest);
    layout->addLayout(buttons);

    // textEdited fires only on the user's edits, not on setText, so refresh writing the buffer
    // back does not loop.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_state)
            m_state->_editPassword(text);
    });
    connect(m_field, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(m_eye, &QAction::triggered, this, [this] {
        if (m_state)
            m_state->_togglePasswordVisible();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_unlock, &QPushButton::clicked, this, &QDialog::accept);
    // Any change of the state redraws the dialog, such as a language switch or the visibility
    // flipped by the eye.
    connect(&state, &ArchiveAppState::changed, this, &PasswordDialog::refresh);
    // Run once here so the dialog has its texts before the first change.
    refresh();
}

void PasswordDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Focus goes to the field once the dialog shows, so typing starts at once.
    m_field->setFocus();
}

void PasswordDialog::setRefused(bool refused) {
    m_refused->setVisible(refused);
}

bool PasswordDialog::forRest() const {
    // False outside a batch, where there is no check box.
    return m_forRest && m_forRest->isChecked();
}

void PasswordDialog::refresh() {
    // m_state is a QPointer: once the state is gone, refresh leaves the dialog as it is.
    if (!m_state)
        return;
    const ArchiveAppState &state = *m_state;
    setWindowTitle(state._t(QStringLiteral("passwordNeeded")));
    m_title->setText(state._t(QStringLiteral("passwordNeeded")));
    m_cancel->setText(state._t(QStringLiteral("cancel")));
    m_unlock->setText(state._t(QStringLiteral("unlock")));
    m_refused->setText(state._t(QStringLiteral("passwordWrongRetry")));
    if (m_forRest) {
        m_forRest->setText(state._t(QStringLiteral("tryForRest")));
        m_stopBatch->setText(state._t(QStringLiteral("stopBatch")));
    }
    // Compared first, so a refresh while typing does not reset the field and move its cursor.
    if (m_field->text() != state.passwordBuffer())
        m_field->setText(state.passwordBuffer());
    m_field->setEchoMode(state.passwordVisible() ? QLineEdit::Normal : QLineEdit::Password);
    // A crossed-out eye while the password shows, an open eye while it is masked.
    m_eye->setIcon(
        drawnSymbol(state.passwordVisible() ? Symbol::eyeCrossed : Symbol::eye, appstyle::mutedText));
    m_eye->setText(
        state._t(state.passwordVisible() ? QStringLiteral("hidePassword") : QStringLiteral("showPassword")));
    m_field->setAccessibleName(state._t(QStringLiteral("loginPassword")));
    // Screen readers hear the archive's name with the field.
    m_field->setAccessibleDescription(m_archive->text());
}

} // namespace vorodorez
