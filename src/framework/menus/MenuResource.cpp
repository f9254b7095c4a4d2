/*
 * Keeps menu descriptions in one map by menu number; registering a number again overwrites its
 * entry in place, so a pointer from Find then shows the new content.
 */
#include "framework/menus/MenuResource.h"

#include <map>

namespace {

std::map<ResIDT, MenuResource>& Resources() {
  static std::map<ResIDT, MenuResource> resources;
  return resources;
}

}  // namespace

void MenuResource::Register(ResIDT menuId, MenuResource resource) {
  Resources()[menuId] = std::move(resource);
}

const MenuResource* MenuResource::Find(ResIDT menuId) {
  const auto found = Resources().find(menuId);
  return found != Resources().end() ? &found->second : nullptr;
}
