#include "host/GLibCall.h"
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

// Owners of what the GLib calls hand over.
struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct ItemsFree {
    void operator()(GList *items) const { g_list_free_full(items, g_object_unref); }
};
struct ValueUnref {
    void operator()(SecretValue *value) const { secret_value_unref(value); }
};
struct AttributesUnref {
    void operator()(GHashTable *attributes) const { g_hash_table_unref(attributes); }
};
using Service = std::unique_ptr<SecretService, ObjectUnref>;
using Items = std::unique_ptr<GList, ItemsFree>;
using Value = std::unique_ptr<SecretValue, ValueUnref>;
using Attributes = std::unique_ptr<GHashTable, AttributesUnref>;

Attributes itemAttributes() {
    GHashTable *attributes = g_hash_table_new(g_str_hash, g_str_equal);
    g_hash_table_insert(attributes, const_cast<char *>("service"), const_cast<char *>(serviceName));
    g_hash_table_insert(attributes, const_cast<char *>("account"), const_cast<char *>(accountName));
    return Attributes(attributes);
}

// True when the call failed; the error itself is not kept, as every failure reads the same.
bool failed(GError *error) {
    const bool any = error != nullptr;
    g_clear_error(&error);
    return any;
}

// Nothing when no secret service can be reached on the session bus.
QCoro::Task<Service> connectToService() {
    GLibCall<Service> call(
        [](GAsyncReadyCallback done, gpointer data) {
            secret_service_get(SECRET_SERVICE_OPEN_SESSION, nullptr, done, data);
        },
        [](GObject *, GAsyncResult *result) { return Service(secret_service_get_finish(result, nullptr)); });
    co_return co_await call;
}

struct Search {
    bool failed = true;
    Items items;
    // Some item is still locked after the search: the user declined to unlock it, or nobody could be asked.
    bool anyLocked = false;
};

// Every item with the session's attributes in every collection. With unlock, locked collections are
// unlocked first, which may ask the user; the secrets of the unlocked items come along when asked for.
QCoro::Task<Search> searchItems(SecretService *service, bool unlock, bool loadSecrets) {
    const int flags = SECRET_SEARCH_ALL | (unlock ? SECRET_SEARCH_UNLOCK : 0) |
                      (loadSecrets ? SECRET_SEARCH_LOAD_SECRETS : 0);
    const Attributes attributes = itemAttributes();
    GLibCall<Search> call(
        [service, flags, &attributes](GAsyncReadyCallback done, gpointer data) {
            secret_service_search(service, &sessionSchema, attributes.get(), SecretSearchFlags(flags),
                                  nullptr, done, data);
        },
        [service](GObject *, GAsyncResult *result) {
            GError *error = nullptr;
            Search search;
            search.items.reset(secret_service_search_finish(service, result, &error));
            search.failed = failed(error);
            for (GList *item = search.items.get(); item; item = item->next)
                search.anyLocked = search.anyLocked || secret_item_get_locked(SECRET_ITEM(item->data));
            return search;
        });
    co_return co_await call;
}

QCoro::Task<bool> setSecret(SecretItem *item, SecretValue *value) {
    GLibCall<bool> call(
        [item, value](GAsyncReadyCallback done, gpointer data) {
            secret_item_set_secret(item, value, nullptr, done, data);
        },
        [item](GObject *, GAsyncResult *result) {
            GError *error = nullptr;
            return secret_item_set_secret_finish(item, result, &error) && !failed(error);
        });
    co_return co_await call;
}

QCoro::Task<bool> deleteItem(SecretItem *item) {
    GLibCall<bool> call(
        [item](GAsyncReadyCallback done, gpointer data) { secret_item_delete(item, nullptr, done, data); },
        [item](GObject *, GAsyncResult *result) {
            GError *error = nullptr;
            return secret_item_delete_finish(item, result, &error) && !failed(error);
        });
    co_return co_await call;
}

QCoro::Task<bool> storeItem(SecretService *service, SecretValue *value) {
    const Attributes attributes = itemAttributes();
    GLibCall<bool> call(
        [service, value, &attributes](GAsyncReadyCallback done, gpointer data) {
            secret_service_store(service, &sessionSchema, attributes.get(), SECRET_COLLECTION_DEFAULT,
                                 itemLabel, value, nullptr, done, data);
        },
        [service](GObject *, GAsyncResult *result) {
            GError *error = nullptr;
            return secret_service_store_finish(service, result, &error) && !failed(error);
        });
    co_return co_await call;
}

Value valueOf(const QByteArray &data) {
    return Value(secret_value_new(data.constData(), data.size(), contentType));
}

// A locked item is never taken for "no token": what could not be unlocked makes the whole operation fail.
class SecretServiceStore : public SecureItemStore {
public:
    QCoro::Task<Found> copyMatching() override {
        const Service service = co_await connectToService();
        if (!service)
            co_return Found{};
        const Search search = co_await searchItems(service.get(), true, true);
        if (search.failed || search.anyLocked)
            co_return Found{};
        if (!search.items)
            co_return Found{itemNotFound, std::nullopt};
        const Value value(secret_item_get_secret(SECRET_ITEM(search.items->data)));
        if (!value)
            co_return Found{};
        gsize length = 0;
        const gchar *bytes = secret_value_get(value.get(), &length);
        co_return Found{success, QByteArray(bytes, qsizetype(length))};
    }

    QCoro::Task<int> update(QByteArray data) override {
        const Service service = co_await connectToService();
        if (!service)
            co_return unavailable;
        const Search search = co_await searchItems(service.get(), true, false);
        if (search.failed || search.anyLocked)
            co_return unavailable;
        if (!search.items)
            co_return itemNotFound;
        const Value value = valueOf(data);
        for (GList *item = search.items.get(); item; item = item->next) {
            const bool set = co_await setSecret(SECRET_ITEM(item->data), value.get());
            if (!set)
                co_return unavailable;
        }
        co_return success;
    }

    QCoro::Task<int> add(QByteArray data) override {
        const Service service = co_await connectToService();
        if (!service)
            co_return unavailable;
        const Value value = valueOf(data);
        const bool stored = co_await storeItem(service.get(), value.get());
        co_return stored ? success : unavailable;
    }

    // Every copy goes, in whatever collection, and the token counts as removed only when none is left.
    QCoro::Task<int> remove() override {
        const Service service = co_await connectToService();
        if (!service)
            co_return unavailable;
        const Search search = co_await searchItems(service.get(), true, false);
        if (search.failed)
            co_return unavailable;
        if (!search.items)
            co_return itemNotFound;
        for (GList *item = search.items.get(); item; item = item->next)
            co_await deleteItem(SECRET_ITEM(item->data));
        const Search left = co_await searchItems(service.get(), false, false);
        co_return left.failed || left.items ? unavailable : success;
    }
};

} // namespace

std::shared_ptr<SecureItemStore> makeSystemSecureItemStore() {
    return std::make_shared<SecretServiceStore>();
}

} // namespace vorodorez::host
