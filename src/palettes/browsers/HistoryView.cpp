/*
 * Shows a document's reading history as a list of notes and lets the user cut it back, clear it or
 * reopen a visit. HistoryViewer makes the window, attaches it to the document and its history, and
 * calls Set to fill the list. The commands change only the history; its kChanged notice reaches
 * HistoryWatch, which calls Set again. List rows count from 1 and history items from 0, and the
 * list has one more row than there are visits.
 */
#include "palettes/browsers/HistoryView.h"

#include <memory>
#include <vector>

#include "document/HypertextDoc.h"
#include "document/ViewFactory.h"
#include "document/ViewWindows.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/UReanimator.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LPushButton.h"
#include "framework/panes/PaneResources.h"
#include "framework/windows/LWindow.h"
#include "model/document/Hypertext.h"
#include "model/notes/History.h"
#include "views/ViewMaker.h"
#include "views/map/NodeList.h"

namespace {

constexpr std::int32_t kWidth = 260;
constexpr std::int32_t kHeight = 320;
constexpr std::int32_t kMargin = 8;
constexpr std::int32_t kButtonHeight = 26;
// The button with a margin above and below: 26 + 2 * 8 = 42, which leaves the list 320 - 42 = 278
// high.
constexpr std::int32_t kFooter = kButtonHeight + 2 * kMargin;

SPaneInfo At(PaneIDT id, const SRect& frame, LView* super, SBooleanRect bindings = {}) {
  return {.paneID = id, .frame = frame, .bindings = bindings, .superView = super};
}

// The list above the two buttons.
void BuildHistoryWindow(LView& window, LCommander* commander) {
  using H = HistoryView;
  new NodeList(At(H::kList, SRect(0, 0, kWidth, kHeight - kFooter), &window, {true, true, true, true}),
               commander);
  const std::int32_t top = kHeight - kFooter + kMargin;
  // The buttons share the width with a gap of 8 between them: the middle is 130, so one spans 8 to
  // 126 and the other 134 to 252.
  const std::int32_t middle = kWidth / 2;
  new LPushButton(At(H::kRewindButton, SRect(kMargin, top, middle - 4, top + kButtonHeight), &window,
                     {true, false, false, true}),
                  msg_Rewind, "Cut Back");
  new LPushButton(At(H::kClearButton, SRect(middle + 4, top, kWidth - kMargin, top + kButtonHeight), &window,
                     {false, false, true, true}),
                  msg_ClearHistory, "Clear");
}

}  // namespace

void HistoryView::Register() {
  URegistrar::RegisterClass<HistoryView>(class_ID);
  SWindowInfo info;
  info.title = kTitle;
  info.bounds = SRect(700, 80, 700 + kWidth, 80 + kHeight);
  info.minimumWidth = 160;
  WindowResource::Register(kWindow, {class_ID, info, BuildHistoryWindow, {kRewindButton, kClearButton}});
  // The maker ignores its node, as the window belongs to the whole document.
  ViewWindows::Register("HistoryView", [](HypertextDoc& document, Node*) -> ListedView* {
    return HistoryViewer(document.GetHypertext(), &document);
  });
}

HistoryView* HistoryView::HistoryViewer(Hypertext* document, LCommander* commander) {
  std::unique_ptr<LWindow> window(LWindow::CreateWindow(kWindow, commander));
  // The cast is checked while the unique_ptr still owns the window, so a window of the wrong class
  // is freed when the check throws. Ownership is given up only after that.
  auto* view = ThrowIfNil(dynamic_cast<HistoryView*>(window.get()), "the History window");
  static_cast<void>(window.release());
  UReanimator::LinkListenerToBroadcasters(view, view, kWindow);
  view->ForHypertext(document);
  // The watch must be listening before the window is used, or later changes of the history would
  // not reach the list.
  if (document != nullptr) document->GetHistory().AddListener(&view->watch_);
  HypertextDoc* owner = view->GetDocument();
  view->SetPreferences(owner != nullptr ? &owner->GetPreferences() : view->GetPreferences());
  view->SetParent(document != nullptr ? document->Root() : nullptr);
  // Needs the document set above; without one Set returns at once and the list stays empty.
  view->Set();
  view->Show();
  view->Select();
  return view;
}

HistoryView::HistoryView(const SWindowInfo& info, LCommander* superCommander)
    : HypertextView(info, superCommander) {
  SetType(kKind);
}

HistoryView::~HistoryView() = default;

void HistoryView::FinishCreateSelf() {
  list_ = ThrowIfNil(dynamic_cast<NodeList*>(FindPaneByID(kList)), "the history list 2000");
  list_->RemoveAllRows();
  // The single column takes the list's whole width.
  list_->SetColWidth(list_->GetFrame().Width(), 1, 1);
  list_->SetDoubleClickMessage(msg_HistoryOpened);
  list_->AddListener(this);
  list_->SetViewer(this);
  list_->AcceptDrags(false);
  list_->AllowDrags(false);
}

void HistoryView::Set() {
  Hypertext* model = GetHypertext();
  if (model == nullptr || list_ == nullptr) return;
  const std::vector<HistoryItem>& items = model->GetHistory().GetHistoryList();
  std::vector<Node*> notes;
  for (const HistoryItem& item : items) notes.push_back(item.GetNote());
  // The empty row after the newest visit.
  notes.push_back(nullptr);
  list_->Set(NodeVector(notes));
  list_->UnselectAllCells();
  // The count is also the row of the newest visit: row 3 of the four. An empty history gives 0,
  // which SelectItem ignores.
  SelectItem(std::uint32_t(items.size()));
  list_->Refresh();
}

void HistoryView::SelectItem(std::uint32_t row) {
  ThrowIfNil(list_, "the history list 2000");
  if (row < 1) return;
  list_->ScrollCellIntoFrame({row, 1});
  list_->SelectCell({row, 1});
}

std::uint32_t HistoryView::SelectedItem() const {
  return list_ != nullptr ? list_->GetFirstSelectedCell().row : 0;
}

const HistoryItem* HistoryView::ChosenHistoryItem() const {
  Hypertext* model = GetHypertext();
  const std::uint32_t row = SelectedItem();
  if (model == nullptr || row == 0) return nullptr;
  const std::vector<HistoryItem>& items = model->GetHistory().GetHistoryList();
  // Row 1 is item 0. With three visits, row 4 is the empty row and gives null. The pointer leads
  // into the history's own vector, so it must not be kept across a change of the history.
  return row <= items.size() ? &items[row - 1] : nullptr;
}

void HistoryView::OpenChosen() {
  const HistoryItem* item = ChosenHistoryItem();
  if (item == nullptr) return;
  // The note is fetched before the rewind, which may change the list that the item lives in and,
  // through the watch, the selected row.
  Node* note = item->GetNote();
  GetHypertext()->GetHistory().RewindTo(int(SelectedItem()));
  ViewMaker::OpenView(ViewFactory::kText, note);
}

void HistoryView::RewindToChosen() {
  if (ChosenHistoryItem() == nullptr) return;
  GetHypertext()->GetHistory().RewindTo(int(SelectedItem()));
}

void HistoryView::ListenToMessage(MessageT message, void*) {
  switch (message) {
    case msg_HistoryOpened:
      return OpenChosen();
    case msg_Rewind: return RewindToChosen();
    case msg_ClearHistory:
      if (Hypertext* model = GetHypertext()) model->GetHistory().Reset();
      return;
    default: return;
  }
}

void HistoryView::MouseWheel(long delta) {
  // The wheel's delta is negated to give the scrolling distance.
  if (list_ != nullptr) list_->ScrollPinnedImageBy(0, std::int32_t(-delta), true);
}

void HistoryView::HistoryWatch::ListenToMessage(long message, const void*) {
  // Other notices of the history leave the list as it is.
  if (message == History::kChanged) view_.Set();
}
