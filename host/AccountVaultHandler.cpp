#include "host/AccountVaultHandler.h"
#include "account/AccountVault.h"
#include "account/SessionToken.h"
#include "host/HostTexts.h"

#include <QStringDecoder>

namespace vorodorez::host {

namespace {

void storageUnavailable(const MethodResult &result) {
    result.error(hosttexts::accountStorage, hosttexts::storageUnavailable);
}

} // namespace

AccountVaultHandler::AccountVaultHandler(std::shared_ptr<SecureItemStore> store)
    : m_store(std::move(store)) {}

void AccountVaultHandler::handle(const MethodCall &call, const MethodResult &result) const {
    if (call.method == vaultmethods::read)
        read(result);
    else if (call.method == vaultmethods::write)
        write(call.arguments, result);
    else if (call.method == vaultmethods::remove)
        remove(result);
    else
        result.notImplemented();
}

void AccountVaultHandler::read(const MethodResult &result) const {
    const SecureItemStore::Found found = m_store->copyMatching();
    if (found.status == SecureItemStore::itemNotFound) {
        result.success();
        return;
    }
    if (found.status != SecureItemStore::success || !found.data) {
        storageUnavailable(result);
        return;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString token = utf8.decode(*found.data);
    if (utf8.hasError())
        result.success();
    else
        result.success(token);
}

void AccountVaultHandler::write(const MethodValue &argument, const MethodResult &result) const {
    const std::optional<QString> token = textOf(argument);
    if (!token || !isAcceptableSessionToken(*token)) {
        result.error(hosttexts::accountStorage, hosttexts::invalidSession);
        return;
    }
    // Update first: an existing item keeps the protection it was created with and only its data changes.
    const QByteArray data = token->toUtf8();
    int status = m_store->update(data);
    if (status == SecureItemStore::itemNotFound)
        status = m_store->add(data);
    if (status == SecureItemStore::success)
        result.success();
    else
        storageUnavailable(result);
}

void AccountVaultHandler::remove(const MethodResult &result) const {
    const int status = m_store->remove();
    if (status == SecureItemStore::success || status == SecureItemStore::itemNotFound)
        result.success();
    else
        storageUnavailable(result);
}

void installAccountVaultHandler(const MethodChannel &channel, std::shared_ptr<SecureItemStore> store) {
    const auto handler = std::make_shared<AccountVaultHandler>(std::move(store));
    channel.setMethodCallHandler(
        [handler](MethodCall call, MethodResult result) { handler->handle(call, result); });
}

} // namespace vorodorez::host
