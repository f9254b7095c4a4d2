// A press held still on a note's name edits it in place once the request
// falls due at the pane's idle call. The mouse here tells where it is as the
// desktop's mouse does, in the points of the port being drawn in, and the
// window lies away from the screen's corner: a pane that looked at the mouse
// in no port of its own would see it far from the press and give up.
#include <gtest/gtest.h>

#include <QCursor>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "foundation/seams/SMouse.h"
#include "foundation/seams/SMouseImpl.h"
#include "framework/panes/SMouseDownEvent.h"
#include "platform/Port.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedMouse.h"
#include "support/StampedMouse.h"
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

// The platform's mouse, on the offscreen platform: the press on the name is
// held through the hold delay, then the release and moves that carry the
// desktop's times reach the program only once its clock holds the request
// due, the program busy until then.
class MapEditRequestHeldPressTest : public MapPaneTest {
 protected:
  struct Case {
    const char* name;
    std::vector<StampedMouse::Event> events;
    bool edits;
  };

  MapEditRequestHeldPressTest() { pane->SetEditor(&editor); }
  ~MapEditRequestHeldPressTest() override { pane->SetEditor(nullptr); }

  // A press on the note's name, taken by the pane while the button is held
  // still through the hold delay; the program's clock then runs past the
  // request's due time.
  void PressOnName(const Node* note) {
    const SRect& title = Record(note).titleRect;
    const SPoint local(title.Left() + 4, (title.Top() + title.Bottom()) / 2);
    SPoint port = local;
    static_cast<const LView*>(pane)->LocalToPortPoint(port);
    SPoint global = port;
    pane->PortToGlobalPoint(global);
    at_ = QPoint(global.h, global.v);
    QCursor::setPos(at_);
    SMouseDownEvent press;
    press.record = stamped_.Press(at_);
    press.whereLocal = local;
    press.wherePort = port;
    press.clickCount = 1;
    {
      ScriptedMouseScope held;
      held.Mouse().Script({{port, true}});
      pane->ClickSelf(press);
    }
    clock.Clock().AdvanceTicks(MapPane::EditRequest::DelayTime(pane) + 60);
  }

  FakeNameEditor editor;
  StampedMouse stamped_;
  QPoint at_;
};

TEST_F(MapEditRequestHeldPressTest, AHoldIsJudgedByWhenThePersonLetGoNotWhenTheProgramLooked) {
  const Case cases[] = {
      {"a quick click, its release taken late", {{0, QEvent::MouseButtonRelease, {}, 50}}, false},
      {"moved away in time, taken late", {{0, QEvent::MouseMove, {10, 0}, 100}}, false},
      {"released long after the due time", {{0, QEvent::MouseButtonRelease, {}, 5000}}, true},
      {"held still: nothing comes", {}, true},
  };
  for (const Case& c : cases) {
    pane->Select(alpha, false, false);
    PressOnName(alpha);
    ASSERT_NE(pane->PendingEditRequest(), nullptr) << c.name;
    stamped_.SendLater(c.events);
    pane->CheckEditRequest();
    EXPECT_EQ(editor.current, c.edits ? alpha : nullptr) << c.name;
    EXPECT_EQ(pane->PendingEditRequest(), nullptr) << c.name;
    QTest::qWait(50);
    stamped_.Send(QEvent::MouseButtonRelease, at_, 8000);
    pane->CloseEditor(false);
    editor.Cancel();
  }
}

}  // namespace
}  // namespace map_pane_test
