/*
 * Shows and edits the shadow attributes, with two separate paths to an edit. The check box and the
 * Return key both lead to DoShadow, which gathers the box and both number fields into one
 * BundleShadowAction; the colour goes alone through DoColor. The fields are not listened to, so
 * their text counts only when DoShadow reads it.
 */
#include "palettes/inspector/InspectorShadowPanel.h"

#include <algorithm>

#include "actions/edits/bundles/BundleAttributeAction.h"
#include "actions/edits/bundles/BundleShadowAction.h"
#include "framework/commanders/EventRecord.h"
#include "model/notes/Node.h"

InspectorShadowPanel::InspectorShadowPanel(const SPaneInfo& info, const SViewInfo& viewInfo,
                                           LCommander* commander)
    : InspectorViewPanel(info, viewInfo, commander), color_(this, nullptr, kColor, kColorModifier, kColorSwatch) {}

void InspectorShadowPanel::FinishCreateSelf() {
  color_.AddListener(this);
  ListenTo(kShadow);
}

void InspectorShadowPanel::ForHypertext(Hypertext* document) {
  InspectorViewPanel::ForHypertext(document);
  color_.ForHypertext(document);
}

void InspectorShadowPanel::EnableAllControls(bool enable) {
  EnableControls({kShadow, kColor, kColorModifier, kColorSwatch}, enable);
}

void InspectorShadowPanel::BuildSelf(const NodeVector& selection) {
  SetCtlValue(kShadow, selection.SharedBoolean("Shadow"));
  SetColorMenu("ShadowColor", color_);
  // at(0) below needs at least one note. Without one, the fields keep their old text.
  if (selection.empty()) return;
  // The fields show the first note's numbers, not shared ones, and DoShadow writes whatever they
  // hold to the whole selection.
  SetEditText(kDistance, std::to_string(selection.at(0)->GetLong("ShadowDistance")));
  SetEditText(kBlur, std::to_string(selection.at(0)->GetLong("ShadowBlur")));
}

void InspectorShadowPanel::ListenToMessage(MessageT message, void*) {
  switch (message) {
    case kShadow: return DoShadow();
    case kColor:
    case kColorModifier: return DoColor();
    default: return;
  }
}

// Keys other than Return and Enter go on to the base class.
bool InspectorShadowPanel::HandleKeyPress(const EventRecord& event) {
  if (event.character != EventRecord::kReturnChar && event.character != EventRecord::kEnterChar) {
    return InspectorViewPanel::HandleKeyPress(event);
  }
  DoShadow();
  return true;
}

// Skips leading spaces, takes one optional sign, then digits up to the first other character. "-7
// px" gives -7; "abc", "" and "- 5" give 0.
std::int32_t InspectorShadowPanel::ReadNumber(const std::string& text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return 0;
  const bool negative = text[at] == '-';
  if (text[at] == '-' || text[at] == '+') ++at;
  // The loop stops once number exceeds kMost, so the largest value it can build is 100 * 10 + 9 =
  // 1009 and it cannot overflow. "12345" stops at 123 and is clamped to 100.
  std::int32_t number = 0;
  // Digits past the limit change nothing, however many there are.
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && number <= kMost; ++at) {
    number = number * 10 + (text[at] - '0');
  }
  return std::clamp(negative ? -number : number, kLeast, kMost);
}

void InspectorShadowPanel::DoShadow() {
  // Only the value 1 counts as on; anything else the control may hold turns the shadow off.
  const bool on = GetCtlValue(kShadow) == 1;
  PostEdit(std::make_unique<BundleShadowAction>(Selection(), on, ReadNumber(GetEditText(kDistance)),
                                                ReadNumber(GetEditText(kBlur))));
}

void InspectorShadowPanel::DoColor() {
  PostEdit(std::make_unique<BundleAttributeAction>(Selection(), "ShadowColor", color_.Get()));
}
