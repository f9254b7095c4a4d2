// The floating toolbar at start and beside the windows: "Toolbar visible"
// turned off in the Preferences holds at the next start, and windows open
// below the toolbar, never under it, the tip of the day's too.
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "journeys/Journey.h"
#include "framework/windows/LWindow.h"
#include "palettes/toolbar/Toolbar.h"
#include "prefs/preferences/Prefs.h"

namespace {

// Whether two windows' frames, title bars included, overlap.
bool Overlap(const QWidget& one, const QWidget& other) {
  return one.frameGeometry().intersects(other.frameGeometry());
}

QWidget* ToolbarWindow() {
  Toolbar* toolbar = Toolbar::Get();
  return toolbar != nullptr && toolbar->GetWindow() != nullptr ? toolbar->GetWindow()->GetMacWindow() : nullptr;
}

// Clicks the box of the check box of that title, where a person clicks it.
bool ClickCheckBox(QWidget& window, const QString& title) {
  for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
    if (!box->isVisible() || box->text() != title) continue;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    return true;
  }
  return false;
}

}  // namespace

TEST_F(Journey, TheToolbarTurnedOffInThePreferencesStaysOffAtTheNextStart) {
  ASSERT_NE(StartOnANewDocument(), nullptr);
  ASSERT_TRUE(Toolbar::ToolbarIsVisible()) << "a new user has no toolbar";
  person.WillAnswer([](QWidget& preferences) { return ClickCheckBox(preferences, "Toolbar visible"); });
  person.WillClickButton("OK");
  ASSERT_TRUE(person.ChooseMenuItem("File", "Preferences\u2026"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
  ASSERT_FALSE(Prefs::Get().toolbarVisible) << "the preference was not turned off";
  EXPECT_TRUE(Person::WaitUntil([] { return !Toolbar::ToolbarIsVisible(); })) << "the toolbar stayed";
  person.WillClickButton("Don\u2019t Save");
  person.CommandKey('q');
  person.ForgetAnswers();
  person.Stop();

  std::optional<bool> atStartScreen;
  person.WillAnswer([&](QWidget& startScreen) {
    atStartScreen = Toolbar::ToolbarIsVisible();
    return Person::ClickButton(&startScreen, "Start Lorrimond");
  });
  ASSERT_TRUE(person.Start());
  ASSERT_TRUE(atStartScreen.has_value()) << "no start screen";
  EXPECT_FALSE(*atStartScreen) << "the toolbar showed at the start screen";
  EXPECT_FALSE(Toolbar::ToolbarIsVisible()) << "the toolbar showed with the new document";
}

TEST_F(Journey, NewWindowsOpenBelowTheToolbar) {
  ASSERT_NE(StartOnANewDocument(), nullptr);
  QWidget* toolbar = ToolbarWindow();
  ASSERT_NE(toolbar, nullptr);
  ASSERT_TRUE(toolbar->isVisible());
  QWidget* outline = person.FrontWindow();
  ASSERT_NE(outline, nullptr);
  EXPECT_FALSE(Overlap(*outline, *toolbar)) << "the first window opened under the toolbar";

  MapPane* map = person.SwitchToMap();
  ASSERT_NE(map, nullptr);
  QWidget* window = person.FrontWindow();
  EXPECT_FALSE(Overlap(*window, *toolbar)) << "the map opened under the toolbar";
}

TEST_F(Journey, TheTipOfTheDayOpensBelowTheToolbar) {
  const std::filesystem::path file = person.Files() / "Trip.lrd";
  std::ofstream(file) << HarbourToMarket("see");
  ASSERT_TRUE(person.Start({file.string()}));
  QWidget* toolbar = ToolbarWindow();
  ASSERT_NE(toolbar, nullptr);
  ASSERT_TRUE(toolbar->isVisible());
  // The tip's window is the one with the box that turns tips off.
  QWidget* tip = nullptr;
  ASSERT_TRUE(Person::WaitUntil([&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      for (const QCheckBox* box : window->findChildren<QCheckBox*>()) {
        if (window->isVisible() && box->text() == "Don't show tips at start-up") tip = window;
      }
    }
    return tip != nullptr;
  })) << "no tip of the day: " << testing::PrintToString(person.WindowTitles());
  EXPECT_FALSE(Overlap(*tip, *toolbar)) << "the tip opened under the toolbar";
}
