/*
 * Keeps one replaceable builder for the process and falls back on the document's own prototype
 * menu.
 */
#include "textwindow/PrototypeMenuBuilder.h"

#include <utility>

#include "actions/menus/PrototypeMenu.h"
#include "foundation/core/InstallPoint.h"

namespace {
PrototypeMenuBuilder::Builder DocumentPrototypes() { return &PrototypeMenu::BuildPopup; }

InstallPoint<PrototypeMenuBuilder::Builder>& Point() {
  // Built on the first call, so an Install made during another file's static initialisation still
  // finds a constructed point.
  static InstallPoint<PrototypeMenuBuilder::Builder> point(DocumentPrototypes);
  return point;
}
}  // namespace

PrototypeMenuBuilder::Builder PrototypeMenuBuilder::Install(Builder builder) {
  return Point().Install(std::move(builder));
}

const PrototypeMenuBuilder::Builder& PrototypeMenuBuilder::Installed() { return Point().Installed(); }
