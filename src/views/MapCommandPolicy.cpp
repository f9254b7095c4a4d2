/*
 * Turns movement and selection commands for the map-like views into a destination note, then hands
 * it to GoTo or changes the view's parent first. Notes come from two sources: the selected cell,
 * from which next, previous, up and down are reckoned, and the parent note, which bounds what the
 * view shows. The plain map asks its pane for the order of notes, while the outline and chart
 * commands walk the note tree and consult which rows are expanded. Methods look the pane up when
 * they need it and test for null.
 */
#include "views/MapCommandPolicy.h"

#include "foundation/changes/StChanges.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/Node.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "views/enactments/GoInsideEnactment.h"
#include "views/enactments/GoUpEnactment.h"
#include "views/map/MapPane.h"

// The map.

MapPane* MapCommandPolicy::Pane() const {
  return dynamic_cast<MapPane*>(GetMapPane());
}

// The sign of direction gives the way to scroll: for a frame 600 high, 1 scrolls by 568 and -1 by
// -568, so 32 pixels of the old page stay visible.
void MapCommandPolicy::Page(int direction) {
  if (MapPane* pane = Pane()) {
    pane->ScrollPinnedImageBy(0, direction * (pane->Frame().Height() - 32), true);
  }
}

void MapCommandPolicy::PageUp() {
  Page(-1);
}

void MapCommandPolicy::PageDown() {
  Page(1);
}

Node* MapCommandPolicy::NextNode(Node* note) {
  MapPane* pane = Pane();
  return note != nullptr && pane != nullptr ? pane->NodeAfter(note) : nullptr;
}

Node* MapCommandPolicy::PreviousNode(Node* note) {
  MapPane* pane = Pane();
  return note != nullptr && pane != nullptr ? pane->NodeBefore(note) : nullptr;
}

void MapCommandPolicy::GoNext() {
  GoTo(NextNode(GetSelectedCell()), 0);
}

void MapCommandPolicy::GoPrevious() {
  Node* note = PreviousNode(GetSelectedCell());
  if (note != nullptr && IsInView(note)) GoTo(note, 0);
}

// The map view shows the viewed note's container with the note selected.
void MapCommandPolicy::GoUp() {
  // Read before GoTo changes what is shown, because the same note is then selected and scrolled
  // to.
  Node* viewed = GetParentNode();
  if (viewed == nullptr || viewed->IsRoot()) return;
  if (Enacting()) GoUpEnactment(GetView()).Run();
  GetView()->GoTo(viewed, 0, false);
  if (MapPane* pane = Pane()) {
    pane->ScrollTo(static_cast<const Node*>(viewed), false);
    pane->Refresh();
  }
}

void MapCommandPolicy::EnactGoInside(Node* note) {
  if (note == nullptr || !Enacting()) return;
  GoInsideEnactment(GetView(), note).Run();
  if (MapPane* pane = Pane()) pane->Refresh();
}

// The first note visited starts the selection even when the pane cannot
// select it, so that the selection held before survives only then.
void MapCommandPolicy::SelectAll() {
  Hypertext* model = GetHypertext();
  Node* viewed = GetParentNode();
  MapPane* pane = Pane();
  if (model == nullptr || viewed == nullptr || pane == nullptr) return;
  SelectionPolicy* selection = model->Selection();
  if (selection == nullptr) return;
  StChanges batch(static_cast<ChangeHolder*>(model));
  bool extend = false;
  // Starts after the viewed note, so that note itself is left out, and stops at the first note
  // outside its subtree.
  for (Node* note = viewed->Next(); note != nullptr && note->IsDescendedFrom(viewed);
       note = note->Next()) {
    if (pane->CanSelect(note)) selection->SetSelection(note, extend);
    extend = true;
  }
}

// Outlines and charts.

void HMapCommandPolicy::GoDown() {
  Node* note = GetSelectedCell();
  if (note == nullptr || note->Son() == nullptr) return;
  MapPolicy* policy = GetView()->GetMapPolicy();
  // A collapsed note is opened first, so that the son has a row to be selected in.
  if (!policy->IsExpanded(note)) policy->ExpandNode(note, true);
  GoTo(note->Son(), 0);
}

void HMapCommandPolicy::GoUp() {
  Node* viewed = GetParentNode();
  if (viewed == nullptr) return;
  Node* note = GetSelectedCell();
  Node* parent = note != nullptr ? note->Father() : nullptr;
  if (parent != nullptr && parent->IsDescendedFrom(viewed)) {
    GoTo(parent, 0);
    return;
  }
  if (viewed->IsRoot()) return;
  GetView()->SetParent(viewed->Father());
  GetView()->DoGoTo(parent, 0);
  GoTo(parent, 0);
}

void HMapCommandPolicy::GoHome() {
  Node* viewed = GetParentNode();
  MapPane* pane = Pane();
  if (viewed == nullptr) return;
  GoTo(pane != nullptr && pane->IsInView(viewed) ? viewed : viewed->Son(), 0);
}

// Follows youngest sons downwards: if the viewed note ends in B, and expanded B ends in D, the
// result is D, but with B collapsed it is B.
void HMapCommandPolicy::GoEnd() {
  Node* note = GetParentNode();
  MapPane* pane = Pane();
  if (note == nullptr || pane == nullptr) return;
  while (pane->IsExpanded(note) && note->YoungestSon() != nullptr &&
         pane->IsInView(note->YoungestSon())) {
    note = note->YoungestSon();
  }
  GoTo(note, 0);
}

// Treemaps and timelines.

void TreemapCommandPolicy::GoInside(Node* note) {
  if (note == nullptr) return;
  GetView()->SetParent(note);
  GoTo(note, 0);
}

void TimelineCommandPolicy::GoInside(Node* note) {
  // A childless note leaves both view and selection unchanged.
  if (note == nullptr || !note->HasChildren()) return;
  GetView()->SetParent(note);
  GoTo(note, 0);
}
