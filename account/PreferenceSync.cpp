#include "account/AccountPaths.h"
#include "account/AccountTexts.h"
#include "account/ArchiveAccount.h"
#include "settings/ArchivePreferences.h"

#include <QJsonObject>
#include <QPointer>

namespace vorodorez {

namespace {

const QString preferencesMember = QStringLiteral("preferences");

QJsonObject asJson(const OrderedTextMap &values) {
    QJsonObject object;
    for (const auto &[key, value] : values)
        object.insert(key, value);
    return object;
}

} // namespace

QCoro::Task<> ArchivePreferences::synchronize(ArchiveAccount &account, bool upload) {
    if (!syncEnabled || !account.isSignedIn() || syncing)
        co_return;
    const QPointer<ArchivePreferences> self(this);
    const QPointer<ArchiveAccount> owner(&account);
    syncing = true;
    syncStatus.reset();
    notifyListeners();

    bool done = false;
    try {
        std::optional<QJsonObject> body;
        if (upload)
            body = QJsonObject{{preferencesMember, asJson(validate(asJson(values)))}};
        const QJsonObject response = co_await owner->request(accountpaths::sync, true, std::move(body));
        if (!self)
            co_return;
        // Checked whole before anything is merged. A language from the account is one the user chose.
        const OrderedTextMap accepted = validate(response.value(preferencesMember));
        values.merge(accepted);
        languageChosen = languageChosen || accepted.contains(QStringLiteral("language"));
        co_await save();
        done = true;
    } catch (...) {
        // Every failure reads the same: the detailed account code is not shown for synchronisation.
    }
    if (!self)
        co_return;
    syncStatus = done ? accounttexts::syncDone : accounttexts::syncUnavailable;
    syncing = false;
    notifyListeners();
}

} // namespace vorodorez
