// The start screen: a modal dialog shown when the program starts without
// documents, from which the user begins with a new or the most recent
// document, chooses one, starts the tutorial or quits. Two buttons open help
// pages without closing it, and a checkbox turns it off for later starts. It
// closes itself (result 901) when a document is opened or made meanwhile.
#pragma once

#include "app/AppMessages.h"
#include "framework/windows/PDialog.h"

class LBroadcaster;

class StartupWizard : public PDialog {
 public:
  static constexpr ResIDT kWindowID = 254;
  static constexpr PaneIDT kVersionText = 401;
  static constexpr PaneIDT kDontShowAgain = 200;

  // Registers the dialog's window.
  static void Register();
  // The screen on show; null when none is.
  static StartupWizard* Showing() { return sShowing; }

  // Listens to the source when there is one.
  StartupWizard(LCommander* commander, LBroadcaster* source);
  ~StartupWizard() override;

  // Runs the screen and answers its result; 0 at once when the preference
  // "Lorrimond5Wizard" has switched it off.
  int Do();

  void ListenToMessage(MessageT message, void* ioParam) override;
  // Ctrl-Q (without Shift) ends the screen with msg_Quit.
  bool HandleKeyPress(const EventRecord& event) override;

  // The two help pages of the user guide.
  void WhatsNew();
  void ExperiencedUsers();

 private:
  static StartupWizard* sShowing;

  LBroadcaster* source_;
  int result_ = 0;
  bool done_ = false;
};
