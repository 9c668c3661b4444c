#pragma once

#include <QByteArray>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace vorodorez::host {

// The system's store of the one secure item holding the session token, with the four operations and the
// status values of the Security framework: 0 for success, -25300 for "no such item", anything else for a
// failure (storage locked, denied or unreachable). Every operation completes later, on the event loop: a
// store may have to be started, or ask the user to unlock it, and the window keeps running meanwhile.
class SecureItemStore {
public:
    static constexpr int success = 0;
    static constexpr int itemNotFound = -25300;
    // What stores without a status of their own report for a failure ("no keychain available").
    static constexpr int unavailable = -25291;

    struct Found {
        int status = unavailable;
        // The item's data, when the status is success and the item had data.
        std::optional<QByteArray> data;
    };

    virtual ~SecureItemStore() = default;

    virtual QCoro::Task<Found> copyMatching() = 0;
    // Replaces the data of the existing item; itemNotFound when there is none.
    virtual QCoro::Task<int> update(QByteArray data) = 0;
    // Creates the item with this data, readable only on this device.
    virtual QCoro::Task<int> add(QByteArray data) = 0;
    virtual QCoro::Task<int> remove() = 0;
};

// The store of this platform: the Keychain on macOS, the Secret Service through libsecret elsewhere.
std::shared_ptr<SecureItemStore> makeSystemSecureItemStore();

} // namespace vorodorez::host
