// A press held still on a note's name edits it in place once the request
// falls due at the pane's idle call. The mouse here tells where it is as the
// desktop's mouse does, in the points of the port being drawn in, and the
// window lies away from the screen's corner: a pane that looked at the mouse
// in no port of its own would see it far from the press and give up.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "foundation/seams/SMouse.h"
#include "foundation/seams/SMouseImpl.h"
#include "framework/panes/SMouseDownEvent.h"
#include "platform/Port.h"
#include "support/ScopedInstall.h"
#include "views/map/EditRequest.h"
#include "views/map/FakeNameEditor.h"
#include "views/map/MapPaneTest.h"

namespace map_pane_test {
namespace {

// Held down at a point of the screen; each look takes a tick.
class ScreenMouse : public SMouseImpl {
 public:
  explicit ScreenMouse(FakeClockScope& clock) : clock_(clock) {}
  SPoint global;
  bool down = true;

  Tracking Track(SPoint& where, double) override {
    clock_.Clock().AdvanceTicks(1);
    where = global - Port::Current().GlobalOrigin();
    return down ? Tracking::kMoved : Tracking::kButtonUp;
  }
  int DoubleClickMilliseconds() override { return 500; }

 private:
  FakeClockScope& clock_;
};

class MapEditRequestTest : public MapPaneTest {
 protected:
  MapEditRequestTest() {
    pane->SetEditor(&editor);
    pane->GetWidget()->window()->move(240, 160);
  }
  ~MapEditRequestTest() override { pane->SetEditor(nullptr); }

  // A local point on the note's name.
  SPoint OnName(const Node* note) const {
    const SRect& title = Record(note).titleRect;
    return SPoint(title.Left() + 4, (title.Top() + title.Bottom()) / 2);
  }

  // Presses at the local point as the window hands the pane a press.
  void Press(SPoint at) {
    SPoint port = at;
    static_cast<const LView*>(pane)->LocalToPortPoint(port);
    mouse->global = port;
    pane->PortToGlobalPoint(mouse->global);
    SMouseDownEvent event;
    event.record.what = EventRecord::kMouseDown;
    event.record.when = STime::Ticks();
    event.whereLocal = at;
    event.wherePort = port;
    event.clickCount = 1;
    pane->ClickSelf(event);
  }

  ScopedInstall<ScreenMouse, SMouse> mouse{std::make_unique<ScreenMouse>(clock)};
  FakeNameEditor editor;
};

TEST_F(MapEditRequestTest, APressHeldStillOnTheSelectedNameOpensTheEditorWhenItFallsDue) {
  pane->Select(alpha, false, false);
  SPoint portOrigin;
  pane->PortToGlobalPoint(portOrigin);
  ASSERT_FALSE(portOrigin == SPoint()) << "the window lies at the screen's corner";
  Press(OnName(alpha));
  ASSERT_NE(pane->PendingEditRequest(), nullptr) << "the press made no edit request";
  clock.Clock().AdvanceTicks(MapPane::EditRequest::DelayTime(pane) + 1);
  pane->CheckEditRequest();
  EXPECT_EQ(editor.current, alpha);
  EXPECT_EQ(pane->PendingEditRequest(), nullptr);

  // Let go before it falls due, nothing opens.
  pane->CloseEditor(false);
  editor.Cancel();
  Press(OnName(alpha));
  mouse->down = false;
  clock.Clock().AdvanceTicks(MapPane::EditRequest::DelayTime(pane) + 1);
  pane->CheckEditRequest();
  EXPECT_EQ(editor.current, nullptr);
  EXPECT_EQ(pane->PendingEditRequest(), nullptr);
}

}  // namespace
}  // namespace map_pane_test
