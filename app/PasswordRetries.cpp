#include "app/ArchiveAppState.h"
#include "app/PasswordDialog.h"
#include "engine/ArchiveFailure.h"

#include <QDialog>
#include <QFileInfo>

namespace vorodorez {

QCoro::Task<ArchiveAppState::PasswordOutcome>
ArchiveAppState::_withPasswordRetries(QString archive, std::optional<QString> password,
                                      PasswordAttempt attempt) {
    const QPointer<ArchiveAppState> self(this);
    // A refused password is asked again in its dialog, as often as the user tries, until Cancel.
    for (;;) {
        bool refused = false;
        try {
            co_await attempt(password);
        } catch (const ArchiveFailure &failure) {
            refused = password && failure.category() == FailureCategory::wrongPassword;
            if (!refused)
                throw;
        }
        if (!refused || gone(self))
            break;
        password = co_await _passwordDialog(archive, true);
        if (gone(self) || !password)
            co_return PasswordOutcome();
    }
    PasswordOutcome outcome;
    outcome.done = !gone(self);
    outcome.password = std::move(password);
    co_return outcome;
}

QCoro::Task<std::optional<QString>> ArchiveAppState::_passwordDialog(QString archive, bool refused) {
    const QPointer<ArchiveAppState> self(this);
    m_passwordBuffer.clear();
    m_passwordVisible = false;
    redraw();
    auto *dialog = new PasswordDialog(*this, QFileInfo(archive).fileName());
    dialog->setRefused(refused);
    const int answer = co_await m_dialogHost.show(dialog);
    if (gone(self) || answer != QDialog::Accepted)
        co_return std::nullopt;
    // A copy: QCoro 0.8 moves out of an lvalue handed to co_return, which would empty the shared buffer.
    co_return std::optional<QString>(m_passwordBuffer);
}

} // namespace vorodorez
