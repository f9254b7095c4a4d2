/*
 * Keeps the program's menus of colour names in step with the shared colour menus by handing each
 * call on to the colour, style or border menu. Install gives SharedColorMenus an instance to own,
 * and the instance adds no state of its own here.
 */
#include "actions/ApplicationColorMenus.h"

#include <memory>

#include "actions/BorderMenu.h"
#include "actions/ColorMenu.h"
#include "actions/StyleMenu.h"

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
