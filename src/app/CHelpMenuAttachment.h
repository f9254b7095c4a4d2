// The Help menu's attachment to the application: it appends one item per
// tutorial file of the program's "tutorials" folder to the Help menu, and turns
// a chosen Help item into the command the item stands for.
#pragma once

#include <string>
#include <vector>

#include "framework/commanders/Commands.h"
#include "framework/commanders/LAttachment.h"

class SFile;

class CHelpMenuAttachment : public LAttachment {
 public:
  // Appends the tutorial items to the menu of that number in the menu bar.
  explicit CHelpMenuAttachment(ResIDT menuId);

  // The names of the tutorial files of the folder, in its order: each file
  // ending in ".tut", named up to its first ".".
  static std::vector<std::string> TutorialNames(const SFile& folder);

  // Turns a command of a Help item into the item's command; false for a
  // command of no Help item.
  bool IsHelpCommand(CommandT& command) const;
  ResIDT GetMenuID() const { return menuId_; }

 protected:
  void ExecuteSelf(MessageT message, void* ioParam) override;

 private:
  ResIDT menuId_;
};
