/*
 * Runs a layout policy over a map of records, then derives the link records and the image size
 * from those records. The scale and the printing flag must be set first, since arrow sizes, text
 * size and link records are computed from them. Layout fills the map, LayoutLinks copies note
 * frames out of it and routes between them, and CalculateBounds measures it and tells the pane;
 * run before Layout, the last two would work from old frames. Returned link records belong to the
 * caller, who hands them back for reuse or to CleanupLinks.
 */
#include "map/MapLayout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "foundation/geometry/Coordinates.h"
#include "map/ColumnLayout.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/LayoutPolicy.h"
#include "map/LinkInfo.h"
#include "map/LinkPolicy.h"
#include "map/MapLayoutInterface.h"
#include "model/links/Link.h"
#include "model/links/LinkBundle.h"
#include "model/notes/Node.h"

namespace {

constexpr int kDefaultArrow = 6;
constexpr double kStandardScale = 36;

// Rounds down on both sides of zero: -2.5 goes to -3, where a plain conversion would give -2 and
// make positions left of the origin shift by a pixel.
std::int32_t Floor(double value) {
  return Coordinates::Truncate(std::floor(value));
}

// The box grown by the record when it is shown at the viewed level.
SRect Covering(const SRect& box, const LayoutInfo* record) {
  if (record == nullptr || !record->visible || record->inside) return box;
  return box.Union(record->FrameAndTitle());
}

}  // namespace

MapLayout::MapLayout(MapLayoutInterface* pane, LayoutPolicy* layout, DrawingPolicy* drawing,
                     const ColumnLayout* columns)
    : pane_(pane), layout_(layout), drawing_(drawing), columns_(columns) {}

void MapLayout::PreparePolicy() {
  if (pane_ != nullptr) {
    layout_->SetIrisScale(pane_->IrisScale());
    layout_->SetTimelineScale(pane_->TimelineScale());
  }
  layout_->WithColumnLayout(columns_);
}

// A mark and sweep: records start as unused, the policy marks those it lays out, and the cleanup
// drops the rest. Measuring comes last, when the frames are final and the dropped records are
// gone.
void MapLayout::Layout(Node* parent, LayoutMap& map, const SRect& visible) {
  map.MarkAllNodesUnused();
  if (layout_ != nullptr) {
    PreparePolicy();
    layout_->Prepare(scale_, parent, map, visible, ArrowSize());
    layout_->Layout(scale_, parent, map, visible);
  }
  map.CleanupUnusedEntries();
  for (const auto& [note, record] : map) Measure(record);
}

void MapLayout::Measure(LayoutInfo* record) const {
  if (drawing_ == nullptr || record == nullptr || !record->visible || record->inside) return;
  record->overhang = drawing_->Overhang(*record);
}

// Every record the children and parts reach is marked unused before any is
// made again: a note that went from one listed child to another keeps its
// record.
bool MapLayout::LayoutChildren(const std::vector<Node*>& children,
                               const std::vector<const Node*>& former,
                               const std::vector<Part>& parts, LayoutMap& map,
                               const SRect& visible) {
  if (layout_ == nullptr || !layout_->LaysOutChildrenApart()) return false;
  const auto markUnused = [&map](const Node* note) {
    if (LayoutInfo* record = map.Get(note)) record->used = false;
  };
  for (const Node* child : children) markUnused(child);
  for (const Node* note : former) markUnused(note);
  for (const Part& part : parts) std::for_each(part.notes.begin(), part.notes.end(), markUnused);
  PreparePolicy();
  for (Node* child : children) layout_->LayoutChild(scale_, child, map, visible, ArrowSize());
  for (const Part& part : parts) layout_->LayoutInside(scale_, part.child, part.notes, map);
  // Runs after all the layouts, since a note listed as former may have been taken up by a later
  // child or part, which marks its record used again. A note listed twice may already be gone at
  // the second visit, hence the null test.
  const auto removeUnused = [&map](const Node* note) {
    const LayoutInfo* record = map.Get(note);
    if (record != nullptr && !record->used) map.Remove(note);
  };
  for (const Node* child : children) removeUnused(child);
  for (const Node* note : former) removeUnused(note);
  for (const Part& part : parts) std::for_each(part.notes.begin(), part.notes.end(), removeUnused);
  for (const Node* child : children) Measure(map.Get(child));
  // A child that came to hold notes or to hold none is drawn another way.
  for (const Part& part : parts) Measure(map.Get(part.child));
  return true;
}

int MapLayout::ArrowSize() const {
  const int size = layout_ != nullptr ? layout_->ArrowSize() : kDefaultArrow;
  // Doubled on screen: size 6 at scale 36 gives 6 * 2 * 36 / 36 = 12, and 6 when printing. At half
  // that scale both halve.
  return Floor(size * (printing_ ? 1 : 2) * scale_ / kStandardScale);
}

void MapLayout::SetPageSize(long height) {
  // A page height of 0 is passed on when not printing, whatever height was given.
  if (layout_ != nullptr) layout_->SetPageHeight(printing_ ? int(height) : 0);
}

void MapLayout::SetSpacing(double h, double v) {
  if (layout_ != nullptr) layout_->SetSpacing(Coordinates::Round(h), Coordinates::Round(v));
}

void MapLayout::SetTextSize(int size) {
  if (layout_ != nullptr) layout_->SetTextSize(Coordinates::Round(layout_->Scale(scale_, size)));
}

// The policy's origin is in the box, as are the records.
SRect MapLayout::BoundingBox(const LayoutMap& map, SPoint placedAt) {
  // Starts as an empty box at the policy's origin as displaced by placedAt. The final offset takes
  // the displacement out again, so the result is the same wherever the records were placed.
  SRect box(placedAt.h, placedAt.v, placedAt.h, placedAt.v);
  for (const auto& [note, record] : map) box = Covering(box, record);
  box.Offset(-placedAt.h, -placedAt.v);
  return box;
}

SRect MapLayout::ChildrenBox(const LayoutMap& map, const Node* parent, SPoint placedAt) {
  SRect box(placedAt.h, placedAt.v, placedAt.h, placedAt.v);
  for (const Node* child = parent->Son(); child != nullptr; child = child->Brother()) {
    box = Covering(box, map.Get(child));
  }
  box.Offset(-placedAt.h, -placedAt.v);
  return box;
}

// A negative margin asks for half a window of room on each side. With a view 800 wide and notes
// from -100 to 300, the box becomes -500 to 700, the origin 500 and the image 1200 wide; the
// leftmost note is then drawn at 400. A positive margin grows the box by that many pixels, and
// with zero or more the origin stays at 0.
SRect MapLayout::CalculateBounds(const LayoutMap& map, SPoint& origin, const SRect& visible,
                                 SPoint placedAt, const Node* parent) {
  imageBounds_ = SRect();
  const int margin = pane_ != nullptr ? pane_->GetMargin() : 0;
  const int bottom = pane_ != nullptr ? pane_->BottomMargin() : 0;
  const bool children = parent != nullptr && layout_ != nullptr && layout_->LaysOutChildrenApart();
  const SRect shown = children ? ChildrenBox(map, parent, placedAt) : BoundingBox(map, placedAt);
  // The one-pixel square at the origin keeps the image from having no size when no note is shown.
  SRect box = shown.Union(SRect(0, 0, 1, 1)).Union(map.extraBounds);
  const std::int32_t halfWidth = visible.Width() / 2, halfHeight = visible.Height() / 2;
  if (!printing_) {
    if (margin > 0) box.Inflate(margin, margin);
    if (margin < 0) box.Inflate(halfWidth, halfHeight);
  }
  const SPoint oldOrigin = origin;
  // Widened to 64 bits before the sign is changed, because the lowest 32-bit value has no positive
  // counterpart.
  origin = margin < 0 ? SPoint(Coordinates::Wrap(-std::int64_t(box.Left())),
                               Coordinates::Wrap(-std::int64_t(box.Top())))
                      : SPoint(0, 0);
  imageBounds_ = SRect(0, 0, box.Width(), Coordinates::Wrap(std::int64_t(box.Height()) + bottom));
  // Columns can reach further right than the notes laid out in them, so the image is widened to
  // hold them.
  if (columns_ != nullptr && columns_->TotalWidth() > imageBounds_.Width()) {
    imageBounds_.SetRight(columns_->TotalWidth());
  }
  // Without a half-window margin nothing moves the origin: notes left of or
  // above it lie at negative coordinates, which the box keeps, with room for
  // the outlines and shadows drawn beyond the notes' frames.
  boundsWithoutMargin_ = margin < 0 ? imageBounds_ : box;
  if (margin >= 0) boundsWithoutMargin_.Inflate(kPictureEdge, kPictureEdge);
  // Takes off just what was added above, so it needs the same two conditions: in the example of
  // 800 and 1200 it leaves 400 to 800. Nothing was added when printing.
  if (!printing_ && margin < 0) boundsWithoutMargin_.Inset(halfWidth, halfHeight);
  if (pane_ != nullptr) {
    if (margin < 0) {
      // Old minus new: if the origin goes from 400 to 500, the pane gets -100 and scrolls by 100,
      // which keeps the notes in place on the screen.
      pane_->NewBounds(imageBounds_, Coordinates::Wrap(std::int64_t(oldOrigin.h) - origin.h),
                       Coordinates::Wrap(std::int64_t(oldOrigin.v) - origin.v));
    } else {
      pane_->NewBounds(imageBounds_, 0, 0);
    }
  }
  return imageBounds_;
}

MapLayout::~MapLayout() {
  // Records handed out by a layout are the caller's; just those still waiting for reuse are
  // deleted here.
  CleanupLinks(spare_);
}

void MapLayout::CleanupLinks(Links& links) {
  for (LinkInfo* record : links) delete record;
  links.clear();
}

bool MapLayout::VisibleInMap(const LayoutInfo* record) const {
  return record != nullptr && record->visible && !record->inside;
}

// An end nested in a container counts as not shown, so a link from it to a shown note is an
// inbound stub. Either end's record can refuse links, which suppresses the stub as well. Two
// missing records are equal too, but pass the first test and end as not drawn.
int MapLayout::LinkType(const LayoutInfo* source, const LayoutInfo* dest) const {
  if (source == dest && source != nullptr) return LinkInfo::kNone;
  if ((source != nullptr && !source->linksAllowed) || (dest != nullptr && !dest->linksAllowed)) {
    return LinkInfo::kNone;
  }
  const bool a = VisibleInMap(source), b = VisibleInMap(dest);
  if (a && b) return LinkInfo::kLink;
  if (a) return LinkInfo::kOutStub;
  if (b) return LinkInfo::kInStub;
  return LinkInfo::kNone;
}

MapLayout::Links MapLayout::CollectLinks(const LayoutMap& map, const LinkBundle& bundle) {
  Links links;
  // Each source's outbound links are listed once, not once per link.
  std::unordered_map<const Node*, LinkBundle> outbound;
  for (Link* link : bundle) {
    if (link == nullptr || link->IsHidden() || link->IsWebLink() || !link->Visible()) continue;
    // A link from a note to itself is never drawn, whether or not it is shown.
    if (link->SourceNode() == link->DestNode()) continue;
    const int kind = LinkType(map.Get(link->SourceNode()), map.Get(link->DestNode()));
    if (kind == LinkInfo::kNone) continue;
    LinkInfo* record = nullptr;
    if (spare_.empty()) {
      record = new LinkInfo(link, scale_, ArrowSize(), kind, 0);
    } else {
      // Taking the record off the spare list moves its ownership to the list being built; left on
      // both, it would be deleted twice. Reuse resets the fields of the last pass, including the
      // selection.
      record = spare_.back();
      spare_.pop_back();
      record->Reuse(link, scale_, ArrowSize(), kind, 0);
    }
    if (kind == LinkInfo::kLink) {
      const Node* source = link->SourceNode();
      auto found = outbound.find(source);
      if (found == outbound.end()) found = outbound.emplace(source, source->OutboundLinks()).first;
      const std::size_t index = found->second.IndexOf(link);
      // For outbound links A, B and C, link C gets 2. A link its source does not list gets 0, as
      // do stubs, whose priority is left as made.
      record->priority = index < found->second.size() ? int(index) : 0;
    }
    links.push_back(record);
  }
  return links;
}

// Gives the number CollectLinks would store for a full link, but lists the source's links anew on
// each call, so it is costly in a loop over many links.
int MapLayout::LinkPriority(const LinkInfo* record) const {
  if (record == nullptr || record->link == nullptr) return 0;
  const Node* source = record->link->SourceNode();
  if (source == nullptr) return 0;
  const LinkBundle outbound = source->OutboundLinks();
  const std::size_t index = outbound.IndexOf(record->link);
  return index < outbound.size() ? int(index) : 0;
}

void MapLayout::DoLayout(Links& links, const LayoutMap& map, LinkPolicy* policy) {
  if (policy == nullptr) return;
  for (LinkInfo* record : links) {
    // An end without a record leaves its rectangle alone: empty in a record just collected, but
    // the earlier frame when links are routed again. A nested end does have a record, so a stub
    // can still know where its unseen end lies.
    if (const LayoutInfo* source = map.Get(record->link->SourceNode())) {
      record->sourceRect = source->frame;
    }
    if (const LayoutInfo* dest = map.Get(record->link->DestNode())) {
      record->destRect = dest->frame;
    }
    policy->Layout(*record);
  }
}

MapLayout::Links MapLayout::LayoutLinks(const LayoutMap& map, const LinkBundle& bundle,
                                        LinkPolicy* policy) {
  Links links = CollectLinks(map, bundle);
  DoLayout(links, map, policy);
  return links;
}

MapLayout::Links MapLayout::LayoutLinks(const LayoutMap& map, const LinkBundle& bundle,
                                        LinkPolicy* policy, Links previous) {
  // The caller gives up the previous list: its records are either reused in the result or deleted
  // before the return, so no pointer to one may be kept as if it still stood for the same link.
  // Spares left from before go first, since the move would overwrite their pointers.
  CleanupLinks(spare_);
  spare_ = std::move(previous);
  Links links = LayoutLinks(map, bundle, policy);
  CleanupLinks(spare_);
  return links;
}

// Moves notes, then routes the same link records again from the new frames. Their kinds are not
// decided again, so a note shown or hidden meanwhile needs LayoutLinks instead.
void MapLayout::Optimize(Node* note, LayoutMap& map, Links& links, LinkPolicy* policy) {
  if (layout_ != nullptr) layout_->Optimize(note, map);
  if (policy != nullptr) DoLayout(links, map, policy);
}

SRect MapLayout::ShadowRect(double factor, const Node* note) const {
  if (note == nullptr) return SRect();
  const std::int32_t h = Floor(scale_ * note->GetDouble("MapScrollX"));
  const std::int32_t v = Floor(scale_ * note->GetDouble("MapScrollY"));
  // Half the scaled width, less 2 pixels, around the scroll point as centre: at scale 36, width 10
  // and factor 1 this is (360 - 2) / 2 = 179 to each side.
  const std::int32_t halfWidth = Floor((scale_ * note->GetDouble("Width") - 2) * factor * 0.5);
  const std::int32_t halfHeight = Floor((scale_ * note->GetDouble("Height") - 2) * factor * 0.5);
  SRect rect(h, v, h, v);
  rect.Inflate(halfWidth, halfHeight);
  return rect;
}
