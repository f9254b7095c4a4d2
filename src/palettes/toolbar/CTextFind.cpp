/*
 * Runs the Find window: one or two query rows, a case option, a list of the notes that match and a
 * status line. A change in a row, the joining pop-up or the case box arrives at ListenToMessage
 * and leads to DoFind with the least length accepted; GetQueryString joins the rows into one
 * query, AgentQuery runs it, and the sorted notes go to results_ and the list. Choosing rows in
 * the list selects those notes in the document, and a double click opens one as text.
 * FinishCreateSelf has to find the list and the rows before a search can run.
 */
#include "palettes/toolbar/CTextFind.h"

#include <algorithm>
#include <memory>

#include "actions/creation/QueryPane.h"
#include "document/HypertextDoc.h"
#include "document/ViewFactory.h"
#include "document/ViewWindows.h"
#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "foundation/drawing/PColor.h"
#include "foundation/time/STime.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LCheckBox.h"
#include "framework/controls/LPopupButton.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/PaneDrawing.h"
#include "framework/panes/PaneResources.h"
#include "framework/windows/WindowPlacement.h"
#include "framework/windows/Window.h"
#include "language/queries/AgentQuery.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/Node.h"
#include "platform/QuartzDC.h"
#include "prefs/preferences/Prefs.h"
#include "views/CommandPolicy.h"
#include "views/ViewMaker.h"
#include "views/map/NodeList.h"

// The last query built, one string for all Find windows: GetQueryString writes it, and hiding or
// destroying any of them empties it.
std::string CTextFind::sQuery;

namespace {

constexpr std::int32_t kWidth = 460;
constexpr std::int32_t kHeight = 300;
constexpr std::int32_t kMargin = 8;
constexpr std::int32_t kRowHeight = 28;
// The second row and the pop-up joining the rows take this much height.
constexpr std::int32_t kSecondRowHeight = 32;
// 16 + 56 + 32 = 104, the height of the part above the list with both rows showing.
constexpr std::int32_t kListTop = 2 * kMargin + 2 * kRowHeight + kSecondRowHeight;
// The position is saved at most this often, in ticks.
constexpr std::uint32_t kSaveInterval = 120;
constexpr const char* kUnreadable = "The query cannot be read: ";
// The status line sits below the line drawn this far above the bottom.
constexpr std::int32_t kFooter = 15;

SPaneInfo At(PaneIDT id, const SRect& frame, LView* super, SBooleanRect bindings = {}) {
  return {.paneID = id, .frame = frame, .bindings = bindings, .superView = super};
}

// The first row, the pop-up joining the rows and the second row above the
// options, the result list and the status line.
void BuildFindWindow(LView& window, LCommander* commander) {
  const std::int32_t right = kWidth - kMargin;
  std::int32_t top = kMargin;
  new QueryPane(At(CTextFind::kFirstRow, SRect(kMargin, top, right - 64, top + kRowHeight), &window,
                   {true, true, true, false}),
                commander);
  new LPushButton(At(CTextFind::kMoreButton, SRect(right - 60, top, right - 32, top + 24), &window,
                     {false, true, true, false}),
                  CTextFind::kMoreButton, "+");
  new LPushButton(At(CTextFind::kLessButton, SRect(right - 28, top, right, top + 24), &window,
                     {false, true, true, false}),
                  CTextFind::kLessButton, "\u2212");
  top += kRowHeight;
  new LPopupButton(At(CTextFind::kJoinPopup, SRect(kMargin, top + 4, kMargin + 80, top + 24), &window),
                   CTextFind::kJoinPopup, {"and", "or"});
  // Leaves top at 40, so that the second row runs from 64 to 92, 4 below the pop-up.
  top += kSecondRowHeight - kRowHeight;
  new QueryPane(At(CTextFind::kSecondRow, SRect(kMargin, top + kRowHeight - 4, right - 64, top + 2 * kRowHeight - 4),
                   &window, {true, true, true, false}),
                commander);
  top = kListTop - kRowHeight;
  new LCheckBox(At(CTextFind::kCaseBox, SRect(kMargin, top, kMargin + 140, top + 20), &window),
                CTextFind::kCaseBox, 1, "Case sensitive");
  new LStaticText(At(CTextFind::kTooShort, SRect(kMargin + 150, top, right, top + 20), &window,
                     {true, true, true, false}),
                  "Type at least three characters to search.");
  // Bound on all four sides, so the list takes up what a change in the window's size adds or
  // removes.
  new NodeList(At(CTextFind::kResultList, SRect(kMargin, kListTop, right, kHeight - kFooter - 4), &window,
                  {true, true, true, true}),
               commander);
  new LStaticText(At(CTextFind::kStatus, SRect(kMargin, kHeight - kFooter + 1, right, kHeight), &window,
                     {true, false, true, true}),
                  "");
}

}  // namespace

void CTextFind::Register() {
  URegistrar::RegisterClass<CTextFind>(class_ID);
  SWindowInfo info;
  info.title = "Find";
  info.bounds = SRect(600, 100, 600 + kWidth, 100 + kHeight);
  WindowResource::Register(kWindow, {class_ID, info, BuildFindWindow, {}});
  ViewWindows::Register("CTextFind", [](HypertextDoc& document, Node* note) -> ListedView* {
    return Find(document.GetHypertext(), note, &document);
  });
}

CTextFind* CTextFind::Find(Hypertext* document, Node* note, LCommander* commander) {
  auto* window = ThrowIfNil(dynamic_cast<CTextFind*>(LWindow::CreateWindow(kWindow, commander)),
                            "the Find window");
  window->ForHypertext(document);
  HypertextDoc* owner = window->GetDocument();
  // The document's own preferences come before those the window already has; they are set first
  // because the case option and the window's corner are read from them below.
  window->SetPreferences(owner != nullptr ? &owner->GetPreferences() : window->GetPreferences());
  const Prefs* prefs = window->GetPreferences();
  window->caseSensitive_ = prefs == nullptr || prefs->findCaseSensitive;
  if (auto* box = dynamic_cast<LControl*>(window->FindPaneByID(kCaseBox))) {
    box->SetValue(window->caseSensitive_ ? 1 : 0);
  }
  if (document != nullptr && note != nullptr) note->Select();
  window->SetParent(document != nullptr ? document->Root() : nullptr);
  if (prefs != nullptr) window->MoveWindowTo(prefs->findWindowX, prefs->findWindowY);
  // The remembered corner may lie under the toolbar.
  WindowPlacement::PlaceNew(*window);
  window->GetWindow()->Show();
  return window;
}

CTextFind::CTextFind(const SWindowInfo& info, LCommander* super) : HypertextView(info, super) {
  SetType(kKind);
}

CTextFind::~CTextFind() { sQuery.clear(); }

void CTextFind::FinishCreateSelf() {
  // The list is the one pane the window cannot open without; the others are looked for and passed
  // over when missing, though FirstRow throws later if its row is not there.
  list_ = ThrowIfNil(dynamic_cast<NodeList*>(FindPaneByID(kResultList)), "the result list 2000");
  list_->RemoveAllRows();
  list_->SetColWidth(list_->GetFrame().Width(), 1, 1);
  list_->SetDoubleClickMessage(msg_ListOpened);
  list_->SetSelectionMessage(msg_RowsChosen);
  list_->AddListener(this);
  list_->SetViewer(this);
  if (auto* join = dynamic_cast<LControl*>(FindPaneByID(kJoinPopup))) join->SetValue(1);
  // The window is built with both rows showing, so Less is the button that can act; ShowRows turns
  // this round when LessQueries folds the window below.
  if (LPane* more = FindPaneByID(kMoreButton)) more->Disable();
  if (LPane* less = FindPaneByID(kLessButton)) less->Enable();
  for (const PaneIDT id : {kCaseBox, kTooShort, kJoinPopup, kMoreButton, kLessButton}) ListenTo(id);
  rows_[0] = dynamic_cast<QueryPane*>(FindPaneByID(kFirstRow));
  rows_[1] = dynamic_cast<QueryPane*>(FindPaneByID(kSecondRow));
  for (QueryPane* row : rows_) {
    if (row != nullptr) row->AddListener(this);
  }
  if (rowCount_ == 2) LessQueries();
  SetWindowPolicy(std::make_unique<PaletteWindow>(this));
}

// Queries.

QueryPane& CTextFind::FirstRow() const {
  ThrowIfNot(rows_[0] != nullptr, "the Find window has no query row");
  return *rows_[0];
}

void CTextFind::Find(const std::string& text) {
  FirstRow().Set(text);
  DoFind();
}

void CTextFind::SearchFor(const std::string& text) {
  FirstRow().Set(text);
  DoFind(0);
}

std::string CTextFind::GetQueryString() {
  const std::string first = FirstRow().Get();
  QueryPane* second = rows_[1];
  // Text left in a hidden second row does not count, nor does a shown row with no text.
  const bool withSecond = rowCount_ == 2 && second != nullptr && !second->GetFindString().empty();
  const std::string other = withSecond ? second->Get() : "";
  const auto* join = dynamic_cast<LControl*>(FindPaneByID(kJoinPopup));
  // Item 1 is "and", item 2 "or". Rows a and b joined by "or" give (a)|(b); a alone gives (a).
  const char* op = join != nullptr && join->GetValue() > 1 ? "|" : "&";
  std::string query = "(" + first + ")";
  if (!other.empty()) query += op + ("(" + other + ")");
  sQuery = query;
  return query;
}

void CTextFind::DoFind(int minimum) {
  LPane* tooShort = FindPaneByID(kTooShort);
  if (FirstRow().HasQuery(minimum)) {
    DoFind();
    if (tooShort != nullptr) tooShort->Disable();
  } else {
    Clear();
    if (tooShort != nullptr) tooShort->Enable();
  }
}

// A query that fails to build or run keeps what it found until then, and
// the window says why it failed rather than showing no matches.
void CTextFind::DoFind() {
  Hypertext* document = GetHypertext();
  if (document == nullptr) return;
  StChanges batch(document->Root());
  // An empty first row ends the search even when the second has text; results_ and the list stay
  // as they are.
  if (FirstRow().GetFindString().empty()) return Tell("");
  const std::string query = GetQueryString();
  NodeVector searched;
  AgentQuery search(document, nullptr, query, !CaseSensitive());
  std::string failure;
  try {
    search.Search(searched);
  } catch (const std::exception& thrown) {
    failure = thrown.what();
  }
  // A failure can come as an exception or in Error(); the query's own message is preferred when
  // there are both.
  if (!search.Error().empty()) failure = search.Error();
  // Byte by byte: capitals before small letters.
  std::vector<Node*> sorted(searched.begin(), searched.end());
  // Zebra comes before apple here, and notes of the same name keep the order the search gave them.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Node* a, const Node* b) { return a->Name() < b->Name(); });
  const NodeVector found(sorted);
  // Unchanged results leave the list alone, because ShowResults would drop its rows and scroll it
  // back to the top.
  if (found != results_) {
    ShowResults(found);
  } else {
    TellCount();
  }
  // Comes last, since the count has just been written to the same status line.
  if (!failure.empty()) Tell(kUnreadable + failure);
}

void CTextFind::ShowResults(const NodeVector& found) {
  // Clear empties results_, so found must not be a reference to results_ itself.
  Clear();
  results_ = found;
  list_->Set(results_);
  list_->Refresh();
  TellCount();
}

void CTextFind::TellCount() {
  const std::size_t count = results_.size();
  Tell(count == 0 ? std::string() : std::to_string(count) + " note" + (count > 1 ? "s" : ""));
}

void CTextFind::Clear() {
  results_.clear();
  if (list_ != nullptr) {
    list_->RemoveAllRows();
    list_->ScrollImageTo(0, 0, false);
    list_->Refresh();
  }
  BuildAttributeMenu();
}

void CTextFind::Refind() {
  // When rows are showing, their query has been let through already, so even one letter is run
  // again; with an empty list the typing minimum applies.
  DoFind(list_ != nullptr && list_->CountRows() > 0 ? 0 : kTypingMinimum);
}

void CTextFind::BuildAttributeMenu() {
  for (QueryPane* row : rows_) {
    if (row != nullptr) row->BuildAttributeMenu(GetHypertext());
  }
  Refresh();
}

bool CTextFind::CaseSensitive() const {
  const auto* box = dynamic_cast<const LControl*>(const_cast<CTextFind*>(this)->FindPaneByID(kCaseBox));
  return box != nullptr ? box->GetValue() != 0 : caseSensitive_;
}

// Rows.

void CTextFind::MoreQueries() {
  // Asking twice must not get through: each ShowRows call changes the window's height by 32,
  // whether or not the rows change.
  if (rowCount_ == 2) return;
  ShowRows(true);
}

void CTextFind::LessQueries() {
  if (rowCount_ == 1) return;
  ShowRows(false);
}

void CTextFind::ShowRows(bool two) {
  rowCount_ = two ? 2 : 1;
  for (const PaneIDT id : {kSecondRow, kJoinPopup, kLessButton}) {
    if (LPane* pane = FindPaneByID(id)) two ? pane->Show() : pane->Hide();
  }
  if (LPane* more = FindPaneByID(kMoreButton)) two ? more->Disable() : more->Enable();
  if (LPane* less = FindPaneByID(kLessButton)) two ? less->Enable() : less->Disable();
  const SRect frame = GetFrame();
  ResizeWindowTo(frame.Width(), frame.Height() + (two ? kSecondRowHeight : -kSecondRowHeight));
}

// The results.

Node* CTextFind::ChosenNode() const { return list_ != nullptr ? list_->ChosenNode() : nullptr; }

void CTextFind::UpdateSelection() {
  Hypertext* document = GetHypertext();
  if (document == nullptr || list_ == nullptr) return;
  NodeVector chosen;
  list_->GetSelectedCells(chosen);
  // Null with false drops the old selection, then true adds each chosen note to it.
  document->Selection()->SetSelection(nullptr, false);
  for (Node* note : chosen) document->Selection()->SetSelection(note, true);
  if (HypertextDoc* owner = GetDocument()) owner->TryToView(GetSelectedCell());
  Select();
}

void CTextFind::OpenChosen() {
  Node* note = ChosenNode();
  if (note == nullptr) return;
  HypertextView* text = ViewMaker::OpenView(ViewFactory::kText, note);
  if (text != nullptr && text->GetCommands() != nullptr) {
    // Only the first row's text is looked for in the opened note; a second row has no part in it.
    text->GetCommands()->FindText(FirstRow().GetFindString(), CaseSensitive(), true);
  }
}

void CTextFind::MakeLink(SPoint where, LinkRecord& record) {
  if (list_ != nullptr) list_->MakeLink(where, record);
}

void CTextFind::TrackLinkTool() {
  if (list_ != nullptr) list_->TrackLinkTool();
}

void CTextFind::MouseWheel(long delta) {
  if (list_ != nullptr) list_->MouseWheel(int(-delta));
}

// The window.

void CTextFind::Show() {
  HypertextView::Show();
  if (rows_[0] != nullptr) rows_[0]->ActivateText();
}

void CTextFind::Hide() {
  HypertextView::Hide();
  // A hidden window can be shown again, so this cannot be left to the destructor.
  sQuery.clear();
}

void CTextFind::ForHypertext(Hypertext* model) {
  HypertextView::ForHypertext(model);
  // After the base call, because the menus are built from GetHypertext(), which has to give the
  // new model by then.
  BuildAttributeMenu();
}

void CTextFind::Tell(const std::string& text) {
  if (LPane* status = FindPaneByID(kStatus)) status->SetDescriptor(text);
}

void CTextFind::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case msg_ListOpened:
      return OpenChosen();
    case msg_RowsChosen:
      return UpdateSelection();
    case msg_QueryValueChanged:
      return DoFind(kTypingMinimum);
    case msg_QueryConditionChanged:
      // A chosen condition is searched with any length of text; typing and the and/or pop-up keep
      // to the typing minimum.
      return DoFind(0);
    case kJoinPopup: return DoFind(kTypingMinimum);
    case kCaseBox: {
      caseSensitive_ = CaseSensitive();
      if (Prefs* prefs = GetPreferences()) prefs->findCaseSensitive = caseSensitive_;
      return Refind();
    }
    case kMoreButton: return MoreQueries();
    case kLessButton: return LessQueries();
    default: HypertextView::ListenToMessage(message, ioParam);
  }
}

bool CTextFind::HandleKeyPress(const EventRecord& event) {
  if (event.character == EventRecord::kTabChar) {
    const bool inFirst = rows_[0] != nullptr && rows_[0]->IsOnDuty();
    const bool inSecond = rows_[1] != nullptr && rows_[1]->IsOnDuty();
    // Tab goes from the first row to the second if it is showing, then to the list's first item,
    // and from anywhere else back to the first row.
    if (inFirst && rowCount_ == 2 && rows_[1] != nullptr) {
      rows_[1]->ActivateText();
    } else if ((inFirst || inSecond) && list_ != nullptr) {
      list_->SelectFirst();
    } else if (rows_[0] != nullptr) {
      rows_[0]->ActivateText();
    }
    return true;
  }
  // The new name may no longer match or may sort elsewhere, so the search runs again. The key then
  // goes on to the base class as well.
  if (event.character == EventRecord::kEnterChar && CanEdit() && GetCommands() != nullptr) {
    GetCommands()->Rename(ChosenNode(), true);
    DoFind(0);
  }
  return HypertextView::HandleKeyPress(event);
}

void CTextFind::SpendTime(const EventRecord& event) {
  HypertextView::SpendTime(event);
  if (STime::Ticks() - lastSave_ > kSaveInterval) RememberPosition();
}

void CTextFind::ScheduleIdleTime() {
  HypertextView::ScheduleIdleTime();
  // Idle time is asked for at the save interval, 120 ticks or 2 seconds, and only while the window
  // is active, as SpendTime is what saves the position.
  if (IsActive() && !IsIdling()) StartIdling(kSaveInterval / kTicksPerSecond);
}

void CTextFind::RememberPosition() {
  // Noted even when there are no preferences, so the next try waits a full interval too.
  lastSave_ = STime::Ticks();
  Prefs* prefs = GetPreferences();
  if (prefs == nullptr) return;
  SRect bounds;
  GetGlobalBounds(bounds);
  prefs->findWindowX = bounds.Left();
  prefs->findWindowY = bounds.Top();
}

// Following the document.

bool CTextFind::IsUpdateNeeded(const Node* note, ChangeMask mask) {
  return note == nullptr || (mask & 0x1) != 0;
}

bool CTextFind::IsLayoutNeeded(const Node* note, ChangeMask mask) {
  // The bits add up to 0x144: for a given note a mask of 0x1 asks for an update but no layout, 0x4
  // for a layout but no update.
  return note == nullptr || (mask & (0x40 | 0x4 | 0x100)) != 0;
}

void CTextFind::Update(const Node*) { Refresh(); }

void CTextFind::DoRedraw(const Node* note) {
  const StIgnoreChanges quiet(note);
  BuildAttributeMenu();
  DoFind(1);
}

void CTextFind::DrawSelf() {
  LWindow::DrawSelf();
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  if (dc == nullptr) return;
  const SRect frame = GetFrame();
  const double v = frame.Height() - kFooter + 0.5;
  dc->Save();
  dc->SetStroke(PColor::Black());
  dc->BeginPath();
  dc->MoveToPoint(0, v);
  dc->AddLineToPoint(frame.Width(), v);
  dc->StrokePath();
  dc->Restore();
}
