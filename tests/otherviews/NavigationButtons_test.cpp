// The chart's and the treemap's navigation buttons: each message moves the
// selection the way that window's table of buttons says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/ViewWindows.h"
#include "mapwindow/MapView.h"
#include "mapwindow/MapWindowTest.h"
#include "model/document/SelectionPolicy.h"
#include "otherviews/ChartView.h"
#include "otherviews/TreemapView.h"
#include "views/ViewMessages.h"

namespace {

// Over the map window fixture's document: Desk > Plans > Draft; Desk >
// Market, Stock.
class NavigationButtonsTest : public MapWindowTest {
 protected:
  NavigationButtonsTest() {
    ChartView::Register();
    TreemapView::Register();
  }
  ~NavigationButtonsTest() override {
    for (const char* name : {"ChartView", "TovraChartView", "TreemapView", "TovraTreemapView"}) {
      ViewWindows::Register(name, {});
    }
  }

  struct Case {
    MessageT message;
    Node* from;
    Node* to;
  };

  // Each message sent to a window of the kind viewing Desk, from a
  // selection of one note.
  void Check(const char* kind, const std::vector<Case>& cases) {
    auto* view = dynamic_cast<MapView*>(ViewWindows::Make(kind, kind, *document, desk));
    ASSERT_NE(view, nullptr);
    // The treemap of the root would view its first child.
    view->SetParent(desk);
    view->Show();
    for (const Case& step : cases) {
      SCOPED_TRACE(std::string(kind) + " message " + std::to_string(step.message) + " from " +
                   step.from->Name());
      model->Selection()->SetSelection(step.from, false);
      view->ListenToMessage(step.message, nullptr);
      EXPECT_EQ(view->GetParentNode(), desk);
      Node* selected = view->GetSelectedCell();
      EXPECT_EQ(selected != nullptr ? selected->Name() : "(none)", step.to->Name());
    }
    view->Hide();
  }
};

// The chart's buttons: up goes left, right goes down, down goes right, left
// goes up.
TEST_F(NavigationButtonsTest, TheChartsButtonsTurnAQuarter) {
  Check("TovraChartView", {{msg_GoUp, market, plans},
                           {msg_GoRight, plans, draft},
                           {msg_GoDown, plans, market},
                           {msg_GoDownAlternative, plans, market},
                           {msg_GoLeft, draft, plans}});
}

// The treemap's buttons are the map window's: up to the container, right to
// the next sibling, down inside, left to the sibling before.
TEST_F(NavigationButtonsTest, TheTreemapsButtonsAreTheMapWindows) {
  Check("TovraTreemapView", {{msg_GoUp, draft, plans},
                             {msg_GoRight, plans, market},
                             {msg_GoDown, plans, draft},
                             {msg_GoDownAlternative, plans, draft},
                             {msg_GoLeft, market, plans}});
}

}  // namespace
