// The map pane's selection, hover, neighbourhood and link animation.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "foundation/time/STime.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutPolicy.h"
#include "map/LinkInfo.h"
#include "map/LinkPolicy.h"
#include "map/MapItem.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/Link.h"
#include "model/links/LinkBundle.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "views/HypertextView.h"
#include "views/enactments/FadeEnactments.h"
#include "views/map/MapPane.h"

namespace {

// What lies outside the neighbourhood fades to this.
constexpr double kFadedNeighborhood = 0.25;
// Animated links advance this many steps a call.
constexpr int kLinkAnimationStep = 3;
// While no link is animated, the links are looked at this many ticks apart:
// reading every link's state sixty times a second kept an idle map busy.
constexpr std::uint32_t kIdleLinkLookTicks = 15;

}  // namespace

// Selection.

bool MapPane::IsSelected(const Node* note) const {
  return note != nullptr && note->IsSelected();
}

Node* MapPane::GetSelectedCell() const {
  return viewer_ != nullptr ? viewer_->GetSelectedCell() : nullptr;
}

std::size_t MapPane::SelectionCount() const {
  Hypertext* model = GetHypertext();
  return model != nullptr && model->Selection() != nullptr ? model->Selection()->SelectionCount()
                                                            : 0;
}

NodeVector MapPane::GetSelectedCells() const {
  Hypertext* model = GetHypertext();
  return model != nullptr && model->Selection() != nullptr ? model->Selection()->GetSelectedCells()
                                                            : NodeVector();
}

void MapPane::Select(Node* note, bool scroll, bool extend) {
  Node* previous = GetSelectedCell();
  if (viewer_ != nullptr && (note != previous || note == nullptr)) {
    viewer_->DoSelect(note, extend);
    if (drawingPolicy_ != nullptr) drawingPolicy_->SelectedNode(this, previous, note, layoutMap_);
    ViewHasChanged();
    if (previous != nullptr) RedrawNow(previous);
    if (note != nullptr) {
      RedrawNow(note);
    } else {
      UpdateNeighborhood(true);
    }
  }
  if (scroll) ScrollTo(note, true);
  UpdateFontWindow();
}

void MapPane::DoSelect(LayoutInfo* info, LayoutInfo* anchor, bool toggle, bool extend) {
  if (info == nullptr || info->note == nullptr) return;
  Node* note = info->note;
  if (toggle) {
    note->ToggleSelection();
    ViewHasChanged();
  } else if (extend) {
    SelectRange(note);
  } else if (info == anchor) {
    if (!note->IsSelected()) Select(note, false, false);
  } else if (anchor != nullptr) {
    Select(anchor->IsAdornment() ? note : anchor->note, false, false);
  }
}

// From the first selected note to this one, as the layout orders them.
void MapPane::SelectRange(Node* note) {
  Hypertext* model = GetHypertext();
  SelectionPolicy* selection = model != nullptr ? model->Selection() : nullptr;
  if (selection == nullptr || layoutPolicy_ == nullptr) return;
  selection->SetSelection(
      layoutPolicy_->RangeSelect(selection->GetFirstSelectedCell(), note, layoutMap_), false);
  ViewHasChanged();
}

bool MapPane::CanSelect(const Node* note) const {
  if (note == nullptr) return false;
  const Hypertext* model = GetHypertext();
  if (model != nullptr && !model->GetLayoutIsEnabled()) return true;
  const LayoutInfo* info = FindInfoFor(note);
  return info != nullptr && info->visible && !info->inside;
}

// The status line.

void MapPane::Describe(const MapItem& item) {
  if (item.record == lastDescribed_) return;
  lastDescribed_ = item.record;
  if (viewer_ != nullptr) viewer_->Tell(item.record != nullptr ? item.note : nullptr);
}

// Hover.

void MapPane::SetHover(LayoutInfo* info) {
  if (info != nullptr && info->IsAdornment()) info = nullptr;
  if (hover_.IsShowing(info)) return;
  if (hover_.IsActive()) hover_.Hide();
  if (info == nullptr || drawingPolicy_ == nullptr || !drawingPolicy_->CanHover(info)) return;
  hover_.Arm(info);
  ScheduleRepeating();
}

void MapPane::Hover::Arm(LayoutInfo* info) {
  info_ = info;
  armTick_ = STime::Ticks();
  waiting_ = true;
}

bool MapPane::Hover::IsReadyToFire() const {
  return waiting_ && STime::Ticks() - armTick_ > kHoverDelay;
}

void MapPane::Hover::Show() {
  waiting_ = false;
  pane_->FadeHover(true);
}

void MapPane::Hover::Hide() {
  if (waiting_) return Cancel();
  pane_->FadeHover(false);
  info_ = nullptr;
}

void MapPane::Hover::Cancel() {
  waiting_ = false;
  info_ = nullptr;
}

void MapPane::FadeHover(bool in) {
  if (Animates()) return HoverEnactment(viewer_, in).Run();
  SetHoverOpacity(in ? 1.0 : 0.0);
  Refresh();
}

// Neighbourhood.

MapPane::Neighborhood::Neighborhood(const NodeVector& selection,
                                    const std::vector<LinkInfo*>& links) {
  for (Node* note : selection) {
    if (note == nullptr || note->IsAdornment()) continue;
    notes_.push_back(note);
    for (Link* link : note->OutboundLinks()) {
      if (link->Visible()) notes_.push_back(link->DestNode());
    }
  }
  for (LinkInfo* info : links) {
    const Link* link = info->link;
    if (link != nullptr && link->Visible() && link->SourceNode() != nullptr &&
        link->SourceNode()->IsSelected()) {
      links_.push_back(info);
    }
  }
}

void MapPane::Neighborhood::MarkNodes(MapPane& pane) const {
  for (const Node* note : notes_) {
    if (LayoutInfo* info = pane.FindInfoFor(note)) info->inNeighborhood = true;
  }
}

void MapPane::Neighborhood::MarkLinks(MapPane&) const {
  for (LinkInfo* info : links_) info->SetNeighborhood(true);
}

void MapPane::UpdateNeighborhood(bool animate) {
  const Prefs* prefs = Preferences();
  if (prefs == nullptr || !prefs->GetBoolean("MapEnacted") || viewer_ == nullptr ||
      !viewer_->EnactNeighborhoods() || !FocusDraw()) {
    return;
  }
  if (animate) FadeNeighborhood(1.0);
  const NodeVector selection = GetSelectedCells();
  const Neighborhood neighborhood(selection, links_);
  ClearNeighborhood(neighborhood);
  if (neighborhood.IsEmpty()) return;
  neighborhood.MarkNodes(*this);
  neighborhood.MarkLinks(*this);
  if (animate && !selection.empty()) FadeNeighborhood(kFadedNeighborhood);
}

void MapPane::ClearNeighborhood(const Neighborhood& neighborhood) {
  const bool in = neighborhood.IsEmpty();
  for (auto& entry : layoutMap_) {
    if (entry.second != nullptr) entry.second->inNeighborhood = in;
  }
  for (LinkInfo* info : links_) info->SetNeighborhood(false);
}

bool MapPane::NeighborhoodIsEmpty() const {
  for (const auto& entry : layoutMap_) {
    if (entry.second != nullptr && entry.second->inNeighborhood) return false;
  }
  return true;
}

bool MapPane::EnactNeighborhoods() const {
  return drawingPolicy_ != nullptr && drawingPolicy_->CanEnactNeighborhoods() &&
         (viewer_ == nullptr || !viewer_->IsRoadmap()) && !NeighborhoodIsEmpty();
}

double MapPane::NeighborhoodOpacity() const {
  return drawingPolicy_ != nullptr ? drawingPolicy_->NeighborhoodOpacity() : 1.0;
}

void MapPane::SetNeighborhoodOpacity(double opacity) {
  if (drawingPolicy_ == nullptr || linkPolicy_ == nullptr) return;
  drawingPolicy_->SetNeighborhoodOpacity(opacity);
  linkPolicy_->SetNeighborhoodOpacity(opacity);
  ViewHasChanged();
}

void MapPane::FadeNeighborhood(double to) {
  if (!EnactNeighborhoods()) return;
  if (Animates()) return NeighborhoodEnactment(viewer_, to).Run();
  SetNeighborhoodOpacity(to);
  Refresh();
}

// Link animation. A routed link gone from the document is never read: the
// map is laid out again instead.

void MapPane::ScheduleRepeating() {
  if (!IsActive()) return StopRepeating();
  if (editRequest_ != nullptr || hover_.IsWaiting() || linksAnimating_) {
    return StartRepeating(1 / kTicksPerSecond);
  }
  const Prefs* prefs = Preferences();
  if (prefs != nullptr && prefs->GetBoolean("MapEnacted") && !links_.empty() && IsVisible()) {
    return StartRepeating(kIdleLinkLookTicks / kTicksPerSecond);
  }
  StopRepeating();
}

void MapPane::AnimateLinks() {
  const Prefs* prefs = Preferences();
  Hypertext* model = GetHypertext();
  if (prefs == nullptr || !prefs->GetBoolean("MapEnacted") || links_.empty() || !IsVisible() ||
      model == nullptr) {
    linksAnimating_ = false;
    return;
  }
  const std::uint32_t now = STime::Ticks();
  if (now - lastLinkLook_ < kIdleLinkLookTicks) return;
  std::vector<LinkInfo*> animated;
  for (LinkInfo* info : links_) {
    if (info->AnimationState() != 0 && info->IsVisible()) animated.push_back(info);
  }
  // Most passes animate nothing: the model's links are not gathered for them.
  linksAnimating_ = !animated.empty();
  if (animated.empty()) {
    lastLinkLook_ = now;
    return;
  }
  // Animated links are looked at again on the next pass.
  lastLinkLook_ = now - kIdleLinkLookTicks;
  const LinkBundle all = model->Links()->All();
  const std::unordered_set<const Link*> live(all.begin(), all.end());
  bool advanced = false;
  for (LinkInfo* info : animated) {
    if (live.count(info->link) == 0) {
      Layout(false);
      UpdateNeighborhood(true);
      return;
    }
    info->AdvanceAnimation(kLinkAnimationStep);
    advanced = true;
  }
  if (advanced && FocusDraw()) {
    Refresh();
    ToScreen();
  }
}
