/*
 * Works on a list of note pointers through a few private routines that the public methods supply
 * with a test, a reading or an attribute name. Filtered copies the entries a test accepts,
 * SharedAnswer reduces one reading per note to a single value or a fallback, and NewestBy and
 * DateBy sort or pick by a named date. Filters and date selections leave this vector as it was,
 * whereas Remove, RemoveOne, Insert and Append change it in place. Values are read from the notes
 * at each call, so entries must point to live notes whenever a question is asked.
 */
#include "model/notes/NodeVector.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "foundation/core/Failure.h"
#include "foundation/changes/StChanges.h"
#include "foundation/text/UnicodeString.h"
#include "model/notes/Node.h"

namespace {

// Newest first: an undated note (never) before every dated one.
bool NewerThan(const STime& a, const STime& b) {
  // Two undated notes, or two equal dates, give false both ways round, as the strict ordering of
  // the sorting algorithms requires. An undated a against a dated b gives true, and the reverse
  // gives false.
  if (a == b || b.IsNever()) return false;
  return a.IsNever() || a > b;
}

std::size_t CheckedIndex(int index, std::size_t size) {
  // The sign is tested first, so the cast only sees numbers it leaves unchanged. With three notes
  // 0 to 2 pass, while -1 and 3 throw; with none every index throws.
  if (index < 0 || static_cast<std::size_t>(index) >= size) {
    throw std::out_of_range("note vector index " + std::to_string(index));
  }
  return static_cast<std::size_t>(index);
}

// The answer every note gives, or `none` when they differ or there are no notes.
template <typename T, typename Ask>
T SharedAnswer(const std::vector<Node*>& notes, Ask ask, T none) {
  if (notes.empty()) return none;
  T first = ask(notes.front());
  // One differing note ends the search: answers 4, 4, 5 with a fallback of -1 give -1. The
  // fallback can also be a real answer, since notes that all say -1 give the same result.
  for (Node* note : notes) {
    if (!(ask(note) == first)) return none;
  }
  return first;
}

}  // namespace

bool NodeVector::CreateComparator::operator()(Node* a, Node* b) const {
  // Both dates are read again at each comparison, unlike in NewestBy, so they must not change
  // while a sort runs.
  return NewerThan(a->GetDate("Created"), b->GetDate("Created"));
}

bool NodeVector::ModifiedComparator::operator()(Node* a, Node* b) const {
  return NewerThan(a->GetDate("Modified"), b->GetDate("Modified"));
}

bool NodeVector::Has(const Linked* end) const {
  // The note is converted to its Linked base before comparing, because a base part need not start
  // at the address of the whole object.
  return std::any_of(notes_.begin(), notes_.end(),
                     [end](const Node* note) { return static_cast<const Linked*>(note) == end; });
}

void NodeVector::Remove(const Node* note) {
  notes_.erase(std::remove(notes_.begin(), notes_.end(), note), notes_.end());
}

bool NodeVector::RemoveOne(const Node* note) {
  std::size_t front = 0;
  std::size_t back = notes_.size();
  // Five entries are looked at in the order 4, 0, 3, 1, 2. The back goes first, so of two
  // duplicates equally far from the ends the later one is removed.
  while (front < back) {
    --back;
    if (notes_[back] == note) {
      notes_.erase(notes_.begin() + std::ptrdiff_t(back));
      return true;
    }
    // When front and back meet on the middle entry, it has just been compared from the back.
    if (front < back && notes_[front] == note) {
      notes_.erase(notes_.begin() + std::ptrdiff_t(front));
      return true;
    }
    ++front;
  }
  return false;
}

template <typename Keep>
NodeVector NodeVector::Filtered(Keep keep) const {
  NodeVector kept;
  std::copy_if(notes_.begin(), notes_.end(), std::back_inserter(kept.notes_), keep);
  return kept;
}

NodeVector NodeVector::RemoveAliases() const {
  return Filtered([](const Node* note) { return !note->IsAlias(); });
}

NodeVector NodeVector::RemoveAdornments() const {
  return Filtered([](const Node* note) { return !note->IsAdornment(); });
}

NodeVector NodeVector::Unlocked() const {
  return Filtered([](const Node* note) { return !note->IsLocked(); });
}

bool NodeVector::OnlyAdornments() const {
  // std::all_of is true for an empty range, so emptiness has to be ruled out separately.
  return !notes_.empty() && std::all_of(notes_.begin(), notes_.end(),
                                        [](const Node* note) { return note->IsAdornment(); });
}

Node* NodeVector::at(int index) const {
  return notes_[CheckedIndex(index, notes_.size())];
}

void NodeVector::Insert(Node* note) {
  notes_.insert(notes_.begin(), note);
}

NodeVector NodeVector::Append(const NodeVector& other) {
  // The copy keeps the loop's range apart from the growing vector, even when `other` is this
  // vector.
  const std::vector<Node*> adding = other.notes_;
  for (Node* note : adding) {
    // Has looks at the notes just added too, so repeats within `other` go in once: A, B with B, C,
    // C appended becomes A, B, C.
    if (!Has(note)) notes_.push_back(note);
  }
  return *this;
}

std::string NodeVector::SharedValue(const std::string& name) const {
  return SharedAnswer<std::string>(
      notes_, [&name](Node* note) { return note->GetString(name); }, std::string());
}

long NodeVector::SharedNumber(const std::string& name) const {
  return SharedAnswer<long>(
      notes_, [&name](Node* note) { return note->GetLong(name); }, -1);
}

int NodeVector::SharedBoolean(const std::string& name) const {
  // SharedAnswer would give its fallback 2, meaning mixed, for an empty vector.
  if (notes_.empty()) return 0;
  return SharedAnswer<int>(
      notes_, [&name](Node* note) { return note->GetBoolean(name) ? 1 : 0; }, 2);
}

PColor NodeVector::SharedColor(const std::string& name) const {
  return SharedAnswer<PColor>(
      notes_, [&name](Node* note) { return note->GetColor(name); }, PColor(0x8000, 0x8000, 0x8000));
}

std::string NodeVector::TitleList() const {
  return Titles(true);
}

std::string NodeVector::TitleListUnicode() const {
  return Titles(false);
}

std::string NodeVector::Titles(bool macRoman) const {
  if (notes_.empty()) return {};
  std::vector<long> depths;
  for (Node* note : notes_) depths.push_back(note->GetLong("OutlineDepth"));
  // Needs at least one depth to point at, which the early return for no notes ensures.
  const long shallowest = *std::min_element(depths.begin(), depths.end());
  std::string titles;
  for (std::size_t i = 0; i < notes_.size(); ++i) {
    // Depths 3, 4, 3 give 0, 1 and 0 tabs; taking away the smallest depth keeps the count from
    // going negative.
    titles.append(static_cast<std::size_t>(depths[i] - shallowest), '\t');
    const std::string name = notes_[i]->DisplayName();
    titles += macRoman ? UnicodeString(name, true).MacRoman() : name;
    titles += '\r';
  }
  return titles;
}

void NodeVector::Set(const std::string& name, const std::string& value) const {
  if (notes_.empty()) return;
  // Opened on the first note, hence the test for an empty vector, and held until the function
  // ends, after the last note is set.
  StChanges batch(notes_.front());
  for (Node* note : notes_) note->Set(name, value);
}

bool NodeVector::SameParent() const {
  // The first note is asked for its father only when there is one. Notes that all have a null
  // father count as sharing it.
  return notes_.empty() ||
         std::all_of(notes_.begin(), notes_.end(), [father = notes_.front()->Father()](Node* note) {
           return note->Father() == father;
         });
}

bool NodeVector::AgentsAndContainers() const {
  // True for an empty vector, unlike OnlyAdornments.
  return std::all_of(notes_.begin(), notes_.end(),
                     [](const Node* note) { return note->IsAgent() || note->IsContainer(); });
}

NodeVector NodeVector::Newest(int count) const {
  return NewestBy("Created", count);
}

NodeVector NodeVector::MostRecentlyModified(int count) const {
  return NewestBy("Modified", count);
}

NodeVector NodeVector::NewestBy(const std::string& dateName, int count) const {
  ThrowIfNot(count >= 0, "negative count of newest notes");
  // Each date is read once; equal dates keep the vector's order.
  std::vector<std::pair<STime, Node*>> dated;
  for (Node* note : notes_) dated.emplace_back(note->GetDate(dateName), note);
  std::stable_sort(dated.begin(), dated.end(),
                   [](const auto& a, const auto& b) { return NewerThan(a.first, b.first); });
  std::size_t kept = static_cast<std::size_t>(count);
  // Of five notes, a count of 2 keeps two, while 0 or 9 keeps all five. Undated notes sort first
  // and so use up places in the count before dated ones.
  if (kept == 0 || kept > dated.size()) kept = dated.size();
  NodeVector newest;
  for (std::size_t i = 0; i < kept; ++i) newest.notes_.push_back(dated[i].second);
  return newest;
}

bool NodeVector::GetCommonInheritedValueAsString(const std::string& name, std::string& text) const {
  // Cleared before any return, so a false answer never leaves the caller's old text behind.
  text.clear();
  if (notes_.empty()) return false;
  const Value* shared = notes_.front()->InheritFromPrototype(name);
  if (shared == nullptr) return false;
  for (Node* note : notes_) {
    // Addresses are compared, not contents: equal values stored separately count as different.
    if (note->InheritFromPrototype(name) != shared) return false;
  }
  Node* prototype = notes_.front()->GetPrototype();
  if (prototype != nullptr) text = prototype->GetShortString(name);
  return true;
}

STime NodeVector::EarliestDate(const std::string& name) const {
  return DateBy(name, [](const STime& a, const STime& b) { return a < b; });
}

STime NodeVector::LatestDate(const std::string& name) const {
  return DateBy(name, [](const STime& a, const STime& b) { return a > b; });
}

template <typename Before>
STime NodeVector::DateBy(const std::string& name, Before before) const {
  STime chosen(0);
  for (Node* note : notes_) {
    const STime date = note->GetDate(name);
    // The first dated note is taken whatever `before` says, since the starting value is no real
    // date to compare with. Dates never, 30, 10 under EarliestDate choose 30, then 10.
    if (!date.IsNever() && (chosen.IsNever() || before(date, chosen))) chosen = date;
  }
  return chosen;
}

const Node* ConstNodeVector::at(int index) const {
  return notes_[CheckedIndex(index, notes_.size())];
}
