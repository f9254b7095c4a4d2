/*
 * Shows a document's keywords beside those that one note has, and lets the user give, remove and
 * create them. Double clicks, the Create button and entry changes arrive in ListenToMessage, keys
 * in HandleKeyPress and drops in ReceiveDraggedAttribute; from there the work goes to the note's
 * AddKeyword or RemoveKeyword, guarded by CanEdit. The editing methods do not touch the lists
 * themselves. BuildLists refills both from the model when DoGoTo changes the note or Update is
 * called for it.
 */
#include "palettes/info/KeywordView.h"

#include <vector>

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "foundation/text/PString.h"
#include "framework/commanders/EventRecord.h"
#include "views/ViewOnNote.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/PaneResources.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/AttributeBundle.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "palettes/attributes/CAttributeList.h"

namespace {

// With these numbers the lists span 8 to 206 and 214 to 412 across and 32 to 276 down, and the
// entry row starts at 286.
constexpr std::int32_t kWidth = 420;
constexpr std::int32_t kHeight = 320;
constexpr std::int32_t kMargin = 8;
constexpr std::int32_t kListTop = 32;
constexpr std::int32_t kListBottom = kHeight - 44;
// The notice of a keyword made or given.
constexpr ChangeMask kKeywordsChanged = 0x100;
// HandleKeyPress treats these three codes alike, as a request to remove the chosen keyword. In
// ASCII 27 is also Escape.
constexpr char32_t kBackspace = 8;
constexpr char32_t kClear = 27;
constexpr char32_t kDelete = 127;

SPaneInfo At(PaneIDT id, const SRect& frame, LView* super, SBooleanRect bindings = {}) {
  return {.paneID = id, .frame = frame, .bindings = bindings, .superView = super};
}

void BuildKeywordWindow(LView& window, LCommander* commander) {
  using K = KeywordView;
  const std::int32_t middle = kWidth / 2;
  new LStaticText(At(K::kCaption, SRect(kMargin, kMargin, kWidth - kMargin, kMargin + 18), &window,
                     {true, true, true, false}),
                  K::kTitle);
  // The left list is not bound on the right and keeps its width; the other is bound on all four
  // sides and takes up the width a resize adds. Their double clicks do opposite things: this one
  // assigns, the other removes.
  auto* all = new CAttributeList(At(K::kAllList, SRect(kMargin, kListTop, middle - 4, kListBottom), &window,
                                    {true, true, false, true}));
  all->SetFlat(true);
  all->SetSelectionMessage(msg_AllKeywordsChosen);
  all->SetDoubleClickMessage(msg_AssignKeyword);
  auto* own = new CAttributeList(At(K::kNoteList, SRect(middle + 4, kListTop, kWidth - kMargin, kListBottom), &window,
                                    {true, true, true, true}));
  own->SetFlat(true);
  own->SetSelectionMessage(msg_NoteKeywordsChosen);
  own->SetDoubleClickMessage(msg_RemoveKeyword);
  const std::int32_t top = kListBottom + 10;
  new LEditText(At(K::kEntry, SRect(kMargin, top, kWidth - 110, top + 24), &window, {true, false, true, true}),
                commander, msg_KeywordEntryChanged);
  new LPushButton(At(K::kCreate, SRect(kWidth - 100, top, kWidth - kMargin, top + 26), &window,
                     {false, false, true, true}),
                  msg_CreateKeyword, "Create");
}

}  // namespace

void KeywordView::Register() {
  URegistrar::RegisterClass<KeywordView>(class_ID);
  SWindowInfo info;
  info.title = kTitle;
  info.bounds = SRect(120, 120, 120 + kWidth, 120 + kHeight);
  WindowResource::Register(kWindow, {class_ID, info, BuildKeywordWindow,
                                     {kAllList, kNoteList, kEntry, kCreate}});
  ViewWindows::Register("KeywordView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return CreateKeywordView(document.GetHypertext(), note, &document);
  });
}

KeywordView* KeywordView::CreateKeywordView(Hypertext* document, Node* note, LCommander* commander) {
  return CreateViewOnNote<KeywordView>(kWindow, commander, document, note, true, "the Keywords window");
}

KeywordView::KeywordView(const SWindowInfo& info, LCommander* superCommander) : HypertextView(info, superCommander) {
  SetType(kKind);
}

// The two list pointers are set here once and used unchecked by the other methods, so a missing
// pane has to stop the creation. Only the note's list accepts drags, as a drop means assigning.
// Create starts disabled because the entry is still empty; msg_KeywordEntryChanged enables it.
void KeywordView::FinishCreateSelf() {
  allList_ = ThrowIfNil(Get<CAttributeList>(kAllList), "the keyword list 20");
  noteList_ = ThrowIfNil(Get<CAttributeList>(kNoteList), "the keyword list 21");
  ThrowIfNil(Get<LEditText>(kEntry), "the keyword entry 100");
  ThrowIfNil(GetControl(kCreate), "the create button 101");
  ThrowIfNil(GetPane(kCaption), "the caption 1");
  for (CAttributeList* list : {allList_, noteList_}) list->SetViewer(this);
  noteList_->AcceptDrags(true);
  for (const PaneIDT id : {kAllList, kNoteList, kEntry, kCreate}) ListenTo(id);
  EnablePane(kCreate, false);
}

std::string KeywordView::WindowTitle() const {
  const Node* note = GetParentNode();
  return std::string(kTitle) + (note != nullptr ? note->DisplayName() : std::string());
}

void KeywordView::SetWindowTitle() {
  HypertextView::SetWindowTitle();
  SetStaticText(kCaption, WindowTitle());
}

// For no note, no document or the root, the window stays on the note it had. SetParent comes first
// because the title and BuildLists read the note through GetParentNode. When editing is not
// allowed the entry and button are hidden, while the lists still show.
void KeywordView::DoGoTo(Node* note, long) {
  Hypertext* model = GetHypertext();
  if (note == nullptr || model == nullptr || note == model->Root()) return;
  SetParent(note);
  SetWindowTitle();
  const bool editable = CanEdit();
  ShowPane(kCreate, editable);
  ShowPane(kEntry, editable);
  BuildLists();
}

// The note's list is the part of the full list whose value on the note is not zero, in the same
// order: for A, B, C with values 1, 0, 1 the lists hold A, B, C and A, C. Without a document both
// become empty. A parent note is required, so callers make sure of one first.
void KeywordView::BuildLists() {
  Node* note = ThrowIfNil(GetParentNode(), "the Keywords window's note");
  AttributeBundle keywords;
  if (Hypertext* model = GetHypertext()) model->GetQuennscapeAttributes(keywords);
  std::vector<Attribute*> all(keywords.begin(), keywords.end());
  std::vector<Attribute*> own;
  for (Attribute* keyword : all) {
    if (note->GetLong(keyword) != 0) own.push_back(keyword);
  }
  allList_->Fill(all);
  noteList_->Fill(own);
}

// Shared by double clicks, drops and CreateKeyword with a name already in use. A null attribute is
// ignored, so callers may pass an empty choice.
void KeywordView::AssignAttribute(Attribute* attribute) {
  Node* note = GetParentNode();
  if (attribute == nullptr || note == nullptr || !CanEdit()) return;
  // Must be a named object: it then lives until the method returns and spans the change, while an
  // unnamed temporary would end before it.
  const StChanges changes(note);
  note->AddKeyword(attribute);
}

void KeywordView::DoAssignAttribute() { AssignAttribute(allList_->ChosenAttribute()); }

void KeywordView::DoRemoveAttribute() {
  Node* note = GetParentNode();
  const Attribute* chosen = noteList_->ChosenAttribute();
  if (chosen == nullptr || note == nullptr || !CanEdit()) return;
  const StChanges changes(note);
  note->RemoveKeyword(chosen);
}

// The result ends at the first zero character of the text. Enabling the button and creating the
// keyword both read the entry here, so they judge the same name.
std::string KeywordView::GetNameEntry() {
  const auto* entry = Get<LEditText>(kEntry);
  ThrowIfNot(entry != nullptr, "the Keywords window has no entry field");
  return std::string(PString(entry->GetText()).c_str());
}

void KeywordView::CreateKeyword(const std::string& name) {
  Node* note = GetParentNode();
  Hypertext* model = GetHypertext();
  if (name.empty() || note == nullptr || model == nullptr || !CanEdit()) return;
  // The result is asked IsValid without a null test, so GetAttribute has to answer an object even
  // for an unknown name. A valid one is assigned instead of creating a second of that name.
  Attribute* existing = model->GetAttribute(name);
  if (existing->IsValid()) return AssignAttribute(existing);
  note->AddKeyword(name);
  note->Changed(kKeywordsChanged);
}

void KeywordView::ReceiveDraggedAttribute(LPane*, Attribute* attribute, SPoint) { AssignAttribute(attribute); }

void KeywordView::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case msg_AssignKeyword:
      return DoAssignAttribute();
    case msg_RemoveKeyword:
      return DoRemoveAttribute();
    case msg_CreateKeyword: return CreateKeyword(GetNameEntry());
    case msg_KeywordEntryChanged:
      // Tested again at each change of the entry, so clearing it disables the button.
      return EnablePane(kCreate, !GetNameEntry().empty());
    case msg_AllKeywordsChosen:
      // Remembered for HandleKeyPress, which removes a keyword only if the note's list was the
      // last one chosen in.
      activeList_ = kAllList;
      return;
    case msg_NoteKeywordsChosen:
      activeList_ = kNoteList;
      return;
    default: return;
  }
}

// Answering true ends the key's handling here. Return is taken even outside the entry, where it
// does nothing. The removal keys are declined while the entry is the target, leaving them to text
// editing. The navigation keys are taken without any action and do not reach the base class.
bool KeywordView::HandleKeyPress(const EventRecord& event) {
  const bool inEntry = LCommander::GetTarget() == Get<LEditText>(kEntry);
  switch (event.character) {
    case EventRecord::kReturnChar:
      if (inEntry) CreateKeyword(GetNameEntry());
      return true;
    case kBackspace:
    case kClear:
    case kDelete:
      if (inEntry) return false;
      if (activeList_ == kNoteList) DoRemoveAttribute();
      return true;
    case EventRecord::kHomeChar:
    case EventRecord::kEndChar:
    case EventRecord::kPageUpChar:
    case EventRecord::kPageDownChar:
    case EventRecord::kLeftArrowChar:
    case EventRecord::kRightArrowChar:
    case EventRecord::kUpArrowChar:
    case EventRecord::kDownArrowChar:
      return true;
    default:
      return HypertextView::HandleKeyPress(event);
  }
}

// A null note counts as in view, so a notice that names no note also refills the lists.
bool KeywordView::IsInView(const Node* note) const { return note == nullptr || note == GetParentNode(); }

// Matches the mask 0x100 exactly and whatever the note; a mask with further bits, such as 0x101,
// is left to the base class.
bool KeywordView::IsLayoutNeeded(const Node* note, ChangeMask mask) {
  return mask == kKeywordsChanged || HypertextView::IsLayoutNeeded(note, mask);
}

void KeywordView::Update(const Node* note) {
  // The parent is tested because a null note passes IsInView even before a note is set, and
  // BuildLists requires one.
  if (IsInView(note) && GetParentNode() != nullptr) BuildLists();
  HypertextView::Update(note);
}
