/*
 * Keeps an alphabetical list of notes and the document's selection in step, in both directions.
 * Set filters and sorts the notes into notes_ and fills the list from it; Find and MoveSelection
 * choose a row and hand its note to SelectNode. Selection notices come back through
 * IsUpdateNeeded, which moves the chosen row without refilling the list. While busy_ is raised,
 * ListenToMessage ignores row messages, which stops the two sides from answering each other.
 * FinishCreateSelf finds the list, and the other methods test list_ before they use it.
 */
#include "palettes/browsers/LocateView.h"

#include <algorithm>
#include <vector>

#include "document/HypertextDoc.h"
#include "document/ViewFactory.h"
#include "document/ViewWindows.h"
#include "foundation/core/Failure.h"
#include "foundation/text/UnicodeString.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/PaneResources.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/document/Tovra.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/notes/NodeNameComparator.h"
#include "views/CommandPolicy.h"
#include "views/ViewMaker.h"
#include "views/ViewOnNote.h"
#include "views/map/NodeList.h"

namespace {

constexpr std::int32_t kWidth = 360;
constexpr std::int32_t kHeight = 420;
constexpr std::int32_t kMargin = 8;
constexpr std::int32_t kTypeaheadHeight = 20;

SPaneInfo At(PaneIDT id, const SRect& frame, LView* super, SBooleanRect bindings = {}) {
  return {.paneID = id, .frame = frame, .bindings = bindings, .superView = super};
}

// The list of the Locate window leaves Return and Enter to the window, which
// opens the chosen note, and moves the choice with the other keys it knows.
class LocateList : public NodeList {
 public:
  using NodeList::NodeList;
  // LCommander's version is called by name so that NodeList does not see these two keys; other
  // keys keep the list's own handling.
  bool HandleKeyPress(const EventRecord& event) override {
    if (event.character == EventRecord::kReturnChar || event.character == EventRecord::kEnterChar) {
      return LCommander::HandleKeyPress(event);
    }
    return NodeList::HandleKeyPress(event);
  }
};

// Sets the window's busy flag for a scope and puts back what it was.
class Busy {
 public:
  // The former value is kept because scopes nest: Update raises the flag and then calls Set, which
  // raises it again. When Set's guard ends it puts back true, so the flag falls only with Update's
  // own guard.
  explicit Busy(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~Busy() { flag_ = was_; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  bool& flag_;
  bool was_;
};

// The text typed so far above the list of notes.
void BuildLocateWindow(LView& window, LCommander* commander) {
  // The text spans 8 to 352 across and 8 to 28 down; the list starts at 2 * 8 + 20 = 36 and ends
  // at 412. Bindings go left, top, right, bottom, so the text only widens with the window while
  // the list stretches both ways.
  const std::int32_t right = kWidth - kMargin;
  new LStaticText(At(LocateView::kTypeahead, SRect(kMargin, kMargin, right, kMargin + kTypeaheadHeight), &window,
                     {true, true, true, false}),
                  "");
  const std::int32_t top = 2 * kMargin + kTypeaheadHeight;
  new LocateList(At(LocateView::kList, SRect(kMargin, top, right, kHeight - kMargin), &window, {true, true, true, true}),
                 commander);
}

// The first `count` characters of the text, or all of it.
std::string FirstCharacters(const std::string& text, std::size_t count) {
  std::size_t end = 0;
  // Each turn takes one lead byte and then its continuation bytes (10xxxxxx), so no UTF-8
  // character is cut in half. For "éa" and a count of 1, end passes C3 and then A9, and the result
  // is the two bytes of "é".
  for (std::size_t seen = 0; end < text.size() && seen < count; ++seen) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

// Counts the bytes that do not continue a UTF-8 character: "éa" is three bytes long and gives 2.
// Find measures the prefix with this and cuts the names with FirstCharacters, so both must count
// in the same unit.
std::size_t CharacterCount(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void LocateView::Register() {
  URegistrar::RegisterClass<LocateView>(class_ID);
  SWindowInfo info;
  info.title = "Locate";
  info.bounds = SRect(160, 120, 160 + kWidth, 120 + kHeight);
  // CreateLocateView asks for the window by this number, and the maker registered below goes
  // through that same function.
  WindowResource::Register(kWindow, {class_ID, info, BuildLocateWindow, {}});
  ViewWindows::Register("LocateView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return CreateLocateView(document.GetHypertext(), note, &document);
  });
}

LocateView* LocateView::CreateLocateView(Hypertext* document, Node* note, LCommander* commander) {
  auto* view = CreateViewOnNote<LocateView>(kWindow, commander, document, note, true, "the Locate window");
  // Without a note to go to, the list is filled all the same.
  if (note == nullptr) view->Set();
  return view;
}

LocateView::LocateView(const SWindowInfo& info, LCommander* superCommander) : HypertextView(info, superCommander) {
  SetType(kKind);
}

// Wires the list to the window: a double click arrives in ListenToMessage as msg_LocateChosen and
// a change of rows as msg_RowsChosen. A window without its list pane throws here.
void LocateView::FinishCreateSelf() {
  list_ = ThrowIfNil(Get<NodeList>(kList), "the note list 20");
  list_->AddListener(this);
  list_->SetViewer(this);
  list_->SetDoubleClickMessage(msg_LocateChosen);
  list_->SetSelectionMessage(msg_RowsChosen);
}

// The list.

void LocateView::Set() {
  Hypertext* model = GetHypertext();
  if (model == nullptr || list_ == nullptr) return;
  // Read before the list is touched, since the choice is restored from the document's selection
  // and not from the old row.
  Node* selected = GetSelectedCell();
  std::vector<Node*> notes;
  for (Node* note : model->GetAllNodes()) {
    if (note != nullptr && note != model->Root() && !note->IsAlias() && !note->IsHidden()) notes.push_back(note);
  }
  // Find stops at the first name that is not below the prefix, so it relies on this order and must
  // compare with the same comparator.
  NodeNameComparatorNoCase().Sort(notes);
  notes_ = NodeVector(notes);
  // Emptying and choosing rows below can send msg_RowsChosen; with the flag up, that does not
  // write back to the document.
  const Busy busy(busy_);
  list_->Set(notes_);
  list_->UnselectAllCells();
  if (selected != nullptr) list_->Select(selected);
  list_->Refresh();
}

Node* LocateView::ChosenNode() const { return list_ != nullptr ? list_->ChosenNode() : nullptr; }

void LocateView::SelectNode(Node* note) {
  if (note == nullptr) return;
  {
    // Selecting the note sends the change back to this window, where the row moves to match; the
    // flag marks that as an echo. The scroll comes afterwards so that it finds the row already
    // chosen.
    const Busy busy(busy_);
    note->Select();
  }
  if (list_ != nullptr) list_->ScrollCellIntoFrame(list_->GetFirstSelectedCell());
}

void LocateView::MoveSelection(int delta) {
  if (list_ == nullptr || list_->CountRows() == 0) return;
  const STableCell first = list_->GetFirstSelectedCell();
  // No choice counts as row 0, so a delta of 1 goes to row 1. The result is held within 1 and the
  // row count: in a list of five, row 5 plus 1 gives 6 and stays at 5, and row 1 minus 1 gives 0
  // and stays at 1.
  const std::int64_t row = std::clamp<std::int64_t>((first.IsNullCell() ? 0 : first.row) + delta, 1, list_->CountRows());
  const STableCell cell{static_cast<std::uint32_t>(row), 1};
  list_->SelectCell(cell);
  list_->ScrollCellIntoFrame(cell);
  SelectNode(list_->GetNode(cell));
}

void LocateView::DeleteChosenNode() {
  Node* chosen = ChosenNode();
  if (!CanEdit() || chosen == nullptr) return;
  // The choice moves up before the deletion, while the row still exists to count from. On row 1 it
  // cannot move, so the note being deleted stays chosen.
  MoveSelection(-1);
  AttemptToDelete(chosen);
  Node* now = ChosenNode();
  // The old pointer is only compared, not followed, because its note may be gone by now.
  if (now != nullptr && now != chosen) SelectNode(now);
}

void LocateView::Find(const std::string& prefix) {
  if (prefix.empty() || list_ == nullptr) return;
  // Names are cut to the prefix's length before comparing, so a longer name can still match. With
  // Apple, Bread and Cherry, "c" equals the start of Cherry and chooses it; "bz" lies after "Br"
  // and before "Ch", so the last smaller name, Bread, is chosen.
  const std::size_t length = CharacterCount(prefix);
  Node* before = nullptr;
  Node* chosen = nullptr;
  for (Node* note : notes_) {
    const std::string name = note->Name();
    const std::string start = CharacterCount(name) < length ? name : FirstCharacters(name, length);
    const int order = NodeNameComparatorNoCase::Compare(start, prefix);
    if (order < 0) {
      before = note;
      continue;
    }
    // An exact start wins. Otherwise the note just before the gap is taken, or the first note when
    // nothing sorts before the prefix.
    chosen = order == 0 || before == nullptr ? note : before;
    break;
  }
  if (chosen == nullptr) return;
  {
    // The row is chosen silently here, and SelectNode then tells the document once.
    const Busy busy(busy_);
    list_->Select(chosen);
  }
  SelectNode(chosen);
}

void LocateView::Locate() {
  if (Node* note = ChosenNode()) ViewMaker::OpenView(ViewFactory::kText, note);
}

void LocateView::Tell(const std::string& text) {
  if (LPane* typed = GetPane(kTypeahead)) typed->SetDescriptor(text);
}

void LocateView::ShowTypeahead() { Tell(TypeaheadShown()); }

void LocateView::DoTypeahead() { Find(TypeaheadString()); }

// Following the document.

void LocateView::DoGoTo(Node* note, long) {
  // The root is not in the list, so going to it leaves the selection alone. The note is selected
  // before Set runs because Set takes its choice from the document.
  if (note != nullptr && GetHypertext() != nullptr && note != GetHypertext()->Root()) {
    const Busy busy(busy_);
    note->Select();
  }
  Set();
  SetWindowTitle();
}

void LocateView::DoRedraw(const Node* note) {
  Set();
  HypertextView::DoRedraw(note);
}

// Answers whether the list must be refilled, but also handles a selection notice (0x10) on the
// spot. For a listed note the row is chosen or cleared here and the answer is false; a note that
// is not in the list gives true, and Update fills the list again.
bool LocateView::IsUpdateNeeded(const Node* note, ChangeMask mask) {
  if (note == nullptr || (mask & (0x40 | 0x1)) != 0) return true;
  if ((mask & 0x10) == 0 || list_ == nullptr) return false;
  const Busy busy(busy_);
  STableCell cell;
  const bool listed = list_->Find(cell, note);
  if (listed && note->IsSelected()) {
    list_->SelectCell(cell);
  } else if (listed && list_->GetFirstSelectedCell() == cell) {
    // Cleared only when the deselected note is still the chosen row, so a late notice about the
    // former note cannot wipe out a newer choice.
    list_->UnselectAllCells();
  }
  return !listed;
}

void LocateView::Update(const Node* note) {
  {
    const Busy busy(busy_);
    Set();
  }
  HypertextView::Update(note);
}

// The user's keys, clicks and commands.

void LocateView::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case msg_OK:
    case msg_LocateChosen:
      return Locate();
    case msg_RowsChosen:
      // The document follows only a choice made while the flag is down.
      if (Node* note = ChosenNode(); note != nullptr && !busy_) SelectNode(note);
      return;
    case msg_DeleteLocated:
      if (ioParam != nullptr) AttemptToDelete(static_cast<Node*>(ioParam));
      return;
    default: HypertextView::ListenToMessage(message, ioParam);
  }
}

bool LocateView::HandleKeyPress(const EventRecord& event) {
  // Command combinations skip the list keys below and HypertextView's handling and go straight to
  // the window class.
  if (event.Has(EventRecord::kCommandKey)) return LWindow::HandleKeyPress(event);
  switch (event.character) {
    case EventRecord::kHomeChar:
    case EventRecord::kEndChar:
    case EventRecord::kPageUpChar:
    case EventRecord::kPageDownChar:
    case EventRecord::kUpArrowChar:
    case EventRecord::kDownArrowChar:
      if (list_ != nullptr) {
        const Busy busy(busy_);
        list_->HandleKeyPress(event);
      }
      return true;
    case EventRecord::kEnterChar:
    case EventRecord::kReturnChar:
      Locate();
      return true;
    default: return HypertextView::HandleKeyPress(event);
  }
}

void LocateView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                                   std::string& name) {
  // The edit commands act on the note selected in the document, as ObeyCommand does, and not on
  // the list's row. The default case returns early so that the base class's mark is not reset by
  // the last line.
  const Node* selected = GetSelectedCell();
  switch (command) {
    case cmd_Cut:
    case cmd_Clear: enabled = CanEdit() && selected != nullptr && selected->CanBeDeleted(); break;
    case cmd_Copy: enabled = selected != nullptr; break;
    case cmd_Paste: enabled = CanEdit(); break;
    case cmd_Duplicate: enabled = CanEdit() && selected != nullptr; break;
    case cmd_Explode: enabled = CanEdit() && selected != nullptr && selected->HasText(); break;
    default: return HypertextView::FindCommandStatus(command, enabled, usesMark, mark, name);
  }
  usesMark = false;
}

bool LocateView::ObeyCommand(CommandT command, void* ioParam) {
  switch (command) {
    case cmd_Cut: Cut(); return true;
    case cmd_Copy: Copy(); return true;
    case cmd_Paste: Paste(); return true;
    case cmd_Clear: AttemptToDelete(); return true;
    case cmd_Duplicate: Duplicate(GetSelectedCell()); return true;
    case cmd_Explode:
      if (GetCommands() != nullptr) GetCommands()->Explode(GetSelectedCell());
      return true;
    default: return HypertextView::ObeyCommand(command, ioParam);
  }
}

void LocateView::MouseWheel(long delta) {
  if (list_ == nullptr) return;
  const SPoint scroll = list_->GetScrollPosition();
  // A positive delta scrolls towards the top, which is held at 0: from 30, a delta of 50 gives -20
  // and becomes 0, while -50 gives 80.
  list_->ScrollImageTo(scroll.h, std::max<std::int32_t>(0, scroll.v - std::int32_t(delta)), true);
}

// Links to and from the rows.

Node* LocateView::NoteAt(SPoint where) const {
  if (list_ == nullptr) return nullptr;
  // The point must go from global to port and then to the list's local coordinates, in that order,
  // before a cell can be looked up.
  SPoint local = where;
  list_->GlobalToPortPoint(local);
  list_->PortToLocalPoint(local);
  STableCell cell;
  return list_->GetCellHitBy(local, cell) ? list_->GetNode(cell) : nullptr;
}

bool LocateView::TrackingLink(SPoint where, const LinkRecord& record) {
  // Only a document that is a Tovra takes links here; the cast also gives null when there is no
  // document. The link's own source is refused as a target.
  if (dynamic_cast<Tovra*>(GetHypertext()) == nullptr) return false;
  const Node* note = NoteAt(where);
  return note != nullptr && note != record.SourceNode() && note->CanLink();
}

void LocateView::MakeLink(SPoint where, LinkRecord& record) {
  if (list_ != nullptr) list_->MakeLink(where, record);
}

void LocateView::TrackLinkTool() {
  if (list_ != nullptr) list_->TrackLinkTool();
}
