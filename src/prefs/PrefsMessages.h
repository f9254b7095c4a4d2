// The messages of the preferences dialog's buttons and of the question
// dialogs. The numbers are those the dialogs give their controls.
#pragma once

#include "framework/commanders/Commands.h"

// The item of a yes-no-cancel question that answers no.
constexpr MessageT msg_AnswerNo = 5;
// The button that opens the note service's web site, on the notes pane.
constexpr MessageT msg_NotesSite = 100;
// The buttons that restore the ping list and check mail now.
constexpr MessageT msg_RestorePing = 9100;
constexpr MessageT msg_CheckMail = 9130;
