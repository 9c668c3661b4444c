/*
 * Implements SecureItemStore over the macOS Keychain: one generic password item, fixed by service
 * and account name and kept from syncing, holds the session token. Each operation builds its query
 * from baseQuery and runs its Security call as a blocking call in a QtConcurrent task, and the
 * awaiting coroutine resumes with the status or the copied bytes. Core Foundation objects are
 * owned through Released, so each one is freed on every return path. The item's accessibility is
 * set only when it is added.
 */
#include "host/SecureItemStore.h"

#include <CoreFoundation/CoreFoundation.h>
#include <QtConcurrent/QtConcurrentRun>
#include <Security/Security.h>
#include <qcoro/qcorofuture.h>

namespace vorodorez::host {

namespace {

// Releases a Core Foundation object when it goes out of scope.
template <typename T> struct Released {
    T ref = nullptr;
    explicit Released(T taken = nullptr) : ref(taken) {}
    // A null ref is skipped, since CFRelease must not be given null.
    ~Released() {
        if (ref)
            CFRelease(ref);
    }
    // Copying is deleted so that one reference is never released twice.
    Released(const Released &) = delete;
    Released &operator=(const Released &) = delete;
};

CFStringRef serviceName() {
    // A CFSTR constant lives for the whole program and needs no release.
    static const CFStringRef name = CFSTR("net.vorodorez.archive.account");
    return name;
}

CFStringRef accountName() {
    static const CFStringRef name = CFSTR("session.v1");
    return name;
}

// The base query of every call: one generic password that never syncs to other devices.
CFMutableDictionaryRef baseQuery() {
    // With the CF type callbacks, the dictionary retains the keys and values it is given and
    // releases them along with itself.
    CFMutableDictionaryRef query = CFDictionaryCreateMutable(nullptr, 0, &kCFTypeDictionaryKeyCallBacks,
                                                             &kCFTypeDictionaryValueCallBacks);
    CFDictionarySetValue(query, kSecClass, kSecClassGenericPassword);
    CFDictionarySetValue(query, kSecAttrService, serviceName());
    CFDictionarySetValue(query, kSecAttrAccount, accountName());
    // Placed in the base query, the flag applies alike to lookup, update, add and delete.
    CFDictionarySetValue(query, kSecAttrSynchronizable, kCFBooleanFalse);
    return query;
}

CFDataRef dataOf(const QByteArray &bytes) {
    return CFDataCreate(nullptr, reinterpret_cast<const UInt8 *>(bytes.constData()), CFIndex(bytes.size()));
}

// The four Security framework calls, each run as it is: they may wait for the user (an unlock prompt).
SecureItemStore::Found copyMatchingNow() {
    const Released<CFMutableDictionaryRef> query(baseQuery());
    // Asking for the data with a limit of one returns a single CFData rather than an array.
    CFDictionarySetValue(query.ref, kSecReturnData, kCFBooleanTrue);
    CFDictionarySetValue(query.ref, kSecMatchLimit, kSecMatchLimitOne);
    CFTypeRef result = nullptr;
    const OSStatus status = SecItemCopyMatching(query.ref, &result);
    // result is owned from here, so it is released on every path, including when it is not data.
    const Released<CFTypeRef> owned(result);
    // A result that is missing or not CFData is returned as the status with no bytes; the handler
    // then reports the storage unavailable.
    if (status != errSecSuccess || !result || CFGetTypeID(result) != CFDataGetTypeID())
        return {int(status), std::nullopt};
    const auto data = static_cast<CFDataRef>(result);
    // The bytes are copied into the QByteArray before owned releases the CFData.
    return {int(status), QByteArray(reinterpret_cast<const char *>(CFDataGetBytePtr(data)),
                                    qsizetype(CFDataGetLength(data)))};
}

int updateNow(const QByteArray &bytes) {
    const Released<CFMutableDictionaryRef> query(baseQuery());
    const Released<CFDataRef> data(dataOf(bytes));
    const Released<CFMutableDictionaryRef> change(CFDictionaryCreateMutable(
        nullptr, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks));
    // Only the data changes; the item's other attributes, its accessibility among them, stay as
    // they were.
    CFDictionarySetValue(change.ref, kSecValueData, data.ref);
    return int(SecItemUpdate(query.ref, change.ref));
}

int addNow(const QByteArray &bytes) {
    const Released<CFMutableDictionaryRef> item(baseQuery());
    const Released<CFDataRef> data(dataOf(bytes));
    CFDictionarySetValue(item.ref, kSecValueData, data.ref);
    // Set only on add: the item can be read after the first unlock since boot and stays on this
    // device.
    CFDictionarySetValue(item.ref, kSecAttrAccessible, kSecAttrAccessibleAfterFirstUnlockThisDeviceOnly);
    return int(SecItemAdd(item.ref, nullptr));
}

int removeNow() {
    const Released<CFMutableDictionaryRef> query(baseQuery());
    return int(SecItemDelete(query.ref));
}

// The calls run off the UI thread, so the window keeps running while the Keychain asks or answers.
class KeychainStore : public SecureItemStore {
public:
    QCoro::Task<Found> copyMatching() override {
        // QtConcurrent::run copies its arguments into the pool task, so the blocking call works on
        // its own copy of the data.
        QFuture<Found> work = QtConcurrent::run(&copyMatchingNow);
        co_return co_await work;
    }
    QCoro::Task<int> update(QByteArray data) override {
        QFuture<int> work = QtConcurrent::run(&updateNow, data);
        co_return co_await work;
    }
    QCoro::Task<int> add(QByteArray data) override {
        QFuture<int> work = QtConcurrent::run(&addNow, data);
        co_return co_await work;
    }
    QCoro::Task<int> remove() override {
        QFuture<int> work = QtConcurrent::run(&removeNow);
        co_return co_await work;
    }
};

} // namespace

// Each call makes a new store object, and every one of them works on the same Keychain item.
std::shared_ptr<SecureItemStore> makeSystemSecureItemStore() {
    return std::make_shared<KeychainStore>();
}

} // namespace vorodorez::host
