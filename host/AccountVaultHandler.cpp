/*
 * Answers the session vault channel: handle dispatches the read, write and remove calls, and each
 * store operation runs as a detached coroutine that answers the MethodResult once the store
 * replies. The coroutines take the store and the result by value, so both outlive the handler if
 * the channel drops it. A missing item is a plain success for read and remove, while every other
 * store failure becomes one storage-unavailable error.
 */
#include "host/AccountVaultHandler.h"
#include "account/AccountVault.h"
#include "account/SessionToken.h"
#include "app/DetachedTask.h"
#include "host/HostTexts.h"

#include <QStringDecoder>

namespace vorodorez::host {

namespace {

// The App gets the same code and text for every store failure; the store's status number is not
// passed on.
void storageUnavailable(const MethodResult &result) {
    result.error(hosttexts::accountStorage, hosttexts::storageUnavailable);
}

} // namespace

AccountVaultHandler::AccountVaultHandler(std::shared_ptr<SecureItemStore> store)
    : m_store(std::move(store)) {}

void AccountVaultHandler::handle(const MethodCall &call, const MethodResult &result) const {
    if (call.method == vaultmethods::read) {
        runDetached(read(m_store, result));
    } else if (call.method == vaultmethods::write) {
        // A token that is not text or fails isAcceptableSessionToken is refused before the store
        // is touched.
        const std::optional<QString> token = textOf(call.arguments);
        if (!token || !isAcceptableSessionToken(*token))
            result.error(hosttexts::accountStorage, hosttexts::invalidSession);
        else
            runDetached(write(m_store, token->toUtf8(), result));
    } else if (call.method == vaultmethods::remove) {
        runDetached(remove(m_store, result));
    } else {
        // Any other method name is answered as not implemented.
        result.notImplemented();
    }
}

QCoro::Task<> AccountVaultHandler::read(std::shared_ptr<SecureItemStore> store, MethodResult result) {
    const SecureItemStore::Found found = co_await store->copyMatching();
    // No stored item is not an error: the App gets a success with no value.
    if (found.status == SecureItemStore::itemNotFound) {
        result.success();
        co_return;
    }
    if (found.status != SecureItemStore::success || !found.data) {
        storageUnavailable(result);
        co_return;
    }
    // Stateless, so the whole stored blob is decoded at once and bytes that are not valid UTF-8
    // set hasError.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString token = utf8.decode(*found.data);
    // Stored bytes that are not UTF-8 are answered as if no token existed, not as an error.
    if (utf8.hasError())
        result.success();
    else
        result.success(token);
}

QCoro::Task<> AccountVaultHandler::write(std::shared_ptr<SecureItemStore> store, QByteArray data,
                                         MethodResult result) {
    // Update first: an existing item keeps the protection it was created with and only its data changes.
    int status = co_await store->update(data);
    // Only when no item exists is one added; e.g. the first write gets itemNotFound from update,
    // then add creates the item.
    if (status == SecureItemStore::itemNotFound)
        status = co_await store->add(data);
    if (status == SecureItemStore::success)
        result.success();
    else
        storageUnavailable(result);
}

QCoro::Task<> AccountVaultHandler::remove(std::shared_ptr<SecureItemStore> store, MethodResult result) {
    const int status = co_await store->remove();
    // Removing a token that is not there counts as success, so a remove can be repeated.
    if (status == SecureItemStore::success || status == SecureItemStore::itemNotFound)
        result.success();
    else
        storageUnavailable(result);
}

void installAccountVaultHandler(const MethodChannel &channel, std::shared_ptr<SecureItemStore> store) {
    // The channel's callback holds the handler, keeping it alive while the channel keeps that
    // callback.
    const auto handler = std::make_shared<AccountVaultHandler>(std::move(store));
    channel.setMethodCallHandler(
        [handler](MethodCall call, MethodResult result) { handler->handle(call, result); });
}

} // namespace vorodorez::host
