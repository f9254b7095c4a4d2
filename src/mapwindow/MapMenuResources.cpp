/*
 * Describes the static items of the map's menus in code and registers each description under its
 * menu number. The builder functions only return titles, commands and submenu numbers; Register
 * passes their results through RegisterIfMissing. Where nothing else supplies these resources,
 * Register has to run before a map menu opens, because the menu code throws when a menu cannot be
 * created.
 */
#include "mapwindow/MapMenuResources.h"

#include "framework/menus/MenuResource.h"
#include "mapwindow/MapCommands.h"
#include "mapwindow/MapLinkMenu.h"
#include "mapwindow/MapMenu.h"
#include "mapwindow/ShapeMenu.h"
#include "palettes/inspector/BadgeMenu.h"
#include "palettes/inspector/FillMenu.h"
#include "views/ViewMenu.h"

namespace {

// Must stay equal to the constant of the same name in MapPaneMenus.cpp, the number under which the
// prototype menu is created.
constexpr ResIDT kPrototypeMenuID = 1109;

// The caller has built the resource by the time the check runs; if the number is already taken,
// that copy is simply dropped.
void RegisterIfMissing(ResIDT menuId, MenuResource resource) {
  if (MenuResource::Find(menuId) == nullptr) MenuResource::Register(menuId, std::move(resource));
}

MenuResource Background() {
  // The closing separator divides these commands from the note names that MapMenu::AddNotes
  // appends below them.
  return {"Map",
          {{"New Note Here", cmd_NewNoteHere},
           {"New Agent Here", cmd_NewAgentHere},
           {"New Adornment Here", cmd_NewAdornmentHere},
           {"Paste Picture Here", cmd_PastePictureHere},
           {"-"},
           {"Go Up", cmd_GoUp},
           {"-"}}};
}

MenuResource EditableNote() {
  // The Color, Border, Shape and Fill rows give their menu number twice: once as the item's
  // command and once as the submenu number that MapItemMenu::AttachSubmenus looks up to attach the
  // menu.
  return {"Note",
          {{"Rename", cmd_Rename},
           {"New Sibling", cmd_NewSibling},
           {"New Child", cmd_NewChild},
           {"Make Alias", cmd_MakeAlias},
           {"-"},
           {"Color", ViewMenu::kContextualColorMenu, ViewMenu::kContextualColorMenu},
           {"Border", ViewMenu::kBorderMenu, ViewMenu::kBorderMenu},
           {"Shape", ViewMenu::kShapeMenu, ViewMenu::kShapeMenu},
           {"Fill", FillMenu::kMenuID, FillMenu::kMenuID},
           {"Lock", cmd_Lock},
           {"-"},
           {"Go to Original", cmd_GoToOriginal},
           {"-"}}};
}

MenuResource ReadOnlyNote() {
  return {"Note", {{"Go to Original", cmd_GoToOriginal}, {"-"}}};
}

MenuResource Shapes() {
  MenuResource shapes{"Shape", {}};
  for (const char* shape : {"normal", "rectangle", "oval", "diamond", "left tag", "right tag",
                            "hex", "lozenge", "bubble", "cloud", "leaf", "lotus", "banner"}) {
    shapes.items.push_back({shape});
  }
  return shapes;
}

MenuResource View() {
  return {"View",
          {{"Map", cmd_Map},
           {"Outline", cmd_Outline},
           {"Chart", cmd_Chart},
           {"Treemap", cmd_Treemap},
           {"Timeline", cmd_Timeline},
           {"Roadmap", cmd_Roadmap},
           {"Iris", cmd_Iris},
           {"-"},
           {"Expand", cmd_ExpandNodes},
           {"Collapse", cmd_CollapseNodes},
           {"Expand All", cmd_ExpandAll},
           {"Up to Container", cmd_ExpandView},
           {"Hoist", cmd_Hoist},
           {"Unhoist", cmd_Unhoist},
           {"-"},
           {"Zoom In", cmd_ZoomIn},
           {"Zoom Out", cmd_ZoomOut},
           {"-"},
           {"Copy Map Image", cmd_CopyMapImage}}};
}

}  // namespace

void MapMenuResources::Register() {
  RegisterIfMissing(MapMenu::kMenuID, Background());
  RegisterIfMissing(MapItemMenu::kReadOnlyMenuID, ReadOnlyNote());
  RegisterIfMissing(MapItemMenu::kMenuID, EditableNote());
  // The link menus have no static items but still need a resource: MapLinkMenu::Build throws
  // without a menu, and adds one item per link once it has one.
  RegisterIfMissing(MapLinkMenu::kReadOnlyMenuID, {"Links", {}});
  RegisterIfMissing(MapLinkMenu::kMenuID, {"Links", {}});
  RegisterIfMissing(kPrototypeMenuID, {"Prototype", {}});
  RegisterIfMissing(BadgeMenu::kMenuID, {"Badge", {}});
  RegisterIfMissing(ShapeMenu::kMenuID, Shapes());
  RegisterIfMissing(ViewMenu::kMenuId, View());
}
