// Where a note's text window opens: clear of the toolbar and stepped from the
// windows already open, at the size the preferences give, unless the note
// remembers a place of its own.
#include <gtest/gtest.h>

#include <memory>

#include "framework/commanders/LCommander.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/WindowPlacement.h"
#include "textwindow/NoteDocumentTest.h"
#include "textwindow/TovraTextSpace.h"

namespace {

// The fixture puts up a floating window of 700 by 120 as the toolbar, so the placement code has
// the same obstacle in each test.
class TextWindowPlacementTest : public NoteDocumentTest {
 protected:
  TextWindowPlacementTest() {
    TovraTextSpace::Register();
    SWindowInfo info;
    info.bounds = SRect(0, 0, 700, 120);
    info.layer = SWindowInfo::Layer::kFloating;
    toolbar = std::make_unique<LWindow>(info, nullptr);
    toolbar->Show();
    WindowPlacement::KeepClear(toolbar.get(), true);
  }
  ~TextWindowPlacementTest() override {
    // The registration is taken back here because the destructor's body runs before the members
    // are destroyed, while toolbar still owns the window it names.
    WindowPlacement::KeepClear(toolbar.get(), false);
    LCommander::SwitchTarget(nullptr);
  }

  TovraTextSpace* Open(Node* note) {
    return dynamic_cast<TovraTextSpace*>(TovraTextSpace::CreateTextSpace(model, note, document, true, 0));
  }
  static SRect Bounds(const LWindow* window) {
    SRect bounds;
    window->GetGlobalBounds(bounds);
    return bounds;
  }

  std::unique_ptr<LWindow> toolbar;
};

TEST_F(TextWindowPlacementTest, AFirstWindowOpensBelowTheToolbarAtThePreferredSize) {
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);

  // Clearance is compared between the structure rectangles of both windows, while the size is
  // compared by the global bounds.
  EXPECT_GE(window->GetStructureRect().Top(), toolbar->GetStructureRect().Bottom());
  const SRect preferred = document->GetPreferences().GetWindowRect();
  EXPECT_EQ(Bounds(window).Width(), preferred.Width());
  EXPECT_EQ(Bounds(window).Height(), preferred.Height());
}

TEST_F(TextWindowPlacementTest, EachNewWindowStepsFromTheOnesOpen) {
  TovraTextSpace* first = Open(plans);
  TovraTextSpace* second = Open(market);
  TovraTextSpace* third = Open(draft);
  ASSERT_NE(third, nullptr);

  // Each window is compared with the one opened just before it, so the third ends up two steps
  // right and down of the first.
  EXPECT_EQ(Bounds(second).TopLeft(), Bounds(first).TopLeft() + SPoint(WindowPlacement::kStep, WindowPlacement::kStep));
  EXPECT_EQ(Bounds(third).TopLeft(), Bounds(second).TopLeft() + SPoint(WindowPlacement::kStep, WindowPlacement::kStep));
}

TEST_F(TextWindowPlacementTest, ANoteThatRemembersItsPlaceOpensThere) {
  // Both the preference and the note's place have to be set before Open, which decides the
  // position. The place is 300 wide and 200 high (620 - 320 and 460 - 260).
  document->GetPreferences().rememberWindowPositions = true;
  const SRect place(320, 260, 620, 460);
  plans->SetWindowPosition(place);

  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);

  EXPECT_EQ(Bounds(window), place);
}

}  // namespace
