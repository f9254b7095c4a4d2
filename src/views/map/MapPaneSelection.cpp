// The pane's selection, status line, hover, neighbourhood and link-animation
// members, handed to its selection face (MapSelection).
#include "model/notes/Node.h"
#include "views/map/MapPane.h"
#include "views/map/MapSelection.h"

// Selection.

bool MapPane::IsSelected(const Node* note) const {
  // The answer comes from the note's own flag and not from selection_, so it says nothing about
  // which pane made the selection. A null note is simply not selected.
  return note != nullptr && note->IsSelected();
}

// ToggleExpand relies on this to find a selection inside the note being toggled, and it accepts
// null as no selection.
Node* MapPane::GetSelectedCell() const {
  return selection_->GetSelectedCell();
}

std::size_t MapPane::SelectionCount() const {
  return selection_->SelectionCount();
}

// The vector is returned by value, so a caller may change the selection while going through it.
NodeVector MapPane::GetSelectedCells() const {
  return selection_->GetSelectedCells();
}

// The two flags are easily swapped: scroll comes first, then extend. ToggleExpand passes false for
// both, and MenuSelect asks only for the scroll.
void MapPane::Select(Node* note, bool scroll, bool extend) {
  selection_->Select(note, scroll, extend);
}

void MapPane::DoSelect(LayoutInfo* info, LayoutInfo* anchor, bool toggle, bool extend) {
  selection_->DoSelect(info, anchor, toggle, extend);
}

// MenuSelect asks this first and turns to the viewer when the answer is false.
bool MapPane::CanSelect(const Node* note) const {
  return selection_->CanSelect(note);
}

// The status line and the hover.

void MapPane::Describe(const MapItem& item) {
  selection_->Describe(item);
}

void MapPane::SetHover(LayoutInfo* info) {
  selection_->SetHover(info);
}

// Neighbourhood.

void MapPane::UpdateNeighborhood(bool animate) {
  selection_->UpdateNeighborhood(animate);
}

bool MapPane::EnactNeighborhoods() const {
  return selection_->EnactNeighborhoods();
}

double MapPane::NeighborhoodOpacity() const {
  return selection_->NeighborhoodOpacity();
}

void MapPane::SetNeighborhoodOpacity(double opacity) {
  selection_->SetNeighborhoodOpacity(opacity);
}

// Link animation.

void MapPane::AnimateLinks() {
  selection_->AnimateLinks();
}

void MapPane::ScheduleRepeating() {
  selection_->ScheduleRepeating();
}
