#include "app/ApplicationMenus.h"

#include <memory>
#include <vector>

#include "app/AppCommands.h"
#include "foundation/seams/SMenu.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuResource.h"
#include "framework/windows/WindowMenu.h"
#include "model/document/BuiltInPrototypes.h"
#include "model/document/StampMenu.h"
#include "otherviews/OutlineCommands.h"
#include "textwindow/FontWindow.h"
#include "textwindow/TextSpace.h"
#include "textwindow/TextWindowCommands.h"

namespace {

using Item = MenuResource::Item;

MenuResource FileMenu() {
  return {"File",
          {{"New", cmd_New},
           {"Open\u2026", cmd_Open},
           {"Open Recent", cmd_Nothing, ApplicationMenus::kRecentFilesMenuID},
           {"-"},
           {"Close", cmd_Close},
           {"Save", cmd_Save},
           {"Save As\u2026", cmd_SaveAs},
           {"Save a Copy for Reading\u2026", cmd_SaveAsReader},
           {"Revert", cmd_Revert},
           {"-"},
           {"Export as HTML\u2026", cmd_ExportHTML},
           {"Export as Text\u2026", cmd_ExportText},
           {"-"},
           {"Document Settings\u2026", cmd_DocumentSettings},
           {"Preferences\u2026", cmd_AppPreferences},
           {"Open Configuration Folder", cmd_ConfigurationFolder},
           {"-"},
           {"Page Setup\u2026", cmd_PageSetup},
           {"Print\u2026", cmd_Print},
           {"-"},
           {"Quit", cmd_Quit}}};
}

MenuResource EditMenu() {
  return {"Edit",
          {{"Undo", cmd_Undo},
           {"Redo", cmd_Redo},
           {"-"},
           {"Cut", cmd_Cut},
           {"Copy", cmd_Copy},
           {"Paste", cmd_Paste},
           {"Paste Unformatted", cmd_PasteUnformatted},
           {"Clear", cmd_Clear},
           {"Duplicate", cmd_Duplicate},
           {"Select All", cmd_SelectAll},
           {"-"},
           {"Find Again", cmd_FindAgain},
           {"-"},
           {FontWindow::kShowFonts, cmd_ShowFontPanel}}};
}

MenuResource NoteMenu() {
  return {"Note",
          {{"New Child", cmd_NewChild},
           {"New Sibling", cmd_NewSibling},
           {"Promote Children", cmd_PromoteChildren},
           {"Demote Siblings", cmd_DemoteSiblings},
           {"-"},
           {"Open Selected", cmd_OpenSelected},
           {"Get Info", cmd_GetInfo},
           {"Document Info", cmd_DocumentInfo},
           {"Links", cmd_Links},
           {"Locate", cmd_Locate},
           {"Paths", cmd_Paths},
           {"Built-in Prototypes", cmd_Nothing, ApplicationMenus::kPrototypesMenuID},
           {"-"},
           {"Inspector", cmd_Inspector},
           {"Attributes", cmd_Attributes},
           {"Keywords", cmd_Keywords},
           {"Quickstamp", cmd_Quickstamp},
           {"Explorer", cmd_Explorer},
           {"HTML View", cmd_HTMLView},
           {"Text Export", cmd_TextExport},
           {"Similar Notes", cmd_SimilarNotes},
           {"Word Cloud", cmd_WordCloud},
           {"Study", cmd_Study},
           {"-"},
           {"History", cmd_History},
           {"Read History", cmd_ReadHistory},
           {"Save History", cmd_SaveHistory},
           {"-"},
           {"Update Agents Now", cmd_UpdateAgents},
           {"Agents Run Automatically", cmd_AgentsRunAutomatically}}};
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
           {"Network Status", cmd_NetworkStatus},
           {"-"}}};
}

MenuResource HelpMenu() {
  return {"Help",
          {{"Lorrimond User Guide", cmd_Manual},
           {"Release Notes", cmd_ReleaseNotes},
           {"-"},
           {"Working with Lorrimond", cmd_WorkingWithPage},
           {"Lorrimond Wiki", cmd_WikiPage},
           {"Lorrimond Forum", cmd_ForumPage},
           {"-"},
           {"About Lorrimond", cmd_About}}};
}

// The design's equivalents of view commands, then the usual ones of the desktop.
const std::vector<ApplicationMenus::KeyEquivalent>& KeyEquivalents() {
  constexpr std::int16_t kUp = 0x68, kDown = 0x6A, kRight = 0x65, kEnter = 0x04,
                         kReturn = 0x0B, kTab = 0x02;
  static const std::vector<ApplicationMenus::KeyEquivalent> keys = {
      {cmd_ExpandView, 0x1E, kUp, 2},
      {cmd_MoveUp, 0x1E, kUp, 0},
      {cmd_MoveToTop, 0x1E, kUp, 1},
      {cmd_MoveDown, 0x1F, kDown, 0},
      {cmd_MoveToBottom, 0x1F, kDown, 1},
      {cmd_Rename, 0x03, kEnter, 8},
      {cmd_ExpandHorizontal, 0x1D, kRight, 4},
      {cmd_ExpandVertical, 0x1F, kDown, 4},
      {cmd_RemoveLineBreaks, 0x0D, kReturn, 2},
      {cmd_Indent, 0x09, kTab, 8},
      {cmd_Outdent, 0x09, kTab, 9},
      {cmd_Hoist, 0x1E, kUp, 6},
      {cmd_EditInPlace, 0x0D, kReturn, 1},
      {cmd_New, u'N', 0, 0},
      {cmd_Open, u'O', 0, 0},
      {cmd_Close, u'W', 0, 0},
      {cmd_Save, u'S', 0, 0},
      {cmd_SaveAs, u'S', 0, 1},
      {cmd_Print, u'P', 0, 0},
      {cmd_Quit, u'Q', 0, 0},
      {cmd_Undo, u'Z', 0, 0},
      {cmd_Redo, u'Z', 0, 1},
      {cmd_Cut, u'X', 0, 0},
      {cmd_Copy, u'C', 0, 0},
      {cmd_Paste, u'V', 0, 0},
      {cmd_SelectAll, u'A', 0, 0},
      {cmd_AppPreferences, u',', 0, 0},
      {cmd_FindAgain, u'G', 0, 0},
      {cmd_GetInfo, u'I', 0, 0},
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
