/*
 * Carries values between preference items and the controls of one view. The constructor gathers
 * the items, InstallIn builds the view, Setup fills the controls and Respond takes a changed one
 * back. Until a view is built, showing, hiding and adding listeners do nothing.
 */
#include "prefs/preferences/PreferencePane.h"

#include "foundation/core/Failure.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/commanders/UReanimator.h"
#include "framework/controls/LControl.h"
#include "framework/controls/LPopupButton.h"
#include "framework/panes/LView.h"
#include "prefs/preferences/AbstractPrefs.h"
#include "prefs/desktop/Helpers.h"
#include "prefs/preferences/PreferenceItem.h"

namespace {

// View numbers are 500 plus the pane number, so this is 504 and the two below are 505 and 510.
constexpr ResIDT kHTMLExportView = PreferencePane::kFirstViewID + 4;
constexpr ResIDT kTextExportView = PreferencePane::kFirstViewID + 5;
constexpr ResIDT kMailView = PreferencePane::kFirstViewID + 10;
constexpr PaneIDT kHTMLHelper = 9139;
constexpr PaneIDT kTextHelper = 9140;
constexpr PaneIDT kCheckMail = 9130;
constexpr PaneIDT kMailFields[] = {9131, 9132, 9133};

// Every broadcaster in the view and below it.
template <typename Visit>
void ForEachBroadcaster(LPane* pane, const Visit& visit) {
  // Two separate tests, not a choice: a pane can be both a broadcaster and a view, and then it is
  // visited itself before its subpanes.
  if (auto* broadcaster = dynamic_cast<LBroadcaster*>(pane)) visit(*broadcaster);
  if (auto* view = dynamic_cast<LView*>(pane)) {
    for (LPane* sub : view->GetSubPanes()) ForEachBroadcaster(sub, visit);
  }
}

}  // namespace

PreferencePane::PreferencePane(int number, AbstractPrefs& prefs)
    : viewID_(ResIDT(kFirstViewID + number)), number_(number) {
  // The pane passes itself along because items_ grows only through AddPreference.
  prefs.ForPane(this, number);
}

bool PreferencePane::InstallIn(LView* superView, LCommander* commander, LListener* listener) {
  try {
    view_ = UReanimator::CreateView(viewID_, superView, commander);
  } catch (const Failure&) {
    // A failed build is not passed on: the pane stays without a view, and the caller sees only
    // false.
    view_ = nullptr;
    return false;
  }
  AddListener(listener);
  installed_ = true;
  return true;
}

void PreferencePane::AddListener(LListener* listener) {
  if (listener == nullptr || view_ == nullptr) return;
  ForEachBroadcaster(view_, [listener](LBroadcaster& control) { control.AddListener(listener); });
}

void PreferencePane::Show() {
  if (view_ != nullptr) view_->Show();
}

void PreferencePane::Hide() {
  if (view_ != nullptr) view_->Hide();
}

void PreferencePane::Setup() {
  // The helper menus are filled before the items are set, because an item finds its helper by name
  // among the entries.
  if (viewID_ == kTextExportView) FillHelpers(kTextHelper);
  if (viewID_ == kHTMLExportView) FillHelpers(kHTMLHelper);
  for (PreferenceItem* item : items_) {
    item->ForHypertext(document_);
    item->Set(view_);
  }
  // Comes after the loop, since it reads the CheckMail box that the loop has just set.
  if (viewID_ == kMailView && view_ != nullptr) EnableMailFields();
}

void PreferencePane::Respond(MessageT message) {
  // The loop goes on after a match, so items that share a control ID all take the value.
  for (PreferenceItem* item : items_) {
    if (item->ControlID() == message) item->Get(view_);
  }
}

void PreferencePane::BeGlobalPreferencesPanel(bool global) {
  if (global || view_ == nullptr) return;
  if (LPane* autoOpen = view_->FindPaneByID(kAutoOpen)) autoOpen->Disable();
  if (LPane* reopen = view_->FindPaneByID(kReopenLastDocument)) reopen->Hide();
}

void PreferencePane::AddPreference(PreferenceItem* item) {
  items_.push_back(item);
}

// The pop-up keeps its item number: the item's own Set picks the helper by name.
void PreferencePane::FillHelpers(PaneIDT control) const {
  auto* popup =
      view_ != nullptr ? dynamic_cast<LPopupButton*>(view_->FindPaneByID(control)) : nullptr;
  if (popup == nullptr) return;
  const int current = popup->GetValue();
  // Setup can run many times on one view; without clearing, the names would be added again each
  // time.
  popup->DeleteAllMenuItems();
  const Helpers helpers = Helpers::ForHTML();
  for (int i = 0; i < helpers.GetCount(); ++i) popup->AppendMenu(helpers.GetName(i));
  popup->SetValue(current);
}

// Uses view_ unchecked, so the caller must make sure there is one, as Setup does. Without a
// CheckMail box the fields stay as they are.
void PreferencePane::EnableMailFields() const {
  const auto* checkMail = dynamic_cast<LControl*>(view_->FindPaneByID(kCheckMail));
  if (checkMail == nullptr) return;
  for (PaneIDT id : kMailFields) {
    LPane* field = view_->FindPaneByID(id);
    if (field == nullptr) continue;
    if (checkMail->GetValue() != 0) {
      field->Enable();
    } else {
      field->Disable();
    }
  }
}
