// The map pane's expansion of notes and the display order that keyboard
// navigation and range selection follow.
#include <charconv>

#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutPolicy.h"
#include "model/notes/Node.h"
#include "views/map/MapPane.h"

// A note without a layout record counts as collapsed, which is what makes DoNodeAfter pass over
// its children.
bool MapPane::IsExpanded(const Node* note) const {
  const LayoutInfo* info = FindInfoFor(note);
  return info != nullptr && info->expanded;
}

// Toggling only when the state differs makes repeated calls harmless and spares a layout. The flag
// becomes ToggleExpand's deep argument, and all stays false.
void MapPane::ExpandNode(Node* note, bool expand, bool flag) {
  LayoutInfo* info = FindInfoFor(note);
  if (info != nullptr && info->expanded != expand) ToggleExpand(info, false, flag);
}

// The climb starts at the father, so the note's own state is untouched, and it stops short of the
// viewed note or the root. Ancestors without a layout record are passed over by ExpandNode.
void MapPane::ExpandAncestors(Node* note) {
  if (note == nullptr) return;
  const Node* viewed = GetParent();
  for (Node* ancestor = note->Father(); ancestor != nullptr && ancestor != viewed &&
                                        !ancestor->IsRoot();
       ancestor = ancestor->Father()) {
    ExpandNode(ancestor, true, false);
  }
}

bool MapPane::CanExpand() const {
  return layoutPolicy_ != nullptr && layoutPolicy_->CanExpand();
}

// A selection hidden inside the note as it collapses moves to the note.
void MapPane::ToggleExpand(LayoutInfo* info, bool all, bool deep) {
  if (info == nullptr || info->note == nullptr || layoutPolicy_ == nullptr) return;
  Node* note = info->note;
  const Node* selected = GetSelectedCell();
  if (selected != nullptr && selected != note && selected->IsDescendedFrom(note)) {
    // The selection moves before the policy changes the layout, while the note's record is still
    // the one the caller passed.
    Select(note, false, false);
  }
  // The policy gets the pane's size with its origin at zero, not its place within the parent view.
  const SRect frame(0, 0, GetFrame().Width(), GetFrame().Height());
  layoutPolicy_->Expand(GetScale(), note, GetParent(), layoutMap_, frame, all, deep);
  Layout(false);
}

// With no record for the note, the policy is called with a null info.
void MapPane::ExpandHorizontal(Node* note) {
  if (drawingPolicy_ != nullptr) drawingPolicy_->ExpandHorizontal(FindInfoFor(note));
}

void MapPane::ExpandVertical(Node* note) {
  if (drawingPolicy_ != nullptr) drawingPolicy_->ExpandVertical(FindInfoFor(note));
}

void MapPane::ExpandHorizontal(const NodeVector& notes) {
  for (Node* note : notes) ExpandHorizontal(note);
}

void MapPane::ExpandVertical(const NodeVector& notes) {
  for (Node* note : notes) ExpandVertical(note);
}

// Items that are not numbers are skipped.
void MapPane::SetExpansionState(const std::string& text) {
  std::vector<int> positions;
  std::size_t start = 0;
  // The comparison includes the end of the text so that an empty last item is still visited; start
  // then becomes one past the size and the loop ends.
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    int position = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    const auto [stop, error] = std::from_chars(first, last, position);
    // The whole item must be consumed: "3,4a,7" gives 3 and 7. A leading space, an empty item or a
    // number too large for int is dropped as well, because from_chars fails on each.
    if (error == std::errc() && stop == last) positions.push_back(position);
    start = end + 1;
  }
  SetExpansionState(positions);
}

// Each expansion makes its children part of the order that later positions
// count.
void MapPane::SetExpansionState(const std::vector<int>& positions) {
  const Node* viewed = GetParent();
  Node* current = viewed != nullptr ? viewed->Son() : nullptr;
  if (current == nullptr) return;
  // i is the position of current in display order and only moves forward, so positions are
  // expected in ascending order; one below i would act on the current note again.
  int i = 0;
  for (int position : positions) {
    // With "0,2" and a first child A holding leaves B and C, position 0 expands A, and the two
    // steps that follow reach B and then C. Had A stayed collapsed, the same steps would have
    // passed over both.
    for (; i < position; ++i) {
      current = NodeAfter(current);
      if (current == nullptr) return;
    }
    ExpandNode(current, true, false);
  }
}

// A leaf goes to Next() and an expanded note to its first child. A collapsed note skips its
// contents: the climb begins at the note itself and takes the first brother found on the way up,
// or null once the root is reached.
Node* MapPane::DoNodeAfter(Node* note) const {
  if (note == nullptr) return nullptr;
  if (!note->HasChildren()) return note->Next();
  if (IsExpanded(note)) return note->Son();
  for (const Node* up = note; up != nullptr && !up->IsRoot(); up = up->Father()) {
    if (up->Brother() != nullptr) return up->Brother();
  }
  return nullptr;
}

// Notes without a layout record are stepped over, and since such a note counts as collapsed, its
// whole subtree goes with it.
Node* MapPane::NodeAfter(Node* note) const {
  Node* after = DoNodeAfter(note);
  while (after != nullptr && FindInfoFor(after) == nullptr) after = DoNodeAfter(after);
  return after;
}

// A note hidden inside collapsed ancestors stands for the outermost of them.
Node* MapPane::DoNodeBefore(Node* note) const {
  Node* before = note != nullptr ? note->Previous() : nullptr;
  if (before == nullptr) return nullptr;
  Node* collapsed = nullptr;
  // The loop runs on to the root without stopping at the first match, so the last assignment wins:
  // for a note in collapsed C inside collapsed B, the answer is B.
  for (Node* up = before; up != nullptr && !up->IsRoot(); up = up->Father()) {
    const LayoutInfo* info = FindInfoFor(up);
    if (info != nullptr && !info->expanded) collapsed = up;
  }
  return collapsed != nullptr ? collapsed : before;
}

Node* MapPane::NodeBefore(Node* note) const {
  // A note that is not laid out has no place in the display order, so nothing comes before it.
  if (FindInfoFor(note) == nullptr) return nullptr;
  for (Node* before = DoNodeBefore(note); before != nullptr && !before->IsRoot();
       before = DoNodeBefore(before)) {
    if (FindInfoFor(before) != nullptr) return before;
  }
  return nullptr;
}
