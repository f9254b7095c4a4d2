/*
 * Keeps the registered menus in one table, created on first use so that registration works even
 * during static initialization.
 */
#include "foundation/MenuResource.h"

#include <map>

namespace {
std::map<short, MenuResource>& Resources() {
  static std::map<short, MenuResource> resources;
  return resources;
}
}  // namespace

void MenuResource::Register(short menuId, MenuResource resource) {
  Resources()[menuId] = std::move(resource);
}

const MenuResource* MenuResource::Find(short menuId) {
  const auto found = Resources().find(menuId);
  return found == Resources().end() ? nullptr : &found->second;
}
