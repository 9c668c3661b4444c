#pragma once

#include "embedding/MethodChannel.h"

namespace vorodorez::host {

// The host's side of the session vault channel.
void installAccountVaultHandler(const MethodChannel &channel);

} // namespace vorodorez::host
