/*
 * Keeps one shape menu for the whole program and a separate list of its item names. Get makes both
 * together on first use, and the list is what turns an item number back into a shape, since an
 * item with a picture loses its text.
 */
#include "mapwindow/ShapeMenu.h"

#include <memory>

#include "actions/edits/bundles/BundleShapeAction.h"
#include "foundation/drawing/SIcon.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/SMenu.h"
#include "framework/commanders/LCommander.h"
#include "framework/menus/LMenuBar.h"
#include "model/notes/Node.h"

namespace {

// Never destroyed: the menu lives until the program ends, past Qt's own end.
std::unique_ptr<SMenu>& Menu() {
  static auto* menu = new std::unique_ptr<SMenu>;
  return *menu;
}

}  // namespace

std::vector<std::string>& ShapeMenu::Shapes() {
  static auto* shapes = new std::vector<std::string>;
  return *shapes;
}

SMenu* ShapeMenu::Get() {
  std::unique_ptr<SMenu>& menu = Menu();
  if (menu == nullptr) {
    menu = SMenu::Create(kMenuID);
    if (menu == nullptr) return nullptr;
    // The names must be read before InstallIcons runs, because it blanks the text of items that
    // get a picture.
    Shapes().clear();
    for (int item = 1; item <= menu->GetCount(); ++item) Shapes().push_back(menu->GetString(item));
    InstallIcons();
  }
  return menu.get();
}

void ShapeMenu::Install() {
  if (SMenu* menu = Get()) {
    menu->Install(LMenuBar::kHierarchical);
    InstallIcons();
  }
}

void ShapeMenu::Remove() {
  // Asks Menu and not Get, so that removing never makes a menu.
  if (SMenu* menu = Menu().get()) menu->Remove();
}

// A shape with a picture shows the picture alone.
void ShapeMenu::InstallIcons() {
  SMenu* menu = Menu().get();
  if (menu == nullptr) return;
  const std::vector<std::string>& shapes = Shapes();
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const SFile file = SFile::ResourceFile("elements:" + shapes[i] + ".png");
    if (!file.Exists()) continue;
    const SIcon icon(file);
    if (!icon.Exists()) continue;
    // Menu items count from 1 and the list from 0: shapes[0] belongs to item 1.
    menu->SetIcon(int(i) + 1, &icon);
    menu->SetText(int(i) + 1, "");
  }
}

std::string ShapeMenu::Choice(int item) {
  // Makes the menu if need be, as the names are filled in only then.
  if (Get() == nullptr) return {};
  const std::vector<std::string>& shapes = Shapes();
  // With three shapes, item 3 gives shapes[2], while items 0 and 4 give an empty name, for which
  // ObeyCommand posts nothing.
  return item >= 1 && std::size_t(item) <= shapes.size() ? shapes[item - 1] : std::string();
}

bool ShapeMenu::ObeyCommand(CommandT command, const NodeVector& notes) {
  ResIDT menu = 0;
  int item = 0;
  if (!LCommander::IsSyntheticCommand(command, menu, item) || !IsShapeMenu(menu)) return false;
  const std::string shape = Choice(item);
  if (!shape.empty() && !notes.empty()) {
    notes.at(0)->PostAction(std::make_unique<BundleShapeAction>(notes, shape));
  }
  return true;
}
