#include "prefs/desktop/SecretServiceStore.h"

#include <gio/gio.h>
#include <libsecret/secret.h>

#include <cstdlib>
#include <cstring>

namespace {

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
  return g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
      parameters, nullptr, G_DBUS_CALL_FLAGS_NONE, SecretServiceStore::kProbeTimeoutMilliseconds,
      nullptr, nullptr);
}

bool NameHasOwner(GDBusConnection* bus) {
  GVariant* reply = AskBus(bus, "NameHasOwner", g_variant_new("(s)", kSecretServiceName));
  if (reply == nullptr) return false;
  gboolean owned = FALSE;
  g_variant_get(reply, "(b)", &owned);
  g_variant_unref(reply);
  return owned;
}

bool NameIsActivatable(GDBusConnection* bus) {
  GVariant* reply = AskBus(bus, "ListActivatableNames", nullptr);
  if (reply == nullptr) return false;
  GVariantIter* names = nullptr;
  g_variant_get(reply, "(as)", &names);
  bool found = false;
  const char* name = nullptr;
  while (!found && g_variant_iter_next(names, "&s", &name)) {
    found = std::strcmp(name, kSecretServiceName) == 0;
  }
  g_variant_iter_free(names);
  g_variant_unref(reply);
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
  if (address == nullptr || *address == '\0') return false;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus == nullptr) return false;
  const bool available = NameHasOwner(bus) || NameIsActivatable(bus);
  g_object_unref(bus);
  return available;
}

std::optional<std::string> SecretServiceStore::Lookup(const Key& key) {
  GError* error = nullptr;
  gchar* password = secret_password_lookup_sync(Schema(), nullptr, &error, "service",
                                                key.service.c_str(), "server", key.server.c_str(),
                                                "account", key.account.c_str(), nullptr);
  if (error != nullptr) g_error_free(error);
  if (password == nullptr) return std::nullopt;
  std::string result(password);
  secret_password_free(password);
  return result;
}

bool SecretServiceStore::Store(const Key& key, const std::string& password) {
  GError* error = nullptr;
  const gboolean stored = secret_password_store_sync(
      Schema(), SECRET_COLLECTION_DEFAULT, Label(key).c_str(), password.c_str(), nullptr, &error,
      "service", key.service.c_str(), "server", key.server.c_str(), "account", key.account.c_str(),
      nullptr);
  if (error != nullptr) g_error_free(error);
  return stored;
}

bool SecretServiceStore::Remove(const Key& key) {
  GError* error = nullptr;
  secret_password_clear_sync(Schema(), nullptr, &error, "service", key.service.c_str(), "server",
                             key.server.c_str(), "account", key.account.c_str(), nullptr);
  const bool removed = error == nullptr;
  if (error != nullptr) g_error_free(error);
  return removed;
}
