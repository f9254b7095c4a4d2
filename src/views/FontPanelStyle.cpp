/*
 * Holds the font panel bridge in one InstallPoint, built on first use; Install swaps the bridge
 * there and Installed looks it up.
 */
#include "views/FontPanelStyle.h"

#include "foundation/core/InstallPoint.h"

namespace {

InstallPoint<FontPanelStyle>& Point() {
  static InstallPoint<FontPanelStyle> point(install_point::Required{});
  return point;
}
const RequiredService required("FontPanelStyle", Point);

}  // namespace

std::unique_ptr<FontPanelStyle> FontPanelStyle::Install(std::unique_ptr<FontPanelStyle> bridge) {
  return Point().Install(std::move(bridge));
}

FontPanelStyle* FontPanelStyle::Installed() {
  return Point().Installed();
}
