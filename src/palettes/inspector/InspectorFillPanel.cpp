/*
 * Shows the colours, pattern, fill, badge and translucency shared by the selected notes and writes
 * changes back. Most controls follow one path: ListenToMessage calls a Do method, which posts an
 * action for the selection. Fill and badge choices go instead through fills_ and badges_, which
 * post their own actions to the first note. Those two menus must be built in FinishCreateSelf
 * before BuildSelf can select an item by its text.
 */
#include "palettes/inspector/InspectorFillPanel.h"

#include "actions/edits/bundles/BundleAttributeAction.h"
#include "foundation/seams/SMenu.h"
#include "framework/controls/LPopupButton.h"
#include "framework/menus/SMacControlMenu.h"
#include "palettes/inspector/BadgeMenu.h"
#include "palettes/inspector/FillMenu.h"

namespace {

// Makes the item reading the text current; item 1 for an empty text or one
// no item reads.
void SelectNamed(EPane& pane, PaneIDT popup, const std::string& text) {
  if (text.empty()) return pane.SelectPopupButtonChoice(popup, 1);
  pane.SelectPopupButtonChoice(popup, text);
}

}  // namespace

InspectorFillPanel::InspectorFillPanel(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* commander)
    : InspectorViewPanel(info, viewInfo, commander),
      color_(this, nullptr, kColor, kColorModifier, kColorSwatch),
      color2_(this, nullptr, kColor2, kColor2Modifier, kColor2Swatch) {}

InspectorFillPanel::~InspectorFillPanel() = default;

void InspectorFillPanel::FinishCreateSelf() {
  // The panel keeps the item lists, and BadgeMenu and FillMenu only point at them, so badgeItems_
  // and fillItems_ must live as long as badges_ and fills_.
  badgeItems_ = SMacControlMenu::Create(GetPopupButton(kBadge));
  badges_ = std::make_unique<BadgeMenu>(badgeItems_.get());
  badges_->Build();
  fillItems_ = SMacControlMenu::Create(GetPopupButton(kFill));
  fills_ = std::make_unique<FillMenu>(fillItems_.get());
  fills_->Build();
  for (const PaneIDT control : {kBadge, kFill, kTranslucent, kPattern}) ListenTo(control);
  color_.AddListener(this);
  color2_.AddListener(this);
}

void InspectorFillPanel::ForHypertext(Hypertext* document) {
  InspectorViewPanel::ForHypertext(document);
  color_.ForHypertext(document);
  color2_.ForHypertext(document);
}

void InspectorFillPanel::EnableAllControls(bool enable) {
  EnableControls({kColor, kColorModifier, kColorSwatch, kColor2, kColor2Modifier, kColor2Swatch, kPattern, kFill,
                  kTranslucent, kBadge},
                 enable);
}

// Answers a pop-up item counted from 1: a match with kPatterns[2] gives 3, and DoPattern turns 3
// back into kPatterns[2]. Text that matches no entry, including empty text, falls back to item 1.
int InspectorFillPanel::PatternItem(const std::string& pattern) {
  for (int item = 1; item <= int(std::size(kPatterns)); ++item) {
    if (pattern == kPatterns[item - 1]) return item;
  }
  return 1;
}

void InspectorFillPanel::BuildSelf(const NodeVector& selection) {
  // Transparency is offered only when the whole selection is adornments. It is set either way,
  // because color_ keeps the setting from the previous selection.
  if (selection.OnlyAdornments()) {
    color_.CanBeTransparent();
  } else {
    color_.CannotBeTransparent();
  }
  SetColorMenu("Color", color_);
  SetColorMenu("Color2", color2_);
  SelectPopupButtonChoice(kPattern, PatternItem(selection.SharedValue("Pattern")));
  fills_->For(selection);
  SelectNamed(*this, kFill, selection.SharedValue("Fill"));
  badges_->For(selection);
  SelectNamed(*this, kBadge, selection.SharedValue("Badge"));
  // Only the exact text of kTranslucentOpacity checks the box; any other opacity shows as
  // unchecked.
  SetCheckbox(kTranslucent, selection.SharedValue("Opacity") == kTranslucentOpacity);
}

void InspectorFillPanel::ListenToMessage(MessageT message, void*) {
  switch (message) {
    case kColor:
    case kColorModifier: return DoColor();
    case kColor2:
    case kColor2Modifier: return DoColor2();
    case kPattern: return DoPattern();
    case kFill: return DoFill();
    case kTranslucent: return DoTranslucent();
    case kBadge: return DoBadge();
    default: return;
  }
}

void InspectorFillPanel::DoColor() { PostEdit(std::make_unique<BundleColorAction>(Selection(), color_.Get())); }

void InspectorFillPanel::DoColor2() {
  PostEdit(std::make_unique<BundleAttributeAction>(Selection(), "Color2", color2_.Get()));
}

void InspectorFillPanel::DoPattern() {
  const int item = GetCurrentMenuItem(kPattern);
  // Guards the table: an item of 0 or one past its end has no pattern to write.
  if (item < 1 || item > int(std::size(kPatterns))) return;
  PostEdit(std::make_unique<BundlePatternStyleAction>(Selection(), kPatterns[item - 1]));
}

void InspectorFillPanel::DoFill() {
  // The menu remembers the notes of its last For, so the present selection is handed over before
  // the choice is applied. Item 2 then writes "inherited", and an item further down writes the
  // fill it names.
  fills_->For(Selection());
  fills_->Do(GetCurrentMenuItem(kFill));
}

void InspectorFillPanel::DoBadge() {
  badges_->For(Selection());
  badges_->Do(GetCurrentMenuItem(kBadge));
}

void InspectorFillPanel::DoTranslucent() {
  // Clearing the box writes kOpaqueOpacity as a value of the notes' own; it does not bring back an
  // inherited opacity.
  const char* opacity = GetCheckbox(kTranslucent) ? kTranslucentOpacity : kOpaqueOpacity;
  PostEdit(std::make_unique<BundleAttributeAction>(Selection(), "Opacity", opacity));
}
