/*
 * Applies selection changes to the document and shows their effects on the map: redrawn notes, the
 * faded surroundings, the hover and moving links. The selection itself lives in the document's
 * model and is read afresh through it. A neighbourhood update marks records and links as in or
 * out, and the opacity held by the drawing and link policies decides how pale the rest looks.
 * ScheduleRepeating picks how often the pane's periodical runs, partly from what AnimateLinks
 * found on its last look.
 */
#include "views/map/MapSelection.h"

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

Node* MapSelection::GetSelectedCell() const {
  HypertextView* viewer = pane_.GetViewer();
  return viewer != nullptr ? viewer->GetSelectedCell() : nullptr;
}

std::size_t MapSelection::SelectionCount() const {
  Hypertext* model = pane_.GetHypertext();
  return model != nullptr && model->Selection() != nullptr ? model->Selection()->SelectionCount()
                                                           : 0;
}

NodeVector MapSelection::GetSelectedCells() const {
  Hypertext* model = pane_.GetHypertext();
  return model != nullptr && model->Selection() != nullptr ? model->Selection()->GetSelectedCells()
                                                           : NodeVector();
}

void MapSelection::Select(Node* note, bool scroll, bool extend) {
  // Read before DoSelect replaces it, since the old note needs a redraw too.
  Node* previous = pane_.GetSelectedCell();
  HypertextView* viewer = pane_.GetViewer();
  // Selecting the note already selected changes nothing, but a null note goes through even with
  // nothing selected.
  if (viewer != nullptr && (note != previous || note == nullptr)) {
    viewer->DoSelect(note, extend);
    if (DrawingPolicy* policy = pane_.GetDrawingPolicy()) {
      policy->SelectedNode(&pane_, previous, note, pane_.GetLayoutMap());
    }
    pane_.ViewHasChanged();
    if (previous != nullptr) pane_.RedrawNow(previous);
    if (note != nullptr) {
      pane_.RedrawNow(note);
    } else {
      // With no note left to redraw, the neighbourhood is brought up to date here, which lifts the
      // fading.
      UpdateNeighborhood(true);
    }
  }
  // Scrolling also happens when the note was already selected, so a selected note out of view can
  // be brought back.
  if (scroll) pane_.ScrollTo(note, true);
  pane_.UpdateFontWindow();
}

// Toggling wins over extending. Otherwise a plain click, where record and anchor are the same,
// leaves an already selected note alone, so that a selection of several notes survives. Where they
// differ, the anchor's note is selected, unless the anchor is an adornment, in which case the note
// of `info` is. Without an anchor nothing changes.
void MapSelection::DoSelect(LayoutInfo* info, LayoutInfo* anchor, bool toggle, bool extend) {
  if (info == nullptr || info->note == nullptr) return;
  Node* note = info->note;
  if (toggle) {
    note->ToggleSelection();
    pane_.ViewHasChanged();
  } else if (extend) {
    SelectRange(note);
  } else if (info == anchor) {
    if (!note->IsSelected()) pane_.Select(note, false, false);
  } else if (anchor != nullptr) {
    pane_.Select(anchor->IsAdornment() ? note : anchor->note, false, false);
  }
}

// From the first selected note to this one, as the layout orders them.
void MapSelection::SelectRange(Node* note) {
  Hypertext* model = pane_.GetHypertext();
  SelectionPolicy* selection = model != nullptr ? model->Selection() : nullptr;
  LayoutPolicy* policy = pane_.GetLayoutPolicy();
  if (selection == nullptr || policy == nullptr) return;
  selection->SetSelection(
      policy->RangeSelect(selection->GetFirstSelectedCell(), note, pane_.GetLayoutMap()), false);
  pane_.ViewHasChanged();
}

bool MapSelection::CanSelect(const Node* note) const {
  if (note == nullptr) return false;
  const Hypertext* model = pane_.GetHypertext();
  // While layout is turned off, records are not consulted and any note of the map can be selected.
  if (model != nullptr && !model->GetLayoutIsEnabled()) return true;
  const LayoutInfo* info = pane_.FindInfoFor(note);
  return info != nullptr && info->visible && !info->inside;
}

// The status line.

void MapSelection::Describe(const MapItem& item) {
  // Compares record addresses, so moving within one note does not tell the viewer again. A null
  // record clears the status line once.
  if (item.record == lastDescribed_) return;
  lastDescribed_ = item.record;
  if (HypertextView* viewer = pane_.GetViewer())
    viewer->Tell(item.record != nullptr ? item.note : nullptr);
}

// Hover.

void MapSelection::SetHover(LayoutInfo* info) {
  // An adornment counts as no note, so moving onto one hides a hover that is showing.
  if (info != nullptr && info->IsAdornment()) info = nullptr;
  if (pane_.hover_.IsShowing(info)) return;
  if (pane_.hover_.IsActive()) pane_.hover_.Hide();
  const DrawingPolicy* policy = pane_.GetDrawingPolicy();
  if (info == nullptr || policy == nullptr || !policy->CanHover(info)) return;
  pane_.hover_.Arm(info);
  // An armed hover waits for time to pass, so the periodical may have to start or speed up.
  ScheduleRepeating();
}

// Neighbourhood.

MapSelection::Neighborhood::Neighborhood(const NodeVector& selection,
                                         const std::vector<LinkInfo*>& links) {
  // A note can be listed twice, for instance when it is selected and also linked from another
  // selected note. Marking it again has no effect, so duplicates stay.
  for (Node* note : selection) {
    if (note == nullptr || note->IsAdornment()) continue;
    notes_.push_back(note);
    for (Link* link : note->OutboundLinks()) {
      if (link->Visible()) notes_.push_back(link->DestNode());
    }
  }
  for (LinkInfo* info : links) {
    const Link* link = info->link;
    // Here the source note's own selected state decides, not the `selection` list, so the list
    // passed in must be the current selection.
    if (link != nullptr && link->Visible() && link->SourceNode() != nullptr &&
        link->SourceNode()->IsSelected()) {
      links_.push_back(info);
    }
  }
}

void MapSelection::Neighborhood::MarkNodes(MapPane& pane) const {
  for (const Node* note : notes_) {
    // A destination that is not shown on this map has no record and is passed over.
    if (LayoutInfo* info = pane.FindInfoFor(note)) info->inNeighborhood = true;
  }
}

void MapSelection::Neighborhood::MarkLinks() const {
  for (LinkInfo* info : links_) info->SetNeighborhood(true);
}

void MapSelection::UpdateNeighborhood(bool animate) {
  const Prefs* prefs = pane_.Preferences();
  HypertextView* viewer = pane_.GetViewer();
  if (prefs == nullptr || !prefs->GetBoolean("MapEnacted") || viewer == nullptr ||
      !viewer->EnactNeighborhoods() || !pane_.FocusDraw()) {
    return;
  }
  // The old fade is lifted while the old marks still stand; changing the marks first would make
  // notes jump between pale and full.
  if (animate) FadeNeighborhood(1.0);
  const NodeVector selection = pane_.GetSelectedCells();
  const Neighborhood neighborhood(selection, pane_.GetLinks());
  // Every link is out of an empty neighbourhood: at a faded level, all of
  // them would be drawn pale with nothing selected.
  if (neighborhood.IsEmpty() && allInNeighborhood_) return SetNeighborhoodOpacity(1.0);
  // Clearing must come before marking, as it resets the records and links left from the previous
  // selection.
  ClearNeighborhood(neighborhood);
  allInNeighborhood_ = neighborhood.IsEmpty();
  if (neighborhood.IsEmpty()) return SetNeighborhoodOpacity(1.0);
  neighborhood.MarkNodes(pane_);
  neighborhood.MarkLinks();
  // Without animation the marks change but the opacity stays as it was.
  if (animate && !selection.empty()) FadeNeighborhood(kFadedNeighborhood);
}

void MapSelection::ClearNeighborhood(const Neighborhood& neighborhood) {
  // With an empty neighbourhood every record counts as in, so that no note looks faded; otherwise
  // all start out and MarkNodes brings some back.
  const bool in = neighborhood.IsEmpty();
  for (auto& entry : pane_.GetLayoutMap()) {
    if (entry.second != nullptr) entry.second->inNeighborhood = in;
  }
  for (LinkInfo* info : pane_.GetLinks()) info->SetNeighborhood(false);
}

bool MapSelection::NeighborhoodIsEmpty() const {
  for (const auto& entry : pane_.GetLayoutMap()) {
    if (entry.second != nullptr && entry.second->inNeighborhood) return false;
  }
  return true;
}

// After an update with nothing selected every record is in, so a map with records still passes the
// last test. A map without records does not.
bool MapSelection::EnactNeighborhoods() const {
  const DrawingPolicy* policy = pane_.GetDrawingPolicy();
  const HypertextView* viewer = pane_.GetViewer();
  return policy != nullptr && policy->CanEnactNeighborhoods() &&
         (viewer == nullptr || !viewer->IsRoadmap()) && !NeighborhoodIsEmpty();
}

double MapSelection::NeighborhoodOpacity() const {
  const DrawingPolicy* policy = pane_.GetDrawingPolicy();
  return policy != nullptr ? policy->NeighborhoodOpacity() : 1.0;
}

void MapSelection::SetNeighborhoodOpacity(double opacity) {
  DrawingPolicy* drawing = pane_.GetDrawingPolicy();
  LinkPolicy* links = pane_.GetLinkPolicy();
  // Both policies are needed, so that notes and links cannot end up at different opacities.
  if (drawing == nullptr || links == nullptr) return;
  drawing->SetNeighborhoodOpacity(opacity);
  links->SetNeighborhoodOpacity(opacity);
  pane_.ViewHasChanged();
}

void MapSelection::FadeNeighborhood(double to) {
  if (!pane_.EnactNeighborhoods()) return;
  if (pane_.Animates()) return NeighborhoodEnactment(pane_.GetViewer(), to).Run();
  pane_.SetNeighborhoodOpacity(to);
  pane_.Refresh();
}

// Link animation. A routed link gone from the document is never read: the
// map is laid out again instead.

void MapSelection::ScheduleRepeating() {
  // The first matching case wins. An inactive pane stops; a pending edit, a waiting hover or
  // moving links ask for every tick; an enacted, visible map with links is looked at every 15
  // ticks, a quarter of a second at sixty a second. AnimateLinks just sets linksAnimating_, so the
  // pace changes at the next call here.
  if (!pane_.IsActive()) return pane_.StopRepeating();
  if (pane_.PendingEditRequest() != nullptr || pane_.hover_.IsWaiting() || linksAnimating_) {
    return pane_.StartRepeating(1 / MapPane::kTicksPerSecond);
  }
  const Prefs* prefs = pane_.Preferences();
  if (prefs != nullptr && prefs->GetBoolean("MapEnacted") && !pane_.GetLinks().empty() &&
      pane_.IsVisible()) {
    return pane_.StartRepeating(kIdleLinkLookTicks / MapPane::kTicksPerSecond);
  }
  pane_.StopRepeating();
}

void MapSelection::AnimateLinks() {
  const Prefs* prefs = pane_.Preferences();
  Hypertext* model = pane_.GetHypertext();
  if (prefs == nullptr || !prefs->GetBoolean("MapEnacted") || pane_.GetLinks().empty() ||
      !pane_.IsVisible() || model == nullptr) {
    linksAnimating_ = false;
    return;
  }
  const std::uint32_t now = STime::Ticks();
  // The subtraction is unsigned, so it stays right when the tick count wraps past its largest
  // value.
  if (now - lastLinkLook_ < kIdleLinkLookTicks) return;
  std::vector<LinkInfo*> animated;
  for (LinkInfo* info : pane_.GetLinks()) {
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
    // The link is looked up by its address alone, since one that has been deleted must not be
    // followed.
    if (live.count(info->link) == 0) {
      pane_.Layout(false);
      UpdateNeighborhood(true);
      // The new layout may replace the routed links, so the pointers gathered in `animated` cannot
      // be used any further.
      return;
    }
    info->AdvanceAnimation(kLinkAnimationStep);
    advanced = true;
  }
  if (advanced && pane_.FocusDraw()) {
    pane_.Refresh();
    pane_.ToScreen();
  }
}
