// The menu resources of the map's menus: the background's (1102), a note's
// (1103 read-only, 1104 editable), a note's links' (1105, 1106), the
// prototype, badge and shape choosers (1109, 205, 206) and the View menu of
// the menu bar (132). Items carry the view commands the menus enable; the
// note menu's colour, border and shape items open those menus.
#pragma once

class MapMenuResources {
 public:
  // Registers each menu that has no resource yet; one already registered
  // stays as it is.
  static void Register();
};
