/*
 * Answers where a note stands relative to a designated one: below it, above it, or directly in or
 * on it. Each Value gives the empty text when either note is missing or hidden or both are the
 * same, and resolves the designator through Designated. The tests follow the Father, Son and
 * Brother links and take originals into account so that aliases are matched. For an adornment, map
 * rectangles decide instead.
 */
#include "language/functions/AADescendedFrom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "language/parser/ResultKind.h"
#include "model/notes/Node.h"

namespace {
bool SameOriginal(const Node* a, const Node* b) {
  return a->GetOriginal() == b->GetOriginal();
}

// The note the designator argument names; null for none or a hidden one.
Node* Designated(AAUnaryWithTarget& function, Node* note, AAExpression::Groups& groups) {
  AAExpression* designator = function.GetArgument();
  if (designator == nullptr) return nullptr;
  Node* target = function.TargetNode(designator->Value(note, groups), note);
  return target != nullptr && !target->IsHidden() ? target : nullptr;
}
}  // namespace

AADescendedFrom::AADescendedFrom(std::unique_ptr<AAExpression> designator)
    : AAUnaryWithTarget("descendedFrom", std::move(designator)) {}

std::string AADescendedFrom::Value(Node* note, Groups& groups) {
  if (note == nullptr || note->IsHidden()) return {};
  Node* parent = note->Father();
  if (parent == nullptr || parent->IsRoot()) return {};
  Node* target = Designated(*this, note, groups);
  if (target == nullptr || target == note) return {};
  for (Node* ancestor = parent; ancestor != nullptr && !ancestor->IsRoot();
       ancestor = ancestor->Father()) {
    // The second test accepts a note that lies inside an alias of the target.
    if (ancestor == target || ancestor->GetOriginal() == target) return kTrue;
  }
  // The walk upward sees only the note's own place; the search downward also finds its aliases
  // under the target.
  return CheckDescent(note, target) ? kTrue : kFalse;
}

bool AADescendedFrom::CheckDescent(Node* note, Node* under) const {
  // Depth first, each child before its own children, without recursion.
  std::vector<Node*> pending{under->Son()};
  while (!pending.empty()) {
    Node* child = pending.back();
    pending.pop_back();
    if (child == nullptr) continue;
    // The sibling goes in first so that the child's own children, pushed later, are popped before
    // it. It also goes in before the hidden test, so a hidden child drops its own subtree but not
    // the siblings after it.
    pending.push_back(child->Brother());
    if (child->IsHidden()) continue;
    if (SameOriginal(child, note)) return true;
    pending.push_back(child->Son());
  }
  return false;
}

AAContains::AAContains(std::unique_ptr<AAExpression> designator)
    : AAUnaryWithTarget("contains", std::move(designator)) {}

std::string AAContains::Value(Node* note, Groups& groups) {
  if (note == nullptr || note->IsHidden()) return {};
  Node* target = Designated(*this, note, groups);
  if (target == nullptr || target == note) return {};
  for (Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    if (!child->IsHidden() && SameOriginal(child, target)) return kTrue;
  }
  return kFalse;
}

namespace {
// A note's rectangle on its map, in hundredths of a map unit.
struct MapRect {
  std::int64_t left, top, right, bottom;

  explicit MapRect(const Node* note) {
    double x = 0, y = 0;
    note->GetPosition(x, y);
    left = Hundredths(x);
    top = Hundredths(y);
    // The sum is scaled as a whole, so the cut happens once: 0.006 and 0.006 give 1, where cutting
    // each first would give 0.
    right = Hundredths(x + note->GetDouble("Width"));
    bottom = Hundredths(y + note->GetDouble("Height"));
  }

  bool Overlaps(const MapRect& other) const {
    // Strict comparisons keep touching edges apart: a right edge at 100 does not overlap a left
    // edge at 100.
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }

  // Truncated toward zero, within 32 bits.
  static std::int64_t Hundredths(double units) {
    const double scaled = std::clamp(units * 100, -2147483648.0, 2147483647.0);
    return static_cast<std::int64_t>(std::isnan(scaled) ? 0 : scaled);
  }
};
}  // namespace

AAInside::AAInside(std::unique_ptr<AAExpression> designator)
    : AAUnaryWithTarget("inside", std::move(designator)) {}

std::string AAInside::Value(Node* note, Groups& groups) {
  if (note == nullptr || note->IsHidden()) return {};
  Node* target = Designated(*this, note, groups);
  if (target == nullptr || target == note) return {};
  const Node* original = note->GetOriginal();
  if (target->IsAdornment()) {
    // An alias and its original may lie on different maps, so either one's place can answer.
    return OnAdornment(note, target) || OnAdornment(original, target) ? kTrue : kFalse;
  }
  return target == note->Father() || target == original->Father() ? kTrue : kFalse;
}

bool AAInside::OnAdornment(const Node* note, const Node* adornment) const {
  // Positions are compared only between notes with the same father, that is, on the same map.
  if (note->Father() != adornment->Father() || note->IsAdornment()) return false;
  return MapRect(note).Overlaps(MapRect(adornment));
}

int AADescendedFrom::ResultType(Node* note) {
  return ResultKind::kTruth;
}

int AAContains::ResultType(Node* note) {
  return ResultKind::kTruth;
}

int AAInside::ResultType(Node* note) {
  return ResultKind::kTruth;
}
