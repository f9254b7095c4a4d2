/*
 * Computes new positions for the notes in a container and writes them to the notes inside an
 * StChanges scope. Prepare fills placements_ with the old and new position of each moved note;
 * RedoSelf calls it only while that list is empty and then applies the new positions, while
 * UndoSelf applies the old ones. The row, column, box and nudge classes replace only Prepare,
 * taking their notes from Children and MovedNodes and recording through Place. CleanUpNow and
 * GridPlaces use the plain grid without posting an action.
 */
#include "actions/edits/notes/NodeCleanupAction.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "foundation/changes/StChanges.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"

namespace {

constexpr double kNarrow = 0.5;
constexpr double kWide = 1.0;

// To the nearest half unit, halves away from zero.
double HalfUnit(double v) {
  // For 1.3 this rounds 2.6 to 3 and gives 1.5; for -0.75 it rounds -1.5 to -2 and gives -1.
  return 0.5 * std::round(2 * v);
}

double Width(const Node* note) {
  return note->GetWidth();
}

double Height(const Node* note) {
  return note->GetHeight();
}

}  // namespace

// container_ keeps the container as given, while GetNode gives the original when it is an alias.
// Children are read from container_ and moved within it; the change scopes of redo and undo use
// GetNode.
NodeCleanupAction::NodeCleanupAction(Node* container, double spacing, bool staggered)
    : NodeAction(container, kCleanup),
      container_(container),
      spacing_(spacing),
      staggered_(staggered) {}

std::unique_ptr<NodeCleanupAction> NodeCleanupAction::Make(int kind, Node* container) {
  if (container == nullptr || container->Son() == nullptr) return nullptr;
  switch (kind) {
    case kGridNarrow:
      return std::make_unique<NodeCleanupAction>(container, kNarrow, false);
    case kGridNarrowStaggered:
      return std::make_unique<NodeCleanupAction>(container, kNarrow, true);
    case kGridWide:
      return std::make_unique<NodeCleanupAction>(container, kWide, false);
    case kGridWideStaggered:
      return std::make_unique<NodeCleanupAction>(container, kWide, true);
    case kRow:
      return std::make_unique<NodeCleanupRowAction>(container, kNarrow);
    case kColumn:
      return std::make_unique<NodeCleanupColumnAction>(container, kNarrow);
    case kBox:
      return std::make_unique<NodeCleanupBoxAction>(container, kNarrow);
    case kDrawTogether:
      // A factor below 1 draws positions towards the origin and one above 1 pushes them away: x =
      // 10 becomes 8 with 0.8 and 12 with 1.2.
      return std::make_unique<NodeNudgeAction>(container, 0.8);
    case kSpreadApart:
      return std::make_unique<NodeNudgeAction>(container, 1.2);
    default:
      return nullptr;
  }
}

void NodeCleanupAction::CleanUpNow(Node* container, double spacing) {
  if (container == nullptr) return;
  StChanges batch(container);
  // All places are worked out before the first note moves, so no move can influence the layout of
  // the notes after it.
  for (const EditingActions::GridPlace& place : GridPlaces(container, spacing)) {
    place.note->DoMoveTo(container, place.x, place.y);
  }
}

std::vector<EditingActions::GridPlace> NodeCleanupAction::GridPlaces(Node* container,
                                                                     double spacing) {
  std::vector<EditingActions::GridPlace> places;
  if (container == nullptr) return places;
  // A local action that is never posted: Prepare only records placements, so neither the notes nor
  // an undo stack change.
  NodeCleanupAction cleanup(container, spacing, false);
  cleanup.Prepare();
  for (const Placement& placed : cleanup.placements_) {
    if (placed.newX == placed.oldX && placed.newY == placed.oldY) continue;
    places.push_back({placed.note, placed.newX, placed.newY});
  }
  return places;
}

NodeVector NodeCleanupAction::Children() const {
  NodeVector children;
  for (Node* child = container_->Son(); child != nullptr; child = child->Brother()) {
    if (!child->IsHidden()) children.push_back(child);
  }
  return children;
}

NodeVector NodeCleanupAction::MovedNodes(const NodeVector& children) const {
  // Only an adornment gathers notes lying on it; an agent's query does not.
  const NodeVector smart = QueryAdornments();
  NodeVector candidates;
  NodeVector selected;
  for (Node* child : children) {
    // The selection is gathered after this filter, so a selected note that is locked or lies on a
    // smart adornment does not count towards the two that are needed.
    if (child->IsLocked() || child->IsAdornment() || child->IsSeparator() ||
        std::any_of(smart.begin(), smart.end(),
                    [child](const Node* adornment) { return child->OnAdornment(adornment); })) {
      continue;
    }
    candidates.push_back(child);
    if (child->IsSelected()) selected.push_back(child);
  }
  // One selected note does not narrow the arrangement: of five movable notes with one selected all
  // five are arranged, with two selected only those two.
  return selected.size() >= 2 ? selected : candidates;
}

bool NodeCleanupAction::OnlySelectedNotes(const NodeVector& moved) const {
  // Compares with the unhidden children, so a single locked note or adornment among them makes
  // this true even when nothing is selected.
  return moved.size() != Children().size();
}

// Kept as the note will hold it, on its grid of quarter units, so that a note
// already in its place is seen to be.
void NodeCleanupAction::Place(Node* note, double x, double y) {
  double oldX = 0, oldY = 0;
  note->GetPosition(oldX, oldY);
  placements_.push_back({note, note->Grid(x), note->Grid(y), oldX, oldY});
}

void NodeCleanupAction::LineUp(bool across) {
  const NodeVector moved = MovedNodes(Children());
  if (moved.empty()) return;
  double x = 0, y = 0;
  moved.at(0)->GetPosition(x, y);
  for (Node* note : moved) {
    Place(note, x, y);
    (across ? x : y) += (across ? Width(note) : Height(note)) + Spacing();
  }
}

void NodeCleanupAction::RedoSelf() {
  StChanges batch(GetNode());
  // The list must survive undo, or the next redo would lay the notes out afresh. When no note
  // could be moved it stays empty, and Prepare runs again at every redo.
  if (placements_.empty()) Prepare();
  for (const Placement& placed : placements_) {
    placed.note->DoMoveTo(container_, placed.newX, placed.newY);
  }
}

void NodeCleanupAction::UndoSelf() {
  StChanges batch(GetNode());
  for (const Placement& placed : placements_) {
    placed.note->DoMoveTo(container_, placed.oldX, placed.oldY);
  }
}

void NodeCleanupAction::Prepare() {
  const NodeVector moved = MovedNodes(Children());
  const std::size_t n = moved.size();
  if (n == 0) return;
  // The nearest whole number to the square root: 3 notes give 2 columns and 10 give 3. With at
  // least one note it is never below 1.
  const long columns = std::lround(std::sqrt(double(n)));
  const double scale = container_->GetDouble("InteriorScale");
  const double height = container_->GetHeight();
  double x0 = 0, y0 = 0;
  // When only part of the children move, the grid starts at their smallest x and smallest y, which
  // may come from two different notes. Otherwise it starts half a unit inside the interior's
  // top-left corner.
  if (OnlySelectedNotes(moved)) {
    moved.at(0)->GetPosition(x0, y0);
    for (const Node* note : moved) {
      double x = 0, y = 0;
      note->GetPosition(x, y);
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
    }
  } else {
    // The interior extends half its scaled size to each side of the origin: a width of 10 with a
    // scale of 2 starts at -10 + 0.5 = -9.5.
    x0 = -0.5 * container_->GetWidth() * scale + 0.5;
    y0 = -0.5 * height * scale + 0.5;
  }
  x0 = HalfUnit(x0);
  y0 = HalfUnit(y0);
  if (!container_->IsRoot() && !container_->IsAgent()) y0 += 0.25 * height * scale;

  // Each size read once: an agent's grid holds thousands of aliases.
  std::vector<double> widths, heights;
  for (const Node* note : moved) {
    widths.push_back(Width(note));
    heights.push_back(Height(note));
  }
  // The average width sets only the row's limit; notes still advance by their own widths, so rows
  // may hold different numbers. Widths 2, 4, 3 and 3 with spacing 0.5 give a cell of 3.5, two
  // columns and a limit of x0 + 7: the first two notes reach 2.5 and then 7, which ends the row.
  const double cell = std::accumulate(widths.begin(), widths.end(), 0.0) / double(n) + spacing_;
  const double rowLimit = x0 + cell * double(columns);
  double x = x0, y = y0, rowHeight = 0;
  int rows = 0;
  const NodeVector smart = QueryAdornments();
  // Cells passed over for lying on a smart adornment. Past this many (an
  // adornment of a million units, a note of negative width that never ends
  // its row) the notes left go in rows below every smart adornment, where
  // none can lie on one.
  const std::size_t mostPassed = 4 * n + 1024;
  std::size_t passed = 0;
  for (std::size_t i = 0; i < n; ++i) {
    Node* note = moved[i];
    // A cell over a smart adornment stays empty: a note put there would lie on
    // it and be left out of the next grid, which would then move every note
    // after it, and again on every later clean-up.
    bool placed = false;
    while (!placed) {
      rowHeight = std::max(rowHeight, heights[i]);
      // Once the limit is reached the adornments are no longer asked, so each remaining note is
      // placed at its first try and the loop is sure to end.
      placed = passed >= mostPassed || !LiesOnAny(note, smart, x, y);
      if (placed) {
        Place(note, x, y);
      } else if (++passed == mostPassed) {
        // The same note is tried again at the start of the new row. Taking the larger y keeps the
        // row from going back up over notes already placed.
        x = x0;
        y = std::max(y, Below(smart));
        rowHeight = 0;
        continue;
      }
      // The step is taken after a filled cell and a skipped one alike; without it a skipped cell
      // would be tried again until the limit.
      x += widths[i] + spacing_;
      if (x < rowLimit) continue;
      x = x0;
      y += rowHeight + spacing_;
      ++rows;
      // Every second row is shifted: a cell of 3.5 with spacing 0.5 moves it by 1.75 + 0.25 = 2.
      // The row's limit is not shifted with it.
      if (staggered_ && rows % 2 == 1) x = x0 + 0.5 * cell + 0.5 * spacing_;
      rowHeight = 0;
    }
  }
}

double NodeCleanupAction::Below(const NodeVector& adornments) const {
  // Starting from 0 means the result is at least spacing_, even when every adornment ends above
  // the origin.
  double below = 0;
  for (const Node* adornment : adornments) {
    double x = 0, y = 0;
    adornment->GetPosition(x, y);
    below = std::max(below, y + Height(adornment));
  }
  return below + spacing_;
}

NodeVector NodeCleanupAction::QueryAdornments() const {
  NodeVector smart;
  for (Node* adornment : container_->Adornments()) {
    if (!adornment->GetString("AgentQuery").empty()) smart.push_back(adornment);
  }
  return smart;
}

bool NodeCleanupAction::LiesOnAny(const Node* note, const NodeVector& adornments, double x, double y) {
  return std::any_of(adornments.begin(), adornments.end(), [&](const Node* adornment) {
    // Tests the position after Grid, the one Place would record; the unrounded one could give a
    // different answer near an adornment's edge.
    return note->OnAdornmentAt(adornment, note->Grid(x), note->Grid(y));
  });
}

NodeCleanupRowAction::NodeCleanupRowAction(Node* container, double spacing)
    : NodeCleanupAction(container, spacing, false) {}

void NodeCleanupRowAction::Prepare() {
  LineUp(true);
}

NodeCleanupColumnAction::NodeCleanupColumnAction(Node* container, double spacing)
    : NodeCleanupAction(container, spacing, false) {}

void NodeCleanupColumnAction::Prepare() {
  LineUp(false);
}

NodeCleanupBoxAction::NodeCleanupBoxAction(Node* container, double spacing)
    : NodeCleanupAction(container, spacing, false) {}

void NodeCleanupBoxAction::Prepare() {
  const NodeVector moved = MovedNodes(Children());
  const int n = int(moved.size());
  if (n <= 1) return;
  // side counts the notes between the corners on each vertical edge and top those on the top edge,
  // corners included. Eight notes give side 2 and top 2, a ring 2 wide and 4 high; twelve give 3
  // and 3, a ring 3 wide and 5 high.
  const int side = std::max(n / 4, 1);
  // Must be at least 2: with 1, the test of i against top - 2 would never hold and the notes would
  // run on in a single line.
  const int top = std::max((n - 2 * (n / 4) + 1) / 2, 2);
  enum class Edge { kTop, kRight, kBottom, kLeft } edge = Edge::kTop;
  double x = 0, y = 0;
  int i = 0;
  for (Node* note : moved) {
    Place(note, x, y);
    // The note is already placed; this finds the place of the next one. The edge changes while its
    // last step is taken, so the next note, at the corner, steps in the new direction.
    switch (edge) {
      case Edge::kTop:
        x += Width(note) + Spacing();
        if (i == top - 2) {
          edge = Edge::kRight;
          i = 1;
        } else {
          ++i;
        }
        break;
      case Edge::kRight:
        y += Height(note) + Spacing();
        if (i == side + 1) {
          edge = Edge::kBottom;
          i = 1;
        } else {
          ++i;
        }
        break;
      case Edge::kBottom:
        x -= Width(note) + Spacing();
        if (i + 1 == top) edge = Edge::kLeft;
        ++i;
        break;
      case Edge::kLeft:
        y -= Height(note) + Spacing();
        ++i;
        break;
    }
  }
}

// The base class needs a spacing, but Prepare here uses only the factor.
NodeNudgeAction::NodeNudgeAction(Node* container, double factor)
    : NodeCleanupAction(container, kNarrow, false), factor_(factor) {}

void NodeNudgeAction::Prepare() {
  for (Node* note : MovedNodes(Children())) {
    double x = 0, y = 0;
    note->GetPosition(x, y);
    // Only the position is scaled, not the size: with 0.8 a note at (10, -5) goes to (8, -4).
    Place(note, factor_ * x, factor_ * y);
  }
}
