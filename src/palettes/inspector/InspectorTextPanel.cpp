/*
 * Maps the text attributes to pop-up items and back. Paragraph spacing is matched by item position
 * and line spacing by item text, so the item lists built for this panel are part of the
 * conversion. BuildSelf and the Do methods hold the two halves of each mapping and have to change
 * together.
 */
#include "palettes/inspector/InspectorTextPanel.h"

#include "actions/edits/bundles/BundleAttributeAction.h"
#include "actions/edits/bundles/BundleRemoveAttributeAction.h"
#include "framework/controls/LPopupButton.h"

namespace {
constexpr const char* kLineSpacingName = "LineSpacing";
constexpr const char* kParagraphSpacingName = "ParagraphSpacing";
}  // namespace

InspectorTextPanel::InspectorTextPanel(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* commander)
    : InspectorViewPanel(info, viewInfo, commander),
      background_(this, nullptr, kBackground, kBackgroundModifier, kBackgroundSwatch) {}

void InspectorTextPanel::FinishCreateSelf() {
  // Colour messages come through background_; the two spacing pop-ups are subscribed to directly.
  background_.AddListener(this);
  for (const PaneIDT control : {kParagraphSpacing, kLineSpacing}) ListenTo(control);
}

void InspectorTextPanel::ForHypertext(Hypertext* document) {
  InspectorViewPanel::ForHypertext(document);
  background_.ForHypertext(document);
}

void InspectorTextPanel::EnableAllControls(bool enable) {
  EnableControls({kBackground, kBackgroundModifier, kBackgroundSwatch}, enable);
}

void InspectorTextPanel::BuildSelf(const NodeVector& selection) {
  SetColorMenu("TextBackgroundColor", background_);
  // The division truncates toward zero: a mixed selection (-1) shows the first item.
  SelectPopupButtonChoice(kParagraphSpacing, int(selection.SharedNumber(kParagraphSpacingName) / 2 + 1));
  std::string spacing = selection.SharedValue(kLineSpacingName);
  // Notes store the bare number while the items carry a percent sign: "150" becomes "150%" to
  // match. A value that doesn't start with a digit is looked up unchanged.
  if (!spacing.empty() && spacing.front() >= '0' && spacing.front() <= '9') spacing += "%";
  SelectPopupButtonChoice(kLineSpacing, spacing);
}

void InspectorTextPanel::ListenToMessage(MessageT message, void*) {
  switch (message) {
    case kBackground:
    case kBackgroundModifier: return DoBackground();
    case kParagraphSpacing: return DoParagraphSpacing();
    case kLineSpacing: return DoLineSpacing();
    default: return;
  }
}

void InspectorTextPanel::DoBackground() {
  PostEdit(std::make_unique<BundleAttributeAction>(Selection(), "TextBackgroundColor", background_.Get()));
}

void InspectorTextPanel::DoParagraphSpacing() {
  const int item = GetCurrentMenuItem(kParagraphSpacing);
  // Item numbers start at 1, so a lower one means nothing is chosen and there is nothing to write.
  if (item < 1) return;
  // Inverse of the sum in BuildSelf: item 3 writes 4, and 4 / 2 + 1 selects item 3 again.
  PostEdit(std::make_unique<BundleAttributeAction>(Selection(), kParagraphSpacingName, std::to_string(2 * item - 2)));
}

void InspectorTextPanel::DoLineSpacing() {
  std::string spacing = GetPopupButtonChoice(kLineSpacing);
  // "normal" is turned into the empty string, which the cut at '%' leaves empty, so it ends in the
  // removal below. "150%" is cut to "150" and stored. Text without a percent sign is kept whole,
  // since find then returns npos.
  if (spacing == kNormal) spacing.clear();
  spacing = spacing.substr(0, spacing.find('%'));
  if (spacing.empty()) return PostEdit(std::make_unique<BundleRemoveAttributeAction>(Selection(), kLineSpacingName));
  PostEdit(std::make_unique<BundleAttributeAction>(Selection(), kLineSpacingName, spacing));
}
