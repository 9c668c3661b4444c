/*
 * Runs one preference synchronisation with the account as a coroutine. It marks the preferences as
 * syncing and notifies, then sends the validated current values when uploading. It validates the
 * service's reply as a whole, merges it, and saves. Last, it records a done or unavailable status
 * and notifies again.
 */
#include "account/PreferenceSync.h"
#include "account/AccountPaths.h"
#include "account/AccountTexts.h"
#include "account/ArchiveAccount.h"
#include "settings/ArchivePreferences.h"

#include <QJsonObject>
#include <QPointer>

namespace vorodorez {

namespace {

const QString preferencesMember = QStringLiteral("preferences");

// Copies the pairs into a JSON object. A repeated key overwrites the earlier value, and the object
// keeps its own key order rather than the map's.
QJsonObject asJson(const OrderedTextMap &values) {
    QJsonObject object;
    for (const auto &[key, value] : values)
        object.insert(key, value);
    return object;
}

} // namespace

QCoro::Task<> synchronizePreferences(ArchivePreferences &preferences, ArchiveAccount &account, bool upload) {
    // A call made while one is running returns at once, so two replies are never merged over each
    // other.
    if (!preferences.syncEnabled || !account.isSignedIn() || preferences.syncing)
        co_return;
    const QPointer<ArchivePreferences> self(&preferences);
    const QPointer<ArchiveAccount> owner(&account);
    self->syncing = true;
    self->syncStatus.reset();
    self->notifyListeners();

    bool done = false;
    try {
        std::optional<QJsonObject> body;
        if (upload)
            body =
                QJsonObject{{preferencesMember, asJson(ArchivePreferences::validate(asJson(self->values)))}};
        const QJsonObject response = co_await owner->request(accountpaths::sync, true, std::move(body));
        if (!self)
            co_return;
        // Checked whole before anything is merged. A language from the account is one the user chose.
        const OrderedTextMap accepted = ArchivePreferences::validate(response.value(preferencesMember));
        self->values.merge(accepted);
        // This flag only ever turns on here. A reply without a language leaves whatever was set
        // before.
        self->languageChosen = self->languageChosen || accepted.contains(QStringLiteral("language"));
        co_await self->save();
        done = true;
    } catch (...) {
        // Every failure reads the same: the detailed account code is not shown for synchronisation.
    }
    if (!self)
        co_return;
    // Written only after the guard, so a destroyed object is never touched. Clearing syncing in
    // the same step as publishing the status re-enables the controls that read it.
    self->syncStatus = done ? accounttexts::syncDone : accounttexts::syncUnavailable;
    self->syncing = false;
    self->notifyListeners();
}

} // namespace vorodorez
