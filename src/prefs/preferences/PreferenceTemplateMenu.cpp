/*
 * Holds the one installed template menu builder, which the preference items fetch whenever they
 * fill a pop-up or look up a file.
 */
#include "prefs/preferences/PreferenceTemplateMenu.h"

#include "foundation/core/InstallPoint.h"

namespace {

InstallPoint<PreferenceTemplateMenu>& Point() {
  // Being local to the function, the point is built on first call, whatever order static objects
  // start in.
  static InstallPoint<PreferenceTemplateMenu> point(install_point::Required{});
  return point;
}
const RequiredService required("PreferenceTemplateMenu", Point);

}  // namespace

std::unique_ptr<PreferenceTemplateMenu> PreferenceTemplateMenu::Install(
    std::unique_ptr<PreferenceTemplateMenu> builder) {
  return Point().Install(std::move(builder));
}

PreferenceTemplateMenu* PreferenceTemplateMenu::Installed() {
  return Point().Installed();
}
