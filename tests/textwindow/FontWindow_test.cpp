/*
 * Follows a font choice in both directions. A panel event is turned into FontPanelData, which goes
 * to the current command target with cmd_FontPanelSelection; a selection's TextStyle goes the
 * other way, into the panel of the installed Dialogs. The first two tests cover the conversion
 * alone, and the rest work a scripted panel through FontWindow's static calls, including the menu
 * item that shows and hides it.
 */
#include "textwindow/FontWindow.h"

#include <gtest/gtest.h>

#include <QString>
#include <optional>

#include "framework/FrameworkTest.h"
#include "framework/commanders/LCommander.h"
#include "platform/FontRegistry.h"
#include "textwindow/FontPanelData.h"

namespace {

TEST(FontPanelDataTest, AnEventLackingFamilyStyleOrSizeIsNotValid) {
  TestApplication();
  struct Case {
    const char* name;
    // Any member may be absent. The rows give them in the order family, style, size, colour, font
    // ID.
    FontPanelData::Event event;
    // The event's family wins (7, not the font ID 9); without one the font ID is used (22), and
    // without either it is 1. An ID does not make up for a missing family, so that row is still
    // not valid.
    std::int16_t family;
    bool valid;
  };
  const Dialogs::RGB red{0xFFFF, 0, 0};
  const Case cases[] = {
      {"only a colour", {std::nullopt, std::nullopt, std::nullopt, red, std::nullopt}, 1, false},
      {"everything", {std::int16_t(7), std::int16_t(1), std::int16_t(18), red, 9u}, 7, true},
      {"an identifier for the family",
       {std::nullopt, std::int16_t(0), std::int16_t(12), std::nullopt, 22u}, 22, false},
      {"no size", {std::int16_t(7), std::int16_t(0), std::nullopt, std::nullopt, std::nullopt}, 7,
       false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const FontPanelData data = FontPanelData::FromEvent(test.event);
    EXPECT_EQ(data.family, test.family);
    // A missing style becomes 0, a missing size 12 and a missing font ID 0, while a missing colour
    // stays absent.
    EXPECT_EQ(data.style, test.event.style.value_or(0));
    EXPECT_EQ(data.size, test.event.size.value_or(12));
    EXPECT_EQ(data.colour, test.event.colour);
    EXPECT_EQ(data.fontID, test.event.fontID.value_or(0));
    EXPECT_EQ(data.valid, test.valid);
    // The fallback name is given even when a family is known, as in the row that lacks only its
    // size.
    if (!test.valid) {
      EXPECT_EQ(data.FontName(), "Lucida Grande");
    }
  }
}

TEST(FontPanelDataTest, TheFamilyTravelsAsItsFontNumber) {
  TestApplication();
  // Font numbers depend on what is installed, so the number is looked up; the test stops here if
  // the font is absent.
  const int number = FontRegistry::Installed().Number(QStringLiteral("DejaVu Sans"));
  ASSERT_NE(number, FontRegistry::kUnknownFont);
  // The name is given in lower case on purpose: it must find the same number, and FontName must
  // return the registered spelling.
  const FontPanelData data = FontPanelData::FromEvent(
      FontPanelData::Event::FromStyle({"dejavu sans", 3, 14, std::nullopt}));
  EXPECT_TRUE(data.valid);
  EXPECT_EQ(data.family, number);
  EXPECT_EQ(data.style, 3);
  EXPECT_EQ(data.size, 14);
  EXPECT_EQ(data.FontName(), "DejaVu Sans");
}

// A view that is the command target and keeps the font choices it is sent.
class FontTarget : public LCommander {
 public:
  std::optional<FontPanelData> chosen;
  bool ObeyCommand(CommandT command, void* parameter) override {
    if (command != cmd_FontPanelSelection) return LCommander::ObeyCommand(command, parameter);
    // Copied, so the choice can still be read after the sender's data is gone. Other commands go
    // on to the base class.
    chosen = *static_cast<FontPanelData*>(parameter);
    return true;
  }
};

class FontWindowTest : public FrameworkTest {
 protected:
  ScriptedDialogs& dialogs = *dialogs_;

  std::string MenuText(bool& enabled) {
    // A name no menu item has, so a caller can see whether the status call wrote one. The call
    // must claim the command even when it disables it.
    std::string name = "unchanged";
    bool usesMark = false;
    std::uint16_t mark = 0;
    EXPECT_TRUE(FontWindow::FindCommandStatus(cmd_ShowFontPanel, enabled, usesMark, mark, name));
    return name;
  }
};

TEST_F(FontWindowTest, TheMenuItemFollowsThePanelsRealVisibility) {
  FontWindow::Get();
  bool enabled = false;
  EXPECT_EQ(MenuText(enabled), "Show Fonts");
  EXPECT_TRUE(enabled);
  EXPECT_TRUE(FontWindow::ObeyCommand(cmd_ShowFontPanel, nullptr));
  EXPECT_TRUE(FontWindow::IsVisible());
  EXPECT_EQ(MenuText(enabled), "Hide Fonts");
  // The panel is closed without the command, so the menu text has to come from the panel's real
  // state, and the menus must be marked for an update.
  dialogs.UserClosesFontPanel();
  EXPECT_TRUE(LCommander::GetUpdateCommandStatus());
  EXPECT_EQ(MenuText(enabled), "Show Fonts");
  // The panel is closed at this point, so the first call shows it and the second hides it.
  FontWindow::ObeyCommand(cmd_ShowFontPanel, nullptr);
  FontWindow::ObeyCommand(cmd_ShowFontPanel, nullptr);
  EXPECT_FALSE(FontWindow::IsVisible());
}

TEST_F(FontWindowTest, OtherCommandsAreLeftAlone) {
  // Starting values that a stray write would change: the item must stay enabled and keep its name.
  bool enabled = true;
  bool usesMark = false;
  std::uint16_t mark = 0;
  std::string name = "Bold";
  EXPECT_FALSE(FontWindow::FindCommandStatus(cmd_Undo, enabled, usesMark, mark, name));
  EXPECT_TRUE(enabled);
  EXPECT_EQ(name, "Bold");
  EXPECT_FALSE(FontWindow::ObeyCommand(cmd_Undo, nullptr));
  EXPECT_FALSE(FontWindow::IsVisible());
}

TEST_F(FontWindowTest, WithoutDialogsThePanelCannotBeHad) {
  {
    // No Dialogs are installed inside this block. The command is still claimed but disabled, its
    // name is left alone, and showing or setting gives -1.
    ScopedInstall<ScriptedDialogs, Dialogs> none(nullptr);
    bool enabled = true;
    EXPECT_EQ(MenuText(enabled), "unchanged");
    EXPECT_FALSE(enabled);
    EXPECT_EQ(FontWindow::Get()->DoShowHide(), -1);
    EXPECT_EQ(FontWindow::Set(TextStyle{}), -1);
    EXPECT_FALSE(FontWindow::IsVisible());
  }
}

TEST_F(FontWindowTest, TheSelectionsStyleGoesIntoThePanel) {
  const int number = FontRegistry::Installed().Number(QStringLiteral("DejaVu Serif"));
  // The font number must come out as a family name and the colour with its 16-bit parts unchanged;
  // 0 reports success.
  EXPECT_EQ(FontWindow::Set(TextStyle{number, 1, 16, RGBColor{0, 0x8000, 0xFFFF}}), 0);
  ASSERT_TRUE(dialogs.FontPanelStyle().has_value());
  EXPECT_EQ(*dialogs.FontPanelStyle(),
            (Dialogs::FontStyle{"DejaVu Serif", 1, 16, Dialogs::RGB{0, 0x8000, 0xFFFF}}));
}

TEST_F(FontWindowTest, AChoiceInThePanelGoesToTheTarget) {
  FontTarget view;
  // The target must be set before the choice is made, since that is where the choice is sent.
  ASSERT_TRUE(LCommander::SwitchTarget(&view));
  FontWindow::ObeyCommand(cmd_ShowFontPanel, nullptr);
  dialogs.UserChoosesFont({"DejaVu Sans Mono", 2, 20, std::nullopt});
  ASSERT_TRUE(view.chosen.has_value());
  EXPECT_TRUE(view.chosen->valid);
  EXPECT_EQ(view.chosen->FontName(), "DejaVu Sans Mono");
  EXPECT_EQ(view.chosen->size, 20);
}

}  // namespace
