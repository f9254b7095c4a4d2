#include "mapwindow/MapView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/controls/LControl.h"
#include "mapwindow/MapWindowTest.h"
#include "mapwindow/StatusText.h"
#include "model/document/SelectionPolicy.h"

using testing::ElementsAre;

namespace {

class MapViewTest : public MapWindowTest {
 protected:
  MapView* Open(Node* parent) {
    auto* window = dynamic_cast<MapView*>(MapView::CreateMap(model, parent, document));
    EXPECT_NE(window, nullptr);
    return window;
  }
};

TEST_F(MapViewTest, AMapWindowOnTheRootShowsItsChildrenWithTheUpButtonDisabled) {
  MapView* window = Open(nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetParentNode(), desk);
  EXPECT_EQ(window->GetType(), 1);
  EXPECT_EQ(window->WindowTitle(), "Quennscape Map: Desk");
  desk->SetName("");
  EXPECT_EQ(window->WindowTitle(), "Quennscape Map: <entire document>");
  ASSERT_NE(window->Pane(), nullptr);
  EXPECT_EQ(window->Pane()->GetView(), window);
  EXPECT_TRUE(window->IsInView(plans));
  EXPECT_FALSE(window->GetUpButton()->IsEnabled());
  window->GoTo(draft, 0, false);
  EXPECT_EQ(window->GetParentNode(), plans);
  EXPECT_TRUE(window->GetUpButton()->IsEnabled());
  EXPECT_EQ(window->WindowTitle(), "Quennscape Map: Plans");
}

TEST_F(MapViewTest, LayoutIsNeededForStructureAnywhereAndForLooksOfShownNotesOnly) {
  // Viewing Plans: Draft is shown, Market is not.
  MapView* window = Open(plans);
  ASSERT_NE(window, nullptr);
  struct Case {
    const Node* note;
    ChangeMask mask;
    bool needed;
  };
  const Case cases[] = {
      {nullptr, 0, true},     {market, 0x2, true},  {market, 0x40, true}, {market, 0x1, false},
      {market, 0x200, false}, {draft, 0x1, true},   {draft, 0x20, true},  {draft, 0x200, true},
      {plans, 0x1, true},     {draft, 0x4, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(window->IsLayoutNeeded(c.note, c.mask), c.needed)
        << (c.note != nullptr ? c.note->Name() : "none") << " " << c.mask;
  }
}

TEST_F(MapViewTest, MovesAmongSiblingsAreUndoable) {
  MapView* window = Open(nullptr);
  ASSERT_NE(window, nullptr);
  struct Case {
    CommandT command;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {1201, {"Market", "Plans", "Stock"}},
      {1202, {"Plans", "Stock", "Market"}},
      {1242, {"Market", "Plans", "Stock"}},
      {1243, {"Plans", "Stock", "Market"}},
  };
  for (const Case& c : cases) {
    window->Pane()->Select(market, false, false);
    EXPECT_TRUE(window->ProcessCommand(c.command)) << c.command;
    EXPECT_EQ(ChildNames(desk), c.after) << c.command;
    EXPECT_TRUE(Undo());
    EXPECT_THAT(ChildNames(desk), ElementsAre("Plans", "Market", "Stock")) << c.command;
  }
  // The first and the last note cannot move past the end.
  window->Pane()->Select(plans, false, false);
  EXPECT_FALSE(StatusOf(window, 1201).enabled);
  EXPECT_TRUE(StatusOf(window, 1202).enabled);
  window->Pane()->Select(stock, false, false);
  EXPECT_FALSE(StatusOf(window, 1243).enabled);
}

TEST_F(MapViewTest, TheStatusLineShowsWhatTheWindowTellsIt) {
  MapView* window = Open(nullptr);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->Status(), nullptr);
  window->Tell(std::string("typed"));
  EXPECT_EQ(window->Status()->Text(), "typed");
  window->Tell(market);
  EXPECT_EQ(window->Status()->Text(), "Market");
  window->Tell(static_cast<const Node*>(nullptr));
  EXPECT_EQ(window->Status()->Text(), "");
}

}  // namespace
