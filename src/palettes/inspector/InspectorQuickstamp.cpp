/*
 * Adapts the shared Quick Stamp controls to a panel: it supplies them with callbacks for document,
 * preferences and selection, and forwards messages and the Return key to them. Stamping itself is
 * done by controls_, as is filling the controls. This panel therefore has no Do methods and posts
 * no edit of its own.
 */
#include "palettes/inspector/InspectorQuickstamp.h"

#include "framework/commanders/EventRecord.h"
#include "views/HypertextView.h"

namespace {

// The view the panel is a part of, whose preferences it keeps the last choice in.
HypertextView* ViewAbove(LCommander* commander) {
  // Climbs from the commander itself through its super commanders and stops at the nearest
  // HypertextView; null when the chain has none.
  for (LCommander* above = commander; above != nullptr; above = above->GetSuperCommander()) {
    if (auto* view = dynamic_cast<HypertextView*>(above)) return view;
  }
  return nullptr;
}

}  // namespace

// category_ and attribute_ are declared before controls_, so they are already constructed when
// handed over here. Keep that order in the class.
InspectorQuickstamp::InspectorQuickstamp(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* commander)
    : InspectorViewPanel(info, viewInfo, commander),
      controls_({.panes = this,
                 .commander = this,
                 .document = [this] { return GetHypertext(); },
                 .preferences = [this]() -> Prefs* {
                   // Looked up at each call, not once at construction, and null when no view is
                   // found above.
                   HypertextView* view = ViewAbove(this);
                   return view != nullptr ? view->GetPreferences() : nullptr;
                 },
                 .selection = [this] { return Selection(); }},
                category_, attribute_) {}

void InspectorQuickstamp::FinishCreateSelf() {
  for (const PaneIDT control : {QuickStampControls::kAttribute, QuickStampControls::kCategory,
                                QuickStampControls::kApply, QuickStampControls::kUseDefault}) {
    ListenTo(control);
  }
}

// The selection passed in is not used; the controls fetch it through their own callback.
void InspectorQuickstamp::BuildSelf(const NodeVector&) { controls_.Set(); }

void InspectorQuickstamp::ListenToMessage(MessageT message, void*) {
  switch (message) {
    case QuickStampControls::kAttribute: return controls_.DoAttributeMenu();
    case QuickStampControls::kCategory: return controls_.DoAttributeClassMenu();
    // The two buttons send these messages, not their pane IDs as the pop-ups do.
    case msg_OK:
      return controls_.Apply();
    case msg_UseDefault:
      return controls_.UseDefault();
    default: return;
  }
}

bool InspectorQuickstamp::HandleKeyPress(const EventRecord& event) {
  if (event.character != EventRecord::kReturnChar && event.character != EventRecord::kEnterChar) return false;
  controls_.Apply();
  return true;
}
