#pragma once

#include "embedding/MethodChannel.h"
#include "host/SecureItemStore.h"

#include <memory>

namespace vorodorez::host {

// The host's side of the session vault channel: "read", "write" and "delete" of the one session token in
// the system's secure store. A call is answered once the store has finished its work, never before, and
// the event loop runs on meanwhile. A failure is answered "ACCOUNT_STORAGE" with "Secure storage
// unavailable" or, for a token that breaks the token rule, "Invalid session". Nothing is retried and the
// token is never written anywhere else.
class AccountVaultHandler {
public:
    explicit AccountVaultHandler(std::shared_ptr<SecureItemStore> store);

    void handle(const MethodCall &call, const MethodResult &result) const;

private:
    // The store is held by each running call too: the channel may drop its handler before the store answers.
    static QCoro::Task<> read(std::shared_ptr<SecureItemStore> store, MethodResult result);
    static QCoro::Task<> write(std::shared_ptr<SecureItemStore> store, QByteArray data, MethodResult result);
    static QCoro::Task<> remove(std::shared_ptr<SecureItemStore> store, MethodResult result);

    std::shared_ptr<SecureItemStore> m_store;
};

void installAccountVaultHandler(const MethodChannel &channel,
                                std::shared_ptr<SecureItemStore> store = makeSystemSecureItemStore());

} // namespace vorodorez::host
