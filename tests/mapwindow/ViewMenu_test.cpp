// The View menu of the menu bar, as the view windows share it. Its resource is
// the one the map menus register, so it is tested here.
#include "views/ViewMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>

#include "document/HypertextDoc.h"
#include "framework/PaneTest.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuResource.h"
#include "framework/menus/Mnemonics.h"
#include "framework/menus/SMacMenu.h"
#include "mapwindow/MapMenuResources.h"
#include "support/ScopedInstall.h"
#include "views/HypertextView.h"

namespace {

using Strings = std::vector<std::string>;

constexpr ResIDT kMenuBar = 3600;
constexpr ResIDT kFileMenu = 3601;
// The second menu on the bar carries the ID that the View menu is installed in front of, so the
// expected order File, View, Map follows from this constant.
constexpr ResIDT kMapMenu = ViewMenu::kInstallBefore;

class ViewMenuTest : public PaneTest {
 protected:
  // The menus are registered before the bar resource that lists them, and both before the bar is
  // built from its ID. Attaching it to a real QMenuBar lets the tests read back what would be
  // shown.
  ViewMenuTest() {
    MapMenuResources::Register();
    MenuResource::Register(kFileMenu, {"File", {}});
    MenuResource::Register(kMapMenu, {"Map", {}});
    LMenuBar::RegisterResource(kMenuBar, {kFileMenu, kMapMenu});
    bar_ = std::make_unique<LMenuBar>(kMenuBar);
    bar_->AttachTo(&shown_);
  }
  // Releases the document while the bar still exists, then the bar while the menu bar it is
  // attached to and the menu maker are still in place. Left to member order, the bar would go
  // before the document.
  ~ViewMenuTest() override {
    document_.reset();
    bar_.reset();
  }

  // Each call makes another view on the one shared document, so two calls stand for two windows
  // that share the menu.
  HypertextView* View() {
    SWindowInfo info;
    info.bounds = SRect(100, 100, 400, 300);
    auto* view = new HypertextView(info, document_.get());
    view->ForHypertext(document_->GetHypertext());
    return view;
  }
  // Reads the titles in bar order, with mnemonic markers stripped so that they compare as plain
  // words.
  Strings Titles() const {
    Strings titles;
    for (const QAction* menu : shown_.actions()) titles.push_back(Mnemonics::Plain(menu->text()).toStdString());
    return titles;
  }

  // Declared first, so the maker is in place before the constructor body builds the bar and is
  // taken out after the other members are gone.
  ScopedInstall<SMenu::Maker> menus_{SMacMenu::NewMaker()};
  std::unique_ptr<HypertextDoc> document_ = std::make_unique<HypertextDoc>(nullptr);
  QMenuBar shown_;
  std::unique_ptr<LMenuBar> bar_;
};

// Installing is counted: two views give a count of 2 but a single title, and only the removal that
// brings the count to 0 takes the menu off. The last round shows that it can be installed again
// after that.
TEST_F(ViewMenuTest, TwoWindowsInstallItOnceBeforeTheMapMenuAndItLeavesWithTheLast) {
  HypertextView* first = View();
  HypertextView* second = View();
  first->AddMenus();
  second->AddMenus();
  EXPECT_EQ(ViewMenu::InstallCount(), 2);
  EXPECT_EQ(Titles(), (Strings{"File", "View", "Map"}));

  first->RemoveMenus();
  EXPECT_EQ(Titles(), (Strings{"File", "View", "Map"}));
  second->RemoveMenus();
  EXPECT_EQ(Titles(), (Strings{"File", "Map"}));
  EXPECT_EQ(ViewMenu::InstallCount(), 0);

  second->AddMenus();
  EXPECT_EQ(Titles(), (Strings{"File", "View", "Map"}));
  second->RemoveMenus();
}

TEST_F(ViewMenuTest, ExpandingAndCollapsingTakeTheArrowKeysAndZoomingCtrlPlusAndMinus) {
  ViewMenu::Install();
  auto* menu = dynamic_cast<SMacMenu*>(ViewMenu::GetMenu());
  ASSERT_NE(menu, nullptr);
  const struct {
    CommandT command;
    const char* keys;
  } cases[] = {{1203, "Ctrl+Right"}, {1204, "Ctrl+Left"}, {1206, "Alt+Up"},
               {1040, "Ctrl++"},     {1041, "Ctrl+-"}};
  for (const auto& c : cases) {
    // Items are numbered from 1, so a found command must be above 0 and its action sits at item -
    // 1.
    const int item = menu->FindCommand(c.command);
    ASSERT_GT(item, 0) << c.command;
    EXPECT_EQ(menu->GetHandle()->actions()[item - 1]->shortcut().toString().toStdString(), c.keys)
        << c.command;
  }
  // Balances the Install above. The count is shared by all tests in the process, and the other
  // test expects it to start at 0.
  ViewMenu::Remove();
}

}  // namespace
