// The map window answers for the items of the menu bar's Shape, Fill, Badge
// and Border Color submenus: each is enabled while a note is selected, and
// the shape every selected note shares is checked.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "actions/menus/BorderMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/SMacMenu.h"
#include "mapwindow/MapMenuResources.h"
#include "mapwindow/MapWindowTest.h"
#include "mapwindow/ShapeMenu.h"
#include "palettes/inspector/BadgeMenu.h"
#include "palettes/inspector/FillMenu.h"

namespace {

// Menu items are turned into command numbers and put to an open map window, whose status answers
// are compared with what the selection calls for; the last test goes through a real menu bar
// instead. The menu resources are registered before a window is opened. Open has to run before
// SelectOnly, because it sets the pane through which notes are selected.
class MapSubmenusTest : public MapWindowTest {
 protected:
  MapSubmenusTest() { MapMenuResources::Register(); }

  TovraMapView* Open() {
    auto* window = dynamic_cast<TovraMapView*>(document->ViewFactory(1, nullptr, false));
    if (window != nullptr) pane = window->Pane();
    return window;
  }
  // The null note clears the selection, then each note is added to it by the final true, so an
  // empty list leaves nothing selected.
  void SelectOnly(const std::vector<Node*>& notes) {
    pane->Select(nullptr, false, false);
    for (Node* note : notes) pane->Select(note, false, true);
  }
  static CommandT Item(ResIDT menu, int item) { return LCommander::SyntheticCommandForMenuItem(menu, item); }

  MapPane* pane = nullptr;
};

TEST_F(MapSubmenusTest, TheSubmenusItemsAreEnabledWhileANoteIsSelected) {
  TovraMapView* window = Open();
  ASSERT_NE(window, nullptr);
  const struct {
    const char* menu;
    CommandT command;
  } items[] = {{"Shape", Item(ShapeMenu::kMenuID, 3)},
               {"Fill", Item(FillMenu::kMenuID, 1)},
               {"Badge", Item(BadgeMenu::kMenuID, 1)},
               {"Border Color", Item(BorderMenu::kMenuID, 3)}};
  for (const auto& item : items) {
    // One window serves all four items, so the two notes selected at the end of the last pass must
    // be cleared first.
    SelectOnly({});
    EXPECT_FALSE(StatusOf(window, item.command).enabled) << item.menu << " with nothing selected";
    SelectOnly({market});
    EXPECT_TRUE(StatusOf(window, item.command).enabled) << item.menu << " with a note selected";
    SelectOnly({plans, stock});
    EXPECT_TRUE(StatusOf(window, item.command).enabled) << item.menu << " with two notes selected";
  }
}

TEST_F(MapSubmenusTest, TheShapeTheSelectedNotesShareIsChecked) {
  TovraMapView* window = Open();
  ASSERT_NE(window, nullptr);
  plans->Set("Shape", "oval");
  market->Set("Shape", "oval");
  stock->Set("Shape", "diamond");
  const struct {
    std::vector<Node*> selected;
    int checked;
  } cases[] = {{{plans, market}, 3}, {{stock}, 4}, {{plans, stock}, 1}};
  // Plans and Market are both oval, which expects item 3; Stock alone is a diamond, item 4; Plans
  // with Stock share no shape, and item 1 carries the mark.
  for (const auto& c : cases) {
    SelectOnly(c.selected);
    // Asking all five items also catches a mark left on a second one.
    for (int item = 1; item <= 5; ++item) {
      EXPECT_EQ(StatusOf(window, Item(ShapeMenu::kMenuID, item)).mark, item == c.checked ? kCheckMark : 0)
          << "item " << item << " with " << c.selected.size() << " notes selected";
    }
  }
}

// An item chosen in the menu bar's shape submenu shapes the selected note,
// as one undoable edit.
TEST_F(MapSubmenusTest, AShapeChosenInTheMenuBarShapesTheSelectedNote) {
  LMenuBar bar;
  TovraMapView* window = Open();
  ASSERT_NE(window, nullptr);
  ShapeMenu::Install();
  LCommander::SwitchTarget(window);
  SelectOnly({market});
  auto* shapes = dynamic_cast<SMacMenu*>(ShapeMenu::Get());
  ASSERT_NE(shapes, nullptr);
  // Actions count from 0 and menu items from 1, so index 3 is item 4, the diamond. A shorter list
  // yields null, which the next check catches.
  QAction* diamond = shapes->GetHandle()->actions().value(3);
  ASSERT_NE(diamond, nullptr);
  // The menu is never opened on screen, so its signal is sent by hand before the enabled state is
  // read; a disabled action would ignore the trigger below.
  emit shapes->GetHandle()->aboutToShow();
  EXPECT_TRUE(diamond->isEnabled());
  diamond->trigger();
  EXPECT_EQ(market->GetString("Shape"), "diamond");
  EXPECT_TRUE(Undo());
  EXPECT_NE(market->GetString("Shape"), "diamond");
  ShapeMenu::Remove();
}

}  // namespace
