/*
 * Shows the border attributes shared by the selected notes and writes the user's changes back.
 * BuildSelf carries values from the selection to the controls; in the other direction
 * ListenToMessage picks a Do method, which reads its control and posts one action for the whole
 * selection. The colour controls work through color_, which needs the document and passes its
 * messages to this panel.
 */
#include "palettes/inspector/InspectorBorderPanel.h"

#include "actions/edits/bundles/BundleAttributeAction.h"
#include "actions/edits/bundles/BundleBorderWidthAction.h"

namespace {
constexpr const char* kAutomatic = "automatic";
constexpr const char* kPlain = "plain";
}  // namespace

InspectorBorderPanel::InspectorBorderPanel(const SPaneInfo& info, const SViewInfo& viewInfo,
                                           LCommander* commander)
    : InspectorViewPanel(info, viewInfo, commander), color_(this, nullptr, kColor, kColorModifier, kColorSwatch) {}

void InspectorBorderPanel::FinishCreateSelf() {
  for (const PaneIDT control : {kStyle, kWidth, kDashed}) ListenTo(control);
  // The colour pop-ups are missing from the list above because their choices are heard through
  // color_.
  color_.AddListener(this);
}

void InspectorBorderPanel::ForHypertext(Hypertext* document) {
  InspectorViewPanel::ForHypertext(document);
  color_.ForHypertext(document);
}

void InspectorBorderPanel::EnableAllControls(bool enable) {
  EnableControls({kColor, kColorModifier, kStyle, kWidth, kColorSwatch, kDashed}, enable);
}

void InspectorBorderPanel::BuildSelf(const NodeVector& selection) {
  SetColorMenu("BorderColor", color_);
  std::string style = selection.SharedValue("BorderBevel");
  if (style.empty()) style = kAutomatic;
  SelectPopupButtonChoice(kStyle, style);
  const long width = selection.SharedNumber("Border");
  // Items count from 1 and the table from 0: a shared width of 2 equals kWidths[1] and selects
  // item 2. A width outside the table selects nothing here.
  for (int item = 1; item <= int(std::size(kWidths)); ++item) {
    if (width == kWidths[item - 1]) SelectPopupButtonChoice(kWidth, item);
  }
  // Any dash other than 0 shows as checked, not just the 5 that DoDash writes.
  SetCheckbox(kDashed, selection.SharedNumber("BorderDash") != 0);
  // Only a flat border can be dashed.
  if (style != kPlain && style != kAutomatic) EnablePane(kDashed, false);
}

void InspectorBorderPanel::ListenToMessage(MessageT message, void*) {
  switch (message) {
    case kColor:
    case kColorModifier: return DoColor();
    case kStyle: return DoStyle();
    case kWidth: return DoWidth();
    case kDashed: return DoDash();
    default: return;
  }
}

void InspectorBorderPanel::DoColor() {
  PostEdit(std::make_unique<BundleBorderColorAction>(Selection(), color_.Get()));
}

void InspectorBorderPanel::DoStyle() {
  PostEdit(std::make_unique<BundleBorderStyleAction>(Selection(), GetPopupButtonChoice(kStyle)));
}

void InspectorBorderPanel::DoWidth() {
  const int item = GetCurrentMenuItem(kWidth);
  if (item < 1) return;
  // Item 3 writes 4, from the table. An item past the table's end writes its own number, so item 5
  // would write 5. An item below 1 means no choice and has already returned.
  const std::int32_t width = item <= int(std::size(kWidths)) ? kWidths[item - 1] : item;
  PostEdit(std::make_unique<BundleBorderWidthAction>(Selection(), width));
}

void InspectorBorderPanel::DoDash() {
  PostEdit(std::make_unique<BundleAttributeAction>(Selection(), "BorderDash", GetCheckbox(kDashed) ? kDash : kNoDash));
}
