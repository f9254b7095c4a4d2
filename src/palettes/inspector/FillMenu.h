// The chooser of a fill image for notes: "none" (no fill, even where a
// prototype has one), "normal" (the notes' own fill taken away, so that the
// inherited one shows), then the fills of the user's fill folder and the
// program's fills that the user has none of the same name for. A choice sets
// the "Fill" of the notes it was given, as one undoable change.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "framework/commanders/Commands.h"
#include "model/notes/NodeVector.h"
#include "views/ViewMenu.h"

class SFile;
class SMenu;

class FillMenu {
 public:
  static constexpr ResIDT kMenuID = ViewMenu::kFillMenu;
  static constexpr int kNoneItem = 1;
  static constexpr int kNormalItem = 2;

  // Fills the menu it is given (not owned).
  explicit FillMenu(SMenu* menu);
  FillMenu(SMenu* menu, const NodeVector& notes);
  virtual ~FillMenu() = default;
  FillMenu(const FillMenu&) = delete;
  FillMenu& operator=(const FillMenu&) = delete;

  // Fills the menu the first time; later calls do nothing.
  virtual void Build();
  // Applies the chosen item to the notes; nothing for 0 or a separator.
  virtual void Do(int item);
  virtual int GetCount() const;
  virtual void For(const NodeVector& notes) { notes_ = notes; }
  // Post the undoable change to the first note's document; nothing for no notes.
  virtual void SetFill(const NodeVector& notes, const std::string& fill);
  virtual void RemoveFill(const NodeVector& notes);

  virtual SMenu* GetMenu() const { return menu_; }

  // The shared instance over menu 211, made and built on first use; null when
  // the menu's resource cannot be made.
  static FillMenu* GetFillMenu();
  // Known to the menu bar as a submenu.
  static void Install();
  static bool IsFillMenu(ResIDT menuId) { return menuId == kMenuID; }
  // Answers a choice in the shared menu (its synthetic command) for the
  // notes. False for any other command.
  static bool ObeyCommand(CommandT command, const NodeVector& notes);

  // The fill a file of a fill folder stands for: its name before the first
  // "."; none for a name that a fill lookup could not carry.
  static std::string FillName(const std::string& fileName);

 private:
  // Appends the folder's fills not in `skip`; answers the files' names.
  std::set<std::string> AddFills(const SFile& folder, const std::set<std::string>& skip);

  SMenu* menu_;
  NodeVector notes_;
  bool built_ = false;
};
