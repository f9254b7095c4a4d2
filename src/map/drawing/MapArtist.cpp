/*
 * Paints a map from back to front: background and adornments, links, notes, then the hover. Draw
 * chooses between drawing straight onto the context and reusing two cached layers, one for
 * adornments and one for notes; DrawWhole takes the direct way. Both set bounds_ and asked_ and
 * then go through Paint. The drawing methods write to context_, which DrawLayer points at a layer
 * while filling it, so the same code serves both ways.
 */
#include "map/drawing/MapArtist.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "foundation/drawing/DC.h"
#include "foundation/drawing/DCLayer.h"
#include "foundation/drawing/PColor.h"
#include "foundation/drawing/QuickdrawDC.h"
#include "foundation/drawing/StDC.h"
#include "foundation/geometry/SLine.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/LinkInfo.h"
#include "map/LinkPolicy.h"
#include "map/MapScale.h"
#include "map/drawing/MapCanvas.h"
#include "model/document/Hypertext.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"
#include "model/notes/OutlineOrderComparator.h"

namespace {

// The grid and shadow are drawn in the background faded towards white.
const double kGridFade = 0.8333333333333334;
// Room around a link's route for its width and arrowhead, beyond the head's size.
const int kLinkReach = 8;

// Whether the note may draw anything inside the bounds: notes wholly outside
// are skipped without asking the drawing policy.
bool MayShowIn(const LayoutInfo& record, const SRect& bounds) {
  return MapArtist::Reach(record).Overlaps(bounds);
}

// A link's route runs between its two ends: a curve's control points mix the
// ends' coordinates, and the points of a routed curve or line lie on it.
bool MayShowIn(const LinkInfo& record, const SRect& bounds) {
  const SLine& path = record.path;
  // A route without points has no extent to test, so the link is drawn rather than skipped.
  if (path.Count() == 0) return true;
  const SPoint& first = path[0];
  const SPoint& last = path[path.Count() - 1];
  // The extra pixel gives a purely vertical or horizontal route some width and height to overlap
  // with.
  SRect reach(std::min(first.h, last.h), std::min(first.v, last.v),
              std::max(first.h, last.h) + 1, std::max(first.v, last.v) + 1);
  // Arrow size 6 gives a margin of 20; a negative size counts as 0.
  const int margin = 2 * std::max(record.arrowSize, 0) + kLinkReach;
  reach.Inflate(margin, margin);
  return reach.Overlaps(bounds);
}

}  // namespace

// Widens the frame and title by the overhang on each side. The sums are made in 64 bits so that
// the clamp sees the true value before it is narrowed.
SRect MapArtist::Reach(const LayoutInfo& record) {
  const SRect reach = record.FrameAndTitle();
  const LayoutInfo::Overhang& beyond = record.overhang;
  // Clamped, never wrapped: a shadow cast far away reaches to the edge.
  const auto clamp = [](std::int64_t value) {
    return std::int32_t(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
  };
  return SRect(clamp(std::int64_t(reach.Left()) - beyond.left),
               clamp(std::int64_t(reach.Top()) - beyond.top),
               clamp(std::int64_t(reach.Right()) + beyond.right),
               clamp(std::int64_t(reach.Bottom()) + beyond.bottom));
}

// A null canvas is accepted here, but the policy getters and the drawing need a real one.
MapArtist::MapArtist(MapCanvas* canvas, LayoutMap* map)
    : canvas_(canvas), context_(canvas != nullptr ? canvas->GetDC() : nullptr), map_(map) {}

MapArtist::~MapArtist() { ReleaseLayers(); }

DrawingPolicy* MapArtist::GetDrawingPolicy() const { return canvas_->GetDrawingPolicy(); }

LinkPolicy* MapArtist::GetLinkPolicy() const { return canvas_->GetLinkPolicy(); }

const MapScale* MapArtist::GetMapScale() const { return canvas_->GetMapScale(); }

Node* MapArtist::GetParent() const { return canvas_->GetParent(); }

bool MapArtist::NotDrawingLinks() const {
  return !(canvas_->DrawingLinks() && GetLinkPolicy() != nullptr);
}

bool MapArtist::IsInside(const LayoutInfo* record) const {
  return record != nullptr && record->inside;
}

bool MapArtist::IsSelected(const Node* note) const {
  return note != nullptr && note->IsSelected();
}

// Links are looked up in the document before drawing, so a record left in links_ after its link
// has gone is passed over.
bool MapArtist::IsValid(const LinkInfo* record) const {
  if (record == nullptr || record->link == nullptr) return false;
  Hypertext* document = canvas_->GetHypertext();
  return document != nullptr && document->Links()->Has(record->link);
}

void MapArtist::SetBackgroundColor() { canvas_->SetBackgroundColor(canvas_->GetBackgroundColor()); }

// Two flags because they end at different times: changedLayout_ makes only the next Draw direct,
// while staleLayers_ lasts until a Draw uses the layers again.
void MapArtist::ChangedLayout() {
  staleLayers_ = true;
  changedLayout_ = true;
}

void MapArtist::ReleaseLayers() {
  itemLayer_.reset();
  adornmentLayer_.reset();
  staleLayers_ = false;
}

// After ChangedLayout, the first Draw goes direct and leaves the layers stale; a second with the
// same bounds restarts and refills them; a third only copies them.
void MapArtist::Draw(const SRect& bounds, const SRect& update, double offset) {
  StChanges changes(canvas_->GetHypertext());
  // Leaves before the flags are touched, so a pending change still counts at the next drawing.
  if (!canvas_->HasMapPolicy()) return;
  // Bounds that moved keep their size (the pane scrolled), or the layout
  // changed: this drawing goes straight onto the context, and the layers,
  // drawn again only when the same drawing is asked for once more, cost
  // nothing while the scrolling or the changes go on.
  const bool resized = bounds.Width() != bounds_.Width() || bounds.Height() != bounds_.Height();
  // Going from (0, 0, 400, 300) to (0, 50, 400, 350) is a scroll; any change of width or height is
  // a resize.
  const bool scrolled = !resized && bounds != bounds_;
  // Layers have the size of the bounds they were made for, so a resize needs new ones.
  if (resized) ReleaseLayers();
  if (scrolled) staleLayers_ = true;
  const bool direct = scrolled || changedLayout_;
  changedLayout_ = false;
  // Has to be read before the next line clears the flag.
  const bool redraw = staleLayers_ && !direct;
  if (!direct) staleLayers_ = false;
  bounds_ = bounds;
  // Straight onto the context, what lies wholly outside the part asked for
  // would not show; the layers are kept for later drawings of all of it.
  asked_ = direct && !update.IsEmpty() ? bounds.Intersect(update) : bounds;
  Paint(!direct, redraw);
}

// The layers are released because bounds_ changes here: a following Draw with these same bounds
// would see no resize and could copy a layer made for others.
void MapArtist::DrawWhole(const SRect& bounds, double) {
  StChanges changes(canvas_->GetHypertext());
  if (!canvas_->HasMapPolicy()) return;
  ReleaseLayers();
  bounds_ = bounds;
  asked_ = bounds;
  Paint(false, false);
}

// With cached false the layers are neither read nor filled. The restart has to come before the
// first DrawLayer call, which would otherwise copy the old contents.
void MapArtist::Paint(bool cached, bool restart) {
  // Fetched for each drawing, since the canvas may hold another context than last time.
  context_ = canvas_->GetDC();
  StDrawingState clip(context_);
  // Every drawing starts smooth, as the layers made from it do: else what
  // the pane drew before would decide how the titles look.
  context_->Antialias(true);
  Prepare();
  if (restart) RestartLayers();
  DrawAdornmentLayer(cached);
  // Links come between the two layers, so they lie over the adornments and under the notes. They
  // are drawn afresh each time and never cached.
  if (!NotDrawingLinks()) DrawLinks();
  Start();
  DrawItemLayer(cached);
  DrawHover();
  Finish();
}

// A layer that cannot be restarted is dropped, and DrawLayer then makes a new one.
void MapArtist::RestartLayers() {
  for (std::unique_ptr<DCLayer>* layer : {&itemLayer_, &adornmentLayer_}) {
    if (*layer != nullptr && !(*layer)->Restart()) layer->reset();
  }
}

// A map text size of 12 at relative scale 1.5 gives 18; without a scale the size is used
// unchanged.
int MapArtist::TextSize(const MapCanvas& canvas) {
  const MapScale* scale = canvas.GetMapScale();
  const double relative = scale != nullptr ? scale->RelativeScale() : 1;
  return int(std::lround(canvas.MapTextSize() * relative));
}

// Either policy may be missing. Both get the same text size, before anything is drawn with them.
void MapArtist::Prepare() {
  canvas_->PrepareToDraw();
  const int textSize = TextSize(*canvas_);
  if (DrawingPolicy* drawing = GetDrawingPolicy()) {
    drawing->SetTextSize(textSize);
    drawing->UseColumnLayout(canvas_->GetColumnLayout());
  }
  if (LinkPolicy* links = GetLinkPolicy()) links->SetTextSize(textSize);
  SetBackgroundColor();
  canvas_->ApplyForeAndBackColors();
}

// Lends the policy whatever context_ is at the time of the call: the layer's while DrawLayer fills
// one, else the canvas's.
template <typename Hook>
void MapArtist::WithPolicyContext(Hook hook) {
  DrawingPolicy* drawing = GetDrawingPolicy();
  if (drawing == nullptr) return;
  drawing->UseDC(context_);
  hook(*drawing);
  // The policy must not keep a context the artist may discard.
  drawing->SetDC(new QuickdrawDC);
}

void MapArtist::DrawBackground() {
  WithPolicyContext([this](DrawingPolicy& drawing) {
    drawing.DrawBackground(*map_, GetParent(), bounds_, true);
  });
}

void MapArtist::Start() {
  WithPolicyContext(
      [this](DrawingPolicy& drawing) { drawing.Start(*map_, GetParent(), bounds_, true); });
}

void MapArtist::Finish() {
  WithPolicyContext(
      [this](DrawingPolicy& drawing) { drawing.Finish(*map_, GetParent(), bounds_); });
}

void MapArtist::DrawAdornmentLayer(bool cached) { DrawLayer(Layer::kAdornments, cached); }

void MapArtist::DrawItemLayer(bool cached) { DrawLayer(Layer::kItems, cached); }

// Null for a missing context or an empty rectangle; DrawLayer then draws directly.
std::unique_ptr<DCLayer> MapArtist::CreateLayer(const SRect& rect) const {
  if (context_ == nullptr || rect.IsEmpty()) return nullptr;
  return context_->CreateLayer(rect.Width(), rect.Height());
}

void MapArtist::DrawLayer(Layer which, bool cached) {
  std::unique_ptr<DCLayer>& layer = which == Layer::kItems ? itemLayer_ : adornmentLayer_;
  if (!cached) return DrawLayerContents(which);
  // A layer that still has a context is waiting to be filled; one without is finished and only
  // needs copying.
  if (layer == nullptr || layer->Context() != nullptr) {
    if (layer == nullptr) layer = CreateLayer(bounds_);
    if (layer == nullptr || layer->Context() == nullptr) {
      // No layer: the same contents straight onto the context, every time.
      layer.reset();
      return DrawLayerContents(which);
    }
    // Kept because DrawOn below needs the real context as its target.
    DC* real = context_;
    context_ = layer->Context();
    // Contents keep their map coordinates: for bounds starting at (40, 60), that corner is moved
    // to the layer's origin.
    context_->TranslateCTM(-bounds_.Left(), -bounds_.Top());
    DrawLayerContents(which);
    context_ = real;
  }
  layer->DrawOn(context_, bounds_.AsCGRect());
}

// Only the adornment layer is filled with the background. Filling the item layer too would cover
// the links and adornments beneath it.
void MapArtist::DrawLayerContents(Layer which) {
  if (which == Layer::kItems) {
    if (treeOrder_) {
      DrawItemsInTreeOrder();
    } else {
      DrawItems();
    }
    return;
  }
  {
    StDrawingState state(context_);
    PColor background = canvas_->GetBackgroundColor();
    bounds_.Fill(context_, background, 1);
  }
  DrawBackground();
  DrawAdornments();
}

// Goes from the youngest child to the eldest, so the first child's adornment ends up on top. Only
// direct children of the parent are visited.
void MapArtist::DrawAdornments() {
  const Node* parent = GetParent();
  if (parent == nullptr || map_ == nullptr) return;
  for (const Node* child = parent->YoungestSon(); child != nullptr; child = child->ElderBrother()) {
    const LayoutInfo* record = map_->Get(child);
    if (record != nullptr && !IsInside(record) && child->IsAdornment()) {
      DrawItem(context_, record);
    }
  }
}

void MapArtist::DrawItems() {
  if (map_ == nullptr) return;
  // Comes before the sort below, which compares notes by outline order.
  if (Hypertext* document = canvas_->GetHypertext()) document->UpdateOutlineOrder();
  std::vector<const LayoutInfo*> records;
  for (const auto& entry : *map_) {
    const LayoutInfo* record = entry.second;
    // Notes inside a container are passed over, and so are those that cannot reach the part asked
    // for.
    if (record != nullptr && record->visible && !IsInside(record) && !record->IsAdornment() &&
        MayShowIn(*record, asked_)) {
      records.push_back(record);
    }
  }
  // The map's own order says nothing about stacking, hence the sort; siblings A, B, C are then
  // drawn C, B, A.
  const OutlineOrderComparator inOutlineOrder;
  std::stable_sort(records.begin(), records.end(),
                   [&inOutlineOrder](const LayoutInfo* a, const LayoutInfo* b) {
                     return inOutlineOrder(a->note, b->note);
                   });
  // The first child is drawn last, on top of its later siblings.
  for (auto record = records.rbegin(); record != records.rend(); ++record) {
    DrawItem(context_, *record);
  }
}

// Starts at the parent and stops at the first note outside its subtree, so later notes lie over
// earlier ones. Unlike DrawItems, it takes records inside containers and does not test against
// asked_.
void MapArtist::DrawItemsInTreeOrder() {
  const Node* parent = GetParent();
  if (parent == nullptr || map_ == nullptr) return;
  for (const Node* note = parent; note != nullptr && note->IsDescendedFrom(parent);
       note = note->Next()) {
    const LayoutInfo* record = map_->Get(note);
    if (record != nullptr && !note->IsAdornment()) DrawItem(context_, record);
  }
}

void MapArtist::DrawItem(DC* dc, const LayoutInfo* record) {
  DrawingPolicy* drawing = GetDrawingPolicy();
  // The callers here pass over null records, so in practice this reports a missing drawing policy
  // instead of leaving an empty map.
  if (record == nullptr || drawing == nullptr) throw Failure::Code(kNilPointer, "drawing a note needs its record and a drawing policy");
  // Needed for adornments and tree order, whose loops do not test visibility themselves.
  if (!record->visible) return;
  drawing->Draw(dc, record, bounds_, *map_, IsSelected(record->note), canvas_->IsOnDuty());
}

void MapArtist::DrawLinks() {
  LinkPolicy* links = GetLinkPolicy();
  if (links == nullptr) return;
  for (LinkInfo* record : links_) {
    if (IsValid(record) && MayShowIn(*record, asked_)) links->Draw(context_, *record);
  }
  // Every label lies above every link line.
  for (LinkInfo* record : links_) {
    // The label has its own test, so it can still show when the link's line is skipped.
    if (IsValid(record) && links->LabelMayShowIn(*record, asked_)) {
      links->DrawPathname(context_, *record);
    }
  }
}

// Drawn on the context and not into a layer, so the hover can move or vanish without the layers
// being filled again.
void MapArtist::DrawHover() {
  LayoutInfo* hover = canvas_->GetHover();
  if (hover == nullptr) return;
  WithPolicyContext([this, hover](DrawingPolicy& drawing) {
    // Confines the opacity to the hover; Finish comes next and must not be drawn faint.
    StDrawingState state(context_);
    if (context_ != nullptr) context_->Opacity(canvas_->GetHoverOpacity());
    drawing.Hover(hover, bounds_);
  });
}

void MapArtist::DrawGrid() {
  const MapScale* scale = GetMapScale();
  if (context_ == nullptr || scale == nullptr) return;
  const int step = int(std::lround(scale->Scale()));
  // A scale below 0.5 rounds to 0, which would make the remainders below divide by zero and the
  // loops endless.
  if (step <= 0) return;
  const SRect image = canvas_->ImageBounds();
  const SPoint origin = canvas_->GetOffset();
  StDrawingState state(context_);
  canvas_->GetBackgroundColor().Fade(kGridFade).Stroke(context_);
  context_->PenSize(1);
  // The remainder keeps the lines in step with the scrolled map: offset 45 with step 20 starts 5
  // pixels in. A negative offset starts up to a step before the edge, so no line is missed.
  for (std::int32_t x = image.Left() + origin.h % step; x < image.Right(); x += step) {
    SLine::Draw(context_, x, image.Top(), x, image.Bottom());
  }
  for (std::int32_t y = image.Top() + origin.v % step; y < image.Bottom(); y += step) {
    SLine::Draw(context_, image.Left(), y, image.Right(), y);
  }
}

// Draws two frames, the inner one two pixels in, and a line along the bottom of the canvas's
// shadow rectangle, which is asked for separately and need not match the one passed in.
void MapArtist::DrawShadow(const SRect& rect) {
  if (context_ == nullptr || !canvas_->DrawingShadow()) return;
  StDrawingState state(context_);
  canvas_->GetBackgroundColor().Fade(kGridFade).Stroke(context_);
  context_->PenSize(1);
  rect.Frame(context_);
  SRect inner = rect;
  inner.Inset(2, 2);
  inner.Frame(context_);
  const SRect title = canvas_->GetShadowRect();
  SLine::Draw(context_, title.Left(), title.Bottom(), title.Right(), title.Bottom());
}
