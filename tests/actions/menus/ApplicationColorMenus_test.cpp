// The application's colour, border colour and style menus: their fixed
// colours and sizes, and how the menu configuration fills them.
#include "actions/menus/ApplicationColorMenus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/menus/BorderMenu.h"
#include "actions/menus/ColorMenu.h"
#include "actions/menus/StyleMenu.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/SMenu.h"
#include "framework/FrameworkTest.h"
#include "framework/menus/LMenuBar.h"
#include "model/document/MenuConfigurable.h"
#include "model/document/TovraMenuReader.h"
#include "support/ScopedInstall.h"
#include "support/TemporaryFolder.h"

namespace {

// Menu rows are numbered from 1. A later start skips leading rows, such as the fixed ones of the
// border menu.
std::vector<std::string> Items(const SMenu& menu, int from = 1) {
  std::vector<std::string> items;
  for (int item = from; item <= menu.GetCount(); ++item) items.push_back(menu.GetString(item));
  return items;
}

// A document model that takes what the configuration gives it and keeps nothing.
struct AnyModel : MenuConfigurable {
  void ClearColorMenu() override {}
  void AddMenuColor(const std::string&) override {}
  void ClearStamps() override {}
  void AddStamp(const XMLItem*) override {}
};

class ApplicationColorMenusTest : public FrameworkTest {
 protected:
  ApplicationColorMenusTest() {
    ApplicationColorMenus::Install();
    // The colour lists are shared and not held by one menu object, so colours read by an earlier
    // test could still be there. All three are emptied before each test.
    ColorMenu::Clear();
    BorderMenu::ClearColors();
    StyleMenu().ClearColors();
  }
  ~ApplicationColorMenusTest() override { SharedColorMenus::Install(std::move(previous_)); }

  // Reads the text as the menu configuration.
  void Read(const std::string& text) {
    // The text goes through a real file, so both the reading and the parsing are exercised.
    TovraMenuReader::ReadFile(&model, SFile::At(folder.Write("menus.xml", text)));
  }

  AnyModel model;
  TemporaryFolder folder;

 private:
  // This initializer runs before the constructor's body, so the menus installed earlier are taken
  // out and kept before the application's own go in. The destructor puts them back; without that,
  // later tests would run with the wrong menus.
  std::unique_ptr<SharedColorMenus> previous_ = SharedColorMenus::Install(nullptr);
};

// Commands 0 and 1037 give black, just as 1030 does, so black alone does not tell that a colour
// was chosen. The colour and style menus must agree on every command listed.
TEST_F(ApplicationColorMenusTest, FixedCommandsGiveTheClassicColoursAndSizes) {
  const struct {
    CommandT command;
    RGBColor color;
  } colors[] = {{1030, {0, 0, 0}},
                {0, {0, 0, 0}},
                {1031, {0x0000, 0x0000, 0xD400}},
                {1033, {0x0000, 0x8000, 0x11B0}},
                {1035, {0xDD6B, 0x08C2, 0x06A2}},
                {1036, {0xFC00, 0xF37D, 0x052F}},
                {1037, {0, 0, 0}}};
  for (const auto& c : colors) {
    EXPECT_EQ(ColorMenu::ChosenColor(c.command), c.color) << c.command;
    EXPECT_EQ(StyleMenu().ChosenColor(c.command), c.color) << c.command;
  }
  const struct {
    CommandT command;
    int points;
  } sizes[] = {{1022, 9}, {1025, 14}, {1262, 16}, {1026, 18}, {1263, 48}, {1029, 0}, {0, 0}};
  // The command numbers do not follow the sizes: 1262 gives 16 points, between 1025 with 14 and
  // 1026 with 18. A size therefore cannot be worked out from the distance between two commands.
  for (const auto& s : sizes) EXPECT_EQ(StyleMenu().ChosenSize(s.command), s.points) << s.command;
}

TEST_F(ApplicationColorMenusTest, TheConfigurationFillsTheThreeMenus) {
  Read(R"(<menus><menu kind="color"><item name="red"/><separator/><item name="blue"/>)"
       R"(<separator name="-dash"/></menu></menus>)");
  // Both separators become a plain "-" row here, and the name given to the second one is not
  // shown.
  EXPECT_EQ(Items(*ColorMenu::GetColorMenu()), (std::vector<std::string>{"red", "-", "blue", "-"}));
  EXPECT_FALSE(ColorMenu::GetColorMenu()->IsEnabled(2));
  SMenu& border = *BorderMenu::GetBorderMenu();
  // The border menu treats the separators differently: the unnamed one adds no row, while the
  // named one becomes a row whose leading hyphen is turned into an en dash. The literal is split
  // after \x93 because the letters "da" would otherwise be read as more hex digits.
  EXPECT_EQ(Items(border, BorderMenu::kFixedItems + 1),
            (std::vector<std::string>{"red", "blue", "\xE2\x80\x93" "dash"}));
  BorderMenu::ClearColors();
  // Clearing removes only the rows that came from the configuration; the fixed ones stay.
  EXPECT_EQ(border.GetCount(), BorderMenu::kFixedItems);
}

// The program's own configuration starts with "normal" and ends with black,
// gray and white, which the border menu lists among its fixed items.
TEST_F(ApplicationColorMenusTest, TheBorderMenuListsEachColourOnceAndNoBlankRow) {
  // Of the nine entries two survive. "normal", "black", "gray" and "white" are left out, the
  // separators add no row and the second "red" is a duplicate. "cool gray" stays because whole
  // names are compared, not parts of them.
  Read(R"(<menus><menu kind="color"><item name="normal"/><separator/><item name="red"/>)"
       R"(<separator/><item name="black"/><item name="gray"/><item name="cool gray"/>)"
       R"(<item name="white"/><item name="red"/></menu></menus>)");
  const std::vector<std::string> items = Items(*BorderMenu::GetBorderMenu());
  EXPECT_EQ(std::vector<std::string>(items.begin() + BorderMenu::kFixedItems, items.end()),
            (std::vector<std::string>{"red", "cool gray"}));
}

TEST_F(ApplicationColorMenusTest, AMissingOrBrokenConfigurationLeavesTheMenusAsTheyWere) {
  Read(R"(<menus><menu kind="color"><item name="red"/></menu></menus>)");
  TovraMenuReader::ReadFile(&model, SFile::At(folder / "nowhere.xml"));
  // The closing menus tag is absent, so parsing fails although the colour menu inside is complete.
  // "blue" must not get in: the old list is replaced only by a configuration that parses as a
  // whole.
  Read(R"(<menus><menu kind="color"><item name="blue"/></menu>)");
  EXPECT_EQ(Items(*ColorMenu::GetColorMenu()), std::vector<std::string>{"red"});
  // The two failed reads give a single warning between them, and its text speaks of parsing.
  ASSERT_EQ(dialogs_->Warnings().size(), 1u);
  EXPECT_NE(dialogs_->Warnings().front().find("unable to parse"), std::string::npos);
}

TEST_F(ApplicationColorMenusTest, TheStyleMenuFillsItsColourSubmenuWhenInstalled) {
  // The menu bar has to exist before anything is installed, since the submenu is looked up in it.
  LMenuBar bar;
  ColorMenu::Install();
  ColorMenu::Add("keep");
  StyleMenu style;
  style.Install();  // no colours listed: the submenu stays
  EXPECT_EQ(Items(*ColorMenu::GetColorMenu()), std::vector<std::string>{"keep"});

  Read(R"(<menus><menu kind="color"><item name="normal"/><item name="red"/>)"
       R"(<item name="teal"/></menu></menus>)");
  style.Install();
  // The submenu is null when it is not in the bar. Reporting this with ADD_FAILURE, and not with
  // an ASSERT, lets the test go on to the Remove calls below.
  if (const std::unique_ptr<SMenu> submenu = style.GetColorMenu()) {
    EXPECT_EQ(Items(*submenu), (std::vector<std::string>{"normal", "red", "teal"}));
    EXPECT_EQ(submenu->GetCommand(1), cmd_NormalColor);
    // Row 2 answers to the key 1 and row 3 has no key, so the keys follow neither the row numbers
    // nor the mere presence of a colour.
    EXPECT_EQ(submenu->GetCommandKey(2), u'1');
    EXPECT_EQ(submenu->GetCommandKey(3), 0);
  } else {
    ADD_FAILURE() << "the colour submenu is not in the menu bar";
  }
  EXPECT_EQ(style.ChosenColorName(StyleMenu::kColorMenuID, 2), "red");
  // The menus are removed in the opposite order to their installation.
  style.Remove();
  ColorMenu::Remove();
  EXPECT_EQ(style.GetColorMenu(), nullptr);
  EXPECT_EQ(style.ChosenColorName(StyleMenu::kColorMenuID, 2), "");
}

}  // namespace
