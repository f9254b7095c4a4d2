/*
 * Gives a window the keyboard habits of a dialog by turning keys and the close box into clicks on
 * two buttons, kept as pane IDs and looked up at each use. A button that is absent or disabled
 * refuses the click, and the event then goes on to the next choice or to LWindow.
 */
#include "framework/windows/LDialogBox.h"

#include "framework/controls/LControl.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LPushButton.h"

LDialogBox::LDialogBox(const SWindowInfo& info, LCommander* superCommander)
    : LWindow(info, superCommander),
      defaultButton_(info.defaultButton),
      cancelButton_(info.cancelButton) {}

namespace {

// The first text field of the view or of a view inside it, in the order they were made.
LEditText* FirstField(const LView& view) {
  // Depth first: a field nested in an earlier view wins over a field that lies directly in the
  // window but was made later.
  for (LPane* pane : view.GetSubPanes()) {
    if (auto* field = dynamic_cast<LEditText*>(pane)) return field;
    if (const auto* inner = dynamic_cast<const LView*>(pane)) {
      if (LEditText* field = FirstField(*inner)) return field;
    }
  }
  return nullptr;
}

}  // namespace

void LDialogBox::FinishCreateSelf() {
  // The constructor only stored the ID; the button can be marked now that the panes exist.
  SetDefaultButton(defaultButton_);
  if (LEditText* first = FirstField(*this)) SetLatentSub(first);
}

void LDialogBox::SetDefaultButton(PaneIDT buttonID) {
  // The old button is unmarked first, so passing the current ID again, as FinishCreateSelf does,
  // still leaves it marked.
  if (auto* old = dynamic_cast<LPushButton*>(FindPaneByID(defaultButton_))) {
    old->SetDefaultButton(false);
  }
  defaultButton_ = buttonID;
  if (auto* button = dynamic_cast<LPushButton*>(FindPaneByID(buttonID))) {
    button->SetDefaultButton(true);
  }
}

void LDialogBox::SetCancelButton(PaneIDT buttonID) {
  cancelButton_ = buttonID;
}

bool LDialogBox::HandleKeyPress(const EventRecord& event) {
  const char32_t key = event.character;
  if ((key == EventRecord::kReturnChar || key == EventRecord::kEnterChar) &&
      ClickButton(defaultButton_)) {
    return true;
  }
  const bool commandPeriod = key == U'.' && event.Has(EventRecord::kCommandKey);
  if ((key == EventRecord::kEscapeChar || commandPeriod) && ClickButton(cancelButton_)) {
    return true;
  }
  return LWindow::HandleKeyPress(event);
}

void LDialogBox::AttemptClose() {
  if (ClickButton(cancelButton_) || ClickButton(defaultButton_)) return;
  LWindow::AttemptClose();
}

bool LDialogBox::ClickButton(PaneIDT buttonID) {
  auto* button = dynamic_cast<LControl*>(FindPaneByID(buttonID));
  if (button == nullptr || !button->IsEnabled()) return false;
  button->SimulateHotSpotClick();
  return true;
}
