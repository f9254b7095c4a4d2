/*
 * Keeps the one installed builder in a function-local static, made at first use, so that start-up
 * code in other files can install one.
 */
#include "textwindow/PrototypeMenu.h"

#include <utility>

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<PrototypeMenu::Builder>& Point() {
  static InstallPoint<PrototypeMenu::Builder> point;
  return point;
}
}  // namespace

PrototypeMenu::Builder PrototypeMenu::Install(Builder builder) { return Point().Install(std::move(builder)); }

const PrototypeMenu::Builder& PrototypeMenu::Installed() { return Point().Installed(); }
