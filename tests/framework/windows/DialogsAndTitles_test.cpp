// Dialogs and palettes open clear of a window that new windows keep clear of
// (the toolbar), as document windows do; a window's title is one line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/PaneTest.h"
#include "framework/TestCommander.h"
#include "framework/windows/LDialogBox.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/WindowPlacement.h"

namespace {

// Builds real windows under one commander and compares where they were asked to open with where
// they stand once shown.
class DialogsAndTitlesTest : public PaneTest {
 protected:
  static SWindowInfo Info(const SRect& bounds, SWindowInfo::Layer layer) {
    SWindowInfo info;
    info.title = "Window";
    info.bounds = bounds;
    info.layer = layer;
    return info;
  }
  // Gives the bounds in global coordinates, comparable with those passed to Info; GetStructureRect
  // is used where the frame counts too.
  static SRect Bounds(const LWindow& window) {
    SRect bounds;
    window.GetGlobalBounds(bounds);
    return bounds;
  }

  TestCommander application{nullptr, "application", log};
};

TEST_F(DialogsAndTitlesTest, DialogsAndPalettesOpenBelowTheToolbarAndElsewhereWhereTheyWerePut) {
  LWindow toolbar(Info(SRect(40, 40, 900, 80), SWindowInfo::Layer::kFloating), &application);
  toolbar.Show();
  // The toolbar spans 40 to 900 across and 40 to 80 down, before its frame is added.
  WindowPlacement::KeepClear(&toolbar, true);
  const SRect kept = toolbar.GetStructureRect();
  struct Case {
    const char* what;
    SRect bounds;
    bool moved;
  };
  for (const SWindowInfo::Layer layer : {SWindowInfo::Layer::kModal, SWindowInfo::Layer::kFloating}) {
    // The first window starts at 50, inside the toolbar's height, and must move. The second starts
    // at 1000, right of the toolbar's 900, and the third at 300, well below it, so both stay put.
    for (const Case& c : {Case{"under the toolbar", SRect(100, 50, 400, 250), true},
                          Case{"beside it", SRect(1000, 50, 1200, 250), false},
                          Case{"below it", SRect(100, 300, 400, 500), false}}) {
      SCOPED_TRACE(std::string(c.what) + (layer == SWindowInfo::Layer::kModal ? ", a dialog" : ", a palette"));
      std::unique_ptr<LWindow> window = layer == SWindowInfo::Layer::kModal
                                            ? std::make_unique<LDialogBox>(Info(c.bounds, layer), &application)
                                            : std::make_unique<LWindow>(Info(c.bounds, layer), &application);
      window->Show();
      const SRect shown = window->GetStructureRect();
      EXPECT_FALSE(shown.Overlaps(kept)) << "the window covers the toolbar";
      // A moved window keeps its left edge, so it can only have shifted vertically.
      EXPECT_EQ(Bounds(*window).Left(), c.bounds.Left());
      // Checks both ways at once: the bounds equal those asked for exactly when no move is
      // expected.
      EXPECT_EQ(Bounds(*window) == c.bounds, !c.moved);
      window->Hide();
    }
  }
  // Withdraws the toolbar while it still exists, so that later windows are not placed around it.
  WindowPlacement::KeepClear(&toolbar, false);
}

TEST_F(DialogsAndTitlesTest, ALineBreakInATitleShowsAsASpace) {
  LWindow window(Info(SRect(40, 100, 440, 400), SWindowInfo::Layer::kRegular), &application);
  // The return and line feed pair must give one space, not two, and the Unicode line separator,
  // several bytes in UTF-8, also gives just one.
  for (const char* name : {"Buy\rpaint", "Buy\npaint", "Buy\r\npaint", "Buy\u2028paint"}) {
    window.SetDescriptor(name);
    EXPECT_EQ(window.GetDescriptor(), "Buy paint");
  }
}

}  // namespace
