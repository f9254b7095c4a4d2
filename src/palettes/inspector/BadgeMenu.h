// The badge chooser (menu 205): "none", "normal", then the badges of the
// user's badge folder and of the program's, each with its picture. A choice
// sets or clears the "Badge" of the notes it was built for, as one undoable
// change. The menu bar holds one instance, made on first use and built once;
// the pop-up on a note's badge builds a fresh one each time, so that badges
// added meanwhile show there.
//
// Only real badges are listed: a PNG file named "<badge>.png" with a name a
// menu and the badge lookup can carry, whose picture can be read. A symbolic
// link that leads out of its badge folder is never followed.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "framework/commanders/Commands.h"
#include "model/notes/NodeVector.h"

class SFile;
class SMenu;

class BadgeMenu {
 public:
  static constexpr ResIDT kMenuID = 205;
  static constexpr int kNoneItem = 1;
  static constexpr int kNormalItem = 2;

  // Fills the menu (not owned unless OwnsMenu says so).
  explicit BadgeMenu(SMenu* menu);
  virtual ~BadgeMenu();
  BadgeMenu(const BadgeMenu&) = delete;
  BadgeMenu& operator=(const BadgeMenu&) = delete;

  // Fills the menu the first time; later calls do nothing.
  virtual void Build();
  // Applies the chosen item to the notes; nothing for 0 or a separator.
  virtual void Do(int item);
  virtual int GetCount() const;
  virtual void For(const NodeVector& notes) { notes_ = notes; }
  virtual void OwnsMenu(bool owns);
  virtual SMenu* GetMenu() const { return menu_; }
  // Post the undoable change to the first note; nothing for no notes.
  virtual void SetBadge(const NodeVector& notes, const std::string& name);
  // The notes inherit their badge again.
  virtual void RemoveBadge(const NodeVector& notes);

  // The menu bar's instance, made and built on first use; null when the
  // menu's resource cannot be made.
  static BadgeMenu* GetBadgeMenu();
  static void Initialize();
  // Known to the menu bar as a submenu.
  static void Install();
  static void Remove();
  static bool IsBadgeMenu(ResIDT menuId) { return menuId == kMenuID; }
  // Answers a choice in the menu bar's badge menu (its synthetic command) for
  // the notes. False for any other command.
  static bool ObeyCommand(CommandT command, const NodeVector& notes);

  // The badge a file of a badge folder stands for: its name before the first
  // "."; none unless the file is "<badge>.png" and the name has no control
  // character and needs no cleaning to be looked up.
  static std::optional<std::string> BadgeName(const std::string& fileName);

 private:
  // Appends the folder's real badges not in `skip`; answers their names.
  std::set<std::string> AddBadges(const SFile& folder, const std::set<std::string>& skip);

  SMenu* menu_;
  std::unique_ptr<SMenu> owned_;
  NodeVector notes_;
  bool built_ = false;
};
