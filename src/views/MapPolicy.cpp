/*
 * Answers a view's questions about its map by asking the view, at each call, for its preferences,
 * viewed note and map pane. None of these three is cached, so a change in them shows at the next
 * call. A zoom request runs from Magnify or Shrink through SetScale to the pane and then to the
 * popup. MapMapPolicy sends scrolling to the pane instead of using the position stored in the base
 * class.
 */
#include "views/MapPolicy.h"

#include "foundation/drawing/SFont.h"
#include "framework/controls/LControl.h"
#include "model/notes/Node.h"
#include "prefs/preferences/PreferenceValues.h"
#include "prefs/preferences/Prefs.h"
#include "views/HypertextView.h"
#include "views/ViewMapPane.h"

namespace {

constexpr int kDefaultTextSize = 9;

}  // namespace

const Prefs* MapPolicy::GetPreferences() const {
  return view_ != nullptr ? view_->GetPreferences() : nullptr;
}

ViewMapPane* MapPolicy::GetMapPane() const {
  return view_ != nullptr ? view_->GetMapPane() : nullptr;
}

PColor MapPolicy::MapBackgroundColor() const {
  const Node* viewed = view_ != nullptr ? view_->GetParentNode() : nullptr;
  const Prefs* prefs = GetPreferences();
  // Both are needed: without preferences the answer is white even for a note that has its own
  // colour.
  if (viewed == nullptr || prefs == nullptr) return PColor::White();
  if (viewed->HasAttribute("MapBackgroundColor")) return viewed->GetColor("MapBackgroundColor");
  return prefs->GetColor("MapBackgroundColor");
}

PColor MapPolicy::PaperColor() const {
  const Node* viewed = view_ != nullptr ? view_->GetParentNode() : nullptr;
  const Prefs* prefs = GetPreferences();
  const bool own = viewed != nullptr && !viewed->UsesDefault("MapBackgroundColor");
  // The default comes from a freshly made PreferenceValues, so it is not repeated here. A
  // preference equal to that default counts as not chosen.
  const bool chosen = prefs != nullptr && prefs->GetColor("MapBackgroundColor") !=
                                              PColor(PreferenceValues{}.mapBackgroundColor);
  return own || chosen ? MapBackgroundColor() : PColor::White();
}

int MapPolicy::GetTextSize() const {
  if (textSize_ != 0) return textSize_;
  const Prefs* prefs = GetPreferences();
  return prefs != nullptr ? prefs->GetMapLabelSize() : kDefaultTextSize;
}

int MapPolicy::Font() const {
  const Prefs* prefs = GetPreferences();
  return prefs != nullptr ? prefs->GetFontNumber(prefs->GetString("MapFont"))
                          : SFont::kApplicationFont;
}

void MapPolicy::PrepareToDraw() const {
  SFont(Font()).Use(GetTextSize());
}

int MapPolicy::GetScale() const {
  const ViewMapPane* pane = GetMapPane();
  return pane != nullptr ? pane->GetScaleSetting() : kSmallestSetting;
}

void MapPolicy::SetScale(int setting) {
  // Pane and popup are set separately because either can be absent; setting both keeps the popup
  // in step with a zoom that came from Magnify or Shrink.
  if (ViewMapPane* pane = GetMapPane()) pane->SetScale(setting, true);
  if (LControl* popup = view_ != nullptr ? view_->GetScaleButton() : nullptr) {
    popup->SetValue(setting);
  }
}

bool MapPolicy::DrawingLinks() const {
  const Prefs* prefs = GetPreferences();
  return prefs != nullptr && prefs->GetBoolean("MapShowLinks");
}

void MapPolicy::Magnify() {
  const int setting = GetScale();
  // In a map at setting 8 this sets 9; at 9 CanMagnify is false and nothing happens.
  if (CanMagnify()) SetScale(setting + 1);
}

void MapPolicy::Shrink() {
  const int setting = GetScale();
  if (CanShrink()) SetScale(setting - 1);
}

bool MapPolicy::IsExpanded(const Node* note) const {
  const ViewMapPane* pane = GetMapPane();
  return pane != nullptr && pane->IsExpanded(note);
}

void MapPolicy::ExpandNode(Node* note, bool expand) {
  if (ViewMapPane* pane = GetMapPane()) pane->ExpandNode(note, expand, false);
}

int MapPolicy::CollapsedNodes(NodeVector& out) const {
  return CollectByExpansion(out, false);
}

int MapPolicy::ExpandedNodes(NodeVector& out) const {
  return CollectByExpansion(out, true);
}

// Appends to out without clearing it; the answer counts this call's additions alone.
int MapPolicy::CollectByExpansion(NodeVector& out, bool expanded) const {
  const Node* viewed = view_ != nullptr ? view_->GetParentNode() : nullptr;
  if (GetMapPane() == nullptr || viewed == nullptr) return 0;
  int added = 0;
  // Starts at the viewed note and stops at the first note outside its subtree, which is enough
  // because outline order keeps a subtree together.
  for (Node* note = const_cast<Node*>(viewed); note != nullptr && note->IsDescendedFrom(viewed);
       note = note->Next()) {
    if (note->HasChildren() && IsExpanded(note) == expanded) {
      out.push_back(note);
      ++added;
    }
  }
  return added;
}

void MapMapPolicy::GetMapScrollPosition(SPoint& position) const {
  // Without a pane the caller's position stays as it was. The inherited UpdateScrollPosition
  // passes its stored position through here to refresh it.
  if (const ViewMapPane* pane = GetMapPane()) position = pane->GetScrollPosition();
}

void MapMapPolicy::SetMapScrollPosition(const SPoint& position) {
  if (ViewMapPane* pane = GetMapPane()) pane->ScrollTopLeftTo(position);
}

void MapMapPolicy::ScrollTo(const Node* note) {
  if (ViewMapPane* pane = GetMapPane()) pane->ScrollTo(note, true);
}

void MapMapPolicy::DontRecordScroll(bool dontRecord) {
  if (ViewMapPane* pane = GetMapPane()) pane->DontRecordScroll(dontRecord);
}
