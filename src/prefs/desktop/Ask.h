// A yes, no or cancel question put in a modal dialog of the program: the
// documents' questions (whether to read or save the reading history, ...).
// The dialog's OK button (900) answers yes, Cancel (901) cancel and item 5 no.
#pragma once

#include "framework/commanders/Commands.h"
#include "prefs/PrefsMessages.h"

class Ask {
 public:
  static constexpr int kCancel = 0;
  static constexpr int kYes = 1;
  static constexpr int kNo = 2;

  // Runs the dialog registered under the number until one of the three is
  // chosen; other items keep it open. Failure 'nilP' when no such dialog is
  // registered.
  static int Do(ResIDT dialogID);
};
