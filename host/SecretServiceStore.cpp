#include "host/SecureItemStore.h"

// GLib's headers use these names for members; the project builds with QT_NO_KEYWORDS, so Qt's macros of
// the same names are not in the way.
#include <libsecret/secret.h>

namespace vorodorez::host {

namespace {

// The item: the attributes the Keychain item has on macOS, in the default collection. Only the two
// attributes identify it, whatever schema name another program may have stored it under.
const SecretSchema sessionSchema = {"net.vorodorez.archive.Session",
                                    SECRET_SCHEMA_DONT_MATCH_NAME,
                                    {
                                        {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    },
                                    0,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr};

constexpr const char *serviceName = "net.vorodorez.archive.account";
constexpr const char *accountName = "session.v1";
constexpr const char *itemLabel = "VORODOREZ Archive account session";
constexpr const char *contentType = "text/plain";

// Owners of the GLib objects one call makes.
struct Error {
    GError *error = nullptr;
    ~Error() { g_clear_error(&error); }
    GError **out() { return &error; }
    explicit operator bool() const { return error != nullptr; }
};
template <typename T, void (*Free)(T *)> struct Owned {
    T *object = nullptr;
    explicit Owned(T *taken) : object(taken) {}
    ~Owned() {
        if (object)
            Free(object);
    }
    Owned(const Owned &) = delete;
    Owned &operator=(const Owned &) = delete;
};
void unrefObject(SecretService *service) {
    g_object_unref(service);
}
using Service = Owned<SecretService, unrefObject>;
void unrefValue(SecretValue *value) {
    secret_value_unref(value);
}
using Value = Owned<SecretValue, unrefValue>;
using Attributes = Owned<GHashTable, g_hash_table_unref>;
void freeItems(GList *items) {
    g_list_free_full(items, g_object_unref);
}
using Items = Owned<GList, freeItems>;

GHashTable *itemAttributes() {
    GHashTable *attributes = g_hash_table_new(g_str_hash, g_str_equal);
    g_hash_table_insert(attributes, const_cast<char *>("service"), const_cast<char *>(serviceName));
    g_hash_table_insert(attributes, const_cast<char *>("account"), const_cast<char *>(accountName));
    return attributes;
}

// Nothing when no secret service can be reached on the session bus.
SecretService *connectToService() {
    Error error;
    return secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, error.out());
}

SecretValue *valueOf(const QByteArray &data) {
    return secret_value_new(data.constData(), data.size(), contentType);
}

class SecretServiceStore : public SecureItemStore {
public:
    Found copyMatching() override {
        const Service service(connectToService());
        if (!service.object)
            return {};
        const Attributes attributes(itemAttributes());
        Error error;
        const Value value(secret_service_lookup_sync(service.object, &sessionSchema, attributes.object,
                                                     nullptr, error.out()));
        if (error)
            return {};
        if (!value.object)
            return {itemNotFound, std::nullopt};
        gsize length = 0;
        const gchar *bytes = secret_value_get(value.object, &length);
        return {success, QByteArray(bytes, qsizetype(length))};
    }

    int update(const QByteArray &data) override {
        const Service service(connectToService());
        if (!service.object)
            return unavailable;
        const Attributes attributes(itemAttributes());
        Error error;
        const Items items(secret_service_search_sync(
            service.object, &sessionSchema, attributes.object,
            SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK), nullptr, error.out()));
        if (error)
            return unavailable;
        if (!items.object)
            return itemNotFound;
        const Value value(valueOf(data));
        for (GList *item = items.object; item; item = item->next) {
            Error setError;
            if (!secret_item_set_secret_sync(SECRET_ITEM(item->data), value.object, nullptr, setError.out()))
                return unavailable;
        }
        return success;
    }

    int add(const QByteArray &data) override {
        const Service service(connectToService());
        if (!service.object)
            return unavailable;
        const Attributes attributes(itemAttributes());
        const Value value(valueOf(data));
        Error error;
        const bool stored = secret_service_store_sync(service.object, &sessionSchema, attributes.object,
                                                      SECRET_COLLECTION_DEFAULT, itemLabel, value.object,
                                                      nullptr, error.out());
        return stored ? success : unavailable;
    }

    int remove() override {
        const Service service(connectToService());
        if (!service.object)
            return unavailable;
        const Attributes attributes(itemAttributes());
        Error error;
        const bool removed = secret_service_clear_sync(service.object, &sessionSchema, attributes.object,
                                                       nullptr, error.out());
        if (error)
            return unavailable;
        return removed ? success : itemNotFound;
    }
};

} // namespace

std::shared_ptr<SecureItemStore> makeSystemSecureItemStore() {
    return std::make_shared<SecretServiceStore>();
}

} // namespace vorodorez::host
