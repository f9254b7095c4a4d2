/*
 * Hands out text tokens for object pointers and looks them up in one map for the process. The
 * pointers are borrowed: nothing here deletes an object, so its owner must call Forget before it
 * goes away.
 */
#include "foundation/seams/LiveObjects.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <random>

namespace {

struct Entry {
  std::string flavor;
  void* object;
};

std::map<std::string, Entry>& Registry() {
  static std::map<std::string, Entry> registry;
  return registry;
}

std::string Hex(std::uint64_t value) {
  // Sixteen digits and the closing null.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// A random name for this process, which another process cannot know.
const std::string& ProcessName() {
  static const std::string name = [] {
    std::random_device device;
    std::uint64_t high = (std::uint64_t(device()) << 32) | device();
    std::uint64_t low = (std::uint64_t(device()) << 32) | device();
    return Hex(high) + Hex(low);
  }();
  return name;
}

}  // namespace

std::string LiveObjects::Register(const std::string& flavor, void* object) {
  // Serials count up from 1 and aren't reused, so a forgotten token doesn't come to name a later
  // object.
  static std::uint64_t serial = 0;
  std::string token = "lorrimond-object:" + ProcessName() + ":" + Hex(++serial);
  Registry()[token] = Entry{flavor, object};
  return token;
}

void LiveObjects::Forget(const std::string& token) {
  Registry().erase(token);
}

void* LiveObjects::Resolve(const std::string& flavor, const std::string& token) {
  auto found = Registry().find(token);
  // A wrong flavour gets the same null as an unknown token.
  if (found == Registry().end() || found->second.flavor != flavor) return nullptr;
  return found->second.object;
}
