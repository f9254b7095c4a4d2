// A test document whose notes open in the program's note windows, as the
// document opens them, and whose window kinds are unregistered again after.
#pragma once

#include <gtest/gtest.h>

#include "document/ViewWindows.h"
#include "framework/commanders/LCommander.h"
#include "textwindow/NoteDocumentTest.h"
#include "textwindow/TovraTextSpace.h"

class NoteWindowBase : public NoteDocumentTest {
 protected:
  NoteWindowBase() {
    TovraTextSpace::Register();
    plans->SetText("The plans");
    document->SetModified(false);
  }
  ~NoteWindowBase() override {
    LCommander::SwitchTarget(nullptr);
    ViewWindows::Register("TovraTextSpace", {});
    ViewWindows::Register("TextSpace", {});
  }

  // The note's window, or null when none opened.
  TovraTextSpace* Open(Node* note) {
    note->Select();
    EXPECT_TRUE(document->ProcessCommand(cmd_OpenSelected));
    return dynamic_cast<TovraTextSpace*>(document->FindView(TextSpace::kKind, note));
  }
};
