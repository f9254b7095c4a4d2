// The Stamps menu, shared by every document: its built-in items (those of its
// menu resource) followed by one item per stamp of the list it shows, which is
// the list of the document whose window was activated last. The menu is made on
// first use; it is rebuilt only when a different list is installed, or when
// Build is asked for after the shown list changed.
#pragma once

#include <memory>

#include "model/document/Stamp.h"

class NodeVector;
class SMenu;

class StampMenu {
 public:
  static constexpr short kMenuID = 1024;
  // The menu the Stamps menu goes before in the menu bar.
  static constexpr short kBeforeMenuID = 133;

  // The menu, made from its resource on the first call that can make it (its
  // item count then is the built-in count); null while none can be made.
  static SMenu* GetStampMenu();
  static bool IsStampMenuID(short id) { return id == kMenuID; }
  // The menu's item count; 0 while no menu has been made.
  static int GetCount();
  // Shows the list (not owned; null shows none), rebuilding the items when it
  // differs from the one shown; then puts the menu in the menu bar when it has
  // any items.
  static void Install(const Stamp::StampList* list);
  // Takes the menu out of the menu bar.
  static void Remove();
  // Refills the stamp items from the shown list; nothing when none is shown.
  static void Build();
  // Removes the stamp items, from the last up to the built-in ones.
  static void ClearMenu();
  static void Clear() { ClearMenu(); }
  // Whether the menu shows that list.
  static bool Shows(const Stamp::StampList* list);
  // The stamp of a menu item: false for built-in items, items past the list,
  // and when no list is shown.
  static bool Get(int item, Stamp& out);
  // Applies the item's stamp to the notes; false unless the menu is the Stamps
  // menu.
  static bool Do(short menuID, int item, const NodeVector& notes);
  // A list about to be destroyed: when it is shown, its items go and no list is
  // shown.
  static void Forget(const Stamp::StampList* list);
  // Drops the menu and the shown list, at the application's end; the next use
  // makes a new menu.
  static void Dispose();
};
