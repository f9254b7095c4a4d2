/*
 * Forwards the requests of the model's shared colour menu interface to the application-wide
 * colour, border colour and style menus. The class adds no state of its own; a "-" becomes a
 * separator only in the colour menu, and the border menu itself drops empty and repeated names.
 */
#include "actions/menus/ApplicationColorMenus.h"

#include <memory>

#include "actions/menus/BorderMenu.h"
#include "actions/menus/ColorMenu.h"
#include "actions/menus/StyleMenu.h"

void ApplicationColorMenus::Install() {
  SharedColorMenus::Install(std::make_unique<ApplicationColorMenus>());
}

void ApplicationColorMenus::ClearColorMenu() { ColorMenu::Clear(); }

void ApplicationColorMenus::AddMenuColor(const std::string& name) { ColorMenu::Add(name); }

void ApplicationColorMenus::ClearStyleColors() { StyleMenu().ClearColors(); }

void ApplicationColorMenus::ClearBorderColors() { BorderMenu::ClearColors(); }

void ApplicationColorMenus::AddStyleColor(const std::string& name) { StyleMenu().AddColor(name); }

void ApplicationColorMenus::AddBorderColor(const std::string& name) { BorderMenu::Add(name); }

void ApplicationColorMenus::UpdateBorderMenu() { BorderMenu::Update(); }
