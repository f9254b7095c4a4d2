// The contextual menu of a spell-checking text pane: the fixed items of menu
// 1110, the dictionary and web-search items titled with the selected word,
// and one item per spelling guess for the flagged word at the selection.
#pragma once

#include <memory>

#include "foundation/seams/SMenu.h"
#include "views/ViewCommands.h"

class Spellable;

class TextMenu {
 public:
  static constexpr short kMenuID = 1110;
  // The menu bar's Edit menu, whose items may be chosen through this menu.
  static constexpr short kMenuBarMenuID = 204;
  // The Return key's glyph in menus.
  static constexpr std::int16_t kReturnGlyph = 0x0B;

  // Registers menu 1110 with the program's fixed items; start-up calls it.
  static void Register();
  // Makes the menu (an empty one when menu 1110 is not registered) and
  // counts its fixed items.
  TextMenu();
  virtual ~TextMenu();
  TextMenu(const TextMenu&) = delete;
  TextMenu& operator=(const TextMenu&) = delete;

  virtual SMenu* GetMenu() { return menu_.get(); }
  // The number of fixed items.
  virtual int GetCount() { return count_; }
  // Carries out the item chosen from the menu (or from menu 204).
  virtual void Do(short menu, int item, Spellable& spellable);
  // Brings the titles and the guesses up to date before the menu shows.
  virtual void Prepare(Spellable& spellable);

 private:
  std::unique_ptr<SMenu> menu_;
  int count_;
};
