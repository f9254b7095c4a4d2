/*
 * Builds the outline window and connects its column header, column control and menu commands to
 * one map pane. CreateOutline makes the window from the resource that Register has set up,
 * installs the policies, and only then gives it the model and the note to show. Whether columns
 * show is held in one flag, which AdjustPanePositions turns into the position of the rows and the
 * visibility of the header. Commands and their menu state are looked up in the same tables, so a
 * style added to a table is both obeyed and marked.
 */
#include "otherviews/OutlView.h"

#include <memory>

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "foundation/changes/NoEditNotices.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/UReanimator.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LPopupButton.h"
#include "framework/panes/PaneResources.h"
#include "framework/windows/LWindow.h"
#include "model/document/Hypertext.h"
#include "model/document/ModelGuards.h"
#include "model/document/SelectionPolicy.h"
#include "model/document/ShownNames.h"
#include "model/notes/Node.h"
#include "otherviews/OutlineCommands.h"
#include "otherviews/OutlineDrawingPolicy.h"
#include "otherviews/OutlineKeyPolicy.h"
#include "otherviews/OutlineLayoutPolicy.h"
#include "otherviews/ViewButtons.h"
#include "views/CommandPolicy.h"
#include "views/MapPolicy.h"
#include "views/ViewMaker.h"
#include "views/map/ColumnHeader.h"
#include "views/map/MapPane.h"

namespace {

constexpr std::uint16_t kMarkCharacter = 18;
// Item numbers of the pop-up built in BuildOutlineWindow, counted from 1. Item 2 is the dividing
// line, so a change in the item list must be matched here.
constexpr int kHideColumns = 1;
constexpr int kAddColumn = 3;
constexpr std::int32_t kControlWidth = 20;

// Change bits that make the outline lay out again.
constexpr ChangeMask kSizeBits = 0x1 | 0x20 | kChangeTitle;
// Matters only while a name is being edited in the pane; otherwise IsLayoutNeeded leaves this bit
// to the base class.
constexpr ChangeMask kNameBit = 0x10;
// These bits call for a layout even when the changed note is not in this view.
constexpr ChangeMask kAlwaysBits = 0x40 | 0x2;

struct StyleCommand {
  CommandT command;
  const char* value;
};
// The value is both what ObeyCommand sets and what FindCommandStatus compares with the selection's
// style to place the mark.
const StyleCommand kBorderStyles[] = {{cmd_BorderAutomatic, "automatic"},
                                      {cmd_BorderRaised, "raised"},
                                      {cmd_BorderPlain, "plain"},
                                      {cmd_BorderNone, "none"},
                                      {cmd_BorderInherited, "inherited"}};
const StyleCommand kPatterns[] = {
    {cmd_PatternInherited, "inherited"}, {cmd_PatternNone, ""},
    {cmd_PatternLines, "lines"},         {cmd_PatternGradient, "gradient"},
    {cmd_PatternDiagonal, "diagonal"},   {cmd_PatternCylinder, "cylinder"},
    {cmd_PatternRadial, "radial"}};
const std::pair<CommandT, int> kBorderWidths[] = {
    {cmd_BorderWidth1, 1}, {cmd_BorderWidth2, 2}, {cmd_BorderWidth4, 4}};

// The map window's panes, the column header along the top (hidden until
// columns show) and its control at the header's right end.
void BuildOutlineWindow(LView& window, LCommander* commander) {
  MapView::BuildMapWindow(window, commander, MakeFourCharCode("Smpp"));
  const std::int32_t width = window.GetFrame().Width();
  SPaneInfo header;
  header.paneID = OutlView::headerPaneID;
  // The header leaves the last 20 pixels to the control: in a window 520 wide it runs from 0 to
  // 500 and the control from 500 to 520. Bound on both sides, the header widens with the window,
  // while the control, unbound on its left, keeps its width and follows the right edge.
  header.frame = SRect(0, 0, width - kControlWidth, OutlView::kHeaderHeight);
  header.superView = &window;
  header.bindings = {true, true, true, false};
  new ColumnHeader(header);
  SPaneInfo control = header;
  control.paneID = OutlView::columnsControlID;
  control.frame = SRect(width - kControlWidth, 0, width, OutlView::kHeaderHeight);
  control.bindings = {false, true, true, false};
  new LPopupButton(control, OutlView::columnsControlID, {"Hide Columns", "-", "Add Column"});
}

}  // namespace

void OutlView::Register() {
  URegistrar::RegisterClass<OutlView>(class_ID);
  ColumnHeader::Register();
  SWindowInfo info;
  info.title = "Quennscape Outline";
  info.bounds = SRect(40, 60, 560, 640);
  info.minimumWidth = 200;
  // The closing list names the controls whose messages the window hears once CreateOutline has
  // linked it to them.
  WindowResource::Register(kOutlineWindow, {class_ID, info, BuildOutlineWindow,
                                            {upButtonID, scaleButtonID, columnsControlID}});
  ViewWindows::Register("OutlView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return CreateOutline(document.GetHypertext(), note, &document, true);
  });
  // Starts from the complete plain outline and then exchanges its layout and drawing policies; the
  // key policy stays the plain one.
  ViewWindows::Register("TovraOutlineView", [](HypertextDoc& document, Node* note) -> ListedView* {
    OutlView* view = CreateOutline(document.GetHypertext(), note, &document, true);
    UseProductPolicies(*view);
    return view;
  });
}

OutlView* OutlView::CreateOutline(Hypertext* model, Node* note, LCommander* commander, bool show) {
  OutlView* view = nullptr;
  {
    StLayoutEnabled layout(model);
    // Holds the window until it has proved to be an OutlView: if ThrowIfNil throws, the window is
    // deleted on the way out. After the release the window is no longer tied to this function.
    std::unique_ptr<LWindow> window(LWindow::CreateWindow(kOutlineWindow, commander));
    view = ThrowIfNil(dynamic_cast<OutlView*>(window.get()), "no outline window");
    static_cast<void>(window.release());
    UReanimator::LinkListenerToBroadcasters(view, view, kOutlineWindow);
    MapPane* pane = view->Pane();
    auto* drawing = new OutlineDrawingPolicy;
    drawing->TrackIn(pane);
    pane->SetDrawingPolicy(drawing);
    pane->SetLayoutPolicy(new OutlineLayoutPolicy);
    pane->SetKeyPolicy(new OutlineKeyPolicy);
    view->ForHypertext(model);
    SRect bounds;
    view->GetGlobalBounds(bounds);
    view->OnlyZoomVertically(bounds);
    view->SetParent(note);
    view->SetPreferences(view->GetPreferences());
  }
  // Stands outside the block so that the layout guard has ended, and the note and preferences are
  // set, before the window appears.
  if (show) view->Show();
  return view;
}

void OutlView::UseProductPolicies(OutlView& view) {
  MapPane* pane = view.Pane();
  Hypertext* model = view.GetHypertext();
  // A view without a model keeps the plain policies, since the layout guard below is made from the
  // model.
  if (model == nullptr) return;
  StLayoutEnabled layout(model);
  auto* drawing = new TovraOutlineDrawingPolicy;
  drawing->TrackIn(pane);
  pane->SetDrawingPolicy(drawing);
  pane->SetLayoutPolicy(new TovraOutlineLayoutPolicy);
}

OutlView::OutlView(const SWindowInfo& info, LCommander* superCommander)
    : HMapView(info, superCommander) {
  // The same kind number that OpenOutline hands to the view maker.
  SetType(3);
  SetDescriptor("Quennscape Outline");
}

void OutlView::FinishCreateSelf() {
  // The base class goes first, and the header must be known before the last call here: until
  // header_ is set, AdjustPanePositions returns at once. That last call hides the header of a new
  // window, whose columns start off.
  HMapView::FinishCreateSelf();
  header_ = ThrowIfNil(dynamic_cast<ColumnHeader*>(FindPaneByID(headerPaneID)),
                       "the outline window has no column header");
  header_->SetMap(Pane());
  header_->SetView(this);
  AdjustPanePositions();
}

std::string OutlView::WindowTitle() const {
  const Node* viewed = GetHypertext() != nullptr ? GetParentNode() : nullptr;
  return "Outline: " + (viewed != nullptr ? ShownNames::Of(*viewed) : std::string());
}

// Columns and check boxes.

std::string OutlView::ColumnString() const {
  return columnsShown_ ? Pane()->ColumnString() : std::string();
}

void OutlView::Columns(const std::string& text) {
  // The flag is set before AdjustPanePositions reads it. ShowColumns differs in that it leaves the
  // column definitions as they are, so columns can be switched off and on again without a new
  // string.
  columnsShown_ = !text.empty();
  Pane()->Columns(text);
  Pane()->ShowColumns(columnsShown_);
  AdjustPanePositions();
}

void OutlView::ShowColumns(bool on) {
  columnsShown_ = on;
  Pane()->ShowColumns(on);
  AdjustPanePositions();
}

void OutlView::AdjustPanePositions() {
  if (header_ == nullptr) return;
  LPane* scroller = Pane()->GetSuperView();
  LPane* control = FindPaneByID(columnsControlID);
  const SRect frame = scroller->GetFrame();
  // The bottom edge is read before the move and kept fixed, so the rows give up or regain just the
  // header's height. With the bottom at 560, showing columns gives top 20 and height 540, and
  // hiding them gives top 0 and height 560. The move itself does not redraw; the resize after it
  // does.
  const std::int32_t bottom = frame.Bottom();
  const std::int32_t top = columnsShown_ ? kHeaderHeight : 0;
  scroller->PlaceInSuperImageAt(0, top, false);
  scroller->ResizeFrameTo(GetFrame().Width(), bottom - top, true);
  if (columnsShown_) {
    header_->Show();
    if (control != nullptr) control->Show();
  } else {
    header_->Hide();
    if (control != nullptr) control->Hide();
  }
}

void OutlView::AdjustColumns(int value) {
  if (value == kHideColumns) {
    columnsShown_ = false;
    AdjustPanePositions();
  } else if (value == kAddColumn) {
    Pane()->AddColumn(Pane()->GetColumnLayout()->Columns());
    header_->Refresh();
  }
}

void OutlView::ScrollColumnHeaderBy(long pixels) {
  // Only the horizontal offset is passed on, which keeps the column titles over their columns
  // while the header stays at the top.
  if (header_ != nullptr) header_->ScrollImageBy(std::int32_t(pixels), 0, true);
}

// Notes.

void OutlView::DoSetBounds(const SRect& globalBounds) {
  HMapView::DoSetBounds(globalBounds);
  OnlyZoomVertically(globalBounds);
  Refresh();
}

void OutlView::TextWindowForNewNote(Node* note) {
  if (note != nullptr && !note->IsHidden()) Pane()->TextWindowForNewNote(note);
}

void OutlView::AttemptToDelete() {
  Hypertext* model = GetHypertext();
  SelectionPolicy* selection = model != nullptr ? model->Selection() : nullptr;
  if (selection == nullptr || selection->GetFirstSelectedCell() == nullptr) return;
  // Must be found before the deletion, while the first selected row still has a place in the
  // outline. When that row has none above it the result is null, and the selection is left as the
  // model leaves it.
  Node* above = Pane()->NodeBefore(selection->FirstSelectedCellInOutline());
  model->AttemptToDelete();
  if (above != nullptr && IsInView(above)) GoTo(above, 0, false);
}

bool OutlView::IsLayoutNeeded(const Node* note, ChangeMask mask) {
  if (note == nullptr || (mask & kAlwaysBits) != 0) return true;
  if (IsInView(note)) {
    if ((mask & kSizeBits) != 0) {
      // The pane is told which note changed size before the caller learns that a layout is needed.
      // The cast is there because ChangedSize takes a note that is not const.
      Pane()->ChangedSize(const_cast<Node*>(note));
      return true;
    }
    if ((mask & kNameBit) != 0 && Pane()->EditingName()) return true;
  }
  return HMapView::IsLayoutNeeded(note, mask);
}

bool OutlView::InPlaceEditing(const Node* note) const {
  return HMapView::InPlaceEditing(note) &&
         (note == nullptr || note->GetString("Sort") != "Name");
}

void OutlView::ExpandView() {
  Node* viewed = GetParentNode();
  if (viewed == nullptr || viewed->IsRoot()) return;
  // Read before SetParent changes the view. If B is viewed inside A and C below B is selected, A
  // becomes the viewed note, B is expanded and C is selected again. With no selection B itself is
  // selected in A.
  Node* selected = GetSelectedCell();
  SetParent(viewed->Father());
  ExpandViewSelf(selected != nullptr ? selected : viewed);
}

void OutlView::ExpandViewSelf(Node* note) {
  if (note == nullptr) return;
  const Node* viewed = GetParentNode();
  // Stops below the viewed note, which needs no expanding for its own rows to show. For a note
  // outside the viewed one the walk ends at the top of the tree instead.
  for (Node* up = note->Father(); up != nullptr && up != viewed; up = up->Father()) {
    GetMapPolicy()->ExpandNode(up, true);
  }
  note->Select();
}

void OutlView::OpenOutline(Node* note) {
  if (note == nullptr) return;
  // Without an installed maker no window opens, but the note is still selected.
  if (ViewMaker* maker = ViewMaker::Installed()) maker->Open(3, note);
  note->Select();
}

// Messages and commands.

void OutlView::ListenToMessage(MessageT message, void* ioParam) {
  if (ViewButtons::Navigate(message, *this)) return;
  if (message == columnsControlID) {
    // The parameter points to the chosen item's number. The message ends here even when the
    // pointer is null, so the base class does not see it.
    if (ioParam != nullptr) AdjustColumns(*static_cast<std::int32_t*>(ioParam));
    return;
  }
  HMapView::ListenToMessage(message, ioParam);
}

bool OutlView::ObeyCommand(CommandT command, void* ioParam) {
  for (const StyleCommand& style : kBorderStyles) {
    // The comma runs the setter and then returns true, so the command counts as handled whatever
    // the setter did.
    if (command == style.command) return SetBorderStyle(style.value), true;
  }
  for (const StyleCommand& pattern : kPatterns) {
    if (command == pattern.command) return SetPatternStyle(pattern.value), true;
  }
  for (const auto& [number, width] : kBorderWidths) {
    if (command == number) return SetBorderWidth(width), true;
  }
  switch (command) {
    case cmd_Checkboxes:
      UseCheckbox(!checkboxes_);
      // UseCheckbox only stores the flag, so the rows need a layout before the boxes appear or go.
      Pane()->Layout(false);
      return true;
    case cmd_ColumnsShown:
      ShowColumns(!columnsShown_);
      return true;
    case cmd_Indent:
      GetCommands()->IndentSelectedSpace();
      return true;
    case cmd_Outdent:
      GetCommands()->UnIndentSelectedSpace();
      return true;
    default:
      return HMapView::ObeyCommand(command, ioParam);
  }
}

void OutlView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark,
                                 std::uint16_t& mark, std::string& name) {
  const NodeVector selection = GetSelectedCells();
  const bool selected = !selection.empty();
  // usesMark is set even when the mark is off, so that the menu item is shown as one without its
  // mark.
  const auto markIf = [&](bool on) {
    usesMark = true;
    mark = on ? kMarkCharacter : 0;
  };
  for (const StyleCommand& style : kBorderStyles) {
    if (command != style.command) continue;
    // Every border style needs a selection; the inherited one also needs an editable document and
    // carries no mark, hence the early return.
    enabled = selected && (command != cmd_BorderInherited || CanEdit());
    if (command == cmd_BorderInherited) return;
    const std::string now = BorderStyleOf(selection);
    // The automatic style answers to two stored values, "normal" as well as its own name from the
    // table.
    markIf(command == cmd_BorderAutomatic ? now == "normal" || now == "automatic"
                                          : now == style.value);
    return;
  }
  for (const auto& [number, width] : kBorderWidths) {
    if (command != number) continue;
    enabled = selected;
    markIf(BorderWidthOf(selection) == width);
    return;
  }
  for (const StyleCommand& pattern : kPatterns) {
    if (command != pattern.command) continue;
    if (command == cmd_PatternInherited) {
      enabled = selected;
    } else {
      EnablePatternChoice(pattern.value, enabled, usesMark, mark);
    }
    return;
  }
  switch (command) {
    case cmd_MenuBarSubmenu:
      // The border and pattern submenus open.
      enabled = true;
      return;
    case cmd_NewAdornmentHere:
      // Separators take the place of adornments in an outline, so the command is renamed and
      // depends on the map policy's support for them.
      enabled = CanEdit() && GetMapPolicy()->HasSeparators();
      name = "Create Separator\u2026";
      return;
    case cmd_Checkboxes:
      enabled = true;
      markIf(checkboxes_);
      return;
    case cmd_ColumnsShown:
      enabled = true;
      markIf(columnsShown_);
      return;
    case cmd_Indent:
    case cmd_Outdent:
      // Unlike the check box and column commands, which change only how this window looks, these
      // two act on notes and so need an editable document and a selection.
      enabled = CanEdit() && selected;
      return;
    case cmd_NewChild:
      // With no row selected the command makes a child of the viewed note:
      // an empty outline starts with it.
      if (!selected) {
        const Node* viewed = GetParentNode();
        // No note exists yet to be tested, so null is passed; the cast makes it a Node pointer and
        // so settles which form of AcceptsDrop is called.
        enabled = CanEdit() && viewed != nullptr && viewed->AcceptsDrop(static_cast<Node*>(nullptr));
        return;
      }
      HMapView::FindCommandStatus(command, enabled, usesMark, mark, name);
      return;
    default:
      HMapView::FindCommandStatus(command, enabled, usesMark, mark, name);
  }
}
