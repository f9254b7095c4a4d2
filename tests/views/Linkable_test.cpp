// Dragging a new link with a scripted mouse: a press that never becomes a drag,
// a drag released over a window that takes links, over one that refuses, over
// nothing, and Escape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/links/LinkRecord.h"
#include "support/FakeClock.h"
#include "support/ScriptedMouse.h"
#include "views/Linkable.h"
#include "ViewsTest.h"

namespace {

// A view that takes links in its left half only and logs what it is told.
class LinkTakingView : public RecordingView {
 public:
  LinkTakingView(std::vector<std::string>& log, LCommander* super)
      : RecordingView("target", log, super), log_(log) {}

  bool TrackingLink(SPoint where, const LinkRecord&) override { return where.h < 250; }
  void MakeLink(SPoint where, LinkRecord&) override {
    log_.push_back("make " + std::to_string(where.h) + "," + std::to_string(where.v));
  }
  void BeginLinkTracking() override { log_.push_back("begin"); }
  void EndLinkTracking() override { log_.push_back("end"); }

 private:
  std::vector<std::string>& log_;
};

class LinkableTest : public ViewsTest {
 protected:
  LinkableTest() {
    target = new LinkTakingView(log, document.get());
    target->Select();
    log.clear();
  }

  ScriptedMouseScope mouse;
  FakeClockScope clock{STime(0)};
  LinkTakingView* target = nullptr;
  LinkRecord record;
  const SPoint start{150, 150};
};

TEST_F(LinkableTest, APressReleasedOrHeldInPlaceIsNoDrag) {
  mouse.Mouse().Script({{{151, 151}}, {{151, 151}, false}});
  EXPECT_FALSE(Linkable::Track(start, record));

  // Held within the start area past twice the double-click time (60 ticks).
  mouse.Mouse().Script({{{152, 150}}});
  mouse.Mouse().OnLook([this] { clock.Clock().AdvanceTicks(10); });
  EXPECT_FALSE(Linkable::Track(start, record));
  EXPECT_EQ(log, std::vector<std::string>{});
}

TEST_F(LinkableTest, AReleaseOverAWindowThatTakesTheLinkMakesIt) {
  mouse.Mouse().Script({{{170, 150}}, {{200, 180}}, {{210, 190}, false}});
  EXPECT_TRUE(Linkable::Track(start, record));
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "end", "make 210,190"}));
}

TEST_F(LinkableTest, DragsThatEndWithoutALink) {
  struct Case {
    const char* what;
    std::vector<ScriptedMouse::Step> steps;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {
      {"released where the window refuses",
       {{{170, 150}}, {{200, 180}}, {{300, 150}, false}},
       {"begin", "end"}},
      {"released over no window", {{{170, 150}}, {{200, 180}}, {{900, 900}, false}},
       {"begin", "end"}},
      {"Escape", {{{170, 150}}, {{200, 180}}, {{220, 180}, true, true}, {{210, 190}, false}},
       {"begin", "end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    mouse.Mouse().Script(c.steps);
    EXPECT_TRUE(Linkable::Track(start, record));
    EXPECT_EQ(log, c.log);
  }
}

}  // namespace
