// A dialog's window: Return and Enter click its default button, Escape and
// Command-period its cancel button (the buttons its window info names), and
// its close box clicks the cancel button, else the default button. Its first
// text field takes the keyboard, unless the dialog names another.
#pragma once

#include "framework/windows/LWindow.h"

class LControl;

class LDialogBox : public LWindow {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("dlog");

  LDialogBox(const SWindowInfo& info, LCommander* superCommander);

  void SetDefaultButton(PaneIDT buttonID);
  void SetCancelButton(PaneIDT buttonID);
  PaneIDT GetDefaultButton() const { return defaultButton_; }
  PaneIDT GetCancelButton() const { return cancelButton_; }

  bool HandleKeyPress(const EventRecord& event) override;
  void AttemptClose() override;

 protected:
  void FinishCreateSelf() override;

 private:
  // Clicks the button when it is there and enabled; answers whether it did.
  bool ClickButton(PaneIDT buttonID);

  PaneIDT defaultButton_;
  PaneIDT cancelButton_;
};
