// The base of the floating palettes that work on one document (the Attributes
// palette and its kin). A palette is a view of its document: listed among its
// views, hearing every change notice (every note counts as in view) and
// sending commands up the document's commander chain. Unlike a document view
// it never shows a part of the note tree, never marks itself modified, and its
// activation leaves the toolbar, the menus and idling as they were. Keys typed
// while a document window lies behind it go to that window.
#pragma once

#include "views/HypertextView.h"

class HypertextViewPalette : public HypertextView {
 public:
  // The view with a PaletteWindow as its window policy.
  HypertextViewPalette(const SWindowInfo& info, LCommander* superCommander);

  bool IsInView(const Node* note) const override { return true; }
  void SetModified(bool modified) override {}
  // The palette stays on the document's root note, whatever it is asked to show.
  void DoGoTo(Node* note, long anchor) override;
  void DoRedraw(const Node* note) override;
  // The default path when no document window is in front (or this palette is);
  // otherwise the key goes to the front window's target and the palette takes
  // its target back, answering false.
  bool HandleKeyPress(const EventRecord& event) override;

 protected:
  void ActivateSelf() override;
  void DeactivateSelf() override;
};
