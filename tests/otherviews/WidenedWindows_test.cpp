// The outline's rows and the treemap's boxes fill the window: widened, the
// window lays them out again at its new width.
#include <gtest/gtest.h>

#include <string>

#include "document/ViewWindows.h"
#include "map/LayoutInfo.h"
#include "mapwindow/MapView.h"
#include "mapwindow/MapWindowTest.h"
#include "otherviews/OutlView.h"
#include "otherviews/TreemapView.h"
#include "views/map/MapPane.h"

namespace {

class WidenedWindowsTest : public MapWindowTest {
 protected:
  // The views are made by name below, so their kinds have to be registered first.
  WidenedWindowsTest() {
    OutlView::Register();
    TreemapView::Register();
  }
  // Overwrites the four names with empty entries, so that these registrations do not last into
  // later tests in the same process.
  ~WidenedWindowsTest() override {
    for (const char* name : {"OutlView", "TovraOutlineView", "TreemapView", "TovraTreemapView"}) {
      ViewWindows::Register(name, {});
    }
  }
};

TEST_F(WidenedWindowsTest, RowsAndBoxesTakeTheNewWidth) {
  constexpr std::int32_t kWider = 200;
  for (const char* kind : {"TovraOutlineView", "TovraTreemapView"}) {
    SCOPED_TRACE(kind);
    auto* view = dynamic_cast<MapView*>(ViewWindows::Make(kind, kind, *document, desk));
    ASSERT_NE(view, nullptr);
    view->SetParent(desk);
    view->Show();
    const LayoutInfo* row = view->Pane()->FindInfoFor(plans);
    ASSERT_NE(row, nullptr);
    // The width is copied because the record may change or be replaced when the window is resized;
    // the row is looked up again for the same reason.
    const std::int32_t before = row->frame.Width();
    view->ResizeWindowTo(view->GetFrame().Width() + kWider, view->GetFrame().Height());
    row = view->Pane()->FindInfoFor(plans);
    ASSERT_NE(row, nullptr);
    // A treemap box gets only a share of the added width, so growth beyond 200 / 4 = 50 is enough.
    EXPECT_GT(row->frame.Width(), before + kWider / 4) << "the row kept its old width";
    view->Hide();
  }
}

}  // namespace
