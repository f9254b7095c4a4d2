// The toolbar's buttons as the front map window answers them.
#include <gtest/gtest.h>

#include "mapwindow/MapWindowTest.h"
#include "palettes/toolbar/Toolbar.h"
#include "palettes/toolbar/TovraToolbar.h"

namespace {

// Messages are sent straight to the toolbar, and their effect is read from the activated map
// window's scale setting and from the list of creation dialogs shown. The toolbar is created
// before the map is opened and activated.
class MapToolbarTest : public MapWindowTest {
 protected:
  MapToolbarTest() {
    TovraToolbar::Register();
    toolbar = TovraToolbar::Create(document);
    window = dynamic_cast<TovraMapView*>(TovraMapView::CreateMap(model, desk, document));
    if (window != nullptr) window->Activate();
  }
  ~MapToolbarTest() override { Toolbar::Create(0, nullptr); }

  int Setting() const { return window->Pane()->GetScaleSetting(); }

  Toolbar* toolbar = nullptr;
  TovraMapView* window = nullptr;
};

TEST_F(MapToolbarTest, TheZoomAndCreationButtonsReachTheFrontMap) {
  ASSERT_NE(toolbar, nullptr);
  ASSERT_NE(window, nullptr);
  struct Case {
    MessageT button;
    bool shift;
    int setting;
    std::string shown;
  };
  // The map opens at setting 5; the creation buttons ask for the new note's
  // settings first.
  const Case cases[] = {
      {Toolbar::kZoomTool, false, 4, ""},
      {Toolbar::kZoomTool, true, 5, ""},
      {Toolbar::kZoomTool, true, 6, ""},
      {TovraToolbar::kMakeAgent, false, 6, "agent"},
      {TovraToolbar::kMakeAdornment, false, 6, "adornment"},
  };
  // The rows share one window and depend on their order: a plain zoom click takes 5 to 4, two
  // shifted ones bring 5 and then 6, and the creation buttons leave 6.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    creationDialogs->shown.clear();
    // The shift state is sent before every button, also when it is 0, so that a shifted row does
    // not affect the next.
    unsigned char shift = c.shift ? 1 : 0;
    toolbar->ListenToMessage(Toolbar::kShiftClick, &shift);
    toolbar->ListenToMessage(c.button, nullptr);
    EXPECT_EQ(Setting(), c.setting);
    // Only the start of the first dialog's text counts: for "agent", its first five characters.
    const std::string shown = creationDialogs->shown.empty() ? "" : creationDialogs->shown.front();
    EXPECT_EQ(shown.substr(0, c.shown.size()), c.shown);
  }
}

}  // namespace
