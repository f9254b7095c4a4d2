/*
 * Turns the viewed note and the notes it connects to into positions around the point (0, 0),
 * computed in floating point and stored as integer rectangles. Prepare clears the marks of the
 * previous pass, places the viewed note and starts Flower, which places a note's neighbours
 * through AddNode and then calls itself for them with a smaller radius and one ring less. The
 * angle, radius and origin that AddNode leaves in the record are what MoveTo later needs to turn a
 * drop back into the two attributes. Angles grow clockwise, since y runs downward.
 */
#include "otherviews/IrisViewLayoutPolicy.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <unordered_set>

#include "actions/edits/attributes/ChangeAttributeAction.h"
#include "foundation/core/Failure.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/notes/Node.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Bounds the step between two notes of a fan, not the fan itself: 30 degrees, reached with six
// neighbours or fewer.
constexpr double kWidestFan = kPi / 6;
// Fans start just below the horizontal.
constexpr double kFanTilt = 0.01;
constexpr double kSmallestDx = 0.001;
constexpr const char* kRadius = "IrisRadius";
constexpr const char* kAngle = "IrisAngle";
constexpr int kTitlePart = 1;
constexpr int kBodyPart = 2;

std::int32_t Clamp32(double value) {
  // A quarter of the 32-bit range leaves room to add widths and offsets to the result without
  // overflow. NaN and infinities have no integer value, so they become 0 before the conversion.
  constexpr double kLimit = std::numeric_limits<std::int32_t>::max() / 4;
  if (!std::isfinite(value)) return 0;
  return std::int32_t(std::clamp(value, -kLimit, kLimit));
}

// The edge of the text the next ring grows from: its right middle when the
// note faces right, else its left middle.
SPoint FacingEdge(const LayoutInfo& record) {
  const SRect& t = record.titleRect;
  const std::int32_t middle = t.Top() + t.Height() / 2;
  return std::cos(record.spare1) >= 0 ? SPoint(t.Right(), middle) : SPoint(t.Left(), middle);
}

// The note's record when this pass has placed it.
LayoutInfo* Placed(const LayoutMap& map, const Node* note) {
  LayoutInfo* record = map.Get(note);
  return record != nullptr && record->used ? record : nullptr;
}

}  // namespace

void IrisViewLayoutPolicy::Prepare(double, Node* viewed, LayoutMap& map, const SRect&, int) {
  // Records this pass does not place are dropped after it: the pane may
  // still point at the others.
  map.MarkAllNodesUnused();
  flowered_.clear();
  if (viewed == nullptr) return;
  // Radius 0 keeps the viewed note on the origin whatever its "IrisRadius" says. AddNode may
  // refuse the note, as it does an adornment, hence the check before the record is touched.
  AddNode(viewed, SPoint(0, 0), 0, 0, map);
  if (LayoutInfo* record = Placed(map, viewed)) record->alignTop = true;
  Flower(viewed, SPoint(0, 0), irisScale_, 0, kRings, map, true);
}

void IrisViewLayoutPolicy::AddNode(Node* note, const SPoint& origin, double r, double angle,
                                   LayoutMap& map) {
  if (note == nullptr || Placed(map, note) != nullptr || note->IsAdornment()) return;
  if (note->IsSeparator() && !note->HasChildren()) return;
  LayoutInfo* record = ThrowIfNil(map.CreateFor(note), "no Iris record");
  record->ResetKeepingNote();
  record->note = note;
  record->visible = true;
  record->used = true;
  record->arrowSize = 0;
  record->layoutScale = 1.0;
  // With r = 200 an "IrisRadius" of 2 gives 400 pixels, and 5 is cut to 3 and gives 600.
  // "IrisAngle" is in degrees and is added to the slot's angle: 90 on a slot at 0 points straight
  // down.
  const double k = std::min(note->GetDouble(kRadius), kLargestRadius);
  const double theta = note->GetDouble(kAngle) * kPi / 180 + angle;
  const double d = k * r;
  record->spare1 = theta;
  record->spare2 = r;
  record->sparePoint = origin;
  record->alignLeft = std::cos(theta) < 0;
  record->x = origin.h + d * std::cos(theta);
  record->y = origin.v + d * std::sin(theta);
  Measure(*record);
  CenterVertically(*record);
}

void IrisViewLayoutPolicy::Measure(LayoutInfo& record) const {
  const std::int32_t x = Clamp32(record.x), y = Clamp32(record.y);
  const Node* note = record.note;
  const int width = note->HasChildren() ? kContainerWidth : kLeafWidth;
  record.textSize = note->OutlineTextSize(TextSize());
  record.titleRect = SRect(x, y, x + width, y);
  const SRect t = CalculateTextRect(record);
  SRect frame = t;
  if (record.HasBadge()) frame.SetLeft(frame.Left() - kBadgeWidth);
  frame.SetRight(frame.Right() + kBadgeWidth);
  SRect text = t;
  if (record.alignLeft) {
    // Moves the box to the left of its anchor. Without a badge, text from 0 to 100 has a frame
    // from 0 to 116; the shift of -100 ends the text at the anchor and leaves the 16 pixels on the
    // right beyond it.
    const std::int32_t by = -(frame.Width() - kBadgeWidth);
    frame.Offset(by, 0);
    text.Offset(by, 0);
  }
  record.frame = frame;
  record.titleRect = text;
  record.width = frame.Width();
  record.height = frame.Height();
}

void IrisViewLayoutPolicy::CenterVertically(LayoutInfo& record) const {
  const std::int32_t by = Clamp32(record.y) - (record.frame.Top() + record.frame.Height() / 2);
  record.frame.Offset(0, by);
  record.titleRect.Offset(0, by);
}

LinkBundle IrisViewLayoutPolicy::LinksFor(const Node* note) const {
  return note->OutboundLinks().OmitWebLinks().OmitPrototypes();
}

std::vector<Node*> IrisViewLayoutPolicy::Neighbours(Node* note, bool includeParent) const {
  std::vector<Node*> order;
  for (Node* child = note->Son(); child != nullptr; child = child->Brother()) order.push_back(child);
  for (const Link* link : LinksFor(note)) {
    // LinksFor is virtual, so an override may let web links through; they are tested again here,
    // as are links without a destination.
    if (!link->IsWebLink() && link->DestNode() != nullptr) order.push_back(link->DestNode());
  }
  const Hypertext* model = note->GetHypertext();
  Node* parent = note->Father();
  if (includeParent && parent != nullptr && (model == nullptr || parent != model->Root())) {
    order.push_back(parent);
  }
  return order;
}

void IrisViewLayoutPolicy::Flower(Node* note, const SPoint& origin, double r, double incoming,
                                  int depth, LayoutMap& map, bool includeParent) {
  if (note == nullptr || depth <= 0) return;
  const LayoutInfo* record = Placed(map, note);
  if (record == nullptr || !flowered_.insert(note).second) return;
  const std::vector<Node*> order = Neighbours(note, includeParent);
  const std::size_t e = std::unordered_set<Node*>(order.begin(), order.end()).size();
  if (e == 0) return;
  // The viewed note's neighbours share the full circle from the top: four stand at -90, 0, 90 and
  // 180 degrees. Farther out the notes spread evenly about the horizontal: three stand at -30, 0
  // and 30 degrees plus the tilt, while twelve stand 15 degrees apart and span 165, so a fan stays
  // within a half circle.
  const double step = depth == kRings ? 2 * kPi / double(e) : std::min(kPi / double(e), kWidestFan);
  double angle = depth == kRings ? -kPi / 2 : -step * double(e - 1) / 2 + kFanTilt;
  if (std::cos(incoming) < 0) angle += kPi;
  const SPoint right(record->titleRect.Right(), origin.v);
  for (Node* neighbour : order) {
    AddNode(neighbour, std::cos(angle) >= 0 ? right : origin, r, angle, map);
    angle += step;
  }
  if (depth <= 1) return;
  // Runs only after the whole ring is placed. AddNode keeps a note's first place, so a neighbour
  // that is also reached through another neighbour stays on this nearer ring.
  for (Node* neighbour : order) {
    const LayoutInfo* placed = Placed(map, neighbour);
    if (placed == nullptr || neighbour == note) break;
    Flower(neighbour, FacingEdge(*placed), r * kRingShrink, placed->spare1, depth - 1, map, false);
  }
}

Node* IrisViewLayoutPolicy::NoteNear(const LayoutMap& map, int x, int y) const {
  Node* nearest = nullptr;
  double best = 0;
  for (const auto& [note, record] : map) {
    if (record == nullptr || !record->visible) continue;
    const SPoint centre = record->frame.Center();
    const double dx = double(centre.h) - x, dy = double(centre.v) - y;
    // Squared distances order the notes as well as true ones do, and doubles hold squares that
    // would overflow 32 bits. On a tie the first note met stays; an empty map gives null.
    const double distance = dx * dx + dy * dy;
    if (nearest == nullptr || distance < best) {
      nearest = record->note;
      best = distance;
    }
  }
  return nearest;
}

bool IrisViewLayoutPolicy::CanCreateAt(double, const SPoint& point, const Node*, double& x,
                                       double& y) const {
  x = point.h;
  y = point.v;
  return true;
}

void IrisViewLayoutPolicy::Post(Node* note, const char* attribute, double value) {
  char text[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same double. It
  // adds no terminator, so the string is built from the range.
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  note->PostAction(std::make_unique<ChangeAttributeAction>(note, attribute, std::string(text, end)));
}

void IrisViewLayoutPolicy::MoveTo(double, Node* target, int part, const SPoint& where,
                                  Node* moved, const LayoutMap& map, const SRect&, bool duplicate,
                                  bool makeAlias, const NodeVector& notes) {
  ThrowIfNot(target != nullptr && moved != nullptr, "a drop needs a target and a note");
  if (part == kTitlePart || part == kBodyPart) {
    if (!moved->MoveTo(target, nullptr, duplicate, makeAlias, notes)) return;
    // A radius of 1 and an angle of 0 put the note exactly on its new slot. A refused move leaves
    // both attributes alone.
    Post(moved, kRadius, 1.0);
    Post(moved, kAngle, 0.0);
    return;
  }
  const LayoutInfo* record = map.Get(moved);
  if (record == nullptr) return;
  const SPoint& origin = record->sparePoint;
  const SRect& text = record->titleRect;
  // The drop point is taken as the text's top-left corner, while the anchor is at the text's
  // middle height and, for a left-aligned note, at its right end. With origin (0, 0), a
  // right-facing text 20 high dropped at (30, 30) gives dx 30 and dy 40, a distance of 50, and so
  // "IrisRadius" 0.25 on a ring of 200.
  double dx = double(where.h) + (record->alignLeft ? text.Width() : 0) - origin.h;
  const double dy = double(where.v) + text.Height() / 2.0 - origin.v;
  if (record->spare2 != 0) Post(moved, kRadius, std::sqrt(dx * dx + dy * dy) / record->spare2);
  // Keeps the division below defined for a drop straight above or below the origin. The radius is
  // already posted from the true dx.
  if (dx == 0) dx = kSmallestDx;
  double a = std::atan(dy / dx);
  if (dx < 0) a -= kPi;
  // The stored angle already contains the note's own turn, so only the difference is added. A note
  // on slot 0 turned by 30 degrees and dropped at 45 gets 30 + (45 - 30) = 45.
  Post(moved, kAngle, moved->GetDouble(kAngle) + (a - record->spare1) * 180 / kPi);
}
