// Dialogs open clear of a window that new windows keep clear of (the
// toolbar), as document windows do; a window's title is one line.
#include <gtest/gtest.h>

#include <memory>

#include "framework/PaneTest.h"
#include "framework/TestCommander.h"
#include "framework/windows/LDialogBox.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/WindowPlacement.h"

namespace {

class DialogsAndTitlesTest : public PaneTest {
 protected:
  static SWindowInfo Info(const SRect& bounds, SWindowInfo::Layer layer) {
    SWindowInfo info;
    info.title = "Window";
    info.bounds = bounds;
    info.layer = layer;
    return info;
  }
  static SRect Bounds(const LWindow& window) {
    SRect bounds;
    window.GetGlobalBounds(bounds);
    return bounds;
  }

  TestCommander application{nullptr, "application", log};
};

TEST_F(DialogsAndTitlesTest, ADialogOpensBelowTheToolbarAndElsewhereWhereItWasPut) {
  LWindow toolbar(Info(SRect(40, 40, 900, 80), SWindowInfo::Layer::kFloating), &application);
  toolbar.Show();
  WindowPlacement::KeepClear(&toolbar, true);
  const SRect kept = toolbar.GetStructureRect();
  struct Case {
    const char* what;
    SRect bounds;
    bool moved;
  };
  for (const Case& c : {Case{"under the toolbar", SRect(100, 50, 400, 250), true},
                        Case{"beside it", SRect(1000, 50, 1200, 250), false},
                        Case{"below it", SRect(100, 300, 400, 500), false}}) {
    SCOPED_TRACE(c.what);
    LDialogBox dialog(Info(c.bounds, SWindowInfo::Layer::kModal), &application);
    dialog.Show();
    const SRect shown = dialog.GetStructureRect();
    EXPECT_FALSE(shown.Overlaps(kept)) << "the dialog covers the toolbar";
    EXPECT_EQ(Bounds(dialog).Left(), c.bounds.Left());
    EXPECT_EQ(Bounds(dialog) == c.bounds, !c.moved);
    dialog.Hide();
  }
  WindowPlacement::KeepClear(&toolbar, false);
}

TEST_F(DialogsAndTitlesTest, ALineBreakInATitleShowsAsASpace) {
  LWindow window(Info(SRect(40, 100, 440, 400), SWindowInfo::Layer::kRegular), &application);
  for (const char* name : {"Buy\rpaint", "Buy\npaint", "Buy\r\npaint", "Buy\u2028paint"}) {
    window.SetDescriptor(name);
    EXPECT_EQ(window.GetDescriptor(), "Buy paint");
  }
}

}  // namespace
