/*
 * Puts a question for the current target commander and turns the message that ends the dialog into
 * one of three answer codes.
 */
#include "prefs/desktop/Ask.h"

#include "framework/commanders/LCommander.h"
#include "framework/windows/PDialog.h"

int Ask::Do(ResIDT dialogID) {
  PDialog dialog(dialogID, LCommander::GetTarget());
  dialog.Show();
  for (;;) {
    switch (dialog.DoDialog()) {
      case msg_OK:
        return kYes;
      case msg_Cancel:
        return kCancel;
      case msg_AnswerNo:
        return kNo;
      default:
        break;
    }
  }
}
