/*
 * Builds the account dialog and shows it as a coroutine. The dialog has a header with an icon and
 * a title, the AccountPanel, and a close button, all styled with the current sheet. After the
 * dialog host finishes with the dialog, the coroutine applies the preferences again if the state
 * still exists.
 */
#include "app/AccountPanel.h"
#include "app/AppStyle.h"
#include "app/ArchiveAppState.h"
#include "app/Symbols.h"
#include "embedding/EmbeddingView.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorodorez {

QCoro::Task<> ArchiveAppState::_accountDialog() {
    // Nothing is built unless alive() holds and both the account and the preferences exist.
    if (!alive() || !m_account || !m_preferences)
        co_return;
    const QPointer<ArchiveAppState> self(this);

    auto *dialog = new QDialog;
    dialog->setObjectName(QStringLiteral("accountDialog"));
    dialog->setStyleSheet(appstyle::styleSheet());
    dialog->setWindowTitle(_t(QStringLiteral("account")));
    dialog->setMinimumWidth(460);

    auto *icon = new QLabel(dialog);
    icon->setPixmap(symbolPixmap(Symbol::person, appstyle::accent, 28, dialog->devicePixelRatioF()));
    auto *title = new QLabel(dialog->windowTitle(), dialog);
    appstyle::setRole(title, "heading");
    title->setWordWrap(true);
    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(icon);
    header->addWidget(title, 1);

    // The lookup captures a guard rather than this: once the state is gone it returns the key
    // itself. The opener reports false when the captured view is null.
    auto *panel = new AccountPanel(
        *m_account, *m_preferences, [self](const QString &key) { return self ? self->_t(key) : key; },
        [view = m_view](const QString &url) { return view && view->launcher().open(url); }, dialog);

    auto *close = new QPushButton(_t(QStringLiteral("close")), dialog);
    close->setObjectName(QStringLiteral("closeButton"));
    // With autoDefault off, Return in a panel field does not press this button and close the
    // dialog.
    close->setAutoDefault(false);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(22, 20, 22, 18);
    layout->setSpacing(16);
    layout->addLayout(header);
    layout->addWidget(panel);
    layout->addLayout(buttons);

    // The dialog does not outlive the account it shows.
    QObject::connect(m_account.get(), &QObject::destroyed, dialog, &QDialog::reject);
    co_await m_dialogHost.show(dialog);
    if (gone(self))
        co_return;
    // A language restored from the account takes effect in the window now.
    _applyPreferences();
}

} // namespace vorodorez
