/*
 * Turns changes of the name controls into attribute edits and fills the controls again from the
 * selection. FinishCreateSelf subscribes to them, ListenToMessage picks a Do method by the
 * control's pane ID, which doubles as its message, and that method reads the control and hands an
 * action to PostEdit. Nothing is cached between the two directions: BuildSelf reads the notes
 * afresh each time.
 */
#include "palettes/inspector/InspectorNamePanel.h"

#include "actions/edits/bundles/BundleAttributeAction.h"
#include "actions/edits/bundles/BundleRemoveAttributeAction.h"

namespace {
constexpr const char* kAlignmentName = "NameAlignment";
}  // namespace

InspectorNamePanel::InspectorNamePanel(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* commander)
    : InspectorViewPanel(info, viewInfo, commander), color_(this, nullptr, kColor, kColorModifier, kColorSwatch) {}

void InspectorNamePanel::FinishCreateSelf() {
  // The colour pop-ups report through color_, so their IDs are missing from the list below.
  color_.AddListener(this);
  for (const PaneIDT control : {kAlignment, kBold, kStrike}) ListenTo(control);
}

void InspectorNamePanel::ForHypertext(Hypertext* document) {
  InspectorViewPanel::ForHypertext(document);
  // The base stores the document for the panel alone; the colour menus have to be told separately.
  color_.ForHypertext(document);
}

void InspectorNamePanel::EnableAllControls(bool enable) {
  EnableControls({kColor, kColorModifier, kColorSwatch, kBold, kStrike, kAlignment}, enable);
}

void InspectorNamePanel::BuildSelf(const NodeVector& selection) {
  SetColorMenu("NameColor", color_);
  const std::string alignment = selection.SharedValue(kAlignmentName);
  // An empty shared value is shown as "left", never as "normal", which is a command and not a
  // state.
  SelectPopupButtonChoice(kAlignment, alignment.empty() ? std::string("left") : alignment);
  // A mixed selection shows the box on, as one where every note has it.
  SetCheckbox(kBold, selection.SharedBoolean("NameBold") != 0);
  SetCheckbox(kStrike, selection.SharedBoolean("NameStrike") != 0);
}

void InspectorNamePanel::ListenToMessage(MessageT message, void*) {
  switch (message) {
    case kColor:
    case kColorModifier: return DoColor();
    case kAlignment: return DoAlign();
    case kBold: return DoBold();
    case kStrike: return DoStrike();
    default: return;
  }
}

void InspectorNamePanel::DoColor() {
  PostEdit(std::make_unique<BundleAttributeAction>(Selection(), "NameColor", color_.Get()));
}

void InspectorNamePanel::DoAlign() {
  const std::string alignment = GetPopupButtonChoice(kAlignment);
  // "normal" is not stored as a value: it removes the attribute. Any other item's text is written
  // as it stands.
  if (alignment == kNormal) return PostEdit(std::make_unique<BundleRemoveAttributeAction>(Selection(), kAlignmentName));
  PostEdit(std::make_unique<BundleAttributeAction>(Selection(), kAlignmentName, alignment));
}

void InspectorNamePanel::DoBold() { PostBoolean("NameBold", kBold); }

void InspectorNamePanel::DoStrike() { PostBoolean("NameStrike", kStrike); }

void InspectorNamePanel::PostBoolean(const char* attribute, PaneIDT box) {
  // The box is read when its message arrives, and both states are written out, so unticking stores
  // "false" and does not remove the attribute.
  PostEdit(std::make_unique<BundleAttributeAction>(Selection(), attribute, GetCheckbox(box) ? "true" : "false"));
}
