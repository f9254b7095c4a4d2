// A test document whose notes open in the program's note windows, as the
// document opens them, and whose window kinds are unregistered again after;
// text is typed into a window as the user types it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "document/ViewWindows.h"
#include "framework/commanders/LCommander.h"
#include "textwindow/NoteDocumentTest.h"
#include "textwindow/TovraTextSpace.h"
#include "views/text/QnsWTextView.h"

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

  // Typed at the end of the window's text, as the user types.
  static void TypeAtEnd(TovraTextSpace* window, const std::u32string& text) {
    QnsWTextView* pane = window->GetQnsWTextView();
    LCommander::SwitchTarget(pane);
    pane->SetTextSelection(pane->GetTextLength(), pane->GetTextLength());
    for (const char32_t c : text) {
      EventRecord key;
      key.what = EventRecord::kKeyDown;
      key.character = c;
      pane->HandleKeyPress(key);
    }
  }
};
