/*
 * Checks menus and the menu bar from their resources up to the commands they send. The fixture
 * registers resources, builds a bar from them and sets up a chain of two commanders, with the
 * window as target and the application above it. Showing a menu asks that chain for the status of
 * each command, and choosing an item asks again before the command is sent. The commanders write
 * what they obey to a shared log, which the tests compare exactly. The later tests install and
 * remove menus, or use menus that belong to no bar.
 */
#include "framework/menus/LMenu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "foundation/core/Failure.h"
#include "framework/FrameworkTest.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuResource.h"
#include "framework/TestCommander.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr ResIDT kMenuBar = 300;
constexpr ResIDT kEditMenu = 301;
constexpr ResIDT kViewMenu = 302;
constexpr ResIDT kRecentMenu = 303;
constexpr ResIDT kWindowMenu = 304;

constexpr CommandT kRename = 1042;
constexpr CommandT kToolbar = 1005;
constexpr CommandT kOutline = 1009;
constexpr CommandT kOpenRecent = 1083;

// A menu bar of resources: Edit (Undo, a line, Rename), View (Toolbar, Outline,
// Open Recent with its submenu of two items without commands).
class MenuTest : public FrameworkTest {
 protected:
  MenuTest() {
    MenuResource::Register(kEditMenu, {"Edit", {{"Undo", cmd_Undo}, {"-"}, {"Rename", kRename}}});
    MenuResource::Register(kViewMenu, {"View",
                                       {{"Show Toolbar", kToolbar},
                                        {"Outline", kOutline},
                                        {"Open Recent", kOpenRecent, kRecentMenu}}});
    MenuResource::Register(kRecentMenu, {"Open Recent", {{"Notes.lrd"}, {"Plans & Ideas.lrd"}}});
    LMenuBar::RegisterResource(kMenuBar, {kEditMenu, kViewMenu});
    menuBar = std::make_unique<LMenuBar>(kMenuBar);
    LCommander::SwitchTarget(&window);
    // Cleared last, so that nothing logged during the setup can upset the exact comparisons in the
    // tests.
    log.clear();
  }

  // A missing menu or item becomes a reported failure here instead of a null pointer being
  // dereferenced.
  LMenu& Menu(ResIDT id) { return *ThrowIfNil(menuBar->FetchMenu(id)); }
  QAction& Item(ResIDT id, int index) { return *ThrowIfNil(Menu(id).GetItemAction(index)); }
  // Emits Qt's signal by hand, so the status is updated without a menu opening on the screen.
  void AboutToShow(ResIDT id) { emit Menu(id).GetQMenu()->aboutToShow(); }

  std::vector<std::string> log;
  // The order of these members matters: both commanders use `log`, and `window` takes the address
  // of `application`.
  TestCommander application{nullptr, "application", log};
  TestCommander window{&application, "window", log};
  std::unique_ptr<LMenuBar> menuBar;
};

TEST_F(MenuTest, MenuBarIsBuiltFromItsResourcesWithSubmenus) {
  EXPECT_EQ(LMenuBar::GetCurrentMenuBar(), menuBar.get());
  EXPECT_EQ(Menu(kEditMenu).CountItems(), 3);
  EXPECT_TRUE(Item(kEditMenu, 2).isSeparator());
  EXPECT_EQ(Menu(kViewMenu).CommandFromIndex(2), kOutline);
  // The bar's resource lists only Edit and View. The recent menu gets in because an item of View
  // names it as its submenu.
  EXPECT_EQ(Item(kViewMenu, 3).menu(), Menu(kRecentMenu).GetQMenu());
  EXPECT_EQ(Menu(kRecentMenu).GetItemText(2), "Plans & Ideas.lrd");
  // Qt shows the ampersand doubled and the item's underlined letter marked.
  EXPECT_EQ(Item(kRecentMenu, 2).text().toStdString(), "&Plans && Ideas.lrd");

  QMenuBar bar;
  menuBar->AttachTo(&bar);
  // Three menus are installed, but a submenu gets no title in the bar.
  ASSERT_EQ(bar.actions().size(), 2);
  EXPECT_EQ(bar.actions()[0]->text(), "&Edit");
  EXPECT_EQ(bar.actions()[1]->text(), "&View");
}

TEST_F(MenuTest, StatusIsAskedAlongTheChainWhenTheMenuIsAboutToShow) {
  // The window answers for the toolbar and only the application for the outline, so the second
  // question has to travel up the chain.
  window.statuses[kToolbar] = {true, false, 0, "Hide Toolbar"};
  application.statuses[kOutline] = {true, true, kCheckMark, ""};
  AboutToShow(kViewMenu);

  EXPECT_TRUE(Item(kViewMenu, 1).isEnabled());
  EXPECT_EQ(Item(kViewMenu, 1).text(), "Hide Toolbar");
  EXPECT_FALSE(Item(kViewMenu, 1).isChecked());
  EXPECT_TRUE(Item(kViewMenu, 2).isEnabled());
  EXPECT_TRUE(Item(kViewMenu, 2).isChecked());
  EXPECT_EQ(Item(kViewMenu, 2).text(), "&Outline");
  EXPECT_FALSE(Item(kViewMenu, 3).isEnabled());  // Nobody claims it.

  // A mark of 0 takes the check away while the item stays enabled.
  application.statuses[kOutline] = {true, true, 0, ""};
  window.statuses.erase(kToolbar);
  AboutToShow(kViewMenu);
  EXPECT_FALSE(Item(kViewMenu, 2).isChecked());
  EXPECT_FALSE(Item(kViewMenu, 1).isEnabled());
  EXPECT_EQ(Item(kViewMenu, 1).text(), "Hide Toolbar");  // An empty name keeps the text.
}

TEST_F(MenuTest, ChosenItemSendsItsCommandToTheTarget) {
  application.commands = {kRename};
  application.statuses[kRename] = TestCommander::Enabled();
  // The menu has not been shown, so the item must be enabled from the start: a disabled QAction
  // ignores trigger().
  Item(kEditMenu, 3).trigger();

  // The window is the target but does not take this command, so it passes to the application.
  EXPECT_THAT(log, ElementsAre("application obeys 1042"));
  EXPECT_TRUE(LCommander::GetUpdateCommandStatus());
}

TEST_F(MenuTest, ItemWhoseCommandIsNowDisabledDoesNothing) {
  application.commands = {kRename};
  application.statuses[kRename] = TestCommander::Enabled();
  AboutToShow(kEditMenu);
  application.statuses[kRename] = TestCommander::Disabled();  // Changed since the menu showed.
  // The QAction is still enabled from the last showing, so it does fire. The command is held back
  // only because the status is asked again at the moment of choice.
  Item(kEditMenu, 3).trigger();

  EXPECT_THAT(log, IsEmpty());
}

TEST_F(MenuTest, ItemsWithoutACommandTravelAsSyntheticCommands) {
  // Made of the menu ID and the item number, so a commander can claim a single item: item 2 is
  // enabled below, while item 1, claimed by nobody, is not.
  const CommandT second = LCommander::SyntheticCommandForMenuItem(kRecentMenu, 2);
  window.commands = {second};
  window.statuses[second] = TestCommander::Enabled();
  AboutToShow(kRecentMenu);

  EXPECT_FALSE(Item(kRecentMenu, 1).isEnabled());
  EXPECT_TRUE(Item(kRecentMenu, 2).isEnabled());
  Item(kRecentMenu, 2).trigger();
  EXPECT_THAT(log, ElementsAre("window obeys " + std::to_string(second)));
  EXPECT_EQ(Menu(kRecentMenu).IndexFromCommand(second), 2);
  EXPECT_EQ(menuBar->FindCommand(kRecentMenu, 2), second);
}

TEST_F(MenuTest, WithoutATargetEverythingIsDisabled) {
  application.statuses[kOutline] = TestCommander::Enabled();
  // The application would still enable the outline, but without a target there is no chain to ask.
  LCommander::SwitchTarget(nullptr);
  AboutToShow(kViewMenu);
  EXPECT_FALSE(Item(kViewMenu, 2).isEnabled());
}

TEST_F(MenuTest, FailureWhileAskingForStatusIsReported) {
  class FailingStatus : public TestCommander {
   public:
    using TestCommander::TestCommander;
    void FindCommandStatus(CommandT, bool&, bool&, std::uint16_t&, std::string&) override {
      throw Failure::Code(kAssertionFailed, "no document");
    }
  };
  // The failure is thrown while Qt delivers a signal, so the menu code has to catch it. One
  // warning appears although Edit holds two commands to ask about.
  FailingStatus pane(&window, "pane", log);
  LCommander::SwitchTarget(&pane);
  AboutToShow(kEditMenu);

  EXPECT_THAT(dialogs_->Warnings(),
              ElementsAre("The operation could not be completed: 'asrt': no document"));
}

TEST_F(MenuTest, CommandsAreFoundInTheBar) {
  int item = 0;
  EXPECT_EQ(menuBar->FindMenuItem(kRename, item), &Menu(kEditMenu));
  EXPECT_EQ(item, 3);
  EXPECT_EQ(menuBar->FindMenuItem(5000, item), nullptr);
  // A miss also resets the item number, which was 3 from the search before.
  EXPECT_EQ(item, 0);
  EXPECT_EQ(menuBar->FindCommand(kViewMenu, 1), kToolbar);
  EXPECT_EQ(menuBar->FindCommand(999, 1), cmd_Nothing);
  EXPECT_EQ(menuBar->FetchMenu(999), nullptr);
}

// The menus in the bar's order, then the submenus, as a walk over every item
// meets them.
TEST_F(MenuTest, InstalledMenusComeInTheBarsOrderThenTheSubmenus) {
  LMenu notes(310, "Note");
  // The second argument names the menu to insert before, which gives Edit, Note, View; the submenu
  // comes after them all.
  menuBar->InstallMenu(&notes, kViewMenu);
  const std::vector<LMenu*> expected = {&Menu(kEditMenu), &notes, &Menu(kViewMenu), &Menu(kRecentMenu)};
  EXPECT_EQ(menuBar->InstalledMenus(), expected);
  menuBar->RemoveMenu(&notes);
}

TEST_F(MenuTest, MenusAreInstalledBeforeAnotherOrAsSubmenusAndRemoved) {
  QMenuBar bar;
  menuBar->AttachTo(&bar);
  LMenu notes(310, "Note");
  LMenu windows(kWindowMenu, "Window");
  menuBar->InstallMenu(&notes, kViewMenu);
  // 0 stands for the end of the bar. The titles are then Edit, Note, View, Window.
  menuBar->InstallMenu(&windows, 0);
  menuBar->InstallMenu(&notes, 0);  // Installed already: stays.

  ASSERT_EQ(bar.actions().size(), 4);
  EXPECT_EQ(bar.actions()[1]->text(), "&Note");
  EXPECT_EQ(bar.actions()[3]->text(), "&Window");
  EXPECT_EQ(menuBar->FetchMenu(310), &notes);

  menuBar->RemoveMenu(&notes);
  EXPECT_EQ(bar.actions().size(), 3);
  // Removal also clears the menu's own link to the bar; the menu itself lives on, owned by the
  // test.
  EXPECT_EQ(notes.GetMenuBar(), nullptr);
  // `windows` leaves the bar when it is deleted at the end of the test.
}

TEST_F(MenuTest, RemovedSubmenuIsUnhookedFromItsItem) {
  menuBar->RemoveMenu(&Menu(kRecentMenu));
  // The item stays in View, but must no longer point to the menu that was taken out.
  EXPECT_EQ(Item(kViewMenu, 3).menu(), nullptr);
  EXPECT_EQ(menuBar->FetchMenu(kRecentMenu), nullptr);
}

TEST_F(MenuTest, MissingMenuResourceIsAFailure) {
  EXPECT_THROW(LMenu(999), Failure);
  // Registering does not check the listed menus; the missing one is noticed only when a bar is
  // built. Bar 321 has no resource at all.
  LMenuBar::RegisterResource(320, {kEditMenu, 999});
  EXPECT_THROW(LMenuBar(320), Failure);
  EXPECT_THROW(LMenuBar(321), Failure);
}

TEST(LMenuTest, ItemsAreInsertedAndRemovedByPositionAndCommand) {
  // A QMenu is a widget and needs a Qt application to exist first; this test runs without the
  // fixture.
  TestApplication();
  LMenu menu(305, "Window");
  // The last argument is the item to insert after: 0 is the front, and 99, beyond the end,
  // appends. The steps give Draft; Draft, Plans; Ideas, Draft, Plans; and last a separator after
  // item 1. A leading hyphen makes no separator here, and the tab becomes a space.
  menu.InsertCommandNoMetachars("-Draft", 2001, 0);
  menu.InsertCommandNoMetachars("Plans", 2002, 99);
  menu.InsertCommandNoMetachars("Ideas\tand & more", 2000, 0);
  menu.InsertSeparator(1);

  ASSERT_EQ(menu.CountItems(), 4);
  EXPECT_EQ(menu.GetItemText(1), "Ideas and & more");
  EXPECT_TRUE(menu.GetItemAction(2)->isSeparator());
  EXPECT_EQ(menu.GetItemText(3), "-Draft");
  EXPECT_EQ(menu.IndexFromCommand(2002), 4);
  EXPECT_EQ(menu.IndexFromCommand(2999), 0);

  // Command 2001 is item 3. Without it, item 2 is the separator, and item 10 does not exist, so
  // Ideas and Plans remain.
  menu.RemoveCommand(2001);
  menu.RemoveItem(2);
  menu.RemoveItem(10);
  EXPECT_EQ(menu.CountItems(), 2);
  EXPECT_EQ(menu.CommandFromIndex(2), 2002);
  EXPECT_EQ(menu.CommandFromIndex(0), cmd_Nothing);
  menu.SetItemText(2, "Plans (2)");
  EXPECT_EQ(menu.GetItemText(2), "Plans (2)");
}

TEST(LMenuTest, PopUpMenuLeavesTheChoiceToWhoeverShowsIt) {
  TestApplication();
  std::vector<std::string> log;
  TestCommander target(nullptr, "target", log);
  target.commands = {3};
  target.statuses[3] = TestCommander::Enabled();
  LCommander::SwitchTarget(&target);
  // This menu is never installed in a bar. Its item therefore sends nothing by itself, although
  // the target would accept command 3.
  LMenu popUp(306, "");
  popUp.InsertCommandNoMetachars("Open", 3, 0);
  log.clear();
  popUp.GetItemAction(1)->trigger();

  EXPECT_THAT(log, IsEmpty());
  // The target is a local object and must not stay the target after it is gone.
  LCommander::SwitchTarget(nullptr);
}

}  // namespace

// An item without a command of its own that opens a submenu is there to enter
// it: the keyboard enters only enabled items.
TEST_F(MenuTest, AnItemWithoutACommandOpeningASubmenuIsEnabledWhileTheSubmenuHasItems) {
  constexpr ResIDT kNoteMenu = 310;
  constexpr ResIDT kPrototypes = 311;
  constexpr ResIDT kEmpty = 312;
  MenuResource::Register(kNoteMenu, {"Note",
                                     {{"Built-in Prototypes", cmd_Nothing, kPrototypes},
                                      {"Nothing Yet", cmd_Nothing, kEmpty}}});
  MenuResource::Register(kPrototypes, {"Built-in Prototypes", {{"Person", 1580}}});
  MenuResource::Register(kEmpty, {"Nothing Yet", {}});
  LMenu notes(kNoteMenu);
  LMenu prototypes(kPrototypes);
  LMenu empty(kEmpty);
  menuBar->InstallMenu(&notes, 0);
  // Installed as submenus, they are joined to the items of the Note menu that name their IDs.
  menuBar->InstallMenu(&prototypes, LMenuBar::kHierarchical);
  menuBar->InstallMenu(&empty, LMenuBar::kHierarchical);
  // Item 1 opens a menu with one item and item 2 an empty one. The last case shows that without a
  // target even the item with a filled submenu is disabled.
  const struct {
    bool hasTarget;
    int item;
    bool enabled;
  } cases[] = {{true, 1, true}, {true, 2, false}, {false, 1, false}};
  for (const auto& c : cases) {
    LCommander::SwitchTarget(c.hasTarget ? &window : nullptr);
    AboutToShow(kNoteMenu);
    EXPECT_EQ(Item(kNoteMenu, c.item).isEnabled(), c.enabled) << "item " << c.item << " target " << c.hasTarget;
  }
}
