#include "app/ApplicationMenus.h"

#include <memory>
#include <vector>

#include "foundation/seams/SMenu.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuResource.h"
#include "framework/windows/WindowMenu.h"
#include "model/document/BuiltInPrototypes.h"
#include "model/document/StampMenu.h"
#include "textwindow/FontWindow.h"
#include "textwindow/TextSpace.h"

namespace {

using Item = MenuResource::Item;

MenuResource FileMenu() {
  return {"File",
          {{"New", 2},
           {"Open\u2026", 3},
           {"Open Recent", cmd_Nothing, ApplicationMenus::kRecentFilesMenuID},
           {"-"},
           {"Close", cmd_Close},
           {"Save", 5},
           {"Save As\u2026", 6},
           {"Save a Copy for Reading\u2026", 1075},
           {"Revert", 7},
           {"-"},
           {"Export as HTML\u2026", 1021},
           {"Export as Text\u2026", 1082},
           {"-"},
           {"Document Settings\u2026", 1011},
           {"Preferences\u2026", 1058},
           {"Open Configuration Folder", 1247},
           {"-"},
           {"Page Setup\u2026", 8},
           {"Print\u2026", 9},
           {"-"},
           {"Quit", cmd_Quit}}};
}

MenuResource EditMenu() {
  return {"Edit",
          {{"Undo", cmd_Undo},
           {"Redo", cmd_Redo},
           {"-"},
           {"Cut", 12},
           {"Copy", 13},
           {"Paste", 14},
           {"Paste Unformatted", 1558},
           {"Clear", 15},
           {"Duplicate", 1048},
           {"Select All", 16},
           {"-"},
           {"Find Again", TextSpace::cmd_FindAgain},
           {"-"},
           {FontWindow::kShowFonts, FontWindow::cmd_ShowFontPanel}}};
}

MenuResource NoteMenu() {
  return {"Note",
          {{"New Child", 1046},
           {"New Sibling", 1045},
           {"Promote Children", 1067},
           {"Demote Siblings", 1068},
           {"-"},
           {"Open Selected", 1008},
           {"Get Info", 1052},
           {"Document Info", 1054},
           {"Links", 1053},
           {"Locate", 1056},
           {"Paths", 1081},
           {"Built-in Prototypes", cmd_Nothing, ApplicationMenus::kPrototypesMenuID},
           {"-"},
           {"Inspector", 1562},
           {"Attributes", 1505},
           {"Keywords", 1078},
           {"Quickstamp", 1506},
           {"Explorer", 1508},
           {"HTML View", 1509},
           {"Text Export", 1510},
           {"Similar Notes", 1236},
           {"Word Cloud", 1237},
           {"Study", 1512},
           {"-"},
           {"History", 1016},
           {"Read History", 1018},
           {"Save History", 1019},
           {"-"},
           {"Update Agents Now", 1515},
           {"Agents Run Automatically", 1514}}};
}

MenuResource PrototypesMenu() {
  return {"Built-in Prototypes",
          {{"Person", BuiltInPrototypes::cmd_PersonPrototype},
           {"Event", BuiltInPrototypes::cmd_EventPrototype},
           {"Task", BuiltInPrototypes::cmd_TaskPrototype},
           {"HTML Template", BuiltInPrototypes::cmd_TemplatePrototype},
           {"Code", BuiltInPrototypes::cmd_CodePrototype}}};
}

MenuResource WindowMenuResource() {
  return {"Window",
          {{"Minimize", WindowMenu::kMinimize},
           {"Send Behind", WindowMenu::kSendBehind},
           {"Bring All to Front", WindowMenu::kBringAllToFront},
           {"-"},
           {"Show Toolbar", WindowMenu::kToggleToolbar},
           {"Network Status", 1511},
           {"-"}}};
}

MenuResource HelpMenu() {
  return {"Help",
          {{"Lorrimond User Guide", 1555},
           {"Release Notes", 1556},
           {"-"},
           {"Working with Lorrimond", 1554},
           {"Lorrimond Wiki", 1557},
           {"Lorrimond Forum", 1579},
           {"-"},
           {"About Lorrimond", cmd_About}}};
}

// The design's equivalents of view commands, then the usual ones of the desktop.
const std::vector<ApplicationMenus::KeyEquivalent>& KeyEquivalents() {
  constexpr std::int16_t kUp = 0x68, kDown = 0x6A, kRight = 0x65, kEnter = 0x04,
                         kReturn = 0x0B, kTab = 0x02;
  static const std::vector<ApplicationMenus::KeyEquivalent> keys = {
      {1206, 0x1E, kUp, 2},     {1201, 0x1E, kUp, 0},        {1242, 0x1E, kUp, 1},
      {1202, 0x1F, kDown, 0},   {1243, 0x1F, kDown, 1},      {1042, 0x03, kEnter, 8},
      {1520, 0x1D, kRight, 4},  {1521, 0x1F, kDown, 4},      {1219, 0x0D, kReturn, 2},
      {1577, 0x09, kTab, 8},    {1578, 0x09, kTab, 9},       {1232, 0x1E, kUp, 6},
      {1246, 0x0D, kReturn, 1}, {2, u'N', 0, 0},             {3, u'O', 0, 0},
      {cmd_Close, u'W', 0, 0},  {5, u'S', 0, 0},             {6, u'S', 0, 1},
      {9, u'P', 0, 0},          {cmd_Quit, u'Q', 0, 0},      {cmd_Undo, u'Z', 0, 0},
      {cmd_Redo, u'Z', 0, 1},   {12, u'X', 0, 0},            {13, u'C', 0, 0},
      {14, u'V', 0, 0},         {16, u'A', 0, 0},            {1058, u',', 0, 0},
      {TextSpace::cmd_FindAgain, u'G', 0, 0},
      {1052, u'I', 0, 0},
  };
  return keys;
}

}  // namespace

void ApplicationMenus::Register() {
  MenuResource::Register(kFileMenuID, FileMenu());
  MenuResource::Register(kEditMenuID, EditMenu());
  MenuResource::Register(kNoteMenuID, NoteMenu());
  MenuResource::Register(kWindowMenuID, WindowMenuResource());
  MenuResource::Register(kHelpMenuID, HelpMenu());
  MenuResource::Register(kRecentFilesMenuID, {"Open Recent", {}});
  MenuResource::Register(kPrototypesMenuID, PrototypesMenu());
  if (MenuResource::Find(StampMenu::kMenuID) == nullptr) {
    MenuResource::Register(StampMenu::kMenuID, {"Stamps", {}});
  }
  LMenuBar::RegisterResource(
      kMenuBarID, {kFileMenuID, kEditMenuID, kNoteMenuID, kWindowMenuID, kHelpMenuID});
}

void ApplicationMenus::SetKeyEquivalents(LMenuBar& menuBar) {
  for (const KeyEquivalent& key : KeyEquivalents()) {
    int item = 0;
    const LMenu* menu = menuBar.FindMenuItem(key.command, item);
    if (menu == nullptr) continue;
    std::unique_ptr<SMenu> items = SMenu::FromMenuBar(menu->GetMenuID());
    if (items == nullptr) continue;
    const int index = items->FindCommand(key.command);
    if (index == 0) continue;
    items->SetCommandKey(index, key.key);
    if (key.glyph != 0) items->SetCommandGlyph(index, key.glyph);
    items->SetModifiers(index, key.modifiers);
    items->Plain(index);
  }
}
