#include "host/SecureItemStore.h"

#include <CoreFoundation/CoreFoundation.h>
#include <Security/Security.h>

namespace vorodorez::host {

namespace {

// Releases a Core Foundation object when it goes out of scope.
template <typename T> struct Released {
    T ref = nullptr;
    explicit Released(T taken = nullptr) : ref(taken) {}
    ~Released() {
        if (ref)
            CFRelease(ref);
    }
    Released(const Released &) = delete;
    Released &operator=(const Released &) = delete;
};

CFStringRef serviceName() {
    static const CFStringRef name = CFSTR("net.vorodorez.archive.account");
    return name;
}

CFStringRef accountName() {
    static const CFStringRef name = CFSTR("session.v1");
    return name;
}

// The base query of every call: one generic password that never syncs to other devices.
CFMutableDictionaryRef baseQuery() {
    CFMutableDictionaryRef query = CFDictionaryCreateMutable(nullptr, 0, &kCFTypeDictionaryKeyCallBacks,
                                                             &kCFTypeDictionaryValueCallBacks);
    CFDictionarySetValue(query, kSecClass, kSecClassGenericPassword);
    CFDictionarySetValue(query, kSecAttrService, serviceName());
    CFDictionarySetValue(query, kSecAttrAccount, accountName());
    CFDictionarySetValue(query, kSecAttrSynchronizable, kCFBooleanFalse);
    return query;
}

CFDataRef dataOf(const QByteArray &bytes) {
    return CFDataCreate(nullptr, reinterpret_cast<const UInt8 *>(bytes.constData()), CFIndex(bytes.size()));
}

class KeychainStore : public SecureItemStore {
public:
    Found copyMatching() override {
        const Released<CFMutableDictionaryRef> query(baseQuery());
        CFDictionarySetValue(query.ref, kSecReturnData, kCFBooleanTrue);
        CFDictionarySetValue(query.ref, kSecMatchLimit, kSecMatchLimitOne);
        CFTypeRef result = nullptr;
        const OSStatus status = SecItemCopyMatching(query.ref, &result);
        const Released<CFTypeRef> owned(result);
        if (status != errSecSuccess || !result || CFGetTypeID(result) != CFDataGetTypeID())
            return {int(status), std::nullopt};
        const auto data = static_cast<CFDataRef>(result);
        return {int(status), QByteArray(reinterpret_cast<const char *>(CFDataGetBytePtr(data)),
                                        qsizetype(CFDataGetLength(data)))};
    }

    int update(const QByteArray &bytes) override {
        const Released<CFMutableDictionaryRef> query(baseQuery());
        const Released<CFDataRef> data(dataOf(bytes));
        const Released<CFMutableDictionaryRef> change(CFDictionaryCreateMutable(
            nullptr, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks));
        CFDictionarySetValue(change.ref, kSecValueData, data.ref);
        return int(SecItemUpdate(query.ref, change.ref));
    }

    int add(const QByteArray &bytes) override {
        const Released<CFMutableDictionaryRef> item(baseQuery());
        const Released<CFDataRef> data(dataOf(bytes));
        CFDictionarySetValue(item.ref, kSecValueData, data.ref);
        CFDictionarySetValue(item.ref, kSecAttrAccessible, kSecAttrAccessibleAfterFirstUnlockThisDeviceOnly);
        return int(SecItemAdd(item.ref, nullptr));
    }

    int remove() override {
        const Released<CFMutableDictionaryRef> query(baseQuery());
        return int(SecItemDelete(query.ref));
    }
};

} // namespace

std::shared_ptr<SecureItemStore> makeSystemSecureItemStore() {
    return std::make_shared<KeychainStore>();
}

} // namespace vorodorez::host
