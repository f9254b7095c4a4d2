#include "mapwindow/MapMenuResources.h"

#include "framework/menus/MenuResource.h"
#include "palettes/BadgeMenu.h"
#include "mapwindow/MapLinkMenu.h"
#include "mapwindow/MapMenu.h"
#include "mapwindow/ShapeMenu.h"
#include "palettes/FillMenu.h"
#include "views/ViewMenu.h"

namespace {

using M = MapMenu;

constexpr ResIDT kPrototypeMenuID = 1109;
// The View menu's commands besides those that open views.
constexpr CommandT cmd_ExpandNodes = 1203;
constexpr CommandT cmd_CollapseNodes = 1204;
constexpr CommandT cmd_ExpandView = 1206;
constexpr CommandT cmd_ZoomIn = 1040;
constexpr CommandT cmd_ZoomOut = 1041;
constexpr CommandT cmd_CopyMapImage = 1080;

void RegisterIfMissing(ResIDT menuId, MenuResource resource) {
  if (MenuResource::Find(menuId) == nullptr) MenuResource::Register(menuId, std::move(resource));
}

MenuResource Background() {
  return {"Map",
          {{"New Note Here", M::cmd_NewNoteHere},
           {"New Agent Here", M::cmd_NewAgentHere},
           {"New Adornment Here", M::cmd_NewAdornmentHere},
           {"Paste Picture Here", M::cmd_PastePictureHere},
           {"-"},
           {"Go Up", M::cmd_GoUp},
           {"-"}}};
}

MenuResource EditableNote() {
  return {"Note",
          {{"Rename", M::cmd_Rename},
           {"New Sibling", M::cmd_NewSibling},
           {"New Child", M::cmd_NewChild},
           {"Make Alias", M::cmd_MakeAlias},
           {"-"},
           {"Color", ViewMenu::kContextualColorMenu, ViewMenu::kContextualColorMenu},
           {"Border", ViewMenu::kBorderMenu, ViewMenu::kBorderMenu},
           {"Shape", ViewMenu::kShapeMenu, ViewMenu::kShapeMenu},
           {"Fill", FillMenu::kMenuID, FillMenu::kMenuID},
           {"Lock", M::cmd_Lock},
           {"-"},
           {"Go to Original", M::cmd_GoToOriginal},
           {"-"}}};
}

MenuResource ReadOnlyNote() {
  return {"Note", {{"Go to Original", M::cmd_GoToOriginal}, {"-"}}};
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
          {{"Map", 1010},
           {"Outline", 1009},
           {"Chart", 1013},
           {"Treemap", 1017},
           {"Timeline", 5006},
           {"-"},
           {"Expand", cmd_ExpandNodes},
           {"Collapse", cmd_CollapseNodes},
           {"Up to Container", cmd_ExpandView},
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
  RegisterIfMissing(MapLinkMenu::kReadOnlyMenuID, {"Links", {}});
  RegisterIfMissing(MapLinkMenu::kMenuID, {"Links", {}});
  RegisterIfMissing(kPrototypeMenuID, {"Prototype", {}});
  RegisterIfMissing(BadgeMenu::kMenuID, {"Badge", {}});
  RegisterIfMissing(ShapeMenu::kMenuID, Shapes());
  RegisterIfMissing(ViewMenu::kMenuId, View());
}
