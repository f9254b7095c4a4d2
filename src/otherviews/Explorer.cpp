/*
 * Runs a window of two parts: a pane on the left that shows notes as outline, map or chart, and
 * the title, key attributes and text of one note on the right. DoGoTo joins the two: it loads the
 * note on the right, then chooses what the left shows, lays it out and selects the note there.
 * UseForm swaps the pane's policies, and form_ tells the other methods which form is in use.
 * Whichever part has the keyboard, as MapIsActive reports, decides where commands, wheel turns and
 * links go. FinishCreateSelf must find the parts before any of this works, and controls are set
 * under StDontListen so that their messages do not come back.
 */
#include "otherviews/Explorer.h"

#include <algorithm>
#include <memory>

#include "actions/edits/notes/NodeMoveAction.h"
#include "actions/menus/StyleMenu.h"
#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/StDontListen.h"
#include "framework/commanders/UReanimator.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LBevelButton.h"
#include "framework/controls/LPopupButton.h"
#include "framework/panes/LScrollerView.h"
#include "framework/panes/PaneResources.h"
#include "framework/windows/LWindow.h"
#include "map/BezierLinkPolicy.h"
#include "map/TovraMapLayoutPolicy.h"
#include "map/drawing/TovraMapDrawingPolicy.h"
#include "mapwindow/MapPaneMenus.h"
#include "mapwindow/MapView.h"
#include "mapwindow/MapWindowMessages.h"
#include "mapwindow/NoteLookMenus.h"
#include "foundation/geometry/AbstractView.h"
#include "model/document/Hypertext.h"
#include "model/document/ShownNames.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "otherviews/ChartDrawingPolicy.h"
#include "otherviews/ChartLayoutPolicy.h"
#include "otherviews/OutlineCommands.h"
#include "otherviews/OutlineDrawingPolicy.h"
#include "otherviews/OutlineKeyPolicy.h"
#include "otherviews/OutlineLayoutPolicy.h"
#include "otherviews/PaneSizer.h"
#include "textwindow/AbstractTitlePane.h"
#include "textwindow/AttributeListTable.h"
#include "textwindow/Editor.h"
#include "textwindow/EditorPane.h"
#include "textwindow/TovraTitlePane.h"
#include "views/Linkable.h"
#include "views/MapPolicy.h"
#include "views/TextCommandPolicy.h"
#include "views/map/KeyPolicy.h"
#include "views/text/QnsWTextView.h"

namespace {

constexpr std::int32_t kWidth = 860;
constexpr std::int32_t kHeight = 540;
constexpr std::int32_t kFirstSplit = PaneSizer::kFirstValue + 100;
constexpr std::int32_t kStripHeight = 24;
constexpr std::int32_t kTitleTop = 24;
constexpr int kInteriorScale = 3;
// The notices that change what the left part shows.
constexpr ChangeMask kTextChanged = 0x4;
constexpr ChangeMask kTreeChanged = 0x02 | 0x40;
// Includes both bits of kTreeChanged, 0x42. IsLayoutNeeded has answered for those by the time it
// tests this mask, so only 0x221 matters there.
constexpr ChangeMask kShownChanged = 0x263;
constexpr ChangeMask kRedrawAlways = 0x20;
constexpr char32_t kSpace = U' ';

SPaneInfo At(PaneIDT id, const SRect& frame, LView* super, SBooleanRect bindings = {}) {
  return {.paneID = id, .frame = frame, .bindings = bindings, .superView = super};
}

// The left part: the up button and the form pop-up over the map pane; the
// splitter; the right part: the note's title, key attributes and text.
void BuildExplorerWindow(LView& window, LCommander* commander) {
  using E = Explorer;
  const std::int32_t right = kWidth - kFirstSplit;
  auto* left = new LView(At(E::kLeftPart, SRect(0, 0, kFirstSplit, kHeight), &window, {true, true, false, true}));
  new LBevelButton(At(E::kUpButton, SRect(2, 2, 26, kStripHeight - 2), left), msg_ExpandView,
                   "\u2191");
  new LPopupButton(At(E::kFormPopup, SRect(30, 2, 130, kStripHeight - 2), left), msg_FormChosen,
                   {"Outline", "Map", "Chart"});
  new LPopupButton(At(E::kScaleButton, SRect(134, 2, 214, kStripHeight - 2), left), msg_ScaleChosen,
                   MapView::ZoomChoices());
  // The splitter lies over the last PaneSizer::kWidth of the left part, so the map stops short of
  // it.
  const std::int32_t mapWidth = kFirstSplit - PaneSizer::kWidth;
  auto* scroller = new LScrollerView(
      At(0, SRect(0, kStripHeight, mapWidth, kHeight), left, {true, true, true, true}));
  auto* pane = new ExplorerPane(At(E::kMapPane, SRect(0, 0, mapWidth, kHeight - kStripHeight), scroller,
                                   {true, true, true, true}),
                                SViewInfo{}, commander);
  scroller->InstallView(pane);
  // The editor for names in the map is a child of the pane and stays hidden until a name is
  // edited; FinishCreateSelf finds it by its id and gives it to the pane.
  auto* editor = new Editor(At(MapPane::editorPaneID, SRect(0, 0, 100, 20), pane), SViewInfo{},
                            STextViewInfo{}, commander);
  editor->Hide();
  new PaneSizer(At(E::kSizer, SRect(kFirstSplit - PaneSizer::kWidth, 0, kFirstSplit, kHeight),
                   &window, {false, true, false, true}),
                msg_Split);
  auto* text = new LView(At(E::kRightPart, SRect(kFirstSplit, 0, kWidth, kHeight), &window, {true, true, true, true}));
  new TovraTitlePane(At(TextSpace::titlePaneID, SRect(0, 0, right, kTitleTop), text), SViewInfo{});
  auto* nameEditor = new Editor(At(EditorPane::kDefaultEditorID, SRect(0, 0, right, kTitleTop), text), SViewInfo{},
                                STextViewInfo{}, commander);
  nameEditor->Hide();
  // The table starts with no height, its top and bottom both at kTitleTop. AdjustPanePositions
  // gives it its rows and moves the text area below them.
  new AttributeListTable(At(TovraTextSpace::kKeyAttributeTable, SRect(0, kTitleTop, right, kTitleTop), text),
                         SViewInfo{}, commander);
  TextSpace::BuildTextArea(text, SRect(0, kTitleTop, right, kHeight), commander);
}

}  // namespace

// ---- the left part's pane

ExplorerPane::ExplorerPane(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* superCommander)
    : LCommander(superCommander), MapPane(info, viewInfo, superCommander) {}

void ExplorerPane::ShowParent(Node* note) {
  parent_ = note;
  SetParent(note);
}

// Space and Option-Tab hand the keyboard to the text beside the pane.
bool ExplorerPane::HandleKeyPress(const EventRecord& event) {
  // Without a viewer the key is not taken here and goes to the map pane like other keys.
  const bool toText = event.character == kSpace ||
                      (event.character == EventRecord::kTabChar && event.Has(EventRecord::kOptionKey));
  if (toText && GetViewer() != nullptr) {
    CancelEditRequest();
    GetViewer()->SelectTextPane();
    return true;
  }
  return MapPane::HandleKeyPress(event);
}

void ExplorerPane::BeTarget() {
  MapPane::BeTarget();
  // The window listens to the pane from FinishCreateSelf on and takes the text's Style menu away
  // at this message; DontBeTarget sends the one that brings it back.
  BroadcastMessage(msg_BecameTarget, this);
}

void ExplorerPane::DontBeTarget() {
  MapPane::DontBeTarget();
  BroadcastMessage(msg_StoppedBeingTarget, this);
}

// ---- the window

void Explorer::Register() {
  URegistrar::RegisterClass<Explorer>(class_ID);
  SWindowInfo info;
  info.title = kUntitled;
  info.bounds = SRect(50, 50, 50 + kWidth, 50 + kHeight);
  info.minimumWidth = kLeastLeft + kLeastRight;
  WindowResource::Register(kWindow, {class_ID, info, BuildExplorerWindow, {kUpButton, kFormPopup, kScaleButton, kSizer}});
  ViewWindows::Register("Explorer", [](HypertextDoc& document, Node* note) -> ListedView* {
    return Create(document.GetHypertext(), note, &document, true);
  });
}

Explorer* Explorer::Create(Hypertext* model, Node* note, LCommander* super, bool show) {
  ThrowIfNil(note, "the Explorer needs a note");
  // The pointer owns the window only until the cast has succeeded, so a window of another class is
  // destroyed when ThrowIfNil throws. After that view is the same object and the pointer must let
  // go of it.
  std::unique_ptr<LWindow> window(LWindow::CreateWindow(kWindow, super));
  auto* view = ThrowIfNil(dynamic_cast<Explorer*>(window.get()), "the Explorer window");
  static_cast<void>(window.release());
  UReanimator::LinkListenerToBroadcasters(view, view, kWindow);
  view->ForHypertext(model);
  view->SetPreferences(view->GetPreferences());
  // The form comes before the first GoTo, because DoGoTo lays the pane out with the form's
  // policies and reads form_ to choose the parent.
  view->BeOutline();
  view->GoTo(note, 0, false);
  if (show) view->Show();
  return view;
}

Explorer::Explorer(const SWindowInfo& info, LCommander* super) : TovraTextSpace(info, super) {
  SetType(kKind);
}

Explorer::~Explorer() = default;

void Explorer::FinishCreateSelf() {
  TovraTextSpace::FinishCreateSelf();
  pane_ = ThrowIfNil(dynamic_cast<ExplorerPane*>(FindPaneByID(kMapPane)), "the Explorer's map pane 3001");
  sizer_ = ThrowIfNil(dynamic_cast<PaneSizer*>(FindPaneByID(kSizer)), "the Explorer's splitter 3999");
  left_ = ThrowIfNil(dynamic_cast<LView*>(FindPaneByID(kLeftPart)), "the Explorer's left part 3000");
  right_ = ThrowIfNil(dynamic_cast<LView*>(FindPaneByID(kRightPart)), "the Explorer's right part 4000");
  // The form pop-up may be missing, so its users test it for null; the four parts above are
  // required and their absence stops the creation.
  formPopup_ = dynamic_cast<LPopupButton*>(FindPaneByID(kFormPopup));
  pane_->SetViewer(this);
  if (auto* editor = dynamic_cast<NameEditor*>(FindPaneByID(MapPane::editorPaneID))) pane_->SetEditor(editor);
  pane_->SetMenus(std::make_unique<MapPaneMenus>(*pane_));
  pane_->AddListener(this);
  if (LControl* scale = GetScaleButton()) {
    // Setting the button to the pane's own scale would otherwise return as msg_ScaleChosen and
    // scale the pane again.
    const StDontListen quiet(this);
    scale->SetValue(pane_->GetScaleSetting());
  }
}

// ---- the forms

void Explorer::BeOutline() { UseForm(kOutlineForm); }
void Explorer::BeChart() { UseForm(kChartForm); }
void Explorer::BeMap() { UseForm(kMapForm); }

// Gives the pane the layout, drawing and key policies of the form, then replaces the window's map
// policy. form_ has to be right before the end, since CreateMapPolicy reads it.
void Explorer::UseForm(int form) {
  form_ = form;
  switch (form) {
    case kMapForm: {
      pane_->SetLayoutPolicy(new TovraMapLayoutPolicy(kInteriorScale));
      pane_->SetDrawingPolicy(new TovraMapDrawingPolicy);
      pane_->SetKeyPolicy(new TovraMapKeyPolicy);
      pane_->SetLinkPolicy(new BezierLinkPolicy);
      break;
    }
    case kChartForm: {
      auto* drawing = new TovraChartDrawingPolicy;
      drawing->TrackIn(pane_);
      pane_->SetDrawingPolicy(drawing);
      pane_->SetLayoutPolicy(new ChartLayoutPolicy);
      pane_->SetKeyPolicy(new ChartKeyPolicy);
      break;
    }
    default: {
      // An unknown form number falls back to the outline. form_ is corrected too, so ChooseForm
      // puts the form really in use into the pop-up, not the number it was given.
      form_ = kOutlineForm;
      auto* drawing = new TovraOutlineDrawingPolicy;
      drawing->TrackIn(pane_);
      pane_->SetDrawingPolicy(drawing);
      pane_->SetLayoutPolicy(new TovraOutlineLayoutPolicy);
      pane_->SetKeyPolicy(new OutlineKeyPolicy);
      break;
    }
  }
  SetMapPolicy(CreateMapPolicy());
}

std::unique_ptr<MapPolicy> Explorer::CreateMapPolicy() {
  if (form_ == kMapForm) return std::make_unique<MapMapPolicy>(this);
  return std::make_unique<HMapPolicy>(this);
}

std::unique_ptr<CommandPolicy> Explorer::CreateCommandPolicy() {
  return std::make_unique<ExplorerCommandPolicy>(this);
}

// The current note stays through the change of form.
void Explorer::ChooseForm(int form) {
  // Taken before the pane is changed, so that DoGoTo can bring the same note back under the new
  // policies.
  Node* current = Current();
  UseForm(form);
  // Outline and chart both show the root, so DoGoTo would find the parent unchanged between them.
  // Clearing it makes the comparison fail, and the pane gets its parent anew.
  pane_->ShowParent(nullptr);
  DoGoTo(current, 0);
  if (formPopup_ != nullptr) {
    // Without this the new value would come back as msg_FormChosen and start another change of
    // form.
    const StDontListen quiet(this);
    formPopup_->SetValue(form_);
  }
}

// ---- going to notes

void Explorer::DoGoTo(Node* note, long position) {
  Hypertext* model = GetHypertext();
  if (pane_ == nullptr || model == nullptr) return;
  pane_->CancelEditRequest();
  if (note == nullptr) note = pane_->GetParent();
  if (note == nullptr) return;
  StChanges batch(note);
  // Hidden notes, the root and adornments do not get their text shown. The right part is emptied
  // for them only while the left part has the keyboard; otherwise it keeps the note it has.
  const bool shown = note != nullptr && !note->IsHidden() && note != model->Root() && !note->IsAdornment();
  if (!shown) {
    if (MapIsActive()) ShowNoNote();
  } else if (note != GetParentNode()) {
    TovraTextSpace::DoGoTo(note, position);
  }
  SetWindowTitle();
  // A hidden note has no place to be selected in, so the pane keeps its parent and is only laid
  // out again.
  if (note->IsHidden()) {
    pane_->Layout(false);
    return;
  }
  // The map shows the inside of one container, the outline and the chart the whole document. For a
  // note C inside A, the map shows A with C selected, while the outline shows the root with A
  // expanded down to C. A note without a father is its own container.
  Node* parent = form_ == kMapForm ? (note->Father() != nullptr ? note->Father() : note) : model->Root();
  if (parent != pane_->GetParent()) pane_->ShowParent(parent);
  pane_->Layout(false);
  if (note != parent && note->IsDescendedFrom(parent)) {
    pane_->ExpandAncestors(note);
    // Expanding the ancestors brings in notes the first layout left out, so a second one is needed
    // before asking whether the note can be selected.
    pane_->Layout(false);
    if (pane_->CanSelect(note)) pane_->Select(note, true, false);
  }
  EnableUpButton();
  EnableTextPane();
}

void Explorer::ActivateSelf() {
  TovraTextSpace::ActivateSelf();
  // A text window on the same note may have opened or closed while this window was in the
  // background, so the check is repeated here.
  EnableTextPane();
}

void Explorer::EnableTextPane() {
  QnsWTextView* text = GetQnsWTextView();
  HypertextDoc* document = GetDocument();
  const Node* current = Current();
  if (text == nullptr) return;
  // While the document has a text window open on the same note, the text here is disabled;
  // otherwise it is enabled.
  if (current != nullptr && document != nullptr && document->FindView(TextSpace::kKind, current) != nullptr) {
    text->Disable();
  } else {
    text->Enable();
  }
}

void Explorer::DoSelect(Node* note, bool extend) {
  TovraTextSpace::DoSelect(note, extend);
  if (pane_ != nullptr && note != nullptr) pane_->Redraw(note);
  // The note already viewed is left alone, which keeps DoGoTo and the selection it makes from
  // calling each other endlessly.
  if (note != nullptr && note != GetParentNode()) DoGoTo(note, 0);
}

// Empties the right part when the viewed note has been hidden or is no longer in the document. It
// is called before change notices are answered and before drawing, so that those do not work with
// a note that is gone.
void Explorer::CheckCurrent() {
  Hypertext* model = GetHypertext();
  Node* current = GetParentNode();
  if (current != nullptr && model != nullptr && (current->IsHidden() || !model->HasNode(current))) ShowNoNote();
}

// The view's note becomes the root, which stands for none.
void Explorer::ShowNoNote() {
  // The base class is called directly, because this class's DoGoTo would turn null into the note
  // shown on the left.
  TovraTextSpace::DoGoTo(nullptr, 0);
  SetParent(nullptr);
  SetWindowTitle();
}

// The note whose text is shown, or null for none. The root counts as none, since ShowNoNote leaves
// it in the place of a note.
Node* Explorer::Current() const {
  Hypertext* model = GetHypertext();
  Node* note = GetParentNode();
  return model != nullptr && note == model->Root() ? nullptr : note;
}

// A note deleted while its text shows leaves the text empty; the window stays.
bool Explorer::IgnoringChanges() {
  CheckCurrent();
  return TovraTextSpace::IgnoringChanges();
}

// Goes to the father of the viewed note, so both parts move up. Under the root there is no further
// note to view: only the left part changes to the root, and the text stays. With no current note
// nothing happens.
void Explorer::GoUp() {
  Hypertext* model = GetHypertext();
  Node* current = Current();
  if (model == nullptr || current == nullptr || current->Father() == nullptr) return;
  if (current->Father() != model->Root()) {
    DoGoTo(current->Father(), 0);
    return;
  }
  pane_->ShowParent(model->Root());
  pane_->Layout(false);
}

void Explorer::EnableUpButton() {
  LPane* up = FindPaneByID(kUpButton);
  Hypertext* model = GetHypertext();
  if (up == nullptr || model == nullptr) return;
  // Nothing lies above the root. Since DoGoTo puts the outline and the chart on the root, the
  // button is enabled after it only in the map form, and there only inside a container.
  const Node* viewed = pane_ != nullptr ? pane_->GetParent() : nullptr;
  if (viewed == nullptr || viewed == model->Root()) {
    up->Disable();
  } else {
    up->Enable();
  }
}

// A note whose shown name is empty is titled like a window without a note.
std::string Explorer::WindowTitle() const {
  const Node* note = Current();
  const std::string name = note != nullptr ? ShownNames::Of(*note) : std::string();
  return name.empty() ? kUntitled : name;
}

// ---- change notices

bool Explorer::IsLayoutNeeded(const Node* note, ChangeMask mask) {
  if (TovraTextSpace::IsLayoutNeeded(note, mask)) return true;
  // This can change the viewed note, so it must run before GetParentNode is asked.
  CheckCurrent();
  const Node* current = GetParentNode();
  if (note != nullptr && note == current && (mask & kTextChanged) != 0) return true;
  // A change of the tree counts for whichever note it names, as it can move notes in the left part
  // that the notice does not mention.
  if ((mask & kTreeChanged) != 0) return true;
  if ((mask & kShownChanged) == 0) return false;
  // The remaining changes need a layout only if they concern no particular note, the note the left
  // part is inside of, or a note it shows.
  return note == nullptr || note == pane_->GetParent() || pane_->IsInView(note);
}

bool Explorer::IsUpdateNeeded(const Node* note, ChangeMask mask) {
  if (note == nullptr || (mask & kRedrawAlways) != 0 || note == GetParentNode()) return true;
  if (pane_ != nullptr && pane_->IsInView(note)) return true;
  return TovraTextSpace::IsUpdateNeeded(note, mask);
}

bool Explorer::IsInView(const Node* note) const {
  return TovraTextSpace::IsInView(note) || (pane_ != nullptr && pane_->IsInView(note));
}

void Explorer::DoRedraw(const Node* note) {
  CheckCurrent();
  // The pane is laid out before the base class draws, so that the drawing uses the notes' present
  // places.
  if (pane_ != nullptr) pane_->Layout(false);
  TovraTextSpace::DoRedraw(note);
}

// ---- the two parts

ViewMapPane* Explorer::GetMapPane() const { return pane_; }

bool Explorer::MapIsActive() const { return pane_ != nullptr && pane_->IsTarget(); }

void Explorer::SelectMapPane() {
  if (pane_ != nullptr) SwitchTarget(pane_);
}

void Explorer::SelectTextPane() {
  if (pane_ != nullptr) pane_->CancelEditRequest();
  TovraTextSpace::SelectTextPane();
}

// Moves the keyboard in a ring: from the map to the text, from the text to the key attributes when
// their table is visible, and otherwise back to the map. From the table the text is no longer the
// target, so the next step is the map.
void Explorer::DoSwitchPanes() {
  if (MapIsActive()) {
    SelectTextPane();
    return;
  }
  QnsWTextView* text = GetQnsWTextView();
  AttributeListTable* table = GetAttributeListTable();
  if (text != nullptr && text->IsTarget() && table != nullptr && table->IsVisible()) {
    table->SelectFirstCell();
    return;
  }
  SelectMapPane();
}

Node* Explorer::NodeForToolAction() const {
  // With the keyboard in the text a tool acts on the viewed note. On the left it acts on the
  // selected note, but only if the pane shows it; null tells the caller to do nothing.
  if (!MapIsActive()) return Current();
  Node* selected = GetSelectedCell();
  return selected != nullptr && pane_->IsInView(selected) ? selected : nullptr;
}

bool Explorer::InMapPane(SPoint where) const {
  if (pane_ == nullptr) return false;
  SRect frame;
  pane_->CalcPortFrameRect(frame);
  // The point is global while the frame is in port coordinates, so the point is converted first.
  // AbstractView's conversions return the new point, where LView's change the one they are given.
  const AbstractView& view = *pane_;
  return frame.PtInRect(view.GlobalToPortPoint(where));
}

// Takes a global point through port to the pane's own coordinates. It needs the pane, so callers
// ask InMapPane first.
SPoint Explorer::MapLocal(SPoint where) const {
  const AbstractView& view = *pane_;
  return view.PortToLocalPoint(view.GlobalToPortPoint(where));
}

// The window has no link button: selected text links from its middle, and
// anything else links the whole note from where the left part shows it (the
// text's middle when it does not).
void Explorer::TrackLinkTool() {
  Node* note = NodeForToolAction();
  if (note == nullptr) return;
  // These values mean no selected text. Only the text part can fill them in, so a link begun on
  // the left is always one from the whole note.
  long start = -1, length = 0;
  if (!MapIsActive()) AnchorForToolAction(start, length);
  if (length > 0) return TovraTextSpace::TrackLinkTool(note, start, length);
  SPoint from;
  if (!pane_->Locate(note, from)) {
    if (MapIsActive() || GetTextArea() == nullptr) return;
    SRect frame;
    GetTextArea()->CalcPortFrameRect(frame);
    from = frame.Center();
    // The frame's middle is a port point, and Track starts from a global one.
    GetTextArea()->PortToGlobalPoint(from);
  }
  LinkRecord record(note, -1, 0, SRect(-1, -1, -1, -1));
  Linkable::Track(from, record);
}

bool Explorer::TrackingLink(SPoint where, const LinkRecord& record) {
  // Outside the left part the target is the viewed note's text, which is refused when the link
  // starts from that same note.
  if (!InMapPane(where)) return record.SourceNode() != Current();
  SelectWhileTracking();
  const Node* note = pane_->NodeAt(MapLocal(where));
  // A note on the left is a target if it can be linked and is neither the viewed note nor the
  // link's source.
  return note != nullptr && note != Current() && note != record.SourceNode() && note->CanLink();
}

void Explorer::MakeLink(SPoint where, LinkRecord& record) {
  if (InMapPane(where)) {
    pane_->MakeLink(where, record);
  } else {
    TovraTextSpace::MakeLink(where, record);
  }
}

long Explorer::GetSplitPosition() const { return left_ != nullptr ? left_->GetFrame().Width() : 0; }

void Explorer::SetPaneSplit(std::int32_t x) {
  if (left_ == nullptr || right_ == nullptr) return;
  // AdjustPanePositions sets the splitter's value, which would otherwise come back as msg_Split.
  const StDontListen quiet(this);
  // The left part grows by d, and the right part moves by d and narrows by d, which keeps its
  // right edge in place. Going from 300 to 360, d is 60: the right part starts 60 further on and
  // is 60 narrower.
  const std::int32_t d = x - left_->GetFrame().Width();
  if (d == 0) return;
  left_->ResizeFrameBy(d, 0, false);
  right_->MoveBy(d, 0, false);
  right_->ResizeFrameBy(-d, 0, false);
  AdjustPanePositions();
  pane_->AdaptToNewSurroundings();
  Refresh();
}

// Sets the splitter's limits, then stacks title, key attributes and text in the right part. It
// does nothing until FinishCreateSelf has found the right part.
void Explorer::AdjustPanePositions() {
  if (right_ == nullptr || GetTextArea() == nullptr) return;
  const std::int32_t width = GetFrame().Width();
  {
    const StDontListen quiet(this);
    const std::int32_t split = left_->GetFrame().Width();
    sizer_->SetMinValue(kLeastLeft);
    // In a window narrower than both least widths together the difference falls below kLeastLeft;
    // the larger value keeps the maximum from going under the minimum.
    sizer_->SetMaxValue(std::max(kLeastLeft, width - kLeastRight));
    sizer_->SetValue(split);
    sizer_->PlaceInSuperImageAt(split - PaneSizer::kWidth, 0, false);
    laidOut_ = true;
  }
  const SRect area = right_->GetFrame();
  // Runs down the right part as pieces are placed. With a title 24 high and three rows of 18, it
  // goes from 0 to 24 to 78, and the text gets the height less 78. Hidden pieces add nothing.
  std::int32_t top = 0;
  if (GetTitlePane() != nullptr && ShowTitle()) {
    const std::int32_t title = TitleHeight();
    GetTitlePane()->View()->PlaceInSuperImageAt(0, 0, false);
    GetTitlePane()->View()->ResizeFrameTo(area.Width(), title, false);
    GetTitlePane()->View()->Show();
    top = title;
  } else if (GetTitlePane() != nullptr) {
    GetTitlePane()->View()->Hide();
  }
  if (AttributeListTable* table = GetAttributeListTable()) {
    const std::int32_t rows = table->CellHeight() * std::int32_t(KeyAttributeCount());
    if (rows != 0) {
      table->PlaceInSuperImageAt(0, top, false);
      table->ResizeFrameTo(area.Width(), rows, false);
      table->SetTableWidths();
      table->Show();
      top += rows;
    } else {
      table->Hide();
    }
  }
  GetTextArea()->PlaceInSuperImageAt(0, top, false);
  GetTextArea()->ResizeFrameTo(area.Width(), area.Height() - top, false);
  Refresh();
}

void Explorer::DoSetBounds(const SRect& globalBounds) {
  // The bounds are set first, because the splitter's limits and the text's width are taken from
  // the new frames.
  TextSpace::DoSetBounds(globalBounds);
  AdjustPanePositions();
}

// ---- keys, messages and commands

bool Explorer::HandleKeyPress(const EventRecord& event) {
  // Holds one batch of changes open until the key has been dealt with, whichever part handles it.
  const StChanges batch(GetHypertext());
  return TovraTextSpace::HandleKeyPress(event);
}

void Explorer::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case msg_FormChosen:
      // A message without a value chooses the outline; the split and the scale ignore theirs.
      return ChooseForm(ioParam != nullptr ? *static_cast<std::int32_t*>(ioParam) : kOutlineForm);
    case msg_Split:
      if (ioParam != nullptr) SetPaneSplit(*static_cast<std::int32_t*>(ioParam));
      return;
    case msg_ExpandView:
      return GoUp();
    case msg_ScaleChosen:
      if (ioParam != nullptr) pane_->SetScale(*static_cast<const std::int32_t*>(ioParam), true);
      return;
    // The text's Style menu goes while the left part has the keyboard.
    case msg_BecameTarget:
      if (CanEdit()) StyleMenu().Remove();
      return;
    case msg_StoppedBeingTarget:
      if (CanEdit()) StyleMenu().Install();
      return;
    default: TovraTextSpace::ListenToMessage(message, ioParam);
  }
}

// The action takes the sibling the note is to follow. Among A, B, C, D, moving C up puts it after
// A, and moving B down puts it after C. Moving B up gives null, as nothing stands before A, and B
// becomes first. The first note cannot go up nor the last down.
void Explorer::MoveAmongSiblings(bool up) {
  Node* note = GetSelectedCell();
  if (note == nullptr || note->Father() == nullptr) return;
  Node* after = nullptr;
  if (up) {
    if (note->ElderBrother() == nullptr) return;
    after = note->ElderBrother()->ElderBrother();
  } else {
    after = note->Brother();
    if (after == nullptr) return;
  }
  PostAction(std::make_unique<NodeMoveAction>(note, note->Father(), after));
}

bool Explorer::CanExpandSelected() const {
  for (const Node* note : GetSelectedCells()) {
    // One selected note with children is enough; whether it can be expanded then depends on the
    // pane.
    if (note->Son() != nullptr) return pane_->CanExpand();
  }
  return false;
}

void Explorer::ExpandSelected(bool expand, bool all) {
  for (Node* note : GetSelectedCells()) pane_->ExpandNode(note, expand, all);
}

bool Explorer::ObeyCommand(CommandT command, void* ioParam) {
  // The left part's notes take their look from its note menu's submenus.
  if (NoteLookMenus::ObeyCommand(command, GetSelectedCells())) return true;
  // The commands below act on the selection of the left part, so with the keyboard in the text
  // they all go to the base class.
  if (!MapIsActive()) return TovraTextSpace::ObeyCommand(command, ioParam);
  switch (command) {
    case cmd_MoveUp: MoveAmongSiblings(true); return true;
    case cmd_MoveDown: MoveAmongSiblings(false); return true;
    case cmd_ExpandNodes:
      ExpandSelected(true, false);
      return true;
    case cmd_CollapseNodes:
      ExpandSelected(false, false);
      return true;
    case cmd_ExpandAll: ExpandSelected(true, true); return true;
    case cmd_SelectAll:
      pane_->ProcessCommand(command, ioParam);
      return true;
    default: return TovraTextSpace::ObeyCommand(command, ioParam);
  }
}

void Explorer::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                                 std::string& name) {
  if (command == cmd_Explorer || command == cmd_Unhoist) {
    enabled = false;
    return;
  }
  // Asked in the same order as in ObeyCommand: the look commands come before the test of the
  // active part, so they are available from both.
  if (NoteLookMenus::FindCommandStatus(command, GetSelectedCells(), enabled, usesMark, mark)) return;
  if (NoteLookMenus::IsSubmenuCommand(command)) {
    enabled = true;
    return;
  }
  if (!MapIsActive()) return TovraTextSpace::FindCommandStatus(command, enabled, usesMark, mark, name);
  const Node* selected = GetSelectedCell();
  switch (command) {
    // The same conditions under which MoveAmongSiblings finds a place to move to.
    case cmd_MoveUp: enabled = selected != nullptr && selected->ElderBrother() != nullptr; return;
    case cmd_MoveDown: enabled = selected != nullptr && selected->Brother() != nullptr; return;
    case cmd_ExpandNodes:
    case cmd_CollapseNodes:
      enabled = CanExpandSelected();
      return;
    case cmd_SelectAll: enabled = true; return;
    default: TovraTextSpace::FindCommandStatus(command, enabled, usesMark, mark, name);
  }
}

void Explorer::MouseWheel(long delta) {
  if (MapIsActive()) {
    // The wheel scrolls against its sign, three units a step: a delta of 2 scrolls by -6. The
    // shifted wheel goes with the sign and by ten, along the other axis.
    pane_->ScrollPinnedImageBy(0, std::int32_t(-3 * delta), true);
    return;
  }
  TovraTextSpace::MouseWheel(delta);
}

void Explorer::MouseWheelShift(long delta) {
  if (MapIsActive()) pane_->ScrollPinnedImageBy(std::int32_t(10 * delta), 0, true);
}

void Explorer::MouseWheelHorizontal(long delta) {
  if (MapIsActive()) {
    pane_->ScrollPinnedImageBy(std::int32_t(-3 * delta), 0, true);
    return;
  }
  // The text takes the sideways wheel as an ordinary one with its sign turned round.
  TovraTextSpace::MouseWheel(-delta);
}

void Explorer::MouseWheelHorizontalShift(long delta) {
  if (MapIsActive()) pane_->ScrollPinnedImageBy(0, std::int32_t(10 * delta), true);
}

LControl* Explorer::GetScaleButton() const {
  return dynamic_cast<LControl*>(const_cast<Explorer*>(this)->FindPaneByID(kScaleButton));
}
