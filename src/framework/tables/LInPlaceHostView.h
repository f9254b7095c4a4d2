// A pane that shows a value as text and lets the user edit it in place: a
// click opens a one-line edit field (LInPlaceEditField) exactly over the pane
// with the whole text selected. Ending the edit (Return, Enter, a click
// elsewhere, the loss of the keyboard) closes the field, keeps its text and
// broadcasts the value message with the host as argument. The field's other
// messages reach the host's listeners with the host as argument.
#pragma once

#include <cstdint>
#include <string>

#include "framework/commanders/LBroadcaster.h"
#include "framework/commanders/LListener.h"
#include "framework/panes/LView.h"
#include "framework/tables/LInPlaceEditField.h"

class LCommander;

class LInPlaceHostView : public LView, public LBroadcaster, public LListener {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("inpe");

  // The field opened over the host works under the commander.
  LInPlaceHostView(const SPaneInfo& info, LCommander* commander, MessageT valueMessage = msg_Nothing);
  ~LInPlaceHostView() override;

  void SetValueMessage(MessageT message) { valueMessage_ = message; }
  void SetFieldMessages(const LInPlaceEditField::Messages& messages) { fieldMessages_ = messages; }
  void SetMaxChars(int maxChars) { maxChars_ = maxChars; }

  // While editing, the field's text.
  virtual std::string GetText() const;
  // While editing, the field takes the text whole.
  virtual void SetText(const std::string& text);
  std::string GetDescriptor() const override { return GetText(); }

  bool IsEditing() const { return field_ != nullptr; }
  LInPlaceEditField* GetEditField() const { return field_; }
  // Opens the field over the host and gives it the keyboard; nothing while
  // editing or when the host is disabled.
  virtual void SpawnInPlaceEditor();
  // Closes the field (the host keeps its text) and broadcasts the value
  // message; nothing when not editing.
  virtual void EndEditing();

  void ListenToMessage(MessageT message, void* ioParam) override;

 protected:
  // A click opens the field.
  void ClickSelf(const SMouseDownEvent& event) override;
  // The text on one line, inset by 2 pixels.
  void DrawSelf() override;
  // A field just opened, before it shows: its font.
  virtual void ChooseFontFor(LInPlaceEditField* field) {}

 private:
  LCommander* commander_;
  MessageT valueMessage_;
  LInPlaceEditField::Messages fieldMessages_;
  int maxChars_ = 255;
  std::string text_;
  LInPlaceEditField* field_ = nullptr;
  // A closed field waits here until it is surely out of every call.
  LInPlaceEditField* closedField_ = nullptr;
};
