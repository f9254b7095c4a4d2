// The neighbourhood fade is the answer to a click on a linked note: a layout
// pass, a new container or a selection cleared elsewhere (Back, going
// inside) never leaves notes or links pale that no click faded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "map/LinkPolicy.h"
#include "views/map/MapPaneTest.h"

namespace map_pane_test {
namespace {

class MapNeighbourhoodFadeTest : public MapPaneTest {
 protected:
  // Gamma brought up into the pane's frame, so that its pixels can be read.
  void BringGammaIntoView() {
    Place(gamma, 1, 5, 3, 1.5);
    pane->Layout(false);
  }
  // The colour drawn near the centre of the note's body.
  QColor Drawn(const Node* note) const {
    const SPoint centre = Pixel(Record(note).frame.Center());
    return Render().pixelColor(centre.h, centre.v + 4);
  }
  static bool IsFullColour(const QColor& drawn, const QColor& colour) {
    return std::abs(drawn.red() - colour.red()) < 24 &&
           std::abs(drawn.green() - colour.green()) < 24 &&
           std::abs(drawn.blue() - colour.blue()) < 24;
  }
  void ExpectNothingFaded() {
    EXPECT_DOUBLE_EQ(pane->GetDrawingPolicy()->Opacity(&Record(gamma)), 1.0);
    EXPECT_DOUBLE_EQ(pane->GetLinkPolicy()->NeighborhoodOpacity(), 1.0);
    const QColor drawn = Drawn(gamma);
    EXPECT_TRUE(IsFullColour(drawn, QColor("#6699ff"))) << drawn.name().toStdString();
  }
  void SelectQuietly(Node* note) { model->Selection()->SetSelection(note, false); }
};

TEST_F(MapNeighbourhoodFadeTest, ALayoutPassFadesNoNoteThatNoClickFaded) {
  BringGammaIntoView();
  // Selected without a click, as Back, Find or the keyboard selec
  SelectQuietly(alpha);
  pane->Layout(false);
  ASSERT_FALSE(Record(gamma).inNeighborhood);
  ExpectNothingFaded();
}

// A click on the linked note faded the rest; then the view moves on without
// a click.
TEST_F(MapNeighbourhoodFadeTest, AfterAClickFadedTheMapMovingOnLeavesNothingPale) {
  const struct {
    std::string name;
    std::function<void()> move;
  } cases[] = {
      {"going inside: the selection cleared, a new container",
       [this] {
         model->Selection()->ClearSelection();
         pane->SetParent(root);
       }},
      {"Back: the remembered linked note selected in a new container",
       [this] {
         SelectQuietly(alpha);
         pane->SetParent(root);
       }},
      {"the selection cleared elsewhere, then a layout pass",
       [this] {
         model->Selection()->ClearSelection();
         pane->Layout(false);
       }},
  };
  BringGammaIntoView();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pane->Select(alpha, false, false);
    pane->UpdateNeighborhood(true);
    ASSERT_DOUBLE_EQ(pane->NeighborhoodOpacity(), 0.25);
    c.move();
    ExpectNothingFaded();
  }
}

// The fade itself still answers a click, and a relayout keeps i
TEST_F(MapNeighbourhoodFadeTest, AClickedLinkedNoteKeepsItsFadeThroughALayoutPass) {
  BringGammaIntoView();
  pane->Select(alpha, false, false);
  pane->UpdateNeighborhood(true);
  pane->Layout(false);
  EXPECT_DOUBLE_EQ(pane->GetDrawingPolicy()->Opacity(&Record(gamma)), 0.25);
  EXPECT_DOUBLE_EQ(pane->GetDrawingPolicy()->Opacity(&Record(beta)), 1.0);
  EXPECT_FALSE(IsFullColour(Drawn(gamma), QColor("#6699ff")));
}

}  // namespace
}  // namespace map_pane_test
