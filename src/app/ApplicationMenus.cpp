/*
 * Describes the application's fixed menus as tables of item text, command and optional submenu
 * number, and hands them to the menu registry together with the table of keyboard equivalents.
 * Each function builds one resource by value; ApplicationMenus::Register stores them under the
 * numbers of the header and then names the seven top-level menus of the bar. A submenu is tied to
 * its parent item by number alone, so the item and the registration must use the same constant.
 * Nothing here carries a command out: the items only name the commands.
 */
#include "app/ApplicationMenus.h"

#include <vector>

#include "actions/menus/BorderMenu.h"
#include "actions/menus/StyleMenu.h"
#include "app/AppCommands.h"
#include "foundation/seams/SMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuKeys.h"
#include "framework/menus/MenuResource.h"
#include "framework/windows/WindowMenu.h"
#include "mapwindow/MapMenuResources.h"
#include "mapwindow/ShapeMenu.h"
#include "model/document/BuiltInPrototypes.h"
#include "model/document/StampMenu.h"
#include "otherviews/OutlineCommands.h"
#include "palettes/inspector/BadgeMenu.h"
#include "palettes/inspector/FillMenu.h"
#include "textwindow/FontWindow.h"
#include "textwindow/TextWindowCommands.h"
#include "views/FontMenu.h"
#include "views/ViewMenu.h"

namespace {

// The windows put the View menu before the Map menu.
static_assert(ViewMenu::kInstallBefore == ApplicationMenus::kMapMenuID);

// Open Recent carries a status command instead of an action: asking for its status refreshes the
// list. Its submenu, number 201, is registered empty.
MenuResource FileMenu() {
  return {"File",
          {{"New", cmd_New},
           {"Open\u2026", cmd_Open},
           {"Open Recent", cmd_RecentFilesStatus, ApplicationMenus::kRecentFilesMenuID},
           {"-"},
           {"Close", cmd_Close},
           {"Close File", cmd_CloseFile},
           {"Save", cmd_Save},
           {"Save As\u2026", cmd_SaveAs},
           {"Save a Copy for Reading\u2026", cmd_SaveAsReader},
           {"Revert", cmd_Revert},
           {"-"},
           {"Import Movie\u2026", cmd_ImportMovie},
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

// The last item takes its text from FontWindow, so a change of wording there reaches this menu as
// well.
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
           {"Find\u2026", cmd_Find},
           {"Find Again", cmd_FindAgain},
           {"-"},
           {FontWindow::kShowFonts, cmd_ShowFontPanel}}};
}

// Built-in Prototypes has cmd_Nothing because the item only opens submenu 210; the commands are on
// the items inside it. "Back" is cmd_Backup, which sits with the history commands and has nothing
// to do with saving a copy; its key is Alt+Left.
MenuResource NoteMenu() {
  return {"Note",
          {{"New Child", cmd_NewChild},
           {"New Sibling", cmd_NewSibling},
           {"Make Note", cmd_NoteTool},
           {"Make Note Inside", cmd_NoteToolChild},
           {"Make Alias", cmd_MakeAlias},
           {"New Link", cmd_NewLink},
           {"Rename", cmd_Rename},
           {"Explode", cmd_Explode},
           {"Promote Children", cmd_PromoteChildren},
           {"Demote Siblings", cmd_DemoteSiblings},
           {"Lock", cmd_Lock},
           {"-"},
           {"Open Selected", cmd_OpenSelected},
           {"Get Info", cmd_GetInfo},
           {"Document Info", cmd_DocumentInfo},
           {"Links", cmd_Links},
           {"Follow Link", cmd_Navigate},
           {"Go to Original", cmd_GoToOriginal},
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
           {"Back", cmd_Backup},
           {"Read History", cmd_ReadHistory},
           {"Save History", cmd_SaveHistory},
           {"-"},
           {"Post to Weblog", cmd_PostToWeblog},
           {"Recent Posts", cmd_RecentPosts},
           {"Send Pings", cmd_Ping},
           {"-"},
           {"Update Agents Now", cmd_UpdateAgents},
           {"Agents Run Automatically", cmd_AgentsRunAutomatically}}};
}

// These commands are defined by BuiltInPrototypes, not by the shared command headers, so a new
// prototype needs its constant there before it can have a row here.
MenuResource PrototypesMenu() {
  return {"Built-in Prototypes",
          {{"Person", BuiltInPrototypes::cmd_PersonPrototype},
           {"Event", BuiltInPrototypes::cmd_EventPrototype},
           {"Task", BuiltInPrototypes::cmd_TaskPrototype},
           {"HTML Template", BuiltInPrototypes::cmd_TemplatePrototype},
           {"Code", BuiltInPrototypes::cmd_CodePrototype}}};
}

// What a text pane does to its text; the Font and Size items open the menus
// the text windows install (the menu bar makes no copy of them).
MenuResource TextMenuResource() {
  // Highlight and Spelling share cmd_TextSubmenu, so only the submenu number, 142 or 143, tells
  // them apart. They go without the final true of Font and Size because Register supplies their
  // resources itself.
  return {"Text",
          {{"Font", cmd_TextTraitsSubmenu, FontMenu::kMenuId, true},
           {"Size", cmd_StyleSubmenu, StyleMenu::kMenuID, true},
           {"-"},
           {"Plain Text", cmd_Plain},
           {"Bold", cmd_Bold},
           {"Italic", cmd_Italic},
           {"Underline", cmd_Underline},
           {"Strikethrough", cmd_Strike},
           {"Outline", cmd_OutlineFace},
           {"Shadow", cmd_Shadow},
           {"Subscript", cmd_Subscript},
           {"Superscript", cmd_Superscript},
           {"Highlight", cmd_TextSubmenu, ApplicationMenus::kHighlightMenuID},
           {"-"},
           {"Align Left", cmd_JustifyLeft},
           {"Center", cmd_JustifyCenter},
           {"Align Right", cmd_JustifyRight},
           {"Indent Text", cmd_IndentText},
           {"Outdent Text", cmd_OutdentText},
           {"-"},
           {"Insert Date", cmd_InsertDate},
           {"Insert Time", cmd_InsertTime},
           {"Insert Date and Time", cmd_InsertDateTime},
           {"Make Web Link", cmd_MakeWebLink},
           {"Remove Line Breaks", cmd_RemoveLineBreaks},
           {"Evaluate", cmd_Evaluate},
           {"-"},
           {"Spelling", cmd_TextSubmenu, ApplicationMenus::kSpellingMenuID},
           {"Look Up in Dictionary", cmd_Dictionary}}};
}

// Each colour is a command of its own, so no item number or text has to be read to know which was
// chosen. A further colour needs a new command as well as a row.
MenuResource HighlightMenu() {
  return {"Highlight",
          {{"Yellow", cmd_HighlightYellow},
           {"Red", cmd_HighlightRed},
           {"Cyan", cmd_HighlightCyan},
           {"Green", cmd_HighlightGreen},
           {"Gray", cmd_HighlightGray},
           {"-"},
           {"Remove Highlight", cmd_Unhighlight}}};
}

// Reached only through kSpellingMenuID, from the Spelling item of the Text menu.
MenuResource SpellingMenu() {
  return {"Spelling",
          {{"Check Spelling", cmd_CheckSpelling},
           {"Check Spelling While Typing", cmd_CheckSpellingWhileTyping},
           {"Ignore Spelling", cmd_IgnoreSpelling},
           {"Learn Spelling", cmd_LearnSpelling}}};
}

// The selected notes' place, size and look in map-like windows; the border
// colour, shape, fill and badge menus are the ones the map windows install.
MenuResource MapMenuResource() {
  // Border, Border Width and Pattern share cmd_MenuBarSubmenu and differ only in their submenu
  // numbers, 139, 140 and 141. The items ending in true have a command each and point to menus
  // that are not registered by Register below. Align stands apart with cmd_OtherMenuBarSubmenu.
  return {"Map",
          {{"Move Up", cmd_MoveUp},
           {"Move Down", cmd_MoveDown},
           {"Move to Top", cmd_MoveToTop},
           {"Move to Bottom", cmd_MoveToBottom},
           {"Indent", cmd_Indent},
           {"Outdent", cmd_Outdent},
           {"-"},
           {"Edit Name in Place", cmd_EditInPlace},
           {"Grow to Fit Across", cmd_ExpandHorizontal},
           {"Grow to Fit Down", cmd_ExpandVertical},
           {"Align", cmd_OtherMenuBarSubmenu, ApplicationMenus::kAlignMenuID},
           {"-"},
           {"Border", cmd_MenuBarSubmenu, ApplicationMenus::kBorderStyleMenuID},
           {"Border Width", cmd_MenuBarSubmenu, ApplicationMenus::kBorderWidthMenuID},
           {"Border Color", cmd_BorderColorSubmenu, BorderMenu::kMenuID, true},
           {"Pattern", cmd_MenuBarSubmenu, ApplicationMenus::kPatternMenuID},
           {"Shape", cmd_ShapeSubmenu, ShapeMenu::kMenuID, true},
           {"Fill", cmd_FillSubmenu, FillMenu::kMenuID, true},
           {"Badge", cmd_BadgeSubmenu, BadgeMenu::kMenuID, true},
           {"-"},
           {"Checkboxes", cmd_Checkboxes},
           {"Attribute Columns", cmd_ColumnsShown}}};
}

// These place notes, while the Text menu's alignment items use the cmd_Justify commands. Both
// menus have an item "Center", so the command, not the text, must decide what happens.
MenuResource AlignMenu() {
  return {"Align", {{"Left", cmd_AlignLeft}, {"Center", cmd_AlignCenter}, {"Right", cmd_AlignRight}}};
}

// "None" and "Inherited" are different choices with different commands, and both texts appear
// again in the Pattern menu. Code that looks at a chosen item has to go by its command.
MenuResource BorderStyleMenu() {
  return {"Border",
          {{"Automatic", cmd_BorderAutomatic},
           {"Raised", cmd_BorderRaised},
           {"Plain", cmd_BorderPlain},
           {"None", cmd_BorderNone},
           {"Inherited", cmd_BorderInherited}}};
}

// The widths are three fixed commands and not a number carried by the item: "4 Pixels" is
// cmd_BorderWidth4. Another width, say 3, would need its own command and a handler for it.
MenuResource BorderWidthMenu() {
  return {"Border Width",
          {{"1 Pixel", cmd_BorderWidth1}, {"2 Pixels", cmd_BorderWidth2}, {"4 Pixels", cmd_BorderWidth4}}};
}

// Pattern names are shown to the user here but identified by command, so a text can be reworded
// without touching the code that handles the choice.
MenuResource PatternMenu() {
  return {"Pattern",
          {{"Inherited", cmd_PatternInherited},
           {"None", cmd_PatternNone},
           {"Lines", cmd_PatternLines},
           {"Gradient", cmd_PatternGradient},
           {"Diagonal", cmd_PatternDiagonal},
           {"Cylinder", cmd_PatternCylinder},
           {"Radial", cmd_PatternRadial}}};
}

// The closing separator has nothing after it in this table; items added at the end later form a
// group of their own. The first four commands with a WindowMenu prefix must stay in step with that
// class.
MenuResource WindowMenuResource() {
  return {"Window",
          {{"Minimize", WindowMenu::kMinimize},
           {"Send Behind", WindowMenu::kSendBehind},
           {"Bring All to Front", WindowMenu::kBringAllToFront},
           {"-"},
           {"Show Toolbar", WindowMenu::kToggleToolbar},
           {"Show Sidebar", cmd_ToggleSidebar},
           {"Attributes Palette", cmd_AttributePalette},
           {"Network Status", cmd_NetworkStatus},
           {"-"}}};
}

// CHelpMenuAttachment adds its tutorial items at the end of the menu whose number it is given, so
// for this menu they follow About.
MenuResource HelpMenu() {
  return {"Help",
          {{"Lorrimond User Guide", cmd_Manual},
           {"Release Notes", cmd_ReleaseNotes},
           {"-"},
           {"About Lorrimond", cmd_About}}};
}

// The keys of the commands, wherever their items are. The View menu gives its
// own (the arrows of expanding and collapsing, Alt+Up, Ctrl with plus and
// minus). Ctrl+Alt with an arrow and Meta (Super) belong to the desktop, so
// the design's keys that hold them move to Alt+Shift; Ctrl+I stays Get Info.
std::vector<MenuKeys::Key> KeyEquivalents() {
  // Key codes for keys without a printable character. Their rows give the code in the third field
  // and, for arrows, Tab and Return, a character code in the second; function keys leave the
  // character 0. Letter rows do the reverse: u'N' with code 0.
  constexpr std::int16_t kUp = 0x68, kDown = 0x6A, kLeft = 0x64, kRight = 0x65, kReturn = 0x0B,
                         kTab = 0x02, kF1 = 0x6F, kF2 = 0x70, kF9 = 0x77;
  // Ctrl is implied, so a last field of 0 means Ctrl alone and kNoCtrl takes it away. Redo, with
  // u'Z' and kShift, is Ctrl+Shift+Z; Rename, with kF2 and kNoCtrl, is plain F2; Back, with kAlt |
  // kNoCtrl, is Alt+Left.
  constexpr std::uint8_t kShift = SMenu::kShiftModifier, kAlt = SMenu::kOptionModifier,
                         kNoCtrl = SMenu::kNoCommandModifier;
  return {
      {cmd_New, u'N', 0, 0},
      {cmd_Open, u'O', 0, 0},
      {cmd_Close, u'W', 0, 0},
      {cmd_CloseFile, u'W', 0, kShift},
      {cmd_Save, u'S', 0, 0},
      {cmd_SaveAs, u'S', 0, kShift},
      {cmd_Print, u'P', 0, 0},
      {cmd_Quit, u'Q', 0, 0},
      {cmd_AppPreferences, u',', 0, 0},
      {cmd_Undo, u'Z', 0, 0},
      {cmd_Redo, u'Z', 0, kShift},
      {cmd_Cut, u'X', 0, 0},
      {cmd_Copy, u'C', 0, 0},
      {cmd_Paste, u'V', 0, 0},
      {cmd_PasteUnformatted, u'V', 0, kShift},
      {cmd_SelectAll, u'A', 0, 0},
      {cmd_Find, u'F', 0, 0},
      {cmd_FindAgain, u'G', 0, 0},
      {cmd_GetInfo, u'I', 0, 0},
      {cmd_Rename, 0, kF2, kNoCtrl},
      {cmd_Backup, 0x1C, kLeft, kAlt | kNoCtrl},
      {cmd_Bold, u'B', 0, 0},
      {cmd_Italic, u'I', 0, kShift},
      {cmd_Underline, u'U', 0, 0},
      {cmd_RemoveLineBreaks, 0x0D, kReturn, kAlt},
      {cmd_MoveUp, 0x1E, kUp, 0},
      {cmd_MoveToTop, 0x1E, kUp, kShift},
      {cmd_MoveDown, 0x1F, kDown, 0},
      {cmd_MoveToBottom, 0x1F, kDown, kShift},
      {cmd_Indent, 0x09, kTab, kNoCtrl},
      {cmd_Outdent, 0x09, kTab, kShift | kNoCtrl},
      {cmd_EditInPlace, 0x0D, kReturn, kShift},
      {cmd_ExpandHorizontal, 0x1D, kRight, kAlt | kShift | kNoCtrl},
      {cmd_ExpandVertical, 0x1F, kDown, kAlt | kShift | kNoCtrl},
      {cmd_Hoist, 0x1E, kUp, kAlt | kShift | kNoCtrl},
      {cmd_ToggleSidebar, 0, kF9, kNoCtrl},
      {cmd_Manual, 0, kF1, kNoCtrl},
  };
}

}  // namespace

// Calling this again replaces the resources it registers without a check; only the Stamps menu is
// left as found.
void ApplicationMenus::Register() {
  // The keys go first, because a menu shows the keys that were registered before it was made.
  MenuKeys::Register(KeyEquivalents());
  MapMenuResources::Register();
  MenuResource::Register(kFileMenuID, FileMenu());
  MenuResource::Register(kEditMenuID, EditMenu());
  MenuResource::Register(kNoteMenuID, NoteMenu());
  MenuResource::Register(kTextMenuID, TextMenuResource());
  MenuResource::Register(kMapMenuID, MapMenuResource());
  MenuResource::Register(kWindowMenuID, WindowMenuResource());
  MenuResource::Register(kHelpMenuID, HelpMenu());
  // Registered without items so that the Open Recent item has a menu to open from the start; the
  // file names come later.
  MenuResource::Register(kRecentFilesMenuID, {"Open Recent", {}});
  MenuResource::Register(kPrototypesMenuID, PrototypesMenu());
  MenuResource::Register(kHighlightMenuID, HighlightMenu());
  MenuResource::Register(kSpellingMenuID, SpellingMenu());
  MenuResource::Register(kAlignMenuID, AlignMenu());
  MenuResource::Register(kBorderStyleMenuID, BorderStyleMenu());
  MenuResource::Register(kBorderWidthMenuID, BorderWidthMenu());
  MenuResource::Register(kPatternMenuID, PatternMenu());
  // An existing Stamps resource may already hold items, and registering the empty one over it
  // would lose them. The empty one only makes sure the number can be found.
  if (MenuResource::Find(StampMenu::kMenuID) == nullptr) {
    MenuResource::Register(StampMenu::kMenuID, {"Stamps", {}});
  }
  // The order of this list, not the size of the numbers, sets the order in the bar: Edit is 204
  // yet stands second, between File (129) and Note (131). Submenus stay out of the list, since
  // their parent items open them.
  LMenuBar::RegisterResource(kMenuBarID, {kFileMenuID, kEditMenuID, kNoteMenuID, kTextMenuID,
                                          kMapMenuID, kWindowMenuID, kHelpMenuID});
}
