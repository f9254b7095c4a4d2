// The map pane's pop-up menus of notes: the background's (MapMenu, menu 1102),
// which lists the notes on the map, and a note's (MapItemMenu, menus 1103 and
// 1104), which lists the notes its links lead to. Choosing a listed note
// selects it; the static items carry the view's commands.
#pragma once

#include "mapwindow/MapCommands.h"
#include "model/notes/NodeVector.h"
#include "views/ViewMenu.h"

class Hypertext;
class Node;

class MapMenu : public ViewMenu {
 public:
  static constexpr ResIDT kMenuID = 1102;

  // Commands of the static items the menus enable, retitle or give keys.

  using ViewMenu::ViewMenu;

  // Menu 1102 with the notes listed after its static items; 'nilP' when the
  // resource is missing. Going up needs a viewed note that is not the root;
  // the adornment and picture items follow `adornments`.
  SMenu* Build(const NodeVector& notes, bool notRoot, bool adornments);
  // Both steps after every choice: dismissing the menu reaches MenuAction too.
  void Do(const SPoint& point, bool immediate) override;
  // No choice clears the selection; a listed note becomes the selection.
  void MenuAction() override;

 protected:
  // The menu resource made, 'nilP' when missing.
  static std::unique_ptr<SMenu> Create(ResIDT menuId);
  // Appends the notes' names as the items added at run time.
  void AddNotes(SMenu& menu, const NodeVector& notes);
  // The listed note chosen; null when the choice was no listed note.
  Node* ChosenNote() const;

 private:
  NodeVector notes_;
};

class MapItemMenu : public MapMenu {
 public:
  static constexpr ResIDT kReadOnlyMenuID = 1103;
  static constexpr ResIDT kMenuID = 1104;

  using MapMenu::MapMenu;

  // The note's menu (1104 when the view can edit, else 1103) listing the
  // linked notes; 'nilP' when the resource is missing.
  SMenu* Build(Node* note, const NodeVector& linkedNotes, bool canCreateChildren, bool canEdit);
  // A listed note is selected where the map shows it, else the view goes to it;
  // no choice changes nothing.
  void MenuAction() override;

  // "Lock" for no selection or an unlocked one, "Unlock" for a locked one,
  // "Change lock" for a mix.
  static std::string LockText(const NodeVector& selection);

 private:
  // Gives the colour, border and shape items and those of menu-bar submenus
  // the menus they open.
  static void AttachSubmenus(SMenu& menu, Hypertext* document);
};
