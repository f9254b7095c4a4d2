// The program's document model keeping itself in order: repairs after a
// document was read, outline numbers, sort order after changes, prototype links
// and alignment of the selection.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

#include "foundation/changes/Change.h"
#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/DocumentEdits.h"
#include "foundation/changes/StChanges.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/seams/DocumentPrefs.h"
#include "model/seams/DocumentServices.h"
#include "model/links/Link.h"
#include "model/links/LinkBundle.h"
#include "model/notes/Node.h"
#include "model/notes/NodeID.h"
#include "model/notes/NodeVector.h"
#include "model/document/SelectionPolicy.h"
#include "model/document/Tovra.h"

namespace {
// The document's colours and keywords changed.
constexpr ChangeMask kChangeKeywords = 0x100;
// Changes that may move a note in its container's sort order.
constexpr ChangeMask kSortingKinds =
    kChangeDisplay | kChangeStructure | kChangeText | kChangeKeywords;
}  // namespace

void Tovra::Check() {
  for (const char* name : {"Xpos", "Ypos", "ID", "Creator", "Created"}) CantInherit(name);
  std::set<std::uint64_t> taken;
  for (Node* note = Root(); note != nullptr; note = note->Next()) {
    std::uint64_t id = note->GetID().GetID();
    if (taken.contains(id)) id = FixID(note);
    taken.insert(id);
  }
}

std::uint64_t Tovra::FixID(Node* note) {
  const NodeID fresh(this);
  note->SetID(fresh.GetID(), fresh.GetCreator());
  return note->GetID().GetID();
}

void Tovra::CantInherit(const std::string& name) {
  Attribute* attribute = GetAttribute(name);
  if (attribute->IsValid()) attribute->CanInherit(false);
}

void Tovra::UpdateOutlineOrder() {
  outlineNumbers_.Update(Root());
}

void Tovra::SonsChanged(const Node* father) {
  Hypertext::SonsChanged(father);
  outlineNumbers_.SonsChanged(father);
}

void Tovra::SetRoot(std::unique_ptr<Node> root) {
  Hypertext::SetRoot(std::move(root));
  outlineNumbers_ = OutlineNumbers();
  keptOrders_.Clear();
}

void Tovra::Sort() {
  for (Node* note = Root(); note != nullptr; note = note->Next()) note->SortNow();
}

void Tovra::UpdateSorting() {
  const std::shared_ptr<Change> changes = Changes();
  if (changes == nullptr || !changes->HasChange(kSortingKinds)) return;
  if (sortTouchedOnly_ && SortTouched(*changes)) return;
  SortEveryNote(*changes);
}

// Children found in order tell the views nothing.
void Tovra::SortAndTell(Node* note, Change& changes, bool mayKeep) {
  const Node::Sorted sorted = keptOrders_.Sort(note, mayKeep);
  if (sorted == Node::Sorted::kNot) return;
  if (sorted == Node::Sorted::kReordered) changes.Add(note, kChangeStructure);
  sorting_.push_back(note);
}

void Tovra::SortEveryNote(Change& changes) {
  sorting_.clear();
  for (Node* note = Root(); note != nullptr; note = note->Next()) {
    SortAndTell(note, changes, false);
  }
  sortingRoot_ = Root();
  keptOrders_.Sorted(*Attributes());
}

// A container's order changes only with its children, its sort settings or
// its children's keys: the notes that sort now are all kept, a note whose
// children or settings changed is touched, and so is the father of a note whose
// key changed, or of an alias reading its original's. What changes without a
// notice (an action's "Sort", a key no notice names) the kept orders see.
// Notices name live notes only; a kept note may have gone since.
bool Tovra::SortTouched(Change& changes) {
  if (sortingRoot_ == nullptr || sortingRoot_ != Root() || !changes.Enabled()) return false;
  if (!keptOrders_.MayKeep(*Attributes())) return false;
  std::set<const Node*> touched;
  changes.AddChangedNodesTo(touched);
  if (touched.contains(nullptr)) return false;
  std::unordered_set<const Node*> listed;
  std::vector<Node*> notes;
  const auto list = [&](const Node* note) {
    if (note != nullptr && HasNode(note) && listed.insert(note).second) {
      notes.push_back(const_cast<Node*>(note));
    }
  };
  for (const Node* note : sorting_) list(note);
  for (const Node* note : touched) {
    list(note);
    list(note->Father());
    for (const Node* alias : note->Aliases()) list(alias->Father());
  }
  // In outline order as last numbered, so that the notices come in the same
  // order wherever the notes sit in memory.
  std::sort(notes.begin(), notes.end(), [](const Node* a, const Node* b) {
    if (a->GetOutlineOrder() != b->GetOutlineOrder()) {
      return a->GetOutlineOrder() < b->GetOutlineOrder();
    }
    return a->GetID().GetID() < b->GetID().GetID();
  });
  sorting_.clear();
  for (Node* note : notes) {
    SortAndTell(note, changes, true);
  }
  keptOrders_.Sorted(*Attributes());
  return true;
}

// Notices that re-sorting raises are held, so that they join this delivery
// rather than start one of their own.
void Tovra::DoChanges() {
  const std::shared_ptr<Change> changes = Changes();
  if (changes == nullptr || AccumulatingChanges() || IgnoringChanges()) return;
  const DocumentEdits::Reaction reaction;
  if (DocumentServices* document = GetDocument()) {
    changes->AddChangedNodesTo(document->AgentList());
  }
  {
    StHoldChanges holding(this);
    UpdateSorting();
  }
  Hypertext::DoChanges();
}

void Tovra::LinkAdded(Link* link) {
  if (link->IsPrototype() && link->DestNode() != nullptr) link->DestNode()->SetPrototypeCache(link);
}

void Tovra::LinkRemoved(Link* link) {
  if (link->IsPrototype() && link->DestNode() != nullptr) {
    link->DestNode()->SetPrototypeCache(nullptr);
  }
}

void Tovra::AddNode(Node* note) {
  Hypertext::AddNode(note);
  keptOrders_.Born(note);
}

void Tovra::RemoveNode(Node* note) {
  keptOrders_.Forget(note);
  Hypertext::RemoveNode(note);
}

// Asked as its values are edited, of a note perhaps not yet made whole; while
// nothing is kept (a document being read), every note is read.
bool Tovra::KeptOrdersRead(const Node& note) const {
  if (!keptOrders_.Keeping() || !keptOrders_.IsNew(&note)) return true;
  for (const Node* alias : note.Aliases()) {
    if (!keptOrders_.IsNew(alias)) return true;
  }
  return note.LendsValues();
}

void Tovra::AlignSelection(const std::string& alignment) {
  StChanges batch(this);
  for (Node* note : Selection()->GetSelectedCells()) {
    note->Set("NameAlignment", alignment);
    note->Changed(kChangeAdornment);
  }
}

void Tovra::ShowingToolbar(bool shown) {
  if (DocumentPrefs* prefs = GetEditablePreferences()) prefs->SetToolbarVisible(shown);
}
