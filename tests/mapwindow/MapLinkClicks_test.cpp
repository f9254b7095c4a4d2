// Clicks on a link drawn on the map: on its line or its label a click
// chooses the link (and no note) and still grabs the map as on its empty
// space, a right-click opens the link menu of its source, and a click
// elsewhere lets it go.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <vector>

#include "foundation/drawing/SFont.h"
#include "foundation/text/UnicodeString.h"
#include "framework/panes/SMouseDownEvent.h"
#include "map/LinkInfo.h"
#include "map/MapItem.h"
#include "map/PlainLinkPolicy.h"
#include "mapwindow/MapMenusTest.h"
#include "views/map/SEvent.h"

namespace map_menus_test {
namespace {

using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::Not;

class MapLinkClicksTest : public MapMenusTest {
 protected:
  MapLinkClicksTest() {
    link = model->Links()->ListLinksFrom(alpha, false)[0];
    link->SetName("supports");
    // The adornment Area lies below the notes, clear of the link.
    Place(area, 0.5, 4, 12, 3);
    pane->Layout(false);
  }
  const LinkInfo* Drawn() const {
    for (const LinkInfo* info : pane->GetLinks()) {
      if (info->link == link) return info;
    }
    return nullptr;
  }
  // The middle of the middle stretch of the line between Alpha and Beta.
  SPoint OnTheLine() const {
    const SLine& path = Drawn()->path;
    const int middle = (path.Count() - 1) / 2;
    return SPoint((path[middle].h + path[middle + 1].h) / 2, (path[middle].v + path[middle + 1].v) / 2);
  }
  // Inside the label's box, above the line by more than a click's slop.
  SPoint OnTheLabel() const {
    SFont font;
    font.Size(pane->GetLinkPolicy()->TextSize());
    const SRect box = PlainLinkPolicy::LabelBox(*Drawn(), font.NeededWidth(UnicodeString("supports", true)));
    return SPoint(box.Center().h, box.Top() + 1);
  }
  void Click(const SPoint& where, std::uint16_t modifiers = 0) {
    mouse.Script({{where, false}});
    pane->ClickSelf(Press(where, modifiers));
  }
  SPoint PortOf(SPoint local) const {
    static_cast<const LView*>(pane)->LocalToPortPoint(local);
    return local;
  }
  // Presses at the local point and lets the mouse follow the steps (port
  // points); the last step holds.
  void PressAndFollow(const SPoint& where, std::vector<ScriptedMouse::Step> steps) {
    mouse.Script(std::move(steps));
    SMouseDownEvent event;
    event.record.what = EventRecord::kMouseDown;
    event.whereLocal = where;
    event.wherePort = PortOf(where);
    event.clickCount = 1;
    pane->ClickSelf(event);
  }

  Link* link = nullptr;
};

TEST_F(MapLinkClicksTest, AClickOnTheLineOrTheLabelChoosesTheLink) {
  ASSERT_NE(Drawn(), nullptr) << "the link is not drawn";
  for (const bool label : {false, true}) {
    SCOPED_TRACE(label ? "label" : "line");
    const SPoint where = label ? OnTheLabel() : OnTheLine();
    ASSERT_EQ(pane->FindNodeAt(where, true).note, nullptr) << "a note lies under the point";
    pane->Select(alpha, false, false);
    Click(where);
    EXPECT_EQ(pane->SelectedLink(), link);
    EXPECT_TRUE(pane->GetSelectedCells().empty()) << "a note stayed selected beside the link";
    Click(kBackground);
    EXPECT_EQ(pane->SelectedLink(), nullptr) << "a click elsewhere kept the link";
  }
}

// Choosing the link takes nothing from the empty space it lies on: a press
// held still there opens the map's menu, not the link's.
TEST_F(MapLinkClicksTest, APressOnTheLineOrTheLabelGrabsTheMapAsOnEmptySpace) {
  ASSERT_NE(Drawn(), nullptr) << "the link is not drawn";
  for (const bool label : {false, true}) {
    SCOPED_TRACE(label ? "label" : "line");
    const SPoint where = label ? OnTheLabel() : OnTheLine();
    ASSERT_EQ(pane->FindNodeAt(where, true).note, nullptr) << "a note lies under the point";
    // The pan itself is seen on a real desktop, in the pointer journeys.
    ThenChoose({});
    PressAndFollow(where, {{PortOf(where), true}});
    // A menu that never opened leaves the user waiting for it: done here.
    QCoreApplication::processEvents();
    EXPECT_THAT(shown, Contains("Gamma")) << "the map's menu did not open";
    EXPECT_THAT(shown, Not(Contains("supports -> Beta")));
    EXPECT_EQ(pane->SelectedLink(), link);
  }
}

// On a busy machine the moves of a drag reach the program together with its
// release: the press that became a drag by them still pans the map as far as
// the button came up, the grabbed point under it.
TEST_F(MapLinkClicksTest, ADragFromTheLineWhoseReleaseCameWithItsMovesStillPans) {
  ASSERT_NE(Drawn(), nullptr) << "the link is not drawn";
  const SPoint where = OnTheLine();
  pane->ScrollImageTo(0, 100, false);
  const SPoint scrolled = pane->GetScrollPosition();
  const SPoint up(where.h, where.v - 40);
  PressAndFollow(where, {{PortOf(up), true}, {PortOf(up), false}});
  EXPECT_EQ(pane->GetScrollPosition().v, scrolled.v + 40) << "the map did not pan as far as the release";
  EXPECT_EQ(pane->SelectedLink(), link);
}

// The link menu lists Alpha's links, the clicked one among them; the
// background menu's notes are not there.
TEST_F(MapLinkClicksTest, ARightClickOnTheLineOrTheLabelOpensTheLinkMenu) {
  ASSERT_NE(Drawn(), nullptr) << "the link is not drawn";
  for (const bool label : {false, true}) {
    SCOPED_TRACE(label ? "label" : "line");
    ThenChoose({});
    Click(label ? OnTheLabel() : OnTheLine(), EventRecord::kControlKey);
    EXPECT_THAT(shown, Contains("supports -> Beta"));
    EXPECT_THAT(shown, Not(Contains("Gamma")));
    EXPECT_EQ(pane->SelectedLink(), link);
  }
}

}  // namespace
}  // namespace map_menus_test
