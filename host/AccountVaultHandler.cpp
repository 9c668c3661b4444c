#include "host/AccountVaultHandler.h"

namespace vorodorez::host {

void installAccountVaultHandler(const MethodChannel &channel) {
    // No secure store is wired yet: every call says so, and the App treats the session as absent.
    channel.setMethodCallHandler([](MethodCall, MethodResult result) { result.notImplemented(); });
}

} // namespace vorodorez::host
