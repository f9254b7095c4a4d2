/*
 * Ranks notes by likeness to one viewed note in short slices of idle time and shows the result in
 * a list. Set drops earlier work and then either waits for the word profiles, whose completion
 * calls Set again, or starts a LynxThread. SpendTime drives that thread step by step, and its
 * result arrives through DoSet. The viewed note and the note offered on the button are separate,
 * and only SwitchToButtonNote makes the second into the first. Both are plain pointers, checked
 * against the document before they are used for ranking.
 */
#include "palettes/browsers/LynxView.h"

#include <chrono>

#include "document/HypertextDoc.h"
#include "document/ViewFactory.h"
#include "document/ViewWindows.h"
#include "foundation/core/Failure.h"
#include "foundation/drawing/PColor.h"
#include "foundation/geometry/FPoint.h"
#include "framework/commanders/UReanimator.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LPushButton.h"
#include "framework/panes/PaneDrawing.h"
#include "framework/panes/PaneResources.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/Window.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/Node.h"
#include "model/profiles/LynxThread.h"
#include "platform/QuartzDC.h"
#include "views/ProfilesWait.h"
#include "views/ViewMaker.h"
#include "views/map/NodeList.h"

namespace {

constexpr std::int32_t kWidth = 280;
constexpr std::int32_t kHeight = 300;
constexpr std::int32_t kMargin = 8;
constexpr std::int32_t kButtonHeight = 24;
// The list begins below the button with a margin on either side of it: 2 * 8 + 24 = 40.
constexpr std::int32_t kListTop = 2 * kMargin + kButtonHeight;
// The grey of the list's frame.
constexpr int kFrameGray = 8;
constexpr double kIdleInterval = 1.0 / 60;
// The notices the palette hears: the selection, and the text of its note.
constexpr ChangeMask kSelectionChanged = 0x10;
constexpr ChangeMask kTextChanged = 0x4;

SPaneInfo At(PaneIDT id, const SRect& frame, LView* super, SBooleanRect bindings = {}) {
  return {.paneID = id, .frame = frame, .bindings = bindings, .superView = super};
}

void BuildLynxWindow(LView& window, LCommander* commander) {
  new LPushButton(
      At(LynxView::kButton, SRect(kMargin, kMargin, kWidth - kMargin, kMargin + kButtonHeight),
         &window, {true, true, true, false}),
      msg_LynxButton, LynxView::kButtonTitle);
  new NodeList(At(LynxView::kList, SRect(kMargin, kListTop, kWidth - kMargin, kHeight - kMargin), &window,
                  {true, true, true, true}),
               commander);
}

}  // namespace

void LynxView::Register() {
  URegistrar::RegisterClass<LynxView>(class_ID);
  SWindowInfo info;
  info.title = kTitle;
  info.bounds = SRect(720, 420, 720 + kWidth, 420 + kHeight);
  info.minimumWidth = 180;
  // The last field names the button, whose message reaches the view through the link made in
  // Create. The list is not named because FinishCreateSelf adds the view as its listener.
  WindowResource::Register(kWindow, {class_ID, info, BuildLynxWindow, {kButton}});
  ViewWindows::Register("LynxView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return Create(document.GetHypertext(), note, &document);
  });
}

LynxView* LynxView::Create(Hypertext* document, Node* note, LCommander* commander) {
  // The pointer owns the window until the cast has succeeded, so a window of another class is
  // destroyed when ThrowIfNil throws.
  std::unique_ptr<LWindow> window(LWindow::CreateWindow(kWindow, commander));
  auto* view = ThrowIfNil(dynamic_cast<LynxView*>(window.get()), "the Similar Notes palette");
  static_cast<void>(window.release());
  UReanimator::LinkListenerToBroadcasters(view, view, kWindow);
  view->ForHypertext(document);
  HypertextDoc* owner = view->GetDocument();
  view->SetPreferences(owner != nullptr ? &owner->GetPreferences() : view->GetPreferences());
  // This has to come before viewed_ is set: SetButton returns at once for the viewed note, and the
  // button would be left without a title.
  view->SetButton(note);
  view->SetParent(document != nullptr ? document->Root() : nullptr);
  view->viewed_ = note;
  view->Set();
  view->GetWindow()->Show();
  return view;
}

LynxView::LynxView(const SWindowInfo& info, LCommander* superCommander)
    : HypertextViewPalette(info, superCommander) {
  SetType(kKind);
}

LynxView::~LynxView() {
  // The ranking's callback holds this view, so the ranking is dropped before the view goes.
  KillThread();
  StopIdling();
}

void LynxView::FinishCreateSelf() {
  list_ = ThrowIfNil(dynamic_cast<NodeList*>(FindPaneByID(kList)), "the similar notes list 2000");
  list_->RemoveAllRows();
  list_->SetColWidth(list_->GetFrame().Width(), 1, 1);
  list_->SetDoubleClickMessage(msg_ListOpened);
  list_->SetSelectionMessage(msg_RowsChosen);
  list_->AddListener(this);
  list_->SetViewer(this);
  SetLatentSub(list_);
}

// HasNode is asked before anything follows the pointer, since the note may have been deleted while
// the palette was open. The root counts as no note, which leaves the list empty.
Node* LynxView::ViewedNote() const {
  Hypertext* model = GetHypertext();
  return model != nullptr && viewed_ != nullptr && model->HasNode(viewed_) && viewed_ != model->Root() ? viewed_
                                                                                                       : nullptr;
}

std::string LynxView::WindowTitle() const {
  const Node* note = ViewedNote();
  const std::string title = note != nullptr ? kTitleFor + note->DisplayName() : std::string(kTitle);
  return WaitingForProfiles() ? title + " (" + ProfilesWait::kBuilding + ")" : title;
}

// ---- ranking

void LynxView::Set() {
  // Earlier work goes first, so a ranking for a former note cannot fill the list after this call.
  KillThread();
  wait_.reset();
  Node* note = ViewedNote();
  Hypertext* model = GetHypertext();
  if (note != nullptr && !model->ProfilesReady()) {
    // When the profiles are ready this runs Set again, which then finds ProfilesReady true and
    // goes on to rank.
    wait_ = std::make_unique<ProfilesWait>(model, [this] { Set(); });
  }
  // The title shows whether wait_ exists, so it is set only after that is settled.
  SetWindowTitle();
  if (note == nullptr || wait_ != nullptr) {
    if (list_ != nullptr) list_->Clear();
    return;
  }
  // The old rows stay visible until DoSet replaces them.
  thread_ = std::make_unique<LynxThread>(note, [this](const NodeVector& similar) { DoSet(similar); });
  StartIdling(kIdleInterval);
}

void LynxView::SpendTime(const EventRecord& event) {
  HypertextViewPalette::SpendTime(event);
  if (thread_ == nullptr) return;
  using Clock = std::chrono::steady_clock;
  // A steady clock is used so that a change of the system time cannot stretch or cut the slice.
  // Time is checked between steps, so one slow step can run past the 4 milliseconds.
  const Clock::time_point stop = Clock::now() + std::chrono::milliseconds(kStepBudget);
  bool running = true;
  while (running && Clock::now() < stop) running = thread_->Run();
  // Unfinished work stays in thread_ for the next idle pass. Once Run returns false the thread is
  // released and idling stops, so a finished palette costs no idle time.
  if (running) return;
  thread_.reset();
  StopIdling();
}

void LynxView::DoSet(const NodeVector& notes) {
  SetWindowTitle();
  if (list_ == nullptr) return;
  list_->Set(notes);
  list_->Refresh();
}

void LynxView::KillThread() { thread_.reset(); }

// ---- the button

void LynxView::SetButton() { SetButton(GetSelectedCell()); }

void LynxView::SetButton(Node* note) {
  // Offering the note already viewed would lead nowhere, so the button keeps its former offer.
  if (note != nullptr && note == viewed_) return;
  LPane* button = FindPaneByID(kButton);
  if (button == nullptr) return;
  buttonNote_ = note;
  if (note == nullptr) {
    button->Disable();
    return;
  }
  button->Enable();
  button->SetDescriptor(kButtonTitle + note->Name());
}

void LynxView::SwitchToButtonNote() {
  Hypertext* model = GetHypertext();
  // The offered note may have been deleted since the button was set; then the palette stays on its
  // viewed note and ranks that again.
  if (model != nullptr && buttonNote_ != nullptr && model->HasNode(buttonNote_)) viewed_ = buttonNote_;
  Set();
}

// ---- the document and the list

bool LynxView::IsUpdateNeeded(const Node* note, ChangeMask mask) {
  // A selection notice from any note counts, because it can change the button's offer, while a
  // text notice counts only for the viewed note. That note is compared by address, so it need not
  // exist any more.
  return note == nullptr || (mask & kSelectionChanged) != 0 ||
         ((mask & kTextChanged) != 0 && note == viewed_);
}

void LynxView::ChangeSelection() {
  Hypertext* model = GetHypertext();
  if (model == nullptr || list_ == nullptr) return;
  NodeVector chosen;
  // The rows are gathered before the selection is cleared; each note is then added to the empty
  // selection, so several chosen rows end up selected together.
  list_->GetSelectedCells(chosen);
  model->Selection()->SetSelection(nullptr, false);
  for (Node* note : chosen) model->Selection()->SetSelection(note, true);
}

void LynxView::OpenChosen() {
  if (Node* note = list_ != nullptr ? list_->ChosenNode() : nullptr) ViewMaker::OpenView(ViewFactory::kText, note);
}

void LynxView::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case msg_ListOpened:
      return OpenChosen();
    case msg_RowsChosen:
      return ChangeSelection();
    case msg_LynxButton:
      return SwitchToButtonNote();
    default: HypertextViewPalette::ListenToMessage(message, ioParam);
  }
}

void LynxView::MakeLink(SPoint where, LinkRecord& record) {
  if (list_ != nullptr) list_->MakeLink(where, record);
}

void LynxView::TrackLinkTool() {
  if (list_ != nullptr) list_->TrackLinkTool();
}

void LynxView::MouseWheel(long delta) {
  // The list takes the opposite sign to the one the window receives.
  if (list_ != nullptr) list_->MouseWheel(int(-delta));
}

void LynxView::DrawSelf() {
  HypertextViewPalette::DrawSelf();
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  if (dc == nullptr || list_ == nullptr) return;
  const SRect frame = list_->GetFrame();
  dc->Save();
  dc->SetStroke(PColor::Gray(kFrameGray));
  // Half a unit outward puts a line one unit wide just outside the list, on whole pixels. A list
  // from 8 to 272 gets its sides at 7.5 and 272.5, hence the extra 1.0 in width and height.
  dc->StrokeRect(FRect{frame.Left() - 0.5, frame.Top() - 0.5, frame.Width() + 1.0, frame.Height() + 1.0});
  dc->Restore();
}
