#include "model/document/SharedColorMenus.h"

namespace {
std::unique_ptr<SharedColorMenus>& Slot() {
  static std::unique_ptr<SharedColorMenus> menus;
  return menus;
}
}  // namespace

std::unique_ptr<SharedColorMenus> SharedColorMenus::Install(
    std::unique_ptr<SharedColorMenus> menus) {
  std::swap(Slot(), menus);
  return menus;
}

SharedColorMenus* SharedColorMenus::Installed() {
  return Slot().get();
}
