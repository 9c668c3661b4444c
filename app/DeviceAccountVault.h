#pragma once

#include "account/AccountVault.h"
#include "embedding/MethodChannel.h"
#include "vorodorez_export.h"

namespace vorodorez {

class BinaryMessenger;

// The vault of the program: the host keeps the token in the system's secure storage and answers over the
// net.vorodorez.archive/accountVault channel. Any answer but success (an error, or no handler at all)
// becomes an AccountVaultFailure.
class VORODOREZ_EXPORT DeviceAccountVault : public AccountVault {
public:
    // The App's end of the messenger; the vault does nothing useful once the messenger is gone.
    explicit DeviceAccountVault(BinaryMessenger *messenger);

    QCoro::Task<std::optional<QString>> read() override;
    QCoro::Task<> write(QString token) override;
    QCoro::Task<> remove() override;

private:
    MethodChannel m_channel;
};

} // namespace vorodorez
