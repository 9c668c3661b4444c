#pragma once

#include "embedding/MethodChannel.h"
#include "host/SecureItemStore.h"

#include <memory>

namespace vorodorez::host {

// The host's side of the session vault channel: "read", "write" and "delete" of the one session token in
// the system's secure store. Each call does its store work synchronously before answering; a failure is
// answered "ACCOUNT_STORAGE" with "Secure storage unavailable" or, for a token that breaks the token rule,
// "Invalid session". Nothing is retried and the token is never written anywhere else.
class AccountVaultHandler {
public:
    explicit AccountVaultHandler(std::shared_ptr<SecureItemStore> store);

    void handle(const MethodCall &call, const MethodResult &result) const;

private:
    void read(const MethodResult &result) const;
    void write(const MethodValue &argument, const MethodResult &result) const;
    void remove(const MethodResult &result) const;

    std::shared_ptr<SecureItemStore> m_store;
};

void installAccountVaultHandler(const MethodChannel &channel,
                                std::shared_ptr<SecureItemStore> store = makeSystemSecureItemStore());

} // namespace vorodorez::host
