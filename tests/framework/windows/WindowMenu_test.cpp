/*
 * Drives the Window menu: listing open windows, choosing one, and the commands that minimize,
 * reorder and toggle the toolbar. WindowMenu objects are made on the spot and hold no list of
 * their own; the list lives in the menu of the current menu bar, so separate objects see the same
 * windows. View windows are added by Open and remove themselves when destroyed. The tests read the
 * items behind the fixed ones, where commands run from 2000 in list order.
 */
#include "framework/windows/WindowMenu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "foundation/seams/SMenu.h"
#include "foundation/seams/ToolbarUpdater.h"
#include "framework/PaneTest.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuResource.h"
#include "framework/menus/SMacMenu.h"
#include "framework/panes/DocumentView.h"
#include "framework/windows/UDesktop.h"
#include "framework/windows/Window.h"
#include "support/ScopedInstall.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr ResIDT kMenuBar = 3300;
constexpr ResIDT kOtherMenuBar = 3301;
constexpr ResIDT kEditMenu = 3302;
// Has to match the menu the fixture registers, separators included: five commands and two lines.
// Menu items count from 1, so the first window stands at index 8.
constexpr int kFixedItems = 7;

// The documents are only compared, never looked into.
const HypertextDoc* Document(const char& tag) {
  return reinterpret_cast<const HypertextDoc*>(&tag);
}
// Two separate objects, so that their addresses differ, and at namespace scope, so that the
// addresses stay valid for as long as a window keeps them.
const char kFirstDocument = 1;
const char kSecondDocument = 2;

// The application's part: the Window menu's commands, whatever the target.
class MenuApplication : public LCommander {
 public:
  bool ObeyCommand(CommandT command, void* param) override {
    // The Window menu is asked first, and the base class sees a command only if the menu did not
    // handle it.
    return WindowMenu().ObeyCommand(command, param) || LCommander::ObeyCommand(command, param);
  }
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override {
    // The base class fills in its answer first and the Window menu then overwrites it for its own
    // commands. The other way round, the base class would have the last word on them.
    LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
    WindowMenu().FindCommandStatus(command, enabled, usesMark, mark, name);
  }
};

// A view window as the view manager keeps it: listed while it is open.
class ViewWindow : public LWindow, public DocumentView {
 public:
  ViewWindow(const SWindowInfo& info, LCommander* application, const HypertextDoc* document)
      : LWindow(info, application), handle(this), document_(document) {}
  // Closing a window is enough to take it off the list. The handle is a member and still exists
  // while this body runs, so its address can be looked up.
  ~ViewWindow() override { WindowMenu().Remove(&handle); }

  bool IsIn(const HypertextDoc* document) const override {
    // Null stands for any document, which is how a count for null comes to include each listed
    // window.
    return document == nullptr || document == document_;
  }

  // The menu keeps the address of this member, not a copy, so the handle must stay where it is
  // while the window is listed.
  Window handle;

 private:
  const HypertextDoc* document_;
};

class FakeToolbar : public ToolbarUpdater {
 public:
  // Install returns the toolbar that was there before, and the destructor puts it back, so the
  // fake lasts no longer than its scope.
  FakeToolbar() : previous_(Install(this)) {}
  ~FakeToolbar() override { Install(previous_); }
  void UpdateSelf(const Node*) override {}
  bool IsVisibleSelf() const override { return visible; }
  void ShowSelf() override { visible = true; }
  void HideSelf() override { visible = false; }

  bool visible = false;

 private:
  ToolbarUpdater* previous_;
};

class WindowMenuTest : public PaneTest {
 protected:
  WindowMenuTest() {
    MenuResource::Register(WindowMenu::kMenuID,
                           {"Window",
                            {{"Minimize", WindowMenu::kMinimize},
                             {"Send Behind", WindowMenu::kSendBehind},
                             {"Bring All to Front", WindowMenu::kBringAllToFront},
                             {"-"},
                             {"Show Toolbar", WindowMenu::kToggleToolbar},
                             {"Next Window", WindowMenu::kPassedOn},
                             {"-"}}});
    MenuResource::Register(kEditMenu, {"Edit", {{"Undo", cmd_Undo}}});
    LMenuBar::RegisterResource(kMenuBar, {kEditMenu, WindowMenu::kMenuID});
    LMenuBar::RegisterResource(kOtherMenuBar, {kEditMenu});
    menuBar_ = std::make_unique<LMenuBar>(kMenuBar);
    // Makes the application the target, so that a command chosen from the menu finds its way to
    // MenuApplication and on to WindowMenu.
    LCommander::SwitchTarget(application_.get());
  }
  // The application goes while the menu bar still stands, as a view window that is destroyed takes
  // itself out of the menu.
  ~WindowMenuTest() override { application_.reset(); }

  // A shown view window of the document, listed in the menu.
  ViewWindow* Open(const std::string& title, const HypertextDoc* document = nullptr,
                   SWindowInfo::Layer layer = SWindowInfo::Layer::kRegular) {
    SWindowInfo info;
    info.title = title;
    info.layer = layer;
    info.bounds = SRect(100, 100, 400, 300);
    auto* window = new ViewWindow(info, application_.get(), document);
    window->Select();
    // Each window is offered to the menu, whatever its layer. Leaving out the floating ones is up
    // to Add, and the tests rely on that.
    WindowMenu().Add(&window->handle);
    return window;
  }

  // The current bar must have a Window menu, since the result is dereferenced unchecked. The test
  // that installs a bar without one does not come here until it has put a full bar back.
  LMenu& Menu() const { return *menuBar_->FetchMenu(WindowMenu::kMenuID); }
  // The window items: each item's text and command.
  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    for (int index = kFixedItems + 1; index <= Menu().CountItems(); ++index) {
      // An entry reads like "Notes 2000", which lets one comparison cover text, command and order.
      items.push_back(Menu().GetItemText(index) + " " +
                      std::to_string(Menu().CommandFromIndex(index)));
    }
    return items;
  }
  std::vector<bool> Checks() {
    // The marks are brought up to date when the menu is about to open. The signal is sent by hand
    // because no menu opens here, and the checks read would otherwise be old ones.
    emit Menu().GetQMenu()->aboutToShow();
    std::vector<bool> checks;
    for (int index = kFixedItems + 1; index <= Menu().CountItems(); ++index) {
      checks.push_back(Menu().GetItemAction(index)->isChecked());
    }
    return checks;
  }
  struct Status {
    bool enabled = false;
    bool usesMark = false;
    std::uint16_t mark = 0;
    std::string name;
  };
  static Status StatusOf(CommandT command) {
    // Starts with everything off and empty, so whatever is on afterwards was set by WindowMenu
    // itself.
    Status status;
    WindowMenu().FindCommandStatus(command, status.enabled, status.usesMark, status.mark,
                                   status.name);
    return status;
  }
  static std::vector<LWindow*> Regular() {
    std::vector<LWindow*> windows;
    // The desktop lists its windows from front to back, and the filter keeps that order. The first
    // entry is thus the front regular window.
    for (LWindow* window : UDesktop::GetWindows()) {
      if (window->GetLayer() == SWindowInfo::Layer::kRegular) windows.push_back(window);
    }
    return windows;
  }

  ScopedInstall<SMenu::Maker> maker_{SMacMenu::NewMaker()};
  std::unique_ptr<LMenuBar> menuBar_;
  std::unique_ptr<MenuApplication> application_ = std::make_unique<MenuApplication>();
};

TEST_F(WindowMenuTest, OpenRegularWindowsAreListedOnceInTheOrderTheyOpened) {
  ViewWindow* notes = Open("Notes");
  ViewWindow* plans = Open("R&D Plans");
  // A floating window is neither listed nor given a number: Map, opened after it, gets 2002.
  // Adding Notes a second time below changes nothing either.
  Open("Attributes", nullptr, SWindowInfo::Layer::kFloating);
  ViewWindow* map = Open("Map – Ünïcode");
  WindowMenu().Add(&notes->handle);

  EXPECT_THAT(Items(), ElementsAre("Notes 2000", "R&D Plans 2001", "Map – Ünïcode 2002"));
  // Qt takes a single & as the mark of a mnemonic, so the action holds it doubled, while
  // GetItemText gives the title back as it was.
  EXPECT_EQ(Menu().GetItemAction(kFixedItems + 2)->text(), "R&&D Plans");
  WindowMenu menu;
  EXPECT_EQ(menu.GetCount(), 3);
  EXPECT_THAT(menu.GetWindowList(), ElementsAre(&notes->handle, &plans->handle, &map->handle));
  EXPECT_EQ(menu.GetCommandFor(&plans->handle), 2001);
  EXPECT_EQ(menu.GetWindowFor(2002), &map->handle);
  EXPECT_EQ(menu.GetWindowFor(2003), nullptr);
  EXPECT_EQ(menu.GetWindowFor(1999), nullptr);
  EXPECT_TRUE(menu.IsWindowMenuCommand(2002));
  EXPECT_FALSE(menu.IsWindowMenuCommand(2003));
  EXPECT_FALSE(menu.IsWindowMenuCommand(1999));
  EXPECT_FALSE(menu.CanShow(nullptr));
  EXPECT_EQ(menu.GetMenu()->GetCount(), kFixedItems + 3);
}

TEST_F(WindowMenuTest, ClosingAWindowMovesTheOnesAfterItUp) {
  ViewWindow* a = Open("A");
  ViewWindow* b = Open("B");
  ViewWindow* c = Open("C");
  // Commands follow the position in the list: with B gone, C moves from 2002 to 2001. A command
  // number is therefore good only until the list next changes.
  b->AttemptClose();
  EXPECT_THAT(Items(), ElementsAre("A 2000", "C 2001"));
  EXPECT_EQ(WindowMenu().GetWindowFor(2001), &c->handle);

  WindowMenu().Remove(&b->handle);  // no longer listed
  a->AttemptClose();
  EXPECT_THAT(Items(), ElementsAre("C 2000"));
  c->AttemptClose();
  EXPECT_THAT(Items(), IsEmpty());
  EXPECT_EQ(Menu().CountItems(), kFixedItems);
}

TEST_F(WindowMenuTest, AnUpdatedWindowMovesToTheEndWithItsNewTitle) {
  ViewWindow* a = Open("A");
  Open("B");
  ViewWindow* c = Open("C");
  a->SetDescriptor("A renamed");
  // Updating takes the window out and adds it again at the end with its present title, so B and C
  // each move up by one.
  WindowMenu().Update(&a->handle);
  EXPECT_THAT(Items(), ElementsAre("B 2000", "C 2001", "A renamed 2002"));

  WindowMenu().Remove(&c->handle);
  // C has been removed, and updating a window that is not listed must not bring it back.
  WindowMenu().Update(&c->handle);
  EXPECT_THAT(Items(), ElementsAre("B 2000", "A renamed 2001"));
}

TEST_F(WindowMenuTest, TheFrontWindowIsCheckedWhereverItIsListed) {
  ViewWindow* a = Open("A");
  ViewWindow* b = Open("B");
  Open("C");
  EXPECT_THAT(Checks(), ElementsAre(false, false, true));
  b->Select();
  EXPECT_THAT(Checks(), ElementsAre(false, true, false));
  a->Select();
  EXPECT_THAT(Checks(), ElementsAre(true, false, false));

  const Status passedOn = StatusOf(WindowMenu::kPassedOn);
  EXPECT_TRUE(passedOn.enabled);
  EXPECT_EQ(passedOn.mark, 0);
  // The item is enabled and yet reported as not handled, which leaves the command to whoever is
  // asked next.
  EXPECT_FALSE(WindowMenu().ObeyCommand(WindowMenu::kPassedOn, nullptr));
}

TEST_F(WindowMenuTest, ChoosingAWindowsItemBringsItToTheFrontExpanded) {
  ViewWindow* a = Open("A");
  ViewWindow* b = Open("B");
  // Triggering the action takes the whole way of a user's choice: from the Qt item through the
  // target to the command for the first window, 2000.
  Menu().GetItemAction(kFixedItems + 1)->trigger();
  EXPECT_EQ(UDesktop::FetchTopRegular(), a);
  EXPECT_TRUE(a->IsActive());
  EXPECT_FALSE(b->IsActive());

  b->Collapse(true);
  EXPECT_TRUE(b->IsCollapsed());
  // The second item is B. It has to be expanded as well as selected, since a collapsed window does
  // not count as the front one.
  Menu().GetItemAction(kFixedItems + 2)->trigger();
  EXPECT_FALSE(b->IsCollapsed());
  EXPECT_EQ(UDesktop::FetchTopRegular(), b);
  EXPECT_TRUE(b->IsActive());
  EXPECT_FALSE(a->IsActive());

  // A command whose window went is not handled.
  b->AttemptClose();
  // B was the last of two, so the list now ends at 2000 and the number 2001 belongs to no window.
  EXPECT_FALSE(WindowMenu().ObeyCommand(2001, nullptr));
}

TEST_F(WindowMenuTest, TheFrontWindowIsSentBehindTheOthers) {
  EXPECT_FALSE(StatusOf(WindowMenu::kSendBehind).enabled);
  ViewWindow* a = Open("A");
  // A single window has nothing to go behind, so the command needs at least two.
  EXPECT_FALSE(StatusOf(WindowMenu::kSendBehind).enabled);
  ViewWindow* b = Open("B");
  ViewWindow* c = Open("C");
  EXPECT_TRUE(StatusOf(WindowMenu::kSendBehind).enabled);

  EXPECT_TRUE(WindowMenu().ObeyCommand(WindowMenu::kSendBehind, nullptr));
  // From front to back the windows stood C, B, A; with C sent to the back, B leads. The menu keeps
  // the order of opening, and only the check moves to its second item.
  EXPECT_THAT(Regular(), ElementsAre(b, a, c));
  EXPECT_TRUE(b->IsActive());
  EXPECT_FALSE(c->IsActive());
  EXPECT_THAT(Checks(), ElementsAre(false, true, false));
}

TEST_F(WindowMenuTest, AllListedWindowsComeToTheFrontBehindTheFrontOne) {
  EXPECT_FALSE(StatusOf(WindowMenu::kBringAllToFront).enabled);
  ViewWindow* a = Open("A");
  ViewWindow* b = Open("B");
  ViewWindow* c = Open("C");
  b->Select();
  EXPECT_TRUE(StatusOf(WindowMenu::kBringAllToFront).enabled);

  EXPECT_TRUE(WindowMenu().ObeyCommand(WindowMenu::kBringAllToFront, nullptr));
  // Selecting B had left the order B, C, A. The front window stays in front, and the others follow
  // in the order of the list, A before C.
  EXPECT_THAT(Regular(), ElementsAre(b, a, c));
  EXPECT_TRUE(b->IsActive());
  EXPECT_FALSE(a->IsActive());
  EXPECT_FALSE(c->IsActive());
  EXPECT_FALSE(UDesktop::IsDeactivated());
}

TEST_F(WindowMenuTest, MinimizingCollapsesTheFrontWindowAndActivatesTheNext) {
  EXPECT_FALSE(StatusOf(WindowMenu::kMinimize).enabled);
  ViewWindow* a = Open("A");
  ViewWindow* b = Open("B");
  EXPECT_TRUE(StatusOf(WindowMenu::kMinimize).enabled);

  EXPECT_TRUE(WindowMenu().ObeyCommand(WindowMenu::kMinimize, nullptr));
  EXPECT_TRUE(b->IsCollapsed());
  EXPECT_FALSE(b->IsActive());
  // A collapsed window stays in the list but is passed over when the front window is looked for,
  // so A takes over.
  EXPECT_EQ(UDesktop::FetchTopRegular(), a);
  EXPECT_TRUE(a->IsActive());
  EXPECT_THAT(Checks(), ElementsAre(true, false));
  // One window in sight is not enough to send behind.
  EXPECT_FALSE(StatusOf(WindowMenu::kSendBehind).enabled);

  WindowMenu().Minimize(a, true);
  EXPECT_EQ(UDesktop::FetchTopRegular(), nullptr);
  EXPECT_FALSE(StatusOf(WindowMenu::kMinimize).enabled);
  // With both windows collapsed there is no front window, and so no item is checked although both
  // remain listed.
  EXPECT_THAT(Checks(), ElementsAre(false, false));

  // Palettes stay as they are.
  ViewWindow* palette = Open("Palette", nullptr, SWindowInfo::Layer::kFloating);
  WindowMenu().Minimize(palette, true);
  EXPECT_FALSE(palette->IsCollapsed());
}

TEST_F(WindowMenuTest, TheToolbarItemShowsAndHidesTheToolbar) {
  Status status = StatusOf(WindowMenu::kToggleToolbar);
  EXPECT_TRUE(status.enabled);
  EXPECT_TRUE(status.usesMark);
  EXPECT_EQ(status.name, "Show Toolbar");  // no toolbar: none shows

  FakeToolbar toolbar;
  // The toolbar starts hidden, so the first toggle shows it, and the status then offers the
  // opposite action along with a check mark.
  EXPECT_TRUE(WindowMenu().ObeyCommand(WindowMenu::kToggleToolbar, nullptr));
  EXPECT_TRUE(toolbar.visible);
  status = StatusOf(WindowMenu::kToggleToolbar);
  EXPECT_EQ(status.mark, kCheckMark);
  EXPECT_EQ(status.name, "Hide Toolbar");

  // The item's text is renewed when the menu is about to open, like the checks. Item 5 is the
  // toolbar's: three commands and a line come before it.
  emit Menu().GetQMenu()->aboutToShow();
  EXPECT_EQ(Menu().GetItemText(5), "Hide Toolbar");
  Menu().GetItemAction(5)->trigger();
  EXPECT_FALSE(toolbar.visible);
  status = StatusOf(WindowMenu::kToggleToolbar);
  EXPECT_EQ(status.mark, 0);
  EXPECT_EQ(status.name, "Show Toolbar");
}

TEST_F(WindowMenuTest, OtherCommandsAreLeftAlone) {
  // Filled with values unlike the defaults, so that a write to any of the four would show.
  Status status{true, true, kCheckMark, "kept"};
  WindowMenu().FindCommandStatus(cmd_Undo, status.enabled, status.usesMark, status.mark,
                                 status.name);
  EXPECT_TRUE(status.enabled);
  EXPECT_TRUE(status.usesMark);
  EXPECT_EQ(status.mark, kCheckMark);
  EXPECT_EQ(status.name, "kept");
  EXPECT_FALSE(WindowMenu().ObeyCommand(cmd_Undo, nullptr));
}

TEST_F(WindowMenuTest, TheListIsRebuiltFromTheLastWindowToTheFirst) {
  ViewWindow* a = Open("A");
  ViewWindow* b = Open("B");
  ViewWindow* c = Open("C");
  // The windows are handed over from last to first, and the list comes out in the opposite order.
  // It replaces what was there: three items result, not six.
  WindowMenu().Rebuild({&c->handle, &b->handle, &a->handle});
  EXPECT_THAT(Items(), ElementsAre("A 2000", "B 2001", "C 2002"));

  WindowMenu().Clear();
  EXPECT_THAT(Items(), IsEmpty());
  EXPECT_EQ(WindowMenu().GetCount(), 0);
  EXPECT_EQ(Menu().CountItems(), kFixedItems);
}

TEST_F(WindowMenuTest, WindowsAreCountedByDocument) {
  Open("A", Document(kFirstDocument));
  Open("B", Document(kSecondDocument));
  Open("C", Document(kFirstDocument));
  Open("Palette", Document(kFirstDocument), SWindowInfo::Layer::kFloating);
  WindowMenu menu;
  // Two and not three, because the palette with the same document is not listed and so not
  // counted.
  EXPECT_EQ(menu.CountWindowsFor(Document(kFirstDocument)), 2);
  EXPECT_EQ(menu.CountWindowsFor(Document(kSecondDocument)), 1);
  EXPECT_EQ(menu.CountWindowsFor(nullptr), 3);
}

TEST_F(WindowMenuTest, WithoutAWindowMenuNothingIsListed) {
  ViewWindow* a = Open("A");
  // The new bar is constructed before the assignment destroys the old one, so both exist for a
  // moment. The end of the old bar must not unseat the new one as the current bar.
  menuBar_ = std::make_unique<LMenuBar>(kOtherMenuBar);
  WindowMenu menu;
  EXPECT_EQ(menu.GetMenu(), nullptr);
  EXPECT_EQ(menu.GetCount(), 0);
  // With no menu to hold the list, adding does nothing and lookups give their empty answers:
  // false, 0 and null.
  menu.Add(&a->handle);
  EXPECT_FALSE(menu.Has(&a->handle));
  EXPECT_EQ(menu.GetCommandFor(&a->handle), 0);
  EXPECT_FALSE(menu.ObeyCommand(2000, nullptr));

  // A menu bar with a Window menu again starts an empty list.
  menuBar_ = std::make_unique<LMenuBar>(kMenuBar);
  Open("B");
  // The earlier list went with its menu bar. A is not carried over, so B gets the first number.
  EXPECT_THAT(Items(), ElementsAre("B 2000"));
}

}  // namespace
