/*
 * Checks how windows are kept on the screen and how a Window or PaletteWindow handle drives the
 * LWindow it is built on. FitInside is tested on plain rectangles, then AllowForDock and
 * SetLocation on real windows against the primary screen's available area. The remaining tests act
 * through the handle and read the result from the window or from UDesktop, or the other way round,
 * so both must agree on visibility, activation and order.
 */
#include "framework/windows/Window.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "framework/PaneTest.h"
#include "framework/TestCommander.h"
#include "framework/windows/UDesktop.h"

namespace {

TEST(WindowPlacement, WindowsAreMovedThenShrunkIntoTheAvailableArea) {
  struct Case {
    const char* what;
    SRect window;
    SRect available;
    bool changed;
    SRect after;
  };
  // Moving comes first and keeps the size: 950 to 1350 is 400 wide and becomes 600 to 1000. Only
  // what still does not fit is cut, as with the 800 high window that starts at 22 and ends at 722.
  // No side is cut below 100, so in an area 80 wide the window ends at 100, past the edge.
  const Case cases[] = {
      {"inside", SRect(100, 100, 300, 200), SRect(0, 22, 1000, 722), false,
       SRect(100, 100, 300, 200)},
      {"too high for the area below the menu bar", SRect(100, 50, 600, 850),
       SRect(0, 22, 1000, 722), true, SRect(100, 22, 600, 722)},
      {"50 pixels left inside the right edge", SRect(950, 100, 1350, 400), SRect(0, 0, 1000, 700),
       true, SRect(600, 100, 1000, 400)},
      {"above the area", SRect(10, -40, 210, 60), SRect(0, 22, 1000, 722), true,
       SRect(10, 22, 210, 122)},
      {"left of the area", SRect(-30, 100, 170, 200), SRect(0, 0, 1000, 700), true,
       SRect(0, 100, 200, 200)},
      {"below the area", SRect(10, 650, 210, 750), SRect(0, 0, 1000, 700), true,
       SRect(10, 600, 210, 700)},
      {"an area narrower than 100", SRect(10, 10, 210, 110), SRect(0, 0, 80, 700), true,
       SRect(0, 10, 100, 110)},
      {"an area lower than 100", SRect(10, 10, 110, 210), SRect(0, 0, 700, 60), true,
       SRect(10, 0, 110, 100)},
  };
  for (const Case& c : cases) {
    // FitInside changes the rectangle it is given, so each case works on a copy.
    SRect bounds = c.window;
    EXPECT_EQ(Window::FitInside(bounds, c.available), c.changed) << c.what;
    EXPECT_EQ(bounds, c.after) << c.what;
  }
}

using WindowHandleTest = PaneTest;

TEST_F(WindowHandleTest, TheScreenBoundsLeave16PixelsAtTheRightAndBottom) {
  SRect screen;
  for (const QScreen* each : QGuiApplication::screens()) {
    const QRect g = each->geometry();
    // The right and bottom edges are x + width and y + height because SRect's edges lie one past
    // the last pixel, while QRect::right() and bottom() name that pixel.
    screen = screen.Union(SRect(g.x(), g.y(), g.x() + g.width(), g.y() + g.height()));
  }
  const SRect bounds = Window::ScreenBounds();
  EXPECT_EQ(bounds.TopLeft(), screen.TopLeft());
  EXPECT_EQ(bounds.Right(), screen.Right() - 16);
  EXPECT_EQ(bounds.Bottom(), screen.Bottom() - 16);
}

TEST_F(WindowHandleTest, AWindowPartlyOffItsScreenComesBackOnIt) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  LWindow* window =
      MakeWindow(SRect(area.right() - 100, area.top() + 50, area.right() + 200, area.top() + 250));
  Window handle(window);
  EXPECT_TRUE(handle.AllowForDock());
  SRect bounds;
  handle.GetGlobalBounds(bounds);
  // The window keeps its width of 300 and its top. If area.right() is 1919, it goes from 1819 to
  // 2119 back to 1620 to 1920.
  EXPECT_EQ(bounds,
            SRect(area.right() + 1 - 300, area.top() + 50, area.right() + 1, area.top() + 250));
  // A second call finds the window already inside and reports that nothing moved.
  EXPECT_FALSE(handle.AllowForDock());

  // A remembered place off the screen is not taken; the window is kept on it.
  handle.SetLocation(area.right() + 500, area.top() + 60);
  handle.GetGlobalBounds(bounds);
  EXPECT_EQ(bounds.Left(), area.right() + 1 - 300);
  handle.SetLocation(area.left() + 40, area.top() + 60);
  handle.GetGlobalBounds(bounds);
  EXPECT_EQ(bounds.TopLeft(), SPoint(area.left() + 40, area.top() + 60));
}

TEST_F(WindowHandleTest, TheHandlePassesOnToTheWindow) {
  std::vector<std::string> log;
  TestCommander document(nullptr, "document", log);
  LWindow* window = MakeWindow(SRect(100, 100, 300, 250));
  window->SetSuperCommander(&document);
  document.commands = {7000};
  Window handle(window);
  EXPECT_TRUE(handle.CanAppearInWindowMenu());
  EXPECT_EQ(handle.AsCommander(), window);
  EXPECT_EQ(handle.AsLWindow(), window);
  EXPECT_EQ(handle.GetMacWindow(), window->GetMacWindow());
  // Only the document was set up for 7000, so a true answer means the command passed from the
  // window up to its super commander.
  EXPECT_TRUE(handle.ProcessCommand(7000, nullptr));
  EXPECT_FALSE(handle.IsVisible());
  handle.Select();
  EXPECT_TRUE(handle.IsVisible());
  EXPECT_TRUE(handle.IsActive());
  EXPECT_TRUE(handle.IsSelected());
  EXPECT_TRUE(handle.IsTopWindow());
  EXPECT_TRUE(handle.IsOnDuty());
  EXPECT_TRUE(handle.FocusDraw());
  SRect frame;
  EXPECT_TRUE(handle.GlobalFrameRect(frame));
  EXPECT_EQ(frame, SRect(100, 100, 300, 250));
  // An ordinary window is no palette: the call answers false and must leave it showing.
  EXPECT_FALSE(handle.ToggleIfPalette());
  EXPECT_TRUE(handle.IsVisible());
  handle.Hide();
  EXPECT_FALSE(handle.IsVisible());
  EXPECT_FALSE(handle.IsTopWindow());
  // The document is a local of this test, so the window's link to it is cleared before it is
  // destroyed.
  handle.SetSuperCommander(nullptr);
  EXPECT_EQ(window->GetSuperCommander(), nullptr);
}

TEST_F(WindowHandleTest, APaletteTogglesAndStaysOutOfTheWindowMenu) {
  LWindow* document = MakeWindow(SRect(100, 100, 300, 250));
  LWindow* palette = MakeWindow(SRect(400, 100, 500, 300), SWindowInfo::Layer::kFloating);
  LWindow* dialog = MakeWindow(SRect(200, 200, 300, 300), SWindowInfo::Layer::kModal);
  PaletteWindow handle(palette);
  EXPECT_FALSE(handle.CanAppearInWindowMenu());
  EXPECT_FALSE(Window(dialog).CanAppearInWindowMenu());
  document->Select();
  // The answer tells that the window is a palette, not whether it now shows: it is true here, and
  // again below when the palette is hidden.
  EXPECT_TRUE(handle.ToggleIfPalette());
  EXPECT_TRUE(palette->IsVisible());
  // Showing a palette leaves the document window active and in front.
  palette->Select();
  EXPECT_TRUE(document->IsActive());
  EXPECT_EQ(UDesktop::FetchTopRegular(), document);
  EXPECT_TRUE(handle.ToggleIfPalette());
  EXPECT_FALSE(palette->IsVisible());
}

// A palette opened from a window comes in front of it, taking the
// activation; one already shown stays where it is when shown again.
TEST_F(WindowHandleTest, APaletteComesToTheFrontAsItOpens) {
  LWindow* note = MakeWindow(SRect(100, 100, 300, 250));
  // Made without the floating layer, unlike the palette in the test above, so it can count as the
  // top regular window and take the activation from the note.
  LWindow* palette = MakeWindow(SRect(400, 100, 500, 300));
  PaletteWindow handle(palette);
  note->Select();
  handle.Show();
  EXPECT_TRUE(palette->IsVisible());
  EXPECT_EQ(UDesktop::FetchTopRegular(), palette);
  EXPECT_TRUE(palette->IsActive());
  EXPECT_FALSE(note->IsActive());

  note->Select();
  handle.Show();
  EXPECT_EQ(UDesktop::FetchTopRegular(), note);
  EXPECT_TRUE(note->IsActive());
}

}  // namespace
