/*
 * Keeps a container's notes laid out, drawn and findable for one viewer. Layout turns the viewer's
 * parent note into records in layoutMap_, places them and routes the links; LayoutAfter does the
 * same for just the children that changed, as long as laidOut_ still describes the last whole
 * pass. Drawing, hit testing and the geometry queries read those records, and the artist draws
 * them into whichever DC is current. Clicks, drags, drops, scrolling, selection and name editing
 * are left to helper objects that refer back to the pane. No pass runs before the viewer, its
 * model and both policies are set.
 */
#include "views/map/MapPane.h"

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "foundation/changes/StChanges.h"
#include "foundation/drawing/QuickdrawDC.h"
#include "foundation/geometry/Coordinates.h"
#include "foundation/seams/SMouse.h"
#include "framework/panes/PaneDrawing.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/Window.h"
#include "map/ColumnLayout.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutPolicy.h"
#include "map/LinkInfo.h"
#include "map/MapItem.h"
#include "map/MapLayout.h"
#include "map/MapLayoutPolicy.h"
#include "map/MapScale.h"
#include "map/PlainLinkPolicy.h"
#include "map/drawing/MapArtist.h"
#include "map/drawing/MapDrawingPolicy.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"
#include "platform/Port.h"
#include "platform/QuartzDC.h"
#include "prefs/preferences/Prefs.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "views/map/EditRequest.h"
#include "views/map/MapClicks.h"
#include "views/map/MapDrags.h"
#include "views/map/MapDrops.h"
#include "views/map/MapFileDrops.h"
#include "views/map/MapMenus.h"
#include "views/map/MapNameEditing.h"
#include "views/map/MapScrolling.h"
#include "views/map/MapSelection.h"
#include "views/map/MapTextDrops.h"
#include "views/map/NameEditor.h"

namespace {

// Notes are redrawn with a margin for their borders and shadows.
constexpr int kRedrawMargin = 4;
// Hits count this close to a note whatever the arrow size.
constexpr int kMinimumHitTolerance = 14;

// The smallest rectangle holding both; an empty one holds nothing.
SRect Covering(const SRect& a, const SRect& b) {
  // An empty rectangle is left out rather than joined, since one at the origin would stretch the
  // result to there: empty with 100 to 200 stays 100 to 200, not 0 to 200.
  if (a.IsEmpty()) return b;
  return b.IsEmpty() ? a : a.Union(b);
}

}  // namespace

MapPane::MapPane(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* superCommander)
    : LCommander(superCommander),
      LView(info, viewInfo),
      EPane(this),
      linkPolicy_(std::make_unique<PlainLinkPolicy>()),
      mapScale_(std::make_shared<MapScale>(5, nullptr)),
      dc_(std::make_unique<QuickdrawDC>()) {
  // The helpers get references to the pane and to each other, so the order counts: drops_ must
  // exist before textDrops_, and both before fileDrops_.
  nameEditing_ = std::make_unique<MapNameEditing>(*this);
  clicks_ = std::make_unique<MapClicks>(*this);
  drags_ = std::make_unique<MapDrags>(*this);
  drops_ = std::make_unique<MapDrops>(*this);
  textDrops_ = std::make_unique<MapTextDrops>(*this, *drops_);
  fileDrops_ = std::make_unique<MapFileDrops>(*this, *drops_, *textDrops_);
  scrolling_ = std::make_unique<MapScrolling>(*this);
  selection_ = std::make_unique<MapSelection>(*this);
}

MapPane::~MapPane() {
  // Cleanup still uses the artist, the hover and the selection helper, so it comes before the
  // artist is destroyed.
  Cleanup();
  StopRepeating();
  artist_.reset();
}

void MapPane::FinishCreateSelf() {
  columnLayout_ = std::make_unique<ColumnLayout>(ColumnString(), FrameSize());
  // The drawing policy is set directly rather than through SetDrawingPolicy, and before the layout
  // policy, whose setter asks for a layout that needs both.
  drawingPolicy_ = std::make_unique<MapDrawingPolicy>();
  SetLayoutPolicy(new MapLayoutPolicy(interiorScale_));
  SetOrigin();
  SetScale(mapScale_->Setting(), true);
  // A press must last twice the double-click time to count as held, so the first half of a double
  // click is not taken for one.
  clicks_->SetHoldDelay(2 * SMouse::DoubleClickTime());
  drops_->TakeDrops();
}

bool MapPane::TrackMouse(SPoint& local) const {
  const bool down = SMouse::IsDown(local);
  // The mouse answers in port coordinates; the point is converted whether or not the button is
  // down, so callers can use it after the release too.
  LView::PortToLocalPoint(local);
  return down;
}

// Targeting and identity.

void MapPane::SetViewer(HypertextView* viewer) {
  // The former viewer is left before the new one is joined. Null detaches the pane, after which
  // the model, parent and policy queries answer null and Layout does nothing.
  if (viewer_ != nullptr) viewer_->RemoveListener(this);
  viewer_ = viewer;
  if (viewer_ != nullptr) viewer_->AddListener(this);
}

Hypertext* MapPane::GetHypertext() const {
  return viewer_ != nullptr ? viewer_->GetHypertext() : nullptr;
}

MapPolicy* MapPane::GetMapPolicy() const {
  return viewer_ != nullptr ? viewer_->GetMapPolicy() : nullptr;
}

Node* MapPane::GetParent() const {
  return viewer_ != nullptr ? viewer_->GetParentNode() : nullptr;
}

bool MapPane::ProcessCommand(CommandT command, void* parameter) {
  Window* window = viewer_ != nullptr ? viewer_->GetWindow() : nullptr;
  return window != nullptr && window->ProcessCommand(command, parameter);
}

// The keys reach the pane through its window, not a control of the window
// that Qt would give the keyboard to otherwise.
void MapPane::BeTarget() {
  LCommander::BeTarget();
  GetWidget()->setFocus(Qt::OtherFocusReason);
  RedrawSelectedCells();
}

void MapPane::DontBeTarget() {
  LCommander::DontBeTarget();
  RedrawSelectedCells();
}

void MapPane::ActivateSelf() {
  ScheduleRepeating();
}

void MapPane::DeactivateSelf() {
  StopRepeating();
}

// One idle turn. It asks for the next turn at its end, so the chain goes on until StopRepeating.
// The hover shows once for each arming, because Show clears the waiting flag.
void MapPane::SpendTime(const EventRecord&) {
  CheckEditRequest();
  AnimateLinks();
  if (hover_.IsReadyToFire()) hover_.Show();
  ScheduleRepeating();
}

const Prefs* MapPane::Preferences() const {
  return viewer_ != nullptr ? viewer_->GetPreferences() : nullptr;
}

bool MapPane::Enacted() const {
  const Prefs* prefs = Preferences();
  return prefs != nullptr && prefs->GetBoolean("MapEnacted") && IsVisible();
}

bool MapPane::Animates() const {
  // Of the panes of one viewer, only the one EnactedPane names runs its changes as animations; the
  // others change at once.
  return Enacted() && EnactedPane::Of(viewer_) == this;
}

// Policies.

void MapPane::SetDrawingPolicy(DrawingPolicy* policy) {
  drawingPolicy_.reset(policy);
  Layout(false);
}

void MapPane::SetLinkPolicy(LinkPolicy* policy) {
  // The link records were routed under the old policy, so they go before it is replaced.
  DiscardLinks();
  linkPolicy_.reset(policy);
  Layout(false);
}

void MapPane::SetLayoutPolicy(LayoutPolicy* policy) {
  // The pane owns the policy. Setting the same one again must stop here, because resetting the
  // pointer to its own object would destroy the policy in use.
  if (policy == layoutPolicy_.get()) return;
  // The scale setting is carried over to the new policy; one outside the range from
  // kSmallestSetting to kLargestSetting falls back to 5.
  const int setting = mapScale_->Setting();
  layoutPolicy_.reset(policy);
  mapScale_->SetPolicy(policy);
  SetScale(setting >= MapPolicy::kSmallestSetting && setting <= MapPolicy::kLargestSetting
               ? setting
               : 5,
           false);
  ChangingLayout();
  ScrollImageTo(0, 0, false);
  if (GetSuperView() != nullptr) GetSuperView()->SubImageChanged(this);
  Layout(false);
}

// The layout pass.

void MapPane::SetParent(Node*) {
  Cleanup();
  // A container newly shown has faded nothing: only a click fades.
  SetNeighborhoodOpacity(1.0);
  Layout(false);
}

void MapPane::LayoutIfNeeded() {
  // needsLayout_ is set when Layout is called while the model's layout is off, so several requests
  // held back end in one pass.
  if (needsLayout_) Layout(false);
}

void MapPane::ChangingLayout() {
  // Forgetting laidOut_ makes CanLayoutChildren refuse until a whole pass has run again.
  laidOut_.reset();
  hover_.Cancel();
  DiscardLinks();
  if (viewer_ != nullptr && layoutPolicy_ != nullptr) {
    layoutPolicy_->ChangingLayout(layoutMap_, GetParent());
  }
}

void MapPane::Cleanup() {
  laidOut_.reset();
  // The hover points at a record in layoutMap_, so it is cancelled before the map is cleared.
  hover_.Cancel();
  selection_->ForgetDescribed();
  DiscardLinks();
  layoutMap_.Clear();
}

void MapPane::DiscardLinks() {
  // The throwaway MapLayout serves only to delete the link records and needs no pane or policies.
  // The artist is then given the list again, so that it does not draw records that are gone.
  MapLayout(nullptr, nullptr, nullptr).CleanupLinks(links_);
  if (artist_ != nullptr) artist_->SetLinks(links_);
}

void MapPane::ChangedSize(Node* note) {
  LayoutInfo* info = FindInfoFor(note);
  if (info == nullptr || layoutPolicy_ == nullptr) return;
  // A note that can be a prototype may pass its look on to others, so the sizes of the whole map
  // are dropped rather than its own alone.
  if (note->CanBePrototype()) {
    layoutPolicy_->ChangedSize(layoutMap_);
  } else {
    layoutPolicy_->ChangedSize(*info);
  }
}

void MapPane::Layout(bool printing) {
  Hypertext* model = GetHypertext();
  if (viewer_ == nullptr || layoutPolicy_ == nullptr || drawingPolicy_ == nullptr ||
      model == nullptr) {
    return;
  }
  // Dropped before any early return, so a pass that is put off or not finished is never taken as
  // ground for a partial one.
  laidOut_.reset();
  // The note is remembered rather than its record, which the pass may replace; RestoreHover looks
  // up the new one.
  const Node* hovered = hover_.Info() != nullptr ? hover_.Info()->note : nullptr;
  needsLayout_ = !model->GetLayoutIsEnabled();
  if (needsLayout_) return;
  // The edit is closed, the pass run and the edit opened again; the nested call finds no edit and
  // goes on below.
  if (EditingName()) return nameEditing_->LayoutAroundEditor();
  if (artist_ == nullptr) {
    artist_ = std::make_unique<MapArtist>(this, &layoutMap_);
    artist_->SetLinks(links_);
    viewer_->SetMapArtist(artist_.get());
  }
  ViewHasChanged();
  model->UpdateOutlineOrder();
  MapLayout layout(this, layoutPolicy_.get(), drawingPolicy_.get(),
                   std::as_const(*this).GetColumnLayout());
  ReadyLayout(layout, printing);
  // The old records are routed anew below rather than deleted now.
  MapLayout::Links previous = std::move(links_);
  links_.clear();
  if (artist_ != nullptr) artist_->SetLinks(links_);
  // Records of deleted notes go before the parent check, so they are dropped even when no
  // container is shown.
  layoutMap_.CleanupDeletedNodes(model);
  // A record made in place of a deleted one must not pass for the one told.
  selection_->ForgetDescribed();
  Node* parent = GetParent();
  if (parent == nullptr) {
    layout.CleanupLinks(previous);
    return;
  }
  const SRect frame = FrameSize();
  layout.Layout(parent, layoutMap_, frame);
  ++layoutWork_.wholePasses;
  layoutWork_.redrawn = SRect();
  layoutWork_.records += layoutMap_.size();
  PlaceRecords(layout, parent, frame);
  LayoutLinks(layout, std::move(previous));
  // Partial passes build on this one only where the policy lays children out independently. A
  // printing pass is not remembered, so the next change after it causes a whole pass.
  if (!printing && layoutPolicy_->LaysOutChildrenApart()) {
    relayout_.RememberWhole(parent, layoutMap_);
    laidOut_ = LaidOut{parent, GetScale(), marginsInhibited_};
  }
  AfterLayout(hovered);
}

void MapPane::LayoutAfter(const MapRelayout::Need& need) {
  if (need.None()) return;
  // Anything the partial pass cannot rely on falls back to a whole one: a changed scale or
  // container, an open edit, or no pass remembered.
  if (need.whole || !CanLayoutChildren()) return Layout(false);
  Hypertext* model = GetHypertext();
  Node* parent = GetParent();
  const Node* hovered = hover_.Info() != nullptr ? hover_.Info()->note : nullptr;
  ViewHasChanged();
  model->UpdateOutlineOrder();
  MapLayout layout(this, layoutPolicy_.get(), drawingPolicy_.get(),
                   std::as_const(*this).GetColumnLayout());
  ReadyLayout(layout, false);
  selection_->ForgetDescribed();
  std::vector<Node*> children;
  std::vector<const Node*> former;
  for (Node* child : need.children) {
    // A child that has left the container is not laid out, but the notes once inside it still join
    // the former ones, so that their records are dealt with.
    if (child->Father() == parent) children.push_back(child);
    const std::unordered_set<const Node*>& inside = relayout_.Interior(child);
    former.insert(former.end(), inside.begin(), inside.end());
  }
  // A part's notes gone are dropped as a child's former ones are.
  std::vector<MapLayout::Part> parts;
  std::vector<const Node*> partNotes;
  for (const MapRelayout::Need::Part& part : need.parts) {
    if (part.child->Father() != parent) continue;
    parts.push_back({part.child, part.notes});
    former.insert(former.end(), part.gone.begin(), part.gone.end());
    partNotes.push_back(part.child);
    partNotes.insert(partNotes.end(), part.notes.begin(), part.notes.end());
  }
  const std::vector<const Node*> relaid = Relaid(children, former, partNotes);
  // Taken before anything moves, so that the places the records leave are redrawn too.
  const SRect reachedBefore = ReachOf(relaid);
  const SRect image = imageBounds_;
  const SRect shadow = shadowRect_;
  // The records laid out again go back to where the policy puts them; the
  // others stay where they were placed.
  const SPoint offset = offset_;
  // With an offset of 40, a record at 140 goes back to 100, may be laid out at 110 and returns to
  // 150. PlaceRecords then shifts the whole map only by the change in offset.
  layoutMap_.Offset(relaid, -offset.h, -offset.v);
  const SRect frame = FrameSize();
  const RecordStates before = StatesOf(relaid);
  layout.LayoutChildren(children, former, parts, layoutMap_, frame);
  // Compared while the records are still without the offset, as they were when the earlier states
  // were taken; after the shift below, every record would seem to have moved.
  const bool endMoved = LinkEndMoved(before);
  layoutMap_.Offset(relaid, offset.h, offset.v);
  ++layoutWork_.childPasses;
  for (const Node* child : children) {
    relayout_.Remember(child, layoutMap_);
    layoutWork_.records += 1 + relayout_.Interior(child).size();
  }
  for (const MapRelayout::Need::Part& part : need.parts) {
    if (part.child->Father() != parent) continue;
    relayout_.Remember(part, layoutMap_);
    layoutWork_.records += 1 + part.notes.size();
  }
  PlaceRecords(layout, parent, frame, offset, true);
  // Links are routed again when one was changed, when the whole map shifted or when a linked
  // note's record differs; otherwise their records are kept.
  const bool linksAgain = need.links || offset_ != offset || endMoved;
  if (linksAgain) {
    MapLayout::Links previous = std::move(links_);
    links_.clear();
    artist_->SetLinks(links_);
    LayoutLinks(layout, std::move(previous));
  } else {
    // Kept links still need the chosen one checked, since LayoutLinks, which does this otherwise,
    // is not called.
    if (!model->Links()->Has(selectedLink_)) selectedLink_ = nullptr;
    if (!artist_->NotDrawingLinks()) UpdateNeighborhood(false);
  }
  // Where nothing but these records changed, only where they were and are
  // is drawn again.
  const bool all = linksAgain || imageBounds_ != image || shadowRect_ != shadow || showingColumns_;
  layoutWork_.redrawn = all ? SRect() : Covering(reachedBefore, ReachOf(relaid));
  AfterLayout(hovered, all ? nullptr : &layoutWork_.redrawn);
}

std::vector<const Node*> MapPane::Relaid(const std::vector<Node*>& children,
                                         const std::vector<const Node*>& former,
                                         const std::vector<const Node*>& parts) {
  // Gathers the changed children, the notes directly inside them, those that were inside before
  // and the notes of changed parts.
  std::vector<const Node*> notes(former.begin(), former.end());
  notes.insert(notes.end(), parts.begin(), parts.end());
  for (const Node* child : children) {
    notes.push_back(child);
    for (const Node* note = child->Son(); note != nullptr; note = note->Brother()) notes.push_back(note);
  }
  // A note that stayed inside its child is listed as both former and present; sorting and dropping
  // repeats leaves it once.
  std::sort(notes.begin(), notes.end());
  notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
  return notes;
}

SRect MapPane::ReachOf(const std::vector<const Node*>& notes) const {
  SRect reach;
  for (const Node* note : notes) {
    const LayoutInfo* record = layoutMap_.Get(note);
    // A note inside a container is drawn clipped to the container's body,
    // whose record is among the notes: an agent's grid may lie far beyond it.
    if (record != nullptr && record->visible && !record->inside) {
      reach = Covering(reach, MapArtist::Reach(*record));
    }
  }
  return reach;
}

bool MapPane::CanLayoutChildren() const {
  Hypertext* model = GetHypertext();
  // The last whole pass must have been for the same container, scale and margins, and none may be
  // pending, or the kept records would not fit the new ones.
  return viewer_ != nullptr && drawingPolicy_ != nullptr && model != nullptr &&
         model->GetLayoutIsEnabled() && !needsLayout_ && !EditingName() && artist_ != nullptr &&
         laidOut_.has_value() && laidOut_->parent == GetParent() && laidOut_->parent != nullptr &&
         laidOut_->scale == GetScale() && laidOut_->marginsInhibited == marginsInhibited_;
}

MapPane::RecordState MapPane::StateOf(const Node* note) const {
  const LayoutInfo* record = layoutMap_.Get(note);
  // A note without a record gets the default state, so a record that appears or disappears in the
  // pass counts as a change.
  if (record == nullptr) return {};
  return {true, record->frame, record->visible, record->inside, record->linksAllowed};
}

MapPane::RecordStates MapPane::StatesOf(const std::vector<const Node*>& notes) const {
  RecordStates states;
  states.reserve(notes.size());
  for (const Node* note : notes) states.emplace(note, StateOf(note));
  return states;
}

// A record that stayed as it was moves no link, nor does one of a note that
// is no link's end (an agent's alias); a note that left the document took its
// links with it, and their other ends were told.
bool MapPane::LinkEndMoved(const RecordStates& before) const {
  Hypertext* model = GetHypertext();
  LinkManager* links = model->Links();
  for (const auto& [note, state] : before) {
    if (StateOf(note) == state || !model->HasNode(note)) continue;
    if (!links->ListLinksFrom(note, true).empty() || !links->ListLinksTo(note, true).empty()) {
      return true;
    }
  }
  return false;
}

// Settings shared by whole and partial passes. The callers have checked that the viewer and both
// policies exist.
void MapPane::ReadyLayout(MapLayout& layout, bool printing) {
  drawingPolicy_->UseCheckbox(viewer_->HasCheckbox());
  // What the drawing reaches is measured with the text size it draws with.
  drawingPolicy_->SetTextSize(MapArtist::TextSize(*this));
  if (columnLayout_ != nullptr) columnLayout_->Using(FrameSize());
  layoutPolicy_->UseCheckbox(viewer_->HasCheckbox());
  layout.SetScale(GetScale());
  layout.SetPrinting(printing);
  // Kept beyond the pass, because FindNodeAt uses it as its hit tolerance.
  arrowSize_ = layout.ArrowSize();
  layout.SetPageSize(viewer_->PageHeight());
  const Prefs* prefs = Preferences();
  layout.SetSpacing(0, prefs != nullptr ? double(prefs->GetLong("OutlineLeading")) : 0);
  if (MapPolicy* policy = GetMapPolicy()) layout.SetTextSize(policy->GetTextSize());
}

void MapPane::PlaceRecords(MapLayout& layout, const Node* parent, const SRect& frame,
                           SPoint placedAt, bool childrenOnly) {
  // The records stand at placedAt when this is called, and CalculateBounds sets the new offset_. A
  // partial pass names the parent, which a whole one leaves null.
  imageBounds_ = layout.CalculateBounds(layoutMap_, offset_, frame, placedAt,
                                        childrenOnly ? parent : nullptr);
  pictureBounds_ = layout.GetImageBoundsWithoutMargin();
  // Only the difference is applied: records placed at 40 that now belong at 60 move by 20. It is
  // taken in 64 bits, where two int coordinates cannot overflow.
  layoutMap_.Offset(Coordinates::Wrap(std::int64_t(offset_.h) - placedAt.h),
                    Coordinates::Wrap(std::int64_t(offset_.v) - placedAt.v));
  shadowRect_ = layout.ShadowRect(parent->GetDouble("InteriorScale"), parent);
  shadowRect_.Offset(offset_.h, offset_.v);
}

void MapPane::AfterLayout(const Node* hovered, const SRect* changed) {
  // With margins inhibited the pass asks for no redraw.
  if (!marginsInhibited_) {
    if (changed != nullptr) {
      RefreshRect(*changed);
    } else {
      Refresh();
    }
  }
  if (IsVisible()) UpdateFontWindow();
  RestoreHover(hovered);
}

void MapPane::LayoutLinks(MapLayout& layout, MapLayout::Links previous) {
  Hypertext* model = GetHypertext();
  // The chosen link goes with its link: a deleted one is chosen no more.
  if (model == nullptr || !model->Links()->Has(selectedLink_)) selectedLink_ = nullptr;
  if (artist_ == nullptr || artist_->NotDrawingLinks() || model == nullptr) {
    // When links are not drawn, the old records still have to be deleted here, as this function
    // took them over.
    layout.CleanupLinks(previous);
    DiscardLinks();
    return;
  }
  links_ = layout.LayoutLinks(layoutMap_, model->Links()->All(), linkPolicy_.get(),
                              std::move(previous));
  layoutWork_.links += links_.size();
  artist_->SetLinks(links_);
  UpdateNeighborhood(false);
}

void MapPane::RestoreHover(const Node* hovered) {
  LayoutInfo* info = hovered != nullptr ? FindInfoFor(hovered) : nullptr;
  if (info != nullptr && info->visible) {
    // Repointing keeps the waiting state and the arming time, so a layout neither restarts the
    // rest nor fades the hover again. A note that is gone or not visible cancels it without a
    // fade.
    hover_.Repoint(info);
  } else {
    hover_.Cancel();
  }
}

void MapPane::NewBounds(const SRect& bounds, int dh, int dv) {
  ResizeImageTo(bounds.Width(), bounds.Height(), false);
  // The scroll runs against the shift: a dh of 30 scrolls by -30. Naming LView bypasses an
  // override of ScrollImageBy.
  if (dh != 0 || dv != 0) LView::ScrollImageBy(-dh, -dv, false);
}

int MapPane::GetMargin() const {
  if (marginsInhibited_ || layoutPolicy_ == nullptr) return 0;
  return layoutPolicy_->AllowMargin();
}

int MapPane::BottomMargin() const {
  return layoutPolicy_ != nullptr ? layoutPolicy_->BottomMargin() : 0;
}

void MapPane::InhibitMargins(bool inhibit) {
  if (inhibit == marginsInhibited_) return;
  marginsInhibited_ = inhibit;
  Layout(false);
}

// Queries.

LayoutInfo* MapPane::FindInfoFor(const Node* note) const {
  return note != nullptr ? layoutMap_.Get(note) : nullptr;
}

SRect MapPane::GetRect(const Node* note) const {
  const LayoutInfo* info = FindInfoFor(note);
  return info != nullptr ? info->frame : SRect();
}

bool MapPane::IsInView(const Node* note) const {
  const LayoutInfo* info = FindInfoFor(note);
  return info != nullptr && info->visible;
}

bool MapPane::IsInside(const Node* note) const {
  const LayoutInfo* info = FindInfoFor(note);
  return info != nullptr && info->inside;
}

// Stricter than IsInView, which reads the record's flag: the whole frame must lie in the pane, so
// a note from 480 to 520 in a pane ending at 500 does not count.
bool MapPane::NodeIsVisible(const LayoutInfo* info) const {
  if (info == nullptr) return false;
  const SRect frame = LocalFrame();
  return info->frame.Left() >= frame.Left() && info->frame.Top() >= frame.Top() &&
         info->frame.Right() <= frame.Right() && info->frame.Bottom() <= frame.Bottom();
}

MapItem MapPane::FindNodeAt(const SPoint& point, bool nested) {
  MapItem item(point, layoutMap_, drawingPolicy_.get(), layoutPolicy_.get(), nested, this);
  // An arrow size of 6 gives a tolerance of 14, one of 20 gives 20.
  item.ResolveConflicts(point, std::max(arrowSize_, kMinimumHitTolerance), layoutMap_);
  return item;
}

Node* MapPane::NodeAt(const SPoint& point) {
  return FindNodeAt(point, false).note;
}

// Geometry.

SRect MapPane::FrameSize() const {
  return SRect(0, 0, GetFrame().Width(), GetFrame().Height());
}

SRect MapPane::LocalFrame() const {
  SRect frame;
  CalcLocalFrameRect(frame);
  return frame;
}

void MapPane::SetOrigin() {
  origin_ = SPoint(GetFrame().Width() / 2, GetFrame().Height() / 2);
}

// Outlines and treemaps fill the pane's width: they are laid out again.
void MapPane::ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) {
  // The frame is resized first, since the origin and the layout below both read its new size.
  LView::ResizeFrameBy(dWidth, dHeight, refresh);
  SetOrigin();
  if ((dWidth != 0 || dHeight != 0) && layoutPolicy_ != nullptr && layoutPolicy_->LayoutAfterResize() &&
      GetParent() != nullptr) {
    layoutPolicy_->ChangedSize(layoutMap_);
    Layout(false);
  }
}

void MapPane::AdaptToNewSurroundings() {
  // The open edit is closed first: it keeps the model's layout off, and its value is posted this
  // way.
  if (EditingName()) CloseEditor(true);
  if (layoutPolicy_ != nullptr && layoutPolicy_->LayoutAfterResize()) {
    layoutPolicy_->ChangedSize(layoutMap_);
    Layout(false);
  }
}

SPoint MapPane::LocalToPortPoint(const SPoint& local) const {
  SPoint point = local;
  LView::LocalToPortPoint(point);
  return point;
}

SPoint MapPane::PortToLocalPoint(const SPoint& port) const {
  SPoint point = port;
  LView::PortToLocalPoint(point);
  return point;
}

SPoint MapPane::GlobalToPortPoint(const SPoint& global) const {
  SPoint point = global;
  LPane::GlobalToPortPoint(point);
  return point;
}

// Drawing.

void MapPane::ViewHasChanged() {
  if (artist_ != nullptr) artist_->ChangedLayout();
}

void MapPane::Invalidate(const SRect& localRect) {
  Window* window = viewer_ != nullptr ? viewer_->GetWindow() : nullptr;
  // The window takes port coordinates, so both corners are converted; without a window the pane
  // refreshes its own rectangle.
  if (window == nullptr) return RefreshRect(localRect);
  const SRect port(LocalToPortPoint(localRect.TopLeft()), LocalToPortPoint(localRect.BotRight()));
  window->Invalidate(port);
}

void MapPane::Redraw(const Node* note) {
  ViewHasChanged();
  const LayoutInfo* info = FindInfoFor(note);
  if (info == nullptr) return;
  SRect area = info->frame;
  area.Inflate(kRedrawMargin, kRedrawMargin);
  Invalidate(area);
}

void MapPane::RedrawNow(const Node* note) {
  const LayoutInfo* info = FindInfoFor(note);
  // A note inside a container is left out, and an adornment is redrawn without the margin other
  // notes get.
  if (info == nullptr || info->inside) return;
  SRect area = info->frame;
  if (!info->IsAdornment()) area.Inflate(kRedrawMargin, kRedrawMargin);
  Invalidate(area);
  ViewHasChanged();
}

void MapPane::RedrawSelectedCells() {
  ViewHasChanged();
  for (Node* note : GetSelectedCells()) Redraw(note);
}

void MapPane::SetDC(DC* dc) {
  // The pane owns the DC it is given and deletes the former one, so pointers from GetDC do not
  // outlive this call.
  dc_.reset(dc);
}

void MapPane::ToScreen() {
  if (LWindow* window = GetContainingWindow()) window->FlushPortBuffer();
  screenDC_.reset();
}

DC* MapPane::ScreenDC() {
  // Each call replaces the former screen DC; the pointer returned lasts until the next call or
  // ToScreen.
  screenDC_ = QuartzDCFor(this);
  return screenDC_.get();
}

void MapPane::DrawSelf() {
  if (!FocusDraw()) return;
  const SRect frame = LocalFrame();
  // The drawing DC is held for this update only. The plain one is put back after the try block, so
  // it returns even when drawing throws.
  SetDC(QuartzDCFor(this).release());
  try {
    if (const Prefs* prefs = Preferences()) dc_->SetFont(prefs->GetString("MapFont"), 24);
    DrawMap(frame, AskedRect());
    // The editor's frame, the marquee and the drop highlight follow the map, so that they lie on
    // top of it.
    nameEditing_->FrameEditor(dc_.get());
    drags_->DrawMarquee(dc_.get());
    drops_->DrawDropHilite(dc_.get());
  } catch (...) {
    // A failed drawing must not escape the update; the next one tries again.
  }
  SetDC(new QuickdrawDC);
}

std::shared_ptr<QImage> MapPane::DrawOffscreen() {
  const SRect frame = LocalFrame();
  if (frame.IsEmpty()) return nullptr;
  auto image = std::make_shared<QImage>(frame.Width(), frame.Height(),
                                        QImage::Format_ARGB32_Premultiplied);
  if (image->isNull()) return nullptr;
  image->fill(Qt::white);
  auto dc = std::make_unique<QuartzDC>(image.get());
  // Moves the visible part to the image's corner: a pane scrolled to 200 draws its local 200 at 0.
  dc->TranslateCTM(-frame.Left(), -frame.Top());
  SetDC(dc.release());
  try {
    DrawMap(frame, frame);
  } catch (...) {
    // An image drawn in part is still the pane's likeness.
  }
  SetDC(new QuickdrawDC);
  return image;
}

// A dragged note's likeness: drawn unselected, then selected again, without
// the model hearing of either.
std::shared_ptr<QImage> MapPane::DrawItemOffscreen(const Node* note) {
  const LayoutInfo* info = FindInfoFor(note);
  if (info == nullptr || artist_ == nullptr || info->frame.IsEmpty()) return nullptr;
  auto image = std::make_shared<QImage>(info->frame.Width(), info->frame.Height(),
                                        QImage::Format_ARGB32_Premultiplied);
  if (image->isNull()) return nullptr;
  image->fill(Qt::transparent);
  Node* drawn = const_cast<Node*>(note);
  Hypertext* model = GetHypertext();
  SelectionPolicy* selection = model != nullptr ? model->Selection() : nullptr;
  const bool selected = selection != nullptr && drawn->IsSelected();
  // Holds until the function returns, so both the deselecting and the selecting again stay quiet.
  StIgnoreChanges quiet(drawn);
  if (selected) selection->Deselect(drawn);
  {
    QuartzDC dc(image.get());
    dc.TranslateCTM(-info->frame.Left(), -info->frame.Top());
    artist_->Prepare();
    artist_->SetBounds(info->frame);
    artist_->DrawItem(&dc, info);
  }
  if (selected) drawn->Select(true);
  return image;
}

void MapPane::ShiftNode(const Node* note, int pixels) {
  LayoutInfo* info = FindInfoFor(note);
  if (info == nullptr || info->spareInt == pixels) return;
  // The shift is absolute, not added up: with spareInt at 10, asking for 25 moves the note by 15,
  // asking for 25 again does nothing and 0 brings it back.
  const int by = pixels - info->spareInt;
  info->spareInt = pixels;
  info->frame.Offset(by, 0);
  info->titleRect.Offset(by, 0);
}

LinkInfo* MapPane::FindLinkAt(const SPoint& where) const {
  if (linkPolicy_ == nullptr) return nullptr;
  // Searched from the end, so where several links pass the point the last in the list wins.
  for (auto info = links_.rbegin(); info != links_.rend(); ++info) {
    if (*info != nullptr && linkPolicy_->HitBy(**info, where)) return *info;
  }
  return nullptr;
}

void MapPane::SelectLink(Link* link) {
  if (link == selectedLink_) return;
  selectedLink_ = link;
  // A chosen link and selected notes exclude each other: choosing a link clears the notes, while
  // passing null leaves them alone.
  if (link != nullptr && GetSelectedCell() != nullptr) Select(nullptr, false, false);
  Refresh();
}

void MapPane::DrawMap(const SRect& frame, const SRect& asked) {
  if (artist_ == nullptr || layoutPolicy_ == nullptr) return;
  // The marks are set at each drawing, since link records may have been replaced or another link
  // chosen since the last one.
  for (LinkInfo* info : links_) info->selected = selectedLink_ != nullptr && info->link == selectedLink_;
  GetDC()->Save();
  artist_->SetLinks(links_);
  artist_->SetLayout(&layoutMap_);
  artist_->UseTreeOrder(layoutPolicy_->DrawItemsInTreeOrder());
  const LWindow* window = GetContainingWindow();
  SRect portFrame;
  CalcPortFrameRect(portFrame);
  // The space between the pane's bottom and the window's: a window 800 high with the pane ending
  // at 760 gives 40. Without a window it is 0.
  const double below = window != nullptr ? window->GetFrame().Height() - portFrame.Bottom() : 0;
  artist_->Draw(frame, asked, below);
  GetDC()->Restore();
}

// The face the artist uses.

ColumnLayout* MapPane::GetColumnLayout() const {
  // Null while columns are hidden, which is how layout learns that there are none, although the
  // pane keeps the columns.
  return showingColumns_ ? columnLayout_.get() : nullptr;
}

bool MapPane::HasMapPolicy() const {
  return GetMapPolicy() != nullptr;
}

void MapPane::PrepareToDraw() {
  if (MapPolicy* policy = GetMapPolicy()) policy->PrepareToDraw();
}

int MapPane::MapTextSize() const {
  const MapPolicy* policy = GetMapPolicy();
  return policy != nullptr ? policy->GetTextSize() : 12;
}

bool MapPane::DrawingLinks() const {
  const MapPolicy* policy = GetMapPolicy();
  return policy != nullptr && policy->DrawingLinks();
}

bool MapPane::DrawingShadow() const {
  const MapPolicy* policy = GetMapPolicy();
  return policy != nullptr && policy->DrawingShadow();
}

PColor MapPane::GetBackgroundColor() const {
  const MapPolicy* policy = GetMapPolicy();
  if (policy == nullptr) return backColor_;
  // Printing uses the paper colour instead of the map's background.
  return viewer_ != nullptr && viewer_->IsPrinting() ? policy->PaperColor() : policy->MapBackgroundColor();
}

void MapPane::ApplyForeAndBackColors() const {
  if (viewer_ != nullptr && viewer_->IsPrinting()) return;
  Port::Current().foreground = foreColor_;
  Port::Current().background = backColor_;
}

void MapPane::ApplyForeAndBackColors() {
  if (viewer_ != nullptr && viewer_->IsPrinting()) return;
  // The const version sets the port's colours; this one also sets the current DC's stroke and
  // fill. Neither changes anything while printing.
  std::as_const(*this).ApplyForeAndBackColors();
  foreColor_.Stroke(GetDC());
  foreColor_.Fill(GetDC());
}

bool MapPane::CanPastePicture() const {
  const MapPolicy* policy = GetMapPolicy();
  return policy != nullptr && policy->CanPastePicture();
}
