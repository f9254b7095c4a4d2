#include "prefs/desktop/SecretServiceStore.h"

#include <gio/gio.h>
#include <libsecret/secret.h>

#include <cstdlib>
#include <cstring>

#include "foundation/core/Failure.h"
#include "foundation/core/SharedLibrary.h"

namespace {

// libsecret, opened the first time a password is asked for rather than at
// start, with the GIO and GObject it brings along; their functions are found
// through it.
struct Secret {
  explicit Secret(SharedLibrary& library) {
    library.Find(bus_get_sync, "g_bus_get_sync");
    library.Find(dbus_connection_call_sync, "g_dbus_connection_call_sync");
    library.Find(variant_new, "g_variant_new");
    library.Find(variant_get, "g_variant_get");
    library.Find(variant_unref, "g_variant_unref");
    library.Find(variant_iter_next, "g_variant_iter_next");
    library.Find(variant_iter_free, "g_variant_iter_free");
    library.Find(object_unref, "g_object_unref");
    library.Find(error_free, "g_error_free");
    library.Find(password_lookup_sync, "secret_password_lookup_sync");
    library.Find(password_store_sync, "secret_password_store_sync");
    library.Find(password_clear_sync, "secret_password_clear_sync");
    library.Find(password_free, "secret_password_free");
  }

  // Null when libsecret cannot be had: then there is no Secret Service to use.
  static const Secret* Get() {
    static SharedLibrary library("libsecret-1.so.0", "The keyring library");
    static const Secret secret(library);
    return library.Problem().empty() ? &secret : nullptr;
  }

  decltype(&g_bus_get_sync) bus_get_sync = nullptr;
  decltype(&g_dbus_connection_call_sync) dbus_connection_call_sync = nullptr;
  decltype(&g_variant_new) variant_new = nullptr;
  decltype(&g_variant_get) variant_get = nullptr;
  decltype(&g_variant_unref) variant_unref = nullptr;
  decltype(&g_variant_iter_next) variant_iter_next = nullptr;
  decltype(&g_variant_iter_free) variant_iter_free = nullptr;
  decltype(&g_object_unref) object_unref = nullptr;
  decltype(&g_error_free) error_free = nullptr;
  decltype(&secret_password_lookup_sync) password_lookup_sync = nullptr;
  decltype(&secret_password_store_sync) password_store_sync = nullptr;
  decltype(&secret_password_clear_sync) password_clear_sync = nullptr;
  decltype(&secret_password_free) password_free = nullptr;
};

const Secret& Library() {
  return *ThrowIfNil(Secret::Get(), "the keyring library (libsecret-1.so.0) could not be loaded");
}

constexpr char kSecretServiceName[] = "org.freedesktop.secrets";

const SecretSchema* Schema() {
  static const SecretSchema schema = {"org.lorrimond.Password",
                                      SECRET_SCHEMA_NONE,
                                      {
                                          {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                          {"server", SECRET_SCHEMA_ATTRIBUTE_STRING},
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
  return &schema;
}

// Asks the bus a question that takes a name and answers one value.
GVariant* AskBus(GDBusConnection* bus, const char* method, GVariant* parameters) {
  return Library().dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
      parameters, nullptr, G_DBUS_CALL_FLAGS_NONE, SecretServiceStore::kProbeTimeoutMilliseconds,
      nullptr, nullptr);
}

bool NameHasOwner(GDBusConnection* bus) {
  GVariant* reply = AskBus(bus, "NameHasOwner", Library().variant_new("(s)", kSecretServiceName));
  if (reply == nullptr) return false;
  gboolean owned = FALSE;
  Library().variant_get(reply, "(b)", &owned);
  Library().variant_unref(reply);
  return owned;
}

bool NameIsActivatable(GDBusConnection* bus) {
  GVariant* reply = AskBus(bus, "ListActivatableNames", nullptr);
  if (reply == nullptr) return false;
  GVariantIter* names = nullptr;
  Library().variant_get(reply, "(as)", &names);
  bool found = false;
  const char* name = nullptr;
  while (!found && Library().variant_iter_next(names, "&s", &name)) {
    found = std::strcmp(name, kSecretServiceName) == 0;
  }
  Library().variant_iter_free(names);
  Library().variant_unref(reply);
  return found;
}

std::string Label(const SecretStore::Key& key) {
  std::string label = "Lorrimond " + key.service + " password for " + key.account;
  if (!key.server.empty()) label += " at " + key.server;
  return label;
}

}  // namespace

bool SecretServiceStore::Available() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address == nullptr || *address == '\0' || Secret::Get() == nullptr) return false;
  GDBusConnection* bus = Library().bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus == nullptr) return false;
  const bool available = NameHasOwner(bus) || NameIsActivatable(bus);
  Library().object_unref(bus);
  return available;
}

std::optional<std::string> SecretServiceStore::Lookup(const Key& key) {
  GError* error = nullptr;
  gchar* password =
      Library().password_lookup_sync(Schema(), nullptr, &error, "service", key.service.c_str(), "server",
                                     key.server.c_str(), "account", key.account.c_str(), nullptr);
  if (error != nullptr) Library().error_free(error);
  if (password == nullptr) return std::nullopt;
  std::string result(password);
  Library().password_free(password);
  return result;
}

bool SecretServiceStore::Store(const Key& key, const std::string& password) {
  GError* error = nullptr;
  const gboolean stored = Library().password_store_sync(
      Schema(), SECRET_COLLECTION_DEFAULT, Label(key).c_str(), password.c_str(), nullptr, &error,
      "service", key.service.c_str(), "server", key.server.c_str(), "account", key.account.c_str(),
      nullptr);
  if (error != nullptr) Library().error_free(error);
  return stored;
}

bool SecretServiceStore::Remove(const Key& key) {
  GError* error = nullptr;
  Library().password_clear_sync(Schema(), nullptr, &error, "service", key.service.c_str(), "server",
                                key.server.c_str(), "account", key.account.c_str(), nullptr);
  const bool removed = error == nullptr;
  if (error != nullptr) Library().error_free(error);
  return removed;
}
