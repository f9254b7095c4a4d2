/*
 * Supplies what the tree-shaped windows share: their two policies, and a move to a note that first
 * tries to select it in place and changes the viewed parent when that fails.
 */
#include "otherviews/HMapView.h"

#include "model/notes/Node.h"
#include "views/MapCommandPolicy.h"
#include "views/MapPolicy.h"
#include "views/map/MapPane.h"

std::unique_ptr<CommandPolicy> HMapView::CreateCommandPolicy() {
  return std::make_unique<HMapCommandPolicy>(this);
}

std::unique_ptr<MapPolicy> HMapView::CreateMapPolicy() {
  return std::make_unique<HMapPolicy>(this);
}

namespace {

// An adornment stands for the first of its siblings that is not one.
Node* RowFor(Node* note) {
  if (!note->IsAdornment() || note->Father() == nullptr) return note;
  for (Node* sibling = note->Father()->Son(); sibling != nullptr; sibling = sibling->Brother()) {
    if (!sibling->IsAdornment()) return sibling;
  }
  return note;
}

}  // namespace

void HMapView::DoGoTo(Node* note, long) {
  if (note == nullptr) return;
  MapPane* pane = Pane();
  if (pane != nullptr) pane->CancelEditRequest();
  const Node* viewed = GetParentNode();
  if (pane != nullptr && viewed != nullptr && note->IsDescendedFrom(viewed)) {
    Node* row = RowFor(note);
    if (pane->CanSelect(row)) {
      pane->Select(row, true, false);
      pane->ScrollTo(static_cast<const Node*>(row), true);
      EnableUpButton();
      return;
    }
  }
  // Reached when the note lies outside the viewed tree or its row cannot be selected; a note
  // without a father becomes the viewed note itself.
  SetParent(note->Father() != nullptr ? note->Father() : note);
  EnableUpButton();
}

bool HMapView::CanHoist(Node*) const {
  return Pane() == nullptr || !Pane()->EditingName();
}

void HMapView::ExpandViewSelf(Node* note) {
  if (note != nullptr) DoGoTo(note, 0);
}
