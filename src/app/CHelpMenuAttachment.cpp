/*
 * Extends the Help menu with the tutorials found on disk and redirects choices made in it. The
 * constructor adds the items once; afterwards ExecuteSelf sees the messages sent to its host, and
 * IsHelpCommand swaps a synthetic command, made of menu and item number, for the item's own
 * command, which goes to the current target.
 */
#include "app/CHelpMenuAttachment.h"

#include <memory>
#include <vector>

#include <QAction>
#include <QMenu>

#include "foundation/files/DirectoryList.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/SMenu.h"
#include "framework/commanders/AttachmentMessages.h"
#include "framework/commanders/LCommander.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/Mnemonics.h"

CHelpMenuAttachment::CHelpMenuAttachment(ResIDT menuId) : menuId_(menuId) {
  std::unique_ptr<SMenu> menu = SMenu::FromMenuBar(menuId_);
  if (menu == nullptr) return;
  for (const std::string& name : TutorialNames(SFile::FromApplication("tutorials"))) {
    menu->Add(name);
  }
  // The tutorials are the program's own: their items get letters as the
  // fixed ones do.
  const LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
  // Letters are given after the items are added, over the whole menu, so fixed and tutorial items
  // are considered together.
  if (const LMenu* help = bar != nullptr ? bar->FetchMenu(menuId_) : nullptr) {
    const QList<QAction*> items = help->GetQMenu()->actions();
    Mnemonics::Give(std::vector<QAction*>(items.begin(), items.end()));
  }
}

std::vector<std::string> CHelpMenuAttachment::TutorialNames(const SFile& folder) {
  if (!folder.Exists()) return {};
  DirectoryList files(folder);
  files.OnlyWith(".tut");
  std::vector<std::string> names;
  for (int i = 0; i < files.GetCount(); ++i) {
    const std::string name = files.FileName(i);
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".tut") != 0) continue;
    // Cuts at the first dot: "intro.v2.tut" becomes "intro".
    names.push_back(name.substr(0, name.find('.')));
  }
  return names;
}

// True only means the command came from this menu. With the item out of range, command stays
// unchanged, which ExecuteSelf detects by comparing it with the message.
bool CHelpMenuAttachment::IsHelpCommand(CommandT& command) const {
  ResIDT menuId = 0;
  int item = 0;
  if (!LCommander::IsSyntheticCommand(command, menuId, item) || menuId != menuId_) return false;
  LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
  const LMenu* menu = bar != nullptr ? bar->FetchMenu(menuId_) : nullptr;
  if (menu != nullptr && item >= 1 && item <= menu->CountItems()) {
    command = menu->CommandFromIndex(item);
  }
  return true;
}

void CHelpMenuAttachment::ExecuteSelf(MessageT message, void* ioParam) {
  // The host handles the message too unless a Help command was translated below.
  SetExecuteHost(true);
  switch (message) {
    case msg_DrawOrPrint:
    case msg_Event:
    case msg_Click:
    case msg_AdjustCursor:
    case msg_KeyPress:
    case msg_PostAction:
      return;
    default:
      break;
  }
  CommandT command = message;
  if (!IsHelpCommand(command) || command == message) return;
  if (LCommander* target = LCommander::GetTarget()) target->ProcessCommand(command, ioParam);
  SetExecuteHost(false);
}
