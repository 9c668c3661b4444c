/*
 * Implements the account panel. The constructor builds every view once. It wires buttons, inputs
 * and the changed signals of both the account and the preferences to refresh, which recomputes
 * texts, visibility, enabled states and the status line from scratch each time. Button handlers
 * start detached coroutines on the account or the preferences. They rely on those objects'
 * notifications or an explicit refresh to redraw. Failures met by the panel's own coroutines are
 * kept as a catalogue key that outranks the account's error and the last sync status.
 */
#include "app/AccountPanel.h"
#include "account/AccountTexts.h"
#include "account/ArchiveAccount.h"
#include "account/PreferenceSync.h"
#include "app/AppStyle.h"
#include "app/DetachedTask.h"
#include "app/ToggleSwitch.h"
#include "settings/ArchivePreferences.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vorodorez {

namespace {

const QString languageKey = QStringLiteral("language");

// Stacks widgets in a margin-free vertical holder. The holder has no parent until a layout takes
// it.
QWidget *column(std::initializer_list<QWidget *> widgets, int spacing = 10) {
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    return holder;
}

// The buttons are left-aligned with a trailing stretch. autoDefault is switched off so that Return
// in a field inside a dialog does not press one of them.
QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons) {
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    for (QPushButton *button : buttons) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    row->addStretch();
    return row;
}

// Typed as it stands: no suggestions, no corrections, no automatic capitals.
QLineEdit *plainInput(const char *objectName) {
    auto *input = new QLineEdit;
    input->setObjectName(QLatin1String(objectName));
    input->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    return input;
}

// The hints are replaced, not added to, so the plain flags are repeated together with the hidden
// and sensitive-data ones.
QLineEdit *secretInput(const char *objectName) {
    QLineEdit *input = plainInput(objectName);
    input->setEchoMode(QLineEdit::Password);
    input->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText |
                               Qt::ImhNoAutoUppercase);
    return input;
}

QPushButton *button(const char *objectName) {
    auto *made = new QPushButton;
    made->setObjectName(QLatin1String(objectName));
    return made;
}

// Plain text keeps a name or status with markup characters from being interpreted. The role, when
// given, selects the sheet's styling.
QLabel *label(const char *objectName, const char *role = nullptr) {
    auto *made = new QLabel;
    made->setObjectName(QLatin1String(objectName));
    made->setTextFormat(Qt::PlainText);
    made->setWordWrap(true);
    if (role)
        appstyle::setRole(made, role);
    return made;
}

} // namespace

// The widgets made in the initializer list have no parent until the layouts below take them. The
// QPointer members become null if the account or the preferences are destroyed, which the methods
// check.
AccountPanel::AccountPanel(ArchiveAccount &account, ArchivePreferences &preferences, TextLookup t,
                           UrlOpener openUrl, QWidget *parent)
    : QWidget(parent), m_account(&account), m_preferences(&preferences), m_t(std::move(t)),
      m_openUrl(std::move(openUrl)), m_optional(label("accountOptionalText", "muted")),
      m_username(plainInput("usernameInput")), m_password(secretInput("passwordInput")),
      m_instruction(label("mfaInstructionText")), m_code(plainInput("codeInput")),
      m_signIn(button("signInButton")), m_register(button("registerButton")),
      m_name(label("accountName", "hero")), m_email(label("accountEmail", "muted")),
      m_manage(button("manageButton")), m_signOut(button("signOutButton")), m_syncSwitch(new ToggleSwitch),
      m_syncTitle(label("syncTitle", "heading")), m_syncConsent(label("syncConsentText", "muted")),
      m_upload(button("syncUploadButton")), m_restore(button("syncRestoreButton")),
      m_progress(new QProgressBar), m_status(label("accountStatus")) {
    setObjectName(QStringLiteral("accountPanel"));
    appstyle::setRole(m_signIn, "primary");
    // The empty line of an account without an address keeps its place.
    m_email->setMinimumHeight(m_email->fontMetrics().height());
    m_syncSwitch->setObjectName(QStringLiteral("syncSwitch"));
    m_progress->setObjectName(QStringLiteral("accountProgress"));
    // A 0..0 range draws an indeterminate bar; refresh shows it only while busy or syncing.
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);

    m_credentialsView = column({m_username, m_password});
    m_codeView = column({m_instruction, m_code});
    m_signInButtons = new QWidget;
    m_signInButtons->setLayout(buttonRow({m_signIn, m_register}));

    auto *syncTexts = new QVBoxLayout;
    syncTexts->setSpacing(3);
    syncTexts->addWidget(m_syncTitle);
    syncTexts->addWidget(m_syncConsent);
    auto *syncRow = new QHBoxLayout;
    syncRow->setSpacing(12);
    syncRow->addLayout(syncTexts, 1);
    syncRow->addWidget(m_syncSwitch, 0, Qt::AlignTop);
    auto *separator = new QFrame;
    appstyle::setRole(separator, "separator");

    m_signedInView = new QWidget;
    auto *signedIn = new QVBoxLayout(m_signedInView);
    signedIn->setContentsMargins(0, 0, 0, 0);
    signedIn->setSpacing(10);
    auto *identity = new QVBoxLayout;
    identity->setSpacing(2);
    identity->addWidget(m_name);
    identity->addWidget(m_email);
    signedIn->addLayout(identity);
    signedIn->addLayout(buttonRow({m_manage, m_signOut}));
    signedIn->addSpacing(4);
    signedIn->addWidget(separator);
    signedIn->addSpacing(4);
    signedIn->addLayout(syncRow);
    signedIn->addLayout(buttonRow({m_upload, m_restore}));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(m_optional);
    layout->addWidget(m_credentialsView);
    layout->addWidget(m_codeView);
    layout->addWidget(m_signInButtons);
    layout->addWidget(m_signedInView);
    layout->addWidget(m_progress);
    layout->addWidget(m_status);

    connect(m_signIn, &QPushButton::clicked, this, &AccountPanel::_signIn);
    // Return in the password or code field signs in only while the button is enabled, so a press
    // during a request does nothing.
    for (QLineEdit *input : {m_password, m_code}) {
        connect(input, &QLineEdit::returnPressed, this, [this] {
            if (m_signIn->isEnabled())
                _signIn();
        });
    }
    // Registering opens the public support page, and managing asks the account for its own page.
    connect(m_register, &QPushButton::clicked, this, [this] { runDetached(website(false)); });
    connect(m_manage, &QPushButton::clicked, this, [this] { runDetached(website(true)); });
    connect(m_signOut, &QPushButton::clicked, this, [this] { runDetached(_signOut()); });
    connect(m_syncSwitch, &ToggleSwitch::clicked, this, &AccountPanel::_switchSync);
    connect(m_upload, &QPushButton::clicked, this, [this] { _synchronize(true); });
    connect(m_restore, &QPushButton::clicked, this, [this] { _synchronize(false); });
    // Any change of either object redraws the whole panel.
    connect(&account, &ArchiveAccount::changed, this, &AccountPanel::refresh);
    connect(&preferences, &ArchivePreferences::changed, this, &AccountPanel::refresh);
    refresh();
}

AccountPanel::~AccountPanel() {
    // The typed secret and code are emptied before the widgets are destroyed with the panel.
    m_password->clear();
    m_code->clear();
}

// Every text is looked up again on each call, so a language change shows at the next notification.
void AccountPanel::refresh() {
    if (!m_account || !m_preferences)
        return;
    const ArchiveAccount &account = *m_account;
    const ArchivePreferences &preferences = *m_preferences;
    const bool signedIn = account.isSignedIn();
    const bool waiting = account.isWaitingForCode();
    const bool busy = account.busy();

    m_optional->setText(m_t(QStringLiteral("accountOptional")));
    // The fields have no visible labels, so the placeholder text also serves as their accessible
    // name.
    const std::pair<QLineEdit *, const char *> inputs[] = {
        {m_username, "username"}, {m_password, "loginPassword"}, {m_code, "verificationCode"}};
    for (const auto &[input, key] : inputs) {
        input->setPlaceholderText(m_t(QLatin1String(key)));
        input->setAccessibleName(input->placeholderText());
    }
    m_instruction->setText(m_t(QStringLiteral("mfaInstruction")));
    m_signIn->setText(m_t(QStringLiteral("signIn")));
    m_register->setText(m_t(QStringLiteral("register")));
    m_manage->setText(m_t(QStringLiteral("accountManage")));
    m_signOut->setText(m_t(QStringLiteral("signOut")));
    m_syncTitle->setText(m_t(QStringLiteral("lightSync")));
    m_syncSwitch->setAccessibleName(m_syncTitle->text());
    m_syncConsent->setText(m_t(QStringLiteral("syncConsent")));
    m_upload->setText(m_t(QStringLiteral("syncUpload")));
    m_restore->setText(m_t(QStringLiteral("syncRestore")));

    // Compares each view's present visibility with what it is about to get. For example, a user
    // who has just signed in while m_signedInView is still hidden gives true, and the window is
    // resized below.
    const bool viewChanged = m_signedInView->isHidden() == signedIn || m_codeView->isHidden() == waiting;
    // The credentials show only when signed out and not waiting for a code. The sign-in buttons
    // stay visible while a code is awaited.
    m_credentialsView->setVisible(!signedIn && !waiting);
    m_codeView->setVisible(waiting);
    m_signInButtons->setVisible(!signedIn);
    m_signedInView->setVisible(signedIn);

    m_name->setText(account.username().value_or(QString()));
    m_email->setText(account.maskedEmail().value_or(QString()));
    m_signIn->setEnabled(!busy);
    m_manage->setEnabled(!busy);
    m_signOut->setEnabled(!busy);
    {
        // Blocked so that mirroring the stored consent emits nothing from the switch.
        const QSignalBlocker quiet(m_syncSwitch);
        m_syncSwitch->setChecked(preferences.syncEnabled);
    }
    m_syncSwitch->setEnabled(!preferences.syncing);
    // Upload and restore need consent and no synchronisation already running.
    const bool canSync = preferences.syncEnabled && !preferences.syncing;
    m_upload->setEnabled(canSync);
    m_restore->setEnabled(canSync);
    m_progress->setVisible(busy || preferences.syncing);

    // The panel's own failure first, then the account's, then the last synchronisation's.
    const std::optional<QString> status = m_panelError          ? m_panelError
                                          : account.errorCode() ? account.errorCode()
                                                                : preferences.syncStatus;
    // For example, with no panel error, an account error code wins over an older sync status. The
    // chosen key is translated, and no key at all hides the label.
    m_status->setText(status ? m_t(*status) : QString());
    m_status->setVisible(status.has_value());

    // A dialog around the panel takes the size of the new view.
    if (viewChanged && window() != this && window()->isVisible())
        window()->adjustSize();
}

// One button serves both steps: without a pending challenge it sends the username and password,
// and with one it sends the code.
void AccountPanel::_signIn() {
    if (!m_account)
        return;
    // A new attempt drops the panel's previous failure.
    m_panelError.reset();
    if (!m_account->challengeId()) {
        // The password is moved out and the field cleared before the request starts, so the text
        // does not stay in the field while the coroutine runs.
        QString password = m_password->text();
        m_password->clear();
        runDetached(m_account->signIn(m_username->text(), std::move(password)));
    } else {
        // The code is copied and the field cleared first, so a second Return cannot send it again.
        const QString code = m_code->text();
        m_code->clear();
        runDetached(m_account->completeSignIn(code));
    }
    refresh();
}

// Only a thrown failure is reported here; a successful sign-out redraws through the account's
// changed signal. The panel guard is checked after the await because the dialog may close
// meanwhile.
QCoro::Task<> AccountPanel::_signOut() {
    const QPointer<AccountPanel> self(this);
    const QPointer<ArchiveAccount> account = m_account;
    if (!account)
        co_return;
    bool failed = false;
    try {
        co_await account->signOut();
    } catch (...) {
        failed = true;
    }
    if (!failed || !self)
        co_return;
    m_panelError = accounttexts::accountStorage;
    refresh();
}

// During a synchronisation, the click is undone by redrawing the switch from the stored value.
void AccountPanel::_switchSync(bool enabled) {
    if (!m_preferences || m_preferences->syncing) {
        refresh();
        return;
    }
    // The consent is stored at once; save notifies, which redraws.
    m_preferences->syncEnabled = enabled;
    runDetached(m_preferences->save());
    refresh();
}

// Nothing happens if either object is gone. synchronizePreferences itself returns early when sync
// is off, the account is signed out, or a run is in progress.
void AccountPanel::_synchronize(bool upload) {
    if (m_account && m_preferences)
        runDetached(synchronizePreferences(*m_preferences, *m_account, upload));
}

// In manage mode the account supplies the page asynchronously. Otherwise the page is built from
// the account's origin, the language's web segment and a fixed support path.
QCoro::Task<> AccountPanel::website(bool manage) {
    const QPointer<AccountPanel> self(this);
    const QPointer<ArchiveAccount> account = m_account;
    if (!account || !m_preferences)
        co_return;
    const QString language = m_preferences->values.value(languageKey);
    // The page is what the user asked for: it opens even if the dialog has been closed meanwhile.
    const UrlOpener openUrl = m_openUrl;
    bool opened = false;
    try {
        QString url;
        if (manage)
            url = co_await account->managementUrl(language);
        else
            url = account->origin().toString(QUrl::FullyEncoded) + QLatin1Char('/') +
                  ArchiveAccount::webLanguage(language) + QStringLiteral("/support/account/");
        // opened stays false when there is no opener or the opener reports that the browser could
        // not be started.
        opened = openUrl && openUrl(url);
    } catch (...) {
        // No ticket, or an exchange URL that failed its checks.
    }
    // A thrown failure, a missing opener and a refused launch all end as accountUnavailable, shown
    // only while the panel still exists.
    if (opened || !self)
        co_return;
    m_panelError = accounttexts::accountUnavailable;
    refresh();
}

} // namespace vorodorez
