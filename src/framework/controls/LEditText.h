// A one-line text field. It is a commander: when it has the keyboard focus it
// is the target, and a text field that stops being the target gives the focus
// up, so that typing goes where the target is. Each change the user makes
// broadcasts the value message with the number the text reads as.
#pragma once

#include <string>

#include "framework/commanders/LCommander.h"
#include "framework/controls/LControlPane.h"

class QLineEdit;

class LEditText : public LControlPane, public LCommander {
 public:
  LEditText(const SPaneInfo& info, LCommander* superCommander, MessageT valueMessage,
            const std::string& text = {});
  ~LEditText() override;

  // The whole text, UTF-8.
  std::string GetText() const;
  // Replaces the text; the caret goes to its end.
  void SetText(const std::string& text);
  std::string GetDescriptor() const override { return GetText(); }
  void SetDescriptor(const std::string& text) override { SetText(text); }
  // The text's number (0 when it reads as none) / the number as text.
  void SetValue(std::int32_t value) override;
  void SelectAll();
  // A password field shows a mark in place of each character typed.
  void SetPasswordField(bool password);
  bool IsPasswordField() const;
  // Return types a carriage return into the text (as a user change) instead of
  // leaving the field alone.
  void SetKeepsReturns(bool keeps) { keepsReturns_ = keeps; }

  // From the field's widget.
  void FocusTaken();

 protected:
  void BeTarget() override;
  void DontBeTarget() override;

 private:
  void UserChangedText();
  void ReturnPressed();
  QLineEdit* Field() const;

  bool keepsReturns_ = false;
};
