// Where a note stands on its parent's map: its position on the quarter-unit grid,
// the reading order of siblings, free places near neighbours, and the boxes that
// decide overlaps and which adornments a note lies on.
#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/changes/DocumentEdits.h"
#include "foundation/geometry/Coordinates.h"
#include "foundation/core/Failure.h"
#include "foundation/geometry/SRect.h"
#include "model/attributes/AttributeBinding.h"
#include "model/document/Hypertext.h"
#include "model/notes/BoundSizes.h"
#include "model/notes/Node.h"
#include "model/values/Value.h"

namespace {

// The space left between neighbouring notes.
constexpr double kGap = 0.5;
// A row ends this far right of its left edge at the least.
constexpr double kRowWidth = 20.0;
// A note pushed further than this right of its proposed place starts a new row.
constexpr double kMaxShift = 100.0;

struct Box {
  double x, y, width, height;
};

// A clean-up asks this of every note it places, for each smart adornment.
Box BoxOf(const Node& note) {
  Box box{};
  note.GetPosition(box.x, box.y);
  box.width = BoundWidth(note);
  box.height = BoundHeight(note);
  return box;
}

// The box in hundredths of a unit, truncated toward zero.
SRect Hundredths(const Box& box) {
  using Coordinates::Truncate;
  // An x of 1.25 and a width of 2 give the edges 125 and 325. The far edge is truncated from the
  // sum, not from the width alone.
  return SRect(Truncate(box.x * 100), Truncate(box.y * 100), Truncate((box.x + box.width) * 100),
               Truncate((box.y + box.height) * 100));
}

}  // namespace

// Every layout, drawing and clean-up reads the place of every note: the
// definitions are bound once per registry index (and thread: saves read notes
// from several).
void Node::GetPosition(double& x, double& y) const {
  thread_local AttributeBinding xpos("Xpos"), ypos("Ypos");
  x = xpos.DoubleOf(*this);
  y = ypos.DoubleOf(*this);
}

// Snaps both coordinates to the grid before storing them, so a later GetPosition may differ from
// the values given here.
void Node::SetPosition(double x, double y) {
  Set("Xpos", Value::ForDouble(Grid(x)));
  Set("Ypos", Value::ForDouble(Grid(y)));
}

double Node::Grid(double v) const {
  // 1.3 becomes 5.2, rounds to 5 and gives 1.25. Halves go away from zero, so 0.125 gives 0.25 and
  // -0.125 gives -0.25.
  return std::round(4 * v) * 0.25;
}

double Node::GetWidth() const {
  return 2.0;
}

double Node::GetHeight() const {
  return 1.0;
}

// Reading order is by row first, then from left to right: 1 when this note comes before the point,
// -1 when it comes after, 0 when both coordinates are equal. The exact comparison works for grid
// values because quarters are exact in a double.
int Node::ComparePosition(double x, double y) const {
  double px = 0, py = 0;
  GetPosition(px, py);
  if (py < y || (py == y && px < x)) return 1;
  if (py > y || (py == y && px > x)) return -1;
  return 0;
}

bool Node::IsBefore(double x, double y) const {
  // A note standing exactly on the point counts as before it.
  return ComparePosition(x, y) >= 0;
}

bool Node::IsBefore(const Node* other) const {
  ThrowIfNot(other != nullptr, "a note to compare with is needed");
  double ox = 0, oy = 0;
  other->GetPosition(ox, oy);
  switch (ComparePosition(ox, oy)) {
    case 1:
      return true;
    case -1:
      return false;
    default:
      // Two notes in the same place would each be before the other by the point form, so their IDs
      // decide here.
      return GetID().Compare(other->GetID()) == 1;
  }
}

// Finds the son after which a note placed at the point belongs, or null when it would come first.
// The walk stops at the first son beyond the point, so it relies on the sons being in reading
// order.
Node* Node::PreceedsInMap(const Node* note, double x, double y) const {
  const double gx = Grid(x), gy = Grid(y);
  Node* passed = nullptr;
  for (Node* child = Son(); child != nullptr; child = child->Brother()) {
    // The note being placed is passed untested, since its old position must not end the walk.
    if (child != note && !child->IsBefore(gx, gy)) break;
    passed = child;
  }
  // A note cannot follow itself, so when it was the last one passed its elder brother is the
  // answer.
  if (passed != nullptr && passed == note) return passed->ElderBrother();
  return passed;
}

void Node::CalculateMapPosition(const Node* parent, const Node* after, const Node* next, double& x,
                                double& y) const {
  FindAPlaceNear(after, next, x, y);
}

void Node::FindAPlaceNear(const Node* after, const Node* next, double& x, double& y) const {
  if (after == nullptr && next == nullptr) {
    x = y = 0;
    return;
  }
  double ax = 0, ay = 0, nx = 0, ny = 0;
  if (after != nullptr) after->GetPosition(ax, ay);
  if (next != nullptr) next->GetPosition(nx, ny);
  if (after == nullptr) {
    // With only a following neighbour the note goes to its left: a neighbour at x 5 and a width of
    // 2 give 5 - 2.5 = 2.5.
    x = nx - (GetWidth() + kGap);
    y = ny;
    return;
  }
  if (next != nullptr) {
    // Midway works only when the next note is further right: (0, 0) and (4, 2) give (2, 1).
    // Otherwise the next note stands at or left of this column, and the place directly right of
    // `after` is taken.
    if (nx > ax) {
      x = (ax + nx) / 2;
      y = (ay + ny) / 2;
    } else {
      x = ax + kGap + after->GetWidth();
      y = ay;
    }
    return;
  }
  x = ax + after->GetWidth() + kGap;
  y = ay;
  const Node* row = after->Father();
  if (row == nullptr) return;
  double left = 0, top = 0, right = 0, bottom = 0;
  row->GetMapBounds(left, top, right, bottom);
  // The bounds come from positions, so `right` is the largest x of a son, not its far edge. With
  // left 0 and right 17.5, a note after the last one gets x 20, which reaches the row's end and
  // wraps to x 0 below the lowest son. With right 15 it gets 17.5 and stays in the row.
  if (x < std::max(right, left + kRowWidth)) return;
  x = left;
  y = bottom + kGap + GetHeight();
}

// The incoming x and y are overwritten: the search starts one step right of this note. Only an
// identical position counts as taken, so the chosen place may still overlap a sibling's box.
void Node::ChoosePositionNear(double& x, double& y) const {
  GetPosition(x, y);
  x += GetWidth() + kGap;
  const Node* parent = Father();
  if (parent == nullptr) return;
  for (Node* child = parent->Son(); child != nullptr;) {
    double cx = 0, cy = 0;
    child->GetPosition(cx, cy);
    if (cx == x && cy == y) {
      x += kGap;
      y += kGap;
      // The shifted place may hit a son already passed, so the scan starts again. Each shift goes
      // right and down, so a finite list of sons is soon left behind.
      child = parent->Son();
    } else {
      child = child->Brother();
    }
  }
}

void Node::AvoidCollision(const Node* container, double& x, double& y) const {
  const double width = GetDouble("Width");
  const double height = GetDouble("Height");
  if (container == nullptr || IsHidden()) return;
  const Node* parent = Father();
  const bool insideAgent = parent != nullptr && parent->IsAgent();
  std::vector<Box> others;
  // Starting from the proposed y keeps a new row from ending up above the proposed place.
  double bottom = y;
  for (Node* child = container->Son(); child != nullptr; child = child->Brother()) {
    if (child->IsAdornment() || child->IsSeparator()) continue;
    if (child->IsHidden()) return;
    if (child == this) continue;
    // Inside an agent, a child with the same original as this note is no obstacle.
    if (insideAgent && child->GetOriginal() == GetOriginal()) continue;
    others.push_back(BoxOf(*child));
    bottom = std::max(bottom, others.back().y + others.back().height);
  }
  double proposed = x;
  for (auto c = others.begin(); c != others.end();) {
    // Touching counts at this note's right and lower edges but not at its left and upper ones.
    // That is why moving to a box's right edge clears that box, while a free space exactly as wide
    // as the note is still too narrow.
    const bool collides = c->y <= y + height && y < c->y + c->height && c->x <= proposed + width &&
                          proposed < c->x + c->width;
    if (!collides) {
      ++c;
      continue;
    }
    const double past = c->width > 0 ? c->x + c->width : c->x + kGap;
    // The shift is measured from the original x: from x 3, a place beyond 103 starts a new row. At
    // y = bottom no box reaches lower, so nothing collides and the loop ends.
    if (past > x + kMaxShift) {
      y = bottom;
      proposed = x;
    } else {
      proposed = past;
    }
    c = others.begin();
  }
  x = proposed;
}

void Node::GetMapBounds(double& left, double& top, double& right, double& bottom) const {
  left = top = right = bottom = 0;
  for (Node* child = Son(); child != nullptr; child = child->Brother()) {
    double cx = 0, cy = 0;
    child->GetPosition(cx, cy);
    // The first son sets all four bounds, so sons at x 5 and 8 give 5 to 8 and not 0 to 8. Without
    // sons the bounds stay 0.
    if (child == Son()) {
      left = right = cx;
      top = bottom = cy;
      continue;
    }
    left = std::min(left, cx);
    right = std::max(right, cx);
    top = std::min(top, cy);
    bottom = std::max(bottom, cy);
  }
}

bool Node::Overlaps(const Node* other) const {
  if (other == nullptr) return false;
  return Hundredths(BoxOf(*this)).Overlaps(Hundredths(BoxOf(*other)));
}

bool Node::OnAdornment(const Node* adornment) const {
  double x = 0, y = 0;
  GetPosition(x, y);
  return OnAdornmentAt(adornment, x, y);
}

// Takes the place as an argument so that a position can be tested without storing it; the size is
// still the note's own. Only siblings can match.
bool Node::OnAdornmentAt(const Node* adornment, double x, double y) const {
  if (adornment == nullptr || adornment->Father() != Father() || IsSeparator() || IsHidden() ||
      adornment->IsHidden()) {
    return false;
  }
  Box box = BoxOf(*this);
  box.x = x;
  box.y = y;
  return Hundredths(box).Overlaps(Hundredths(BoxOf(*adornment)));
}

// Every move asks this of the note moved, so the siblings are not walked:
// the parent keeps its adornments.
NodeVector Node::OnAdornments() const {
  NodeVector lying;
  const Node* parent = Father();
  if (parent == nullptr) return lying;
  // An adornment lies only on the adornments after it.
  const bool adornment = IsAdornment();
  // For adornments A, B and C in sibling order, B can lie only on C, while a plain note can lie on
  // all three.
  bool passedSelf = false;
  for (Node* sibling : parent->ChildAdornments()) {
    if (sibling == this) {
      passedSelf = true;
      continue;
    }
    if (adornment && !passedSelf) continue;
    if (OnAdornment(sibling)) lying.Insert(sibling);
  }
  return lying;
}

// The list is built on the first call after a change and keeps sibling order, hidden adornments
// included. The reference is to the member itself, so a later rebuild changes what the caller
// sees.
const std::vector<Node*>& Node::ChildAdornments() const {
  if (adornmentsKnown_) return childAdornments_;
  childAdornments_.clear();
  for (Node* child = Son(); child != nullptr; child = child->Brother()) {
    if (child->IsAdornment()) childAdornments_.push_back(child);
  }
  adornmentsKnown_ = true;
  return childAdornments_;
}

void Node::AdornmentJoined() {
  adornmentsKnown_ = false;
}

void Node::SonLinked(Tree* son) {
  DocumentEdits::AddOther();
  if (document_ != nullptr) document_->SonsChanged(this);
  if (static_cast<Node*>(son)->IsAdornment()) adornmentsKnown_ = false;
}

// Asks nothing of the son, which may be half destroyed.
void Node::SonUnhooking(Tree* son) {
  DocumentEdits::AddOther();
  if (document_ != nullptr) document_->SonsChanged(this);
  if (!adornmentsKnown_) return;
  // Only the address is compared. The old entry stays in the list until ChildAdornments rebuilds
  // it, so the list must be read through that method.
  const auto found = std::find(childAdornments_.begin(), childAdornments_.end(), son);
  if (found != childAdornments_.end()) adornmentsKnown_ = false;
}

void Node::SonsReordered() {
  DocumentEdits::AddOther();
  if (document_ != nullptr) document_->SonsChanged(this);
  // OnAdornments depends on the order of this list, so a new order makes it stale even with the
  // same sons.
  adornmentsKnown_ = false;
}

Node* Node::FindAdornment() const {
  // The root has no siblings to search, and the loop below needs a father.
  if (IsRoot()) return nullptr;
  for (Node* sibling = Father()->Son(); sibling != nullptr; sibling = sibling->Brother()) {
    if (sibling != this && sibling->IsAdornment() && sibling->Overlaps(this)) return sibling;
  }
  return nullptr;
}

NodeVector Node::Adornments() const {
  NodeVector adornments;
  for (Node* child = Son(); child != nullptr; child = child->Brother()) {
    if (child->IsAdornment() && !child->IsHidden()) adornments.push_back(child);
  }
  return adornments;
}

NodeVector Node::SmartAdornments() const {
  NodeVector smart;
  for (Node* adornment : Adornments()) {
    // A priority of 0 still counts; a negative one leaves the adornment out, even when it has a
    // query.
    if (!adornment->GetString("AgentQuery").empty() && adornment->GetLong("AgentPriority") >= 0) {
      smart.push_back(adornment);
    }
  }
  return smart;
}
