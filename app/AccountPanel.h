#pragma once

#include "vorodorez_export.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vorodorez {

class ArchiveAccount;
class ArchivePreferences;
class ToggleSwitch;

// The content of the account dialog: one of three views (signed out, waiting for a one-time code, signed
// in) drawn from the account and the preferences, redrawn whenever either changes. The panel keeps only
// its input texts and its own failure; closing it loses both.
class VORODOREZ_EXPORT AccountPanel : public QWidget {
    Q_OBJECT
public:
    using TextLookup = std::function<QString(const QString &key)>;
    // Shows a web page with the default browser; false when that could not be started.
    using UrlOpener = std::function<bool(const QString &url)>;

    AccountPanel(ArchiveAccount &account, ArchivePreferences &preferences, TextLookup t, UrlOpener openUrl,
                 QWidget *parent = nullptr);
    ~AccountPanel() override;

private:
    void refresh();
    void _signIn();
    QCoro::Task<> _signOut();
    void _switchSync(bool enabled);
    void _synchronize(bool upload);
    QCoro::Task<> website(bool manage);

    QPointer<ArchiveAccount> m_account;
    QPointer<ArchivePreferences> m_preferences;
    TextLookup m_t;
    UrlOpener m_openUrl;
    // Catalogue key of the panel's own last failure (browser, sign-out); cleared by "Sign in".
    std::optional<QString> m_panelError;

    QLabel *m_optional;
    QWidget *m_credentialsView;
    QLineEdit *m_username;
    QLineEdit *m_password;
    QWidget *m_codeView;
    QLabel *m_instruction;
    QLineEdit *m_code;
    QWidget *m_signInButtons;
    QPushButton *m_signIn;
    QPushButton *m_register;
    QWidget *m_signedInView;
    QLabel *m_name;
    QLabel *m_email;
    QPushButton *m_manage;
    QPushButton *m_signOut;
    ToggleSwitch *m_syncSwitch;
    QLabel *m_syncTitle;
    QLabel *m_syncConsent;
    QPushButton *m_upload;
    QPushButton *m_restore;
    QProgressBar *m_progress;
    QLabel *m_status;
};

} // namespace vorodorez
