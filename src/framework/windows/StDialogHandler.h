// Runs a modal dialog: makes the dialog's window from its resource under
// itself, hears the messages of the broadcasters the resource names, and in
// DoDialog lets the program's events happen until one of them broadcasts.
// The dialog's window goes with the handler.
#pragma once

#include "framework/commanders/Commands.h"
#include "framework/commanders/LCommander.h"
#include "framework/commanders/LListener.h"

class LWindow;
class QEventLoop;

class StDialogHandler : public LCommander, public LListener {
 public:
  // Failure 'nilP' when no window is registered under the number.
  StDialogHandler(ResIDT dialogID, LCommander* superCommander);
  ~StDialogHandler() override;

  LWindow* GetDialog() const { return dialog_; }

  // Handles the events that come within a tick, or until a message arrives;
  // answers the message heard (msg_Nothing when none). Callers loop until it
  // answers one they end the dialog with.
  MessageT DoDialog();

  void ListenToMessage(MessageT message, void* ioParam) override;
  // The dialog's window is not closed from outside: its close box ends the
  // loop with msg_Cancel instead.
  bool AllowSubRemoval(LCommander* sub) override;
  // The dialog is modal: a key none of its panes took ends here, never in
  // the window behind it, under whose target the dialog was made.
  bool HandleKeyPress(const EventRecord& event) override;

 private:
  LWindow* dialog_;
  MessageT message_ = msg_Nothing;
  QEventLoop* loop_ = nullptr;
};
