/*
 * Shows the children of one viewed note as a map in a window, and turns menu commands, button
 * messages, typing, the wheel and link drags into work on that map. The window is built from a
 * registered resource, so Register must run before a map is created; FinishCreateSelf then finds
 * the panes by ID and connects them. The shared state is the viewed note, the selection and pane_,
 * which does the layout, drawing and name editing. Edits that move or create notes mostly go to
 * the window as posted actions, while change notices come back through IsUpdateNeeded,
 * IsLayoutNeeded and RefreshLayoutFor, which decide how much is laid out again.
 */
#include "mapwindow/MapView.h"
#include "model/document/ShownNames.h"
#include "views/map/MapPrinting.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actions/edits/notes/NodeCreateAction.h"
#include "actions/edits/notes/NodeMoveAction.h"
#include "actions/menus/BorderMenu.h"
#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "foundation/changes/NoEditNotices.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "foundation/geometry/AbstractView.h"
#include "framework/commanders/UReanimator.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LBevelButton.h"
#include "framework/controls/LPopupButton.h"
#include "framework/panes/LScrollerView.h"
#include "framework/panes/PaneResources.h"
#include "framework/print/PrintJob.h"
#include "framework/windows/Window.h"
#include "map/BezierLinkPolicy.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutPolicy.h"
#include "map/Matcher.h"
#include "mapwindow/MapCommands.h"
#include "mapwindow/MapPaneMenus.h"
#include "mapwindow/NoteLookMenus.h"
#include "mapwindow/StatusText.h"
#include "model/document/Hypertext.h"
#include "model/document/ModelGuards.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "textwindow/Editor.h"
#include "textwindow/FontPanelData.h"
#include "textwindow/FontWindow.h"
#include "views/CommandPolicy.h"
#include "views/MapCommandPolicy.h"
#include "views/MapPolicy.h"
#include "views/map/KeyPolicy.h"
#include "views/map/MapPane.h"
#include "views/map/MapRelayout.h"

namespace {

constexpr std::int32_t kButtonWidth = 24;
constexpr std::int32_t kScaleWidth = 72;
constexpr int kZoomSettings = 9;
// The change bits a map lays out again for: hierarchy and hidden for any
// note; display, links and map appearance too for the notes it shows.
constexpr ChangeMask kAnyNoteLayout = 0x42;
// The mask holds both bits of kAnyNoteLayout again. IsLayoutNeeded tests those first, so what this
// mask adds there is 0x221 and the title bit.
constexpr ChangeMask kShownNoteLayout = 0x263 | kChangeTitle;

// The clean-up button and its menu, in the order of the arrangements' numbers.
constexpr const char* kCleanupTitle = "\u229E";
// The chosen item's number reaches Cleanup unchanged through msg_Cleanup, so an item put in the
// middle shifts the meaning of those after it.
const std::vector<std::string>& CleanupArrangements() {
  static const std::vector<std::string> items = {"Grid", "Staggered Grid", "Wide Grid",
                                                 "Staggered Wide Grid", "Row", "Column",
                                                 "Box", "Draw Together", "Spread Apart"};
  return items;
}

// The edges in the bindings go left, top, right, bottom, as in a frame. With the default a pane is
// bound to no edge of its superview.
SPaneInfo At(PaneIDT id, SRect frame, LView* super, SBooleanRect bindings = {}) {
  return {.paneID = id, .frame = frame, .bindings = bindings, .superView = super};
}

// The zoom pop-up's items, one for each setting: "Zoom 1" to "Zoom 9", so
// that the button says what it chooses.
Node* NextAdornment(Node* note) {
  while (note != nullptr && !note->IsAdornment()) note = note->Brother();
  // The note passed in counts too: an adornment is returned at once. Callers that want another one
  // step to a sibling first. The result is null when the siblings run out.
  return note;
}

// The same search towards the elder siblings, again beginning with the note itself.
Node* PreviousAdornment(Node* note) {
  while (note != nullptr && !note->IsAdornment()) note = note->ElderBrother();
  return note;
}

}  // namespace

// Registration and creation.

void MapView::Register() {
  // BuildMapWindow creates the pane through URegistrar by its class code, so the code MapPane is
  // registered under here must be the one handed to the builder below.
  URegistrar::RegisterClass<MapView>(class_ID);
  URegistrar::RegisterClass<StatusText>(StatusText::class_ID);
  URegistrar::RegisterClass<MapPane>(MakeFourCharCode("Smpp"));
  SWindowInfo info;
  info.title = "Map";
  info.bounds = SRect(40, 60, 720, 560);
  info.minimumWidth = 200;
  WindowResource::Register(kMapWindow, {class_ID, info, [](LView& window, LCommander* commander) {
                                          BuildMapWindow(window, commander, MakeFourCharCode("Smpp"),
                                                         SecondButton::kCleanup);
                                        }, {upButtonID, scaleButtonID, secondButtonID}});
  // The document becomes the new window's super commander as well as the source of its hypertext.
  ViewWindows::Register("MapView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return CreateMap(document.GetHypertext(), note, &document);
  });
}

HypertextView* MapView::CreateMap(Hypertext* model, Node* parent, LCommander* super) {
  return CreateFromResource(kMapWindow, super, model, parent);
}

void MapView::BuildMapWindow(LView& window, LCommander* commander, ClassIDT paneClass,
                             SecondButton second) {
  const std::int32_t width = window.GetFrame().Width();
  const std::int32_t height = window.GetFrame().Height();
  const std::int32_t foot = height - kStatusHeight;
  const SBooleanRect alongFoot{true, false, false, true};
  new LBevelButton(At(upButtonID, SRect(0, foot, kButtonWidth, height), &window, alongFoot), msg_GoUp,
                   "\u2191");
  auto* scale = new LPopupButton(At(scaleButtonID, SRect(kButtonWidth, foot, kButtonWidth + kScaleWidth, height),
                                    &window, alongFoot),
                                 msg_ScaleChosen, MapView::ZoomChoices());
  scale->SetValue(5);
  const std::int32_t statusLeft = kButtonWidth + kScaleWidth;
  const SPaneInfo secondPane = At(secondButtonID, SRect(width - kButtonWidth, foot, width, height), &window,
                                  {false, false, true, true});
  // The second button keeps one ID and one place in both forms; what differs is its message. The
  // clean-up form carries a menu whose choice travels with the message, the other simply asks for
  // a new note.
  if (second == SecondButton::kCleanup) {
    new LBevelButton(secondPane, msg_Cleanup, kCleanupTitle, LBevelButton::Behavior::kPushButton,
                     CleanupArrangements());
  } else {
    new LBevelButton(secondPane, msg_NewNote, "+");
  }
  new StatusText(At(statusPaneID, SRect(statusLeft, foot, width - kButtonWidth, height), &window,
                    {true, false, true, true}));
  auto* scroller = new LScrollerView(At(0, SRect(0, 0, width, foot), &window, {true, true, true, true}));
  // Creating the pane by class code lets one builder serve several kinds of map window. The cast
  // gives null for a pane that is no LView, and the check below then stops the build before the
  // scroller and the editor use it.
  auto* pane = dynamic_cast<LView*>(URegistrar::CreatePane(
      paneClass, At(mapPaneID, SRect(0, 0, width, foot), scroller, {true, true, true, true}), SViewInfo{},
      commander));
  ThrowIfNil(pane, "the map window needs its map pane");
  scroller->InstallView(pane);
  // The editor is a child of the map pane, not of the window, so its frame is in the pane's
  // coordinates. It stays hidden until a name is edited, and FinishCreateSelf can find it by
  // editorPaneID.
  auto* editor = new Editor(At(MapPane::editorPaneID, SRect(0, 0, 100, 20), pane), SViewInfo{}, STextViewInfo{},
                            commander);
  editor->Hide();
}

MapView::MapView(const SWindowInfo& info, LCommander* superCommander) : HypertextView(info, superCommander) {
  SetType(1);
}

MapView::~MapView() = default;

// Needs the panes to exist already, since it looks them up by ID. The map pane is required and its
// absence throws; the status line and the buttons may be missing, which is why later code tests
// those pointers before use.
void MapView::FinishCreateSelf() {
  HypertextView::FinishCreateSelf();
  pane_ = dynamic_cast<MapPane*>(FindPaneByID(mapPaneID));
  ThrowIfNil(pane_, "the map window has no map pane");
  status_ = dynamic_cast<StatusText*>(FindPaneByID(statusPaneID));
  upButton_ = dynamic_cast<LControl*>(FindPaneByID(upButtonID));
  scaleButton_ = dynamic_cast<LControl*>(FindPaneByID(scaleButtonID));
  secondButton_ = FindPaneByID(secondButtonID);
  if (auto* plus = dynamic_cast<LBroadcaster*>(secondButton_)) plus->AddListener(this);
  GetWindow()->AllowForDock();
  pane_->SetViewer(this);
  pane_->SetKeyPolicy(new MapKeyPolicy);
  // Every pane names notes in place with the window's editor; the map's own
  // pane finds it itself.
  if (pane_->GetEditor() == nullptr) {
    if (auto* editor = dynamic_cast<NameEditor*>(FindPaneByID(MapPane::editorPaneID))) pane_->SetEditor(editor);
  }
  // The map's own pane has the map view's menus already; the others (outline,
  // chart, treemap, Iris, the earlier product's map) take the common ones.
  if (pane_->GetMenus() == nullptr) pane_->SetMenus(std::make_unique<MapPaneMenus>(*pane_));
  pane_->AddListener(this);
  SetLatentSub(pane_);
  // A view that cannot edit loses the second button, and the status line grows by the button's
  // width to fill the gap: with the standard layout its right edge goes from 656 to 680 in a
  // window 680 wide. CanEdit is asked here once, at creation.
  if (secondButton_ != nullptr && !CanEdit()) {
    secondButton_->Hide();
    if (status_ != nullptr) status_->ResizeFrameBy(secondButton_->GetFrame().Width(), 0, true);
  }
}

// Settings count from 1, so the first item reads "Zoom 1" and the last one "Zoom 9".
std::vector<std::string> MapView::ZoomChoices() {
  std::vector<std::string> items;
  for (int setting = 1; setting <= kZoomSettings; ++setting) items.push_back("Zoom " + std::to_string(setting));
  return items;
}

ViewMapPane* MapView::GetMapPane() const { return pane_; }

// Policies.

std::unique_ptr<CommandPolicy> MapView::CreateCommandPolicy() {
  return std::make_unique<MapCommandPolicy>(this);
}

std::unique_ptr<MapPolicy> MapView::CreateMapPolicy() { return std::make_unique<MapMapPolicy>(this); }

void MapView::SetDrawingPolicy(DrawingPolicy* policy) { pane_->SetDrawingPolicy(policy); }
void MapView::SetLayoutPolicy(LayoutPolicy* policy) { pane_->SetLayoutPolicy(policy); }
void MapView::SetLinkPolicy(LinkPolicy* policy) { pane_->SetLinkPolicy(policy); }

void MapView::SetPreferencesSelf() {
  // Without preferences or a pane there is nothing to set up, so the call leaves the link policy
  // as it is.
  if (GetPreferences() == nullptr || pane_ == nullptr) return;
  pane_->SetLinkPolicy(new BezierLinkPolicy);
  Refresh();
}

void MapView::AddMenus() {
  HypertextView::AddMenus();
  // The border menu is taken out before it goes in, so each call installs it afresh instead of
  // relying on what an earlier window left behind.
  BorderMenu::Remove();
  BorderMenu::Install();
  BorderMenu::Update();
  UpdateMenus();
}

// Forwarders.

void MapView::ValidateMe() { pane_->Layout(false); }
void MapView::LayoutIfNeeded() { pane_->LayoutIfNeeded(); }
bool MapView::IsInView(const Node* note) const { return pane_ != nullptr && pane_->IsInView(note); }
void MapView::DoRedraw(const Node*) { pane_->Layout(false); }
void MapView::SetExpansionState(const std::string& state) { pane_->SetExpansionState(state); }
void MapView::CancelEditRequest() {
  if (pane_ != nullptr) pane_->CancelEditRequest();
}
void MapView::CloseEditor() { pane_->CloseEditor(true); }
void MapView::CancelEditor() {
  if (pane_ != nullptr) pane_->CancelEditor();
}
void MapView::ScrollTo(Node* note) { pane_->ScrollTo(note, true); }
void MapView::NewlyCreated(Node* note) { pane_->ScrollTo(note, true); }
void MapView::PrepareToUpdate() {
  // An open name edit is closed before the update goes on, so that the update does not run under a
  // live editor.
  if (pane_ != nullptr && pane_->EditingName()) pane_->CloseEditor(true);
}
void MapView::UpdateAfterRules(const Node* note) {
  // A null note stands for a change that may touch the whole document: it refreshes the map and
  // sets the title as well. A given note refreshes the map if it is in view, and sets the title if
  // it is the viewed note.
  if (note == nullptr || IsInView(note)) Refresh();
  if (note == nullptr || note == GetParentNode()) SetWindowTitle();
}
SRect MapView::ImageBoundsForPicture() const {
  return pane_ != nullptr ? pane_->PictureBounds() : SRect();
}
void MapView::DrawIn(DC* dc, double offset) {
  if (pane_ != nullptr && dc != nullptr) pane_->DrawIn(*dc, offset);
}
std::unique_ptr<Picture> MapView::MapPicture() const {
  return pane_ != nullptr ? pane_->AsPicture() : nullptr;
}
double MapView::StandardScale() const { return pane_->StandardScale(); }

// Change notices.

bool MapView::IsLayoutNeeded(const Node* note, ChangeMask mask) {
  // Where children are laid out apart, the pane's relayout judges the reach of the change and the
  // masks below are not consulted.
  if (LaysOutChildrenApart()) return pane_->Relayout().Reaches(GetParentNode(), note, mask);
  if (note == nullptr || (mask & kAnyNoteLayout) != 0) return true;
  // A mask of 0x40 has already answered true above for any note, shown or not. A mask of 0x20 gets
  // here and counts only for the viewed note or one in view; elsewhere it asks for no layout.
  return (mask & kShownNoteLayout) != 0 && (note == GetParentNode() || IsInView(note));
}

bool MapView::IsUpdateNeeded(const Node* note, ChangeMask mask) {
  // This test can only save work: it answers false when the relayout finds that nothing shown
  // changes, and otherwise the inherited rule decides.
  if (LaysOutChildrenApart() && pane_->Relayout().ChangesNothingShown(GetParentNode(), note, mask)) {
    return false;
  }
  return HypertextView::IsUpdateNeeded(note, mask);
}

// With an ordinary layout the whole map is refreshed. With children laid out apart, the notices
// are first reduced to what they affect under the viewed note, and LayoutAfter gets just that
// result. This second path sets the window title itself.
void MapView::RefreshLayoutFor(const Node* note, const std::vector<Notice>& notices) {
  if (!LaysOutChildrenApart()) return RefreshLayout(note);
  if (note == nullptr || note == GetParentNode()) SetWindowTitle();
  pane_->LayoutAfter(pane_->Relayout().Of(GetParentNode(), notices));
}

// True implies that pane_ and its layout policy exist, and the three methods above use pane_
// without a test on the strength of it. Keep the null checks ahead of the question to the policy.
bool MapView::LaysOutChildrenApart() const {
  return pane_ != nullptr && pane_->GetLayoutPolicy() != nullptr &&
         pane_->GetLayoutPolicy()->LaysOutChildrenApart();
}

// Going to notes.

bool MapView::CanGoTo(Node* note, long) const {
  // The root is refused because it has no father whose map could show it among its children.
  return note != nullptr && GetHypertext() != nullptr && note != GetHypertext()->Root();
}

void MapView::DoGoTo(Node* note, long anchor) { MapDoGoTo(note, anchor); }

void MapView::MapDoGoTo(Node* note, long) {
  CancelEditRequest();
  Node* before = GetParentNode();
  // A note is shown by viewing its father, so that it appears among its siblings; a note with no
  // father is viewed itself. If the father was viewed already, the map stands and the note is just
  // selected, otherwise the new map is laid out. The note must not be null.
  SetParent(note->Father() != nullptr ? note->Father() : note);
  if (GetParentNode() == before) {
    pane_->Select(note, true, false);
  } else {
    pane_->Layout(false);
  }
  EnableUpButton();
}

// Null means the document's root. Setting the note already viewed returns early, which leaves the
// scroll position alone. The inherited call comes first because the title and the up button are
// worked out from GetParentNode, and the pane takes its new parent before it scrolls to the
// remembered place.
void MapView::SetParent(Node* note) {
  if (note == nullptr && GetHypertext() != nullptr) note = GetHypertext()->Root();
  if (note == GetParentNode()) return;
  HypertextView::SetParent(note);
  SetWindowTitle();
  pane_->SetParent(note);
  pane_->ScrollToRememberedPlace();
  EnableUpButton();
}

void MapView::EnableUpButton() {
  if (upButton_ == nullptr) return;
  const Node* viewed = GetParentNode();
  // At the root there is nothing further up to show, and with no viewed note or no document there
  // is nowhere to start from.
  if (viewed == nullptr || GetHypertext() == nullptr || viewed == GetHypertext()->Root()) {
    upButton_->Disable();
  } else {
    upButton_->Enable();
  }
}

void MapView::ExpandViewSelf(Node* note) {
  if (note != nullptr && note->Father() != nullptr) pane_->Select(note->Father(), true, false);
}

void MapView::DoSelect(Node* note, bool extend) {
  // The old selection has to be read before the inherited call replaces it. Both notes are then
  // redrawn, the old one to lose its highlight and the new one to gain it.
  Node* before = GetSelectedCell();
  HypertextView::DoSelect(note, extend);
  if (pane_ == nullptr) return;
  if (before != nullptr) pane_->Redraw(before);
  if (note != nullptr) pane_->Redraw(note);
}

std::string MapView::WindowTitle() const {
  const Node* viewed = GetParentNode();
  std::string name = viewed != nullptr ? ShownNames::Of(*viewed) : std::string();
  if (name.empty() && viewed != nullptr && GetHypertext() != nullptr && viewed == GetHypertext()->Root()) {
    name = "<entire document>";
  }
  return "Quennscape Map: " + name;
}

// Commands.

bool MapView::ObeyCommand(CommandT command, void* ioParam) {
  if (GetHypertext() == nullptr) return HypertextView::ObeyCommand(command, ioParam);
  // The font window and then the note look menus get the command before the switch does.
  // FindCommandStatus asks them in the same order, so a command is enabled and obeyed by the same
  // handler; keep the two in step.
  if (FontWindow::ObeyCommand(command, ioParam)) return true;
  if (NoteLookMenus::ObeyCommand(command, GetSelectedCells())) return true;
  Node* selected = GetSelectedCell();
  switch (command) {
    case cmd_Cut:
      Cut();
      return true;
    case cmd_Copy:
      Copy();
      return true;
    case cmd_Paste:
      Paste();
      return true;
    case cmd_Clear:
      AttemptToDelete();
      return true;
    case cmd_SelectAll:
      SelectAll();
      return true;
    case cmd_Bold:
      DoBold();
      return true;
    case cmd_Duplicate:
      Duplicate();
      return true;
    case cmd_Explode:
      GetCommands()->Explode(selected);
      return true;
    case cmd_CopyMapImage:
      CopyMapImage();
      return true;
    case cmd_MoveUp:
    case cmd_MoveDown:
    case cmd_MoveToTop:
    case cmd_MoveToBottom:
      MoveAmongSiblings(command);
      return true;
    case cmd_ExpandNodes:
      ExpandNodes(true, false);
      return true;
    case cmd_CollapseNodes:
      ExpandNodes(false, false);
      return true;
    case cmd_ExpandAll:
      ExpandNodes(true, true);
      return true;
    case cmd_EditInPlace:
      pane_->EditInPlace();
      return true;
    case cmd_Strike:
      DoStrike();
      return true;
    default:
      return HypertextView::ObeyCommand(command, ioParam);
  }
}

// Works out "after", the elder sibling the note is to follow, where null means first place. With
// siblings A, B, C, D, moving C up gives A as "after" and the order A, C, B, D; moving B up gives
// null, so B comes first. Moving B down gives C. A case with nothing to pass returns without
// posting an action.
void MapView::MoveAmongSiblings(CommandT command) {
  Node* note = GetSelectedCell();
  if (note == nullptr || note->Father() == nullptr) return;
  Node* parent = note->Father();
  const bool adornment = note->IsAdornment();
  Node* after = nullptr;
  switch (command) {
    case cmd_MoveUp: {
      Node* elder = note->ElderBrother();
      if (elder == nullptr) return;
      // An adornment moves past other adornments and skips ordinary notes between them. With
      // adornments X and Y around a note n, moving Y up searches from n back to X, and Y then goes
      // in front of X.
      if (adornment) {
        elder = PreviousAdornment(elder);
        if (elder == nullptr) return;
      }
      after = elder->ElderBrother();
      break;
    }
    case cmd_MoveDown: {
      Node* younger = note->Brother();
      if (younger == nullptr) return;
      // Moving down follows the younger sibling itself, whereas moving up needs the sibling one
      // further back.
      after = adornment ? NextAdornment(younger) : younger;
      if (after == nullptr) return;
      break;
    }
    case cmd_MoveToTop: {
      if (note->ElderBrother() == nullptr) return;
      if (adornment) {
        Node* first = NextAdornment(parent->Son());
        if (first == nullptr) return;
        // An adornment goes just before the first adornment, so ordinary notes ahead of that one
        // stay ahead. For an ordinary note "after" remains null, which is the very top.
        after = first->ElderBrother();
      }
      break;
    }
    case cmd_MoveToBottom: {
      if (note->Brother() == nullptr) return;
      after = parent->YoungestSon();
      if (adornment && !after->IsAdornment()) after = PreviousAdornment(after);
      if (after == nullptr) return;
      break;
    }
    default:
      return;
  }
  GetWindow()->PostAction(std::make_unique<NodeMoveAction>(note, parent, after));
}

void MapView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                                std::string& name) {
  if (FontWindow::FindCommandStatus(command, enabled, usesMark, mark, name)) return;
  if (GetHypertext() == nullptr) return HypertextView::FindCommandStatus(command, enabled, usesMark, mark, name);
  const NodeVector selection = GetSelectedCells();
  if (NoteLookMenus::FindCommandStatus(command, selection, enabled, usesMark, mark)) return;
  // Items that open a submenu stay enabled whatever is selected; the items inside have already
  // been answered by the call above.
  if (NoteLookMenus::IsSubmenuCommand(command)) {
    enabled = true;
    return;
  }
  Node* selected = GetSelectedCell();
  const bool any = !selection.empty();
  switch (command) {
    case cmd_Cut:
    case cmd_Clear:
      // One note that may not be deleted disables the command for the whole selection. The test
      // for a selection is needed because all_of is true for an empty one.
      enabled = CanEdit() && any && std::all_of(selection.begin(), selection.end(), [](const Node* note) {
                  return note->CanBeDeleted();
                });
      return;
    case cmd_Copy:
      enabled = any;
      return;
    case cmd_SelectAll:
      enabled = true;
      return;
    case cmd_Bold:
      enabled = any;
      usesMark = true;
      mark = SelectionIsBold() ? kCheckMark : 0;
      return;
    case cmd_Duplicate:
      enabled = CanEdit() && any;
      return;
    case cmd_Explode:
      enabled = CanEdit() && selected != nullptr && selected->HasText();
      return;
    case cmd_CopyMapImage:
      enabled = pane_ != nullptr;
      return;
    case cmd_MoveUp:
    case cmd_MoveToTop:
      enabled = selected != nullptr && selected->ElderBrother() != nullptr;
      return;
    case cmd_MoveDown:
    case cmd_MoveToBottom:
      enabled = selected != nullptr && selected->Brother() != nullptr;
      return;
    case cmd_ExpandNodes:
    case cmd_CollapseNodes:
    case cmd_ExpandAll:
      enabled = CanExpand();
      return;
    case cmd_ExpandView:
      enabled = GetParentNode() != nullptr && GetParentNode() != GetHypertext()->Root();
      return;
    case cmd_Hoist:
      enabled = CanHoist(selected);
      return;
    case cmd_Unhoist:
      enabled = CanUnhoist();
      return;
    case cmd_EditInPlace:
      // While a name is being edited the command is off, so a second edit cannot be started from
      // the menu over the first.
      enabled = selected != nullptr && InPlaceEditing(selected) && !pane_->EditingName();
      return;
    case cmd_Strike:
      enabled = any;
      usesMark = true;
      mark = SelectionIsStrike() ? kCheckMark : 0;
      return;
    default:
      HypertextView::FindCommandStatus(command, enabled, usesMark, mark, name);
  }
}

void MapView::ListenToMessage(MessageT message, void* ioParam) {
  // Whatever the message, a pending request to edit a name is dropped first, so that the editor
  // does not open after the user has gone on to something else.
  CancelEditRequest();
  switch (message) {
    case msg_Cleanup:
      // What ioParam points to depends on the message: a 32-bit number for the clean-up and zoom
      // choices, the note itself for a drag to the trash. Those three do nothing on null, and
      // msg_NewNote does not read it.
      if (ioParam != nullptr) Cleanup(*static_cast<const std::int32_t*>(ioParam));
      return;
    case msg_DraggedToTrash:
      if (ioParam != nullptr) AttemptToDelete(static_cast<Node*>(ioParam));
      return;
    case msg_ScaleChosen:
      if (ioParam != nullptr) pane_->SetScale(*static_cast<const std::int32_t*>(ioParam), true);
      return;
    case msg_NewNote:
      if (CanEdit()) pane_->GetKeyPolicy()->CreateNear(GetSelectedCell(), *this);
      return;
    default:
      HypertextView::ListenToMessage(message, ioParam);
  }
}

bool MapView::CanExpand() const {
  if (!pane_->CanExpand()) return false;
  const NodeVector selection = GetSelectedCells();
  // One selected note with children is enough, and an empty selection gives false.
  return std::any_of(selection.begin(), selection.end(), [](const Node* note) { return note->HasChildren(); });
}

// The parameter "all" is the direction: true expands and false collapses. "deep" is true for
// cmd_ExpandAll alone.
void MapView::ExpandNodes(bool all, bool deep) {
  for (Node* note : GetSelectedCells()) pane_->ExpandNode(note, all, deep);
}

void MapView::SelectAll() {
  Node* viewed = GetParentNode();
  SelectionPolicy* selection = GetHypertext()->Selection();
  if (viewed == nullptr || selection == nullptr) return;
  StChanges batch(GetHypertext());
  bool first = true;
  for (Node* note = viewed->Son(); note != nullptr && note->IsDescendedFrom(viewed); note = note->Next()) {
    // The extend flag is false just for the viewed note's first child, which replaces the old
    // selection; later notes are added to it. Next leads down into descendants as well as along
    // the siblings, so the loop ends on leaving the viewed note, and CanSelect decides which of
    // the notes met are taken.
    if (pane_->CanSelect(note)) selection->SetSelection(note, !first || note != viewed->Son());
    first = false;
  }
}

void MapView::Renamed(Node* note) {
  if (note == nullptr || GetPreferences() == nullptr) return;
  // The preference picks how a note grows after a new name: 2 widens it, 3 makes it taller, and
  // other values leave its size alone.
  switch (GetPreferences()->GetLong("ExpandMode")) {
    case 2:
      pane_->ExpandHorizontal(note);
      return;
    case 3:
      pane_->ExpandVertical(note);
      return;
    default:
      return;
  }
}

// Typeahead and keys.

void MapView::ShowTypeahead() { Tell(TypeaheadShown()); }

void MapView::DoTypeahead() {
  const std::string typed = TypeaheadString();
  Node* viewed = GetParentNode();
  if (typed.empty() || viewed == nullptr) return;
  // In an empty map there is nothing to search, so the typed text becomes the name of a first
  // note. Its editor opens with the caret at the end, and the next keys continue the name. If the
  // viewed note has a child, or editing is not possible, the text is a search instead.
  if (InPlaceEditing(viewed) && viewed->Son() == nullptr && CanEdit()) {
    Node* note = GetHypertext()->MakeNode("", viewed, nullptr, 0, 0);
    if (note == nullptr) return;
    note->SetName(typed);
    // The layout gives the new note its place, the title rectangle follows from that, and the
    // editor opens on the title. Opening it earlier would use a rectangle that is not worked out
    // yet.
    pane_->Layout(false);
    pane_->UpdateTitleRect(note);
    pane_->EditName(note, 0, "Name");
    pane_->EditorEOL();
    return;
  }
  std::string lowered = typed;
  // The unsigned char parameter matters: tolower is undefined for negative values other than EOF,
  // which bytes of UTF-8 text can be where char is signed.
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  Matcher matcher;
  // From the viewed note's first child: the viewed note itself may have no
  // place of its own in the pane's order (the document's root never has).
  for (Node* note = viewed->Son(); note != nullptr && note->IsDescendedFrom(viewed);
       note = pane_->NodeAfter(note)) {
    if (pane_->IsInView(note) && !pane_->IsInside(note)) matcher.Add(note);
  }
  Node* chosen = matcher.Choice(lowered);
  // Without a match the selection and the status line stay as they are. With one, the note's name
  // replaces the typed text in the status line.
  if (chosen == nullptr) return;
  pane_->Select(chosen, true, false);
  Tell(chosen->DisplayName());
}

void MapView::HandleBackspace() {
  if (CanEdit()) AttemptToDelete();
}

// The status line.

void MapView::Tell(const std::string& text) {
  if (status_ != nullptr) status_->Set(text);
}

// A null note clears the status line.
void MapView::Tell(const Node* note) { Tell(note != nullptr ? note->Name() : std::string()); }

// The font panel.

void MapView::FontPanelSelection(FontPanelData* choice) {
  if (choice == nullptr) return;
  const int textSize = GetMapPolicy()->GetTextSize();
  // The size is stored as a percentage of the map's text size: 18 chosen over a text size of 12
  // gives 150, and 13 gives 108 after rounding. A text size of zero would divide by zero, so it
  // gives 100.
  const int percent = textSize != 0 ? int(std::lround(choice->size * 100.0 / textSize)) : 100;
  const bool bold = (choice->style & 1) != 0;
  for (Node* note : GetSelectedCells()) {
    note->Set("NameFont", choice->FontName());
    pane_->GetDrawingPolicy()->FontSizeFactor(note, percent);
    note->SetBoolean("NameBold", bold);
  }
  Refresh();
}

// The wheel.

void MapView::ScrollPinned(long dh, long dv) { pane_->ScrollPinnedImageBy(dh, dv, true); }
// The four handlers differ in axis and sign. A delta of 3 scrolls by -3 vertically, and with Shift
// by +3 horizontally; a horizontal wheel scrolls by -3 horizontally, and with Shift by -3
// vertically.
void MapView::MouseWheel(long delta) { ScrollPinned(0, -delta); }
void MapView::MouseWheelShift(long delta) { ScrollPinned(delta, 0); }
void MapView::MouseWheelHorizontal(long delta) { ScrollPinned(-delta, 0); }
void MapView::MouseWheelHorizontalShift(long delta) { ScrollPinned(0, -delta); }

// Links.

SPoint MapView::LocalOf(SPoint global) const {
  // The point is converted in two steps, from global to port and from port to the pane's own
  // coordinates, through the pane's AbstractView interface.
  const AbstractView& view = *pane_;
  return view.PortToLocalPoint(view.GlobalToPortPoint(global));
}

// A selected note that this map does not show gives null, so the link tool does not start from
// something out of the user's sight.
Node* MapView::SelectedInView() const {
  Node* selected = GetSelectedCell();
  return selected != nullptr && IsInView(selected) ? selected : nullptr;
}

Node* MapView::NodeForToolAction() const { return SelectedInView(); }

void MapView::TrackLinkTool() {
  Node* note = NodeForToolAction();
  if (note == nullptr) return;
  long start = -1;
  long length = 0;
  AnchorForToolAction(start, length);
  SPoint where;
  // Locate supplies the point the drag starts from; if it cannot place the note, no link is
  // tracked.
  if (!pane_->Locate(note, where)) return;
  LinkRecord record(note, std::int32_t(start), std::int32_t(length), SRect(-1, -1, -1, -1));
  Linkable::Track(where, record);
}

bool MapView::TrackingLink(SPoint where, const LinkRecord& record) {
  if (GetHypertext() == nullptr || GetHypertext()->IsQuennscape()) return false;
  // The selection follows the pointer before the target is judged, so it is updated even over a
  // place that cannot take the link. A target must be a note other than the source and must allow
  // links.
  SelectWhileTracking();
  Node* note = pane_->NodeAt(LocalOf(where));
  return note != nullptr && note != record.SourceNode() && note->CanLink();
}

void MapView::MakeLink(SPoint where, LinkRecord& record) {
  const SPoint local = LocalOf(where);
  // The test uses the point in the pane's coordinates, but the pane is handed the original global
  // one. A point outside both the frame and the image makes no link.
  if (pane_->Frame().PtInRect(local) || pane_->ImageBounds().PtInRect(local)) pane_->MakeLink(where, record);
}

// Creating notes.

void MapView::EditNewNote(Node* note) {
  if (note == nullptr) return;
  // The note is scrolled into view before its title rectangle is worked out, since the editor
  // opens at that rectangle.
  ScrollTo(note);
  pane_->UpdateTitleRect(note);
  pane_->EditName(note, 0, "Name");
}

Node* MapView::CreateNode(Node* parent, double x, double y) {
  // The cast names the Node* form of AcceptsDrop, asking whether the parent takes notes at all
  // rather than one in particular.
  if (!CanEdit() || parent == nullptr || !parent->AcceptsDrop(static_cast<Node*>(nullptr))) return nullptr;
  if (!InPlaceEditing(parent)) return HypertextView::CreateNode(parent, x, y);
  parent = CreateNodeChooseParent(parent, x, y);
  GetWindow()->PostAction(std::make_unique<NodeCreateAction>("", parent, x, y, this));
  // The result is read from the selection, so this relies on the posted action having run and
  // selected its note by now. An empty selection, or one still on the parent, counts as nothing
  // made. The comparison uses the parent picked by CreateNodeChooseParent, not the one passed in.
  Node* made = GetSelectedCell();
  if (made == nullptr || made == parent) return nullptr;
  NewlyCreated(made);
  EditNewNote(made);
  return made;
}

// Where the layout has no free place (the outline), the note goes after
// another and is named in place like one made at a point.
Node* MapView::CreateNode(Node* parent, Node* after) {
  if (!CanEdit() || parent == nullptr || !parent->AcceptsDrop(static_cast<Node*>(nullptr))) return nullptr;
  if (!InPlaceEditing(parent)) return HypertextView::CreateNode(parent, after);
  // Remembered before the action runs: if the selection is still this youngest child afterwards,
  // no new note was made.
  Node* last = parent->YoungestSon();
  GetWindow()->PostAction(std::make_unique<NodeCreateAction>("", parent, after, this));
  Node* made = GetSelectedCell();
  if (made == nullptr || made == parent || made == last) return nullptr;
  NewlyCreated(made);
  EditNewNote(made);
  return made;
}

void MapView::CreateSiblingFor(Node* note) { CreateSiblingFor(note, std::string()); }

void MapView::CreateSiblingFor(Node* note, const std::string& name) {
  if (!CanEdit() || note == nullptr) return;
  Node* parent = note->Father();
  if (parent == nullptr || !parent->AcceptsDrop(static_cast<Node*>(nullptr))) return;
  if (!InPlaceEditing(parent)) return HypertextView::CreateSiblingFor(note, name);
  GetWindow()->PostAction(std::make_unique<NodeCreateAction>(name, parent, note, this));
  Node* made = GetSelectedCell();
  // A selection still on the note itself means that no sibling was made, and the editor must not
  // open on the old note.
  if (made != nullptr && made != note) EditNewNote(made);
}

void MapView::CreateChildFor(Node* note) {
  if (!CanEdit() || note == nullptr || !note->AcceptsDrop(static_cast<Node*>(nullptr))) return;
  // The new child goes after the present youngest one, and comparing the youngest before and after
  // shows whether it was made, without relying on the selection.
  Node* last = note->YoungestSon();
  if (!InPlaceEditing(note)) return HypertextView::CreateChildFor(note);
  // Posted, not made directly, so that Undo takes the new child back.
  GetWindow()->PostAction(std::make_unique<NodeCreateAction>("", note, last, this));
  // The note is expanded before its new child is selected and laid out, so that the child has a
  // place on the map where its name can be edited.
  GetMapPolicy()->ExpandNode(note, true);
  Node* made = note->YoungestSon();
  if (made == nullptr || made == last) return;
  pane_->Select(made, true, false);
  pane_->Layout(false);
  pane_->UpdateTitleRect(made);
  pane_->EditName(made, 0, "Name");
}

void MapView::Print() {
  if (pane_ == nullptr) return;
  PrintJob job;
  if (!job.Confirm(1)) return;
  BeginPrinting(job);
  // The pointer is used as a scope guard: its deleter calls EndPrinting and does not delete the
  // view. It is declared before the guard for the selection and so runs after it, which means the
  // selection is back before printing ends.
  const std::unique_ptr<MapView, void (*)(MapView*)> ending(this, [](MapView* view) { view->EndPrinting(); });
  // The page shows no selection; the window shows it again afterwards, also
  // when printing fails.
  SelectionPolicy* selection = GetHypertext() != nullptr ? GetHypertext()->Selection() : nullptr;
  // This copy must be declared ahead of the guard that restores it, because the deleter refers to
  // it when the scope closes.
  const NodeVector selected = GetSelectedCells();
  if (selection != nullptr) selection->SetSelection(nullptr, false);
  const auto reselect = [&selected](SelectionPolicy* policy) { policy->SetSelection(selected, false); };
  // A unique_ptr holding null does not call its deleter, so a document without a selection policy
  // needs no further test.
  const std::unique_ptr<SelectionPolicy, decltype(reselect)> restoring(selection, reselect);
  MapPrinting(pane_).PrintMap(job);
}
