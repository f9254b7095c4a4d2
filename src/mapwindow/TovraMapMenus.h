// The map view's forms of the background and note menus: the background's
// offers new agents and pasted pictures where a note can be made, and the
// note's offers aliases and shows the keys of renaming and new notes.
#pragma once

#include "mapwindow/MapMenu.h"

class TovraMapMenu : public MapMenu {
 public:
  using MapMenu::MapMenu;

  // The background's menu, with a new agent where a note can be made, and a
  // pasted picture there too when the pane takes pictures and the clipboard
  // holds one.
  SMenu* Build(const NodeVector& notes, bool notRoot, bool adornments, bool canCreate);

  // The clipboard's first item has a picture flavour.
  static bool ClipboardHasPicture();
};

class TovraMapItemMenu : public MapItemMenu {
 public:
  using MapItemMenu::MapItemMenu;

  SMenu* Build(Node* note, const NodeVector& linkedNotes, bool canCreateChildren, bool canEdit);
  // Exactly one note selected, and the note can have an alias.
  virtual bool CanMakeAlias(const Node* note) const;
};
