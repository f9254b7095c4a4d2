/*
 * Runs the map window for a document's own maps: it registers the window and its maker, titles it,
 * and answers the commands that style or create notes. Commands and their status take parallel
 * paths: the style tables are tried first, then a switch for creation and expansion, and whatever
 * is left goes to MapView. Both paths read the same tables, so a command and its check mark cannot
 * disagree about the value they stand for. Creation works on the viewed note, styling and
 * expansion on the selected cells.
 */
#include "mapwindow/TovraMapView.h"
#include "mapwindow/ShapeMenu.h"

#include <map>

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "framework/commanders/Commands.h"
#include "framework/commanders/URegistrar.h"
#include "framework/panes/PaneResources.h"
#include "mapwindow/CMapPane.h"
#include "mapwindow/MapCommands.h"
#include "model/document/Hypertext.h"
#include "model/document/ShownNames.h"
#include "model/document/Tovra.h"
#include "model/notes/Node.h"
#include "views/MapPolicy.h"
#include "views/map/KeyPolicy.h"

namespace {

// The border styles, border widths and patterns the style commands set.
const std::map<CommandT, std::string>& BorderStyles() {
  // An entry here serves both ObeyStyleCommand, which sets the value, and FindStyleStatus, which
  // compares the selection's value with it.
  static const std::map<CommandT, std::string> styles = {{cmd_BorderAutomatic, "automatic"},
                                                         {cmd_BorderRaised, "raised"},
                                                         {cmd_BorderPlain, "plain"},
                                                         {cmd_BorderNone, "none"},
                                                         {cmd_BorderInherited, "inherited"}};
  return styles;
}

const std::map<CommandT, int>& BorderWidths() {
  static const std::map<CommandT, int> widths = {
      {cmd_BorderWidth1, 1}, {cmd_BorderWidth2, 2}, {cmd_BorderWidth4, 4}};
  return widths;
}

const std::map<CommandT, std::string>& Patterns() {
  // No pattern is written as an empty string, not as a word.
  static const std::map<CommandT, std::string> patterns = {
      {cmd_PatternInherited, "inherited"}, {cmd_PatternNone, ""},
      {cmd_PatternLines, "lines"},         {cmd_PatternGradient, "gradient"},
      {cmd_PatternDiagonal, "diagonal"},   {cmd_PatternCylinder, "cylinder"},
      {cmd_PatternRadial, "radial"}};
  return patterns;
}

}  // namespace

void TovraMapView::Register() {
  // The base registers the plain window's classes; the lines below add this window's own.
  MapView::Register();
  URegistrar::RegisterClass<TovraMapView>(class_ID);
  URegistrar::RegisterClass<CMapPane>(CMapPane::class_ID);
  SWindowInfo info;
  info.title = "Map";
  info.bounds = SRect(40, 60, 720, 560);
  info.minimumWidth = 200;
  // kMapWindow and class_ID are this class's 208 and "Cmap", which hide the 5208 and "Smap"
  // inherited from MapView.
  WindowResource::Register(kMapWindow, {class_ID, info, [](LView& window, LCommander* commander) {
                                          BuildMapWindow(window, commander, CMapPane::class_ID,
                                                         SecondButton::kCleanup);
                                        }, {upButtonID, scaleButtonID, secondButtonID}});
  ViewWindows::Register("TovraMapView", [](HypertextDoc& document, Node* note) -> ListedView* {
    // The document serves both as the source of the model and as the window's commander.
    return CreateMap(document.GetHypertext(), note, &document);
  });
}

HypertextView* TovraMapView::CreateMap(Hypertext* model, Node* parent, LCommander* super) {
  return CreateFromResource(kMapWindow, super, model, parent);
}

TovraMapView::TovraMapView(const SWindowInfo& info, LCommander* superCommander) : MapView(info, superCommander) {}

void TovraMapView::FinishCreateSelf() {
  // The base must run first: it finds the panes, and Pane() is null until it has.
  MapView::FinishCreateSelf();
  Pane()->SetKeyPolicy(new TovraMapKeyPolicy);
}

std::string TovraMapView::WindowTitle() const {
  const Node* viewed = GetParentNode();
  std::string name = viewed != nullptr ? ShownNames::Of(*viewed) : std::string();
  if (name.empty() && viewed != nullptr && GetHypertext() != nullptr && viewed == GetHypertext()->Root()) {
    name = "<entire document>";
  }
  return "Map: " + name;
}

// Picks the new note's place from the selection. A selected note other than the viewed one gets a
// sibling. With nothing selected, the viewed note's youngest son gets one, so the new note still
// lands inside the viewed note. If there is no son, or the viewed note is itself selected, the
// viewed note gets a child. Without a viewed note nothing happens.
void TovraMapView::CreateNear(Node* selected) {
  Node* viewed = GetParentNode();
  if (selected != nullptr && selected != viewed) {
    CreateSiblingFor(selected);
  } else if (selected == nullptr && viewed != nullptr && viewed->YoungestSon() != nullptr) {
    CreateSiblingFor(viewed->YoungestSon());
  } else if (viewed != nullptr) {
    CreateChildFor(viewed);
  }
}

bool TovraMapView::ObeyCommand(CommandT command, void* ioParam) {
  Hypertext* model = GetHypertext();
  Node* viewed = GetParentNode();
  // The cases below use both the model and the viewed note, so without either the base answers
  // alone.
  if (model == nullptr || viewed == nullptr) return MapView::ObeyCommand(command, ioParam);
  if (ObeyStyleCommand(command)) return true;
  switch (command) {
    case cmd_NewAgentHere:
      // When editing is not allowed the command is still answered, so it does not travel on to the
      // base.
      if (CanEdit()) model->CreateAt(Tovra::kAgent, viewed, GetSelectedCell(), false, false);
      return true;
    case cmd_NewNoteHere:
      if (!CanEdit()) return true;
      model->CreateAt(Tovra::kNote, viewed, GetSelectedCell(), false, false);
      // The new note is picked up as the viewed note's youngest son, and Renamed then grows it by
      // the ExpandMode preference.
      Renamed(viewed->YoungestSon());
      return true;
    case cmd_ExpandHorizontal:
      Pane()->ExpandHorizontal(GetSelectedCells());
      return true;
    case cmd_ExpandVertical:
      Pane()->ExpandVertical(GetSelectedCells());
      return true;
    default:
      return MapView::ObeyCommand(command, ioParam);
  }
}

// Looks the command up in the three tables in turn and applies the first match to the selection.
// False tells ObeyCommand to go on to its switch.
bool TovraMapView::ObeyStyleCommand(CommandT command) {
  if (const auto style = BorderStyles().find(command); style != BorderStyles().end()) {
    SetBorderStyle(style->second);
  } else if (const auto width = BorderWidths().find(command); width != BorderWidths().end()) {
    SetBorderWidth(width->second);
  } else if (const auto pattern = Patterns().find(command); pattern != Patterns().end()) {
    SetPatternStyle(pattern->second);
  } else {
    return false;
  }
  return true;
}

void TovraMapView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                                     std::string& name) {
  if (GetHypertext() == nullptr) return MapView::FindCommandStatus(command, enabled, usesMark, mark, name);
  // A style command is settled here; the inherited pattern is not, and falls through to the
  // switch.
  if (FindStyleStatus(command, enabled, usesMark, mark)) return;
  switch (command) {
    case cmd_MenuBarSubmenu:
      enabled = true;
      return;
    case cmd_NewAgentHere:
      enabled = CanEdit();
      return;
    case cmd_NewAdornmentHere:
      // Only the status is answered here; the choice itself goes on to MapView::ObeyCommand.
      enabled = CanEdit() && GetMapPolicy()->HasAdornments();
      name = "Create Adornment\u2026";
      return;
    case cmd_ExpandHorizontal:
    case cmd_ExpandVertical:
    // Enabled for any selection and, unlike the other patterns, given no check mark.
    case cmd_PatternInherited:
      enabled = !GetSelectedCells().empty();
      return;
    default:
      MapView::FindCommandStatus(command, enabled, usesMark, mark, name);
  }
}

// Reports the state of a style command by comparing the selection's value with the command's table
// entry. True means the answer is complete, even when the item is disabled.
bool TovraMapView::FindStyleStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark) {
  const NodeVector selection = GetSelectedCells();
  const bool any = !selection.empty();
  if (const auto style = BorderStyles().find(command); style != BorderStyles().end()) {
    // Inheriting a border also needs a map that can be edited; the other border styles need only a
    // selection.
    enabled = any && (command != cmd_BorderInherited || CanEdit());
    // Inherited is an action and not a state to show, so its mark parameters stay untouched.
    if (command == cmd_BorderInherited) return true;
    const std::string shared = BorderStyleOf(selection);
    // A border stored as "normal" also checks the automatic item, while the other items need an
    // exact match.
    const bool checked = command == cmd_BorderAutomatic
                             ? shared == "automatic" || shared == "normal"
                             : shared == style->second;
    usesMark = true;
    mark = any && checked ? kCheckMark : 0;
    return true;
  }
  if (const auto width = BorderWidths().find(command); width != BorderWidths().end()) {
    enabled = any;
    usesMark = true;
    // With a shared width of 2, only the item for width 2 is checked; with no selection, none is.
    mark = any && BorderWidthOf(selection) == width->second ? kCheckMark : 0;
    return true;
  }
  // The inherited pattern is left out, so it reaches the final false and FindCommandStatus handles
  // it.
  if (const auto pattern = Patterns().find(command);
      pattern != Patterns().end() && command != cmd_PatternInherited) {
    EnablePatternChoice(pattern->second, enabled, usesMark, mark);
    return true;
  }
  return false;
}

// The shape submenu is given again with its pictures each time the window
// comes to the front.
void TovraMapView::AddMenus() {
  MapView::AddMenus();
  // Remove does nothing while the menu is unmade; Install then makes it.
  ShapeMenu::Remove();
  ShapeMenu::Install();
  UpdateMenus();
}
