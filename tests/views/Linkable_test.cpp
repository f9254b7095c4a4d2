// Dragging a new link with a scripted mouse, in press mode (the button held
// from the press) and click mode (the button already up): presses that are
// no drag, releases over a window that takes links, over one that refuses,
// over nothing, over the toolbar, Escape, and sources that cannot be linked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/seams/ToolbarUpdater.h"
#include "framework/windows/LWindow.h"
#include "model/links/LinkRecord.h"
#include "support/FakeClock.h"
#include "support/ScriptedMouse.h"
#include "views/Linkable.h"
#include "ViewsTest.h"

namespace {

using Steps = std::vector<ScriptedMouse::Step>;

// A view that takes links in its left half only and logs what it is told.
class LinkTakingView : public RecordingView {
 public:
  LinkTakingView(std::vector<std::string>& log, LCommander* super)
      : RecordingView("target", log, super), log_(log) {}

  bool TrackingLink(SPoint where, const LinkRecord&) override {
    log_.push_back("over " + std::to_string(where.h));
    return where.h < 250;
  }
  void MakeLink(SPoint where, LinkRecord&) override {
    log_.push_back("make " + std::to_string(where.h) + "," + std::to_string(where.v));
  }
  void EndLinkTracking() override { log_.push_back("end"); }

 private:
  std::vector<std::string>& log_;
};

// A toolbar owning a window of its own at (600, 100)-(700, 140), logging.
class LoggingToolbar : public ToolbarUpdater, public Linkable {
 public:
  explicit LoggingToolbar(std::vector<std::string>& log) : log_(log) {
    SWindowInfo info;
    info.title = "toolbar";
    info.layer = SWindowInfo::Layer::kFloating;
    info.bounds = SRect(600, 100, 700, 140);
    window_ = new LWindow(info, nullptr);
    window_->Show();
    ToolbarUpdater::Install(this);
  }
  ~LoggingToolbar() override {
    ToolbarUpdater::Install(nullptr);
    delete window_;
  }
  void UpdateSelf(const Node*) override {}
  bool TrackingLink(SPoint where, const LinkRecord&) override { return false; }
  void MakeLink(SPoint where, LinkRecord&) override {
    log_.push_back("park " + std::to_string(where.h));
  }
  void EndLinkTracking() override { log_.push_back("toolbar end"); }
  bool OwnsWindow(const LWindow* window) const override { return window == window_; }

 private:
  std::vector<std::string>& log_;
  LWindow* window_ = nullptr;
};

class LinkableTest : public ViewsTest {
 protected:
  LinkableTest() {
    target = new LinkTakingView(log, document.get());
    target->Select();
    log.clear();
    record.source = alpha;
  }

  ScriptedMouseScope mouse;
  FakeClockScope clock{STime(0)};
  LinkTakingView* target = nullptr;
  LinkRecord record;
  const SPoint start{150, 150};
};

TEST_F(LinkableTest, APressThatNeverLeavesItsStartAreaIsNoDrag) {
  // Released in place: no link, but a link gesture all the same.
  mouse.Mouse().Script({{{150, 150}}, {{151, 151}}, {{151, 151}, false}});
  EXPECT_TRUE(Linkable::Track(start, record));

  // Held in place past twice the double-click time (60 ticks): the caller's menu.
  mouse.Mouse().Script({{{150, 150}}, {{152, 150}}});
  mouse.Mouse().OnLook([this] { clock.Clock().AdvanceTicks(10); });
  EXPECT_FALSE(Linkable::Track(start, record));
  EXPECT_EQ(log, std::vector<std::string>{});
}

TEST_F(LinkableTest, WhereADragEnds) {
  struct Case {
    const char* what;
    Steps steps;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {
      {"released where the window takes it",
       {{{150, 150}}, {{170, 150}}, {{210, 190}, false}},
       {"over 170", "over 210", "end", "make 210,190"}},
      {"released where the window refuses: it decides",
       {{{150, 150}}, {{170, 150}}, {{300, 150}, false}},
       {"over 170", "over 300", "end", "make 300,150"}},
      {"released over no window",
       {{{150, 150}}, {{170, 150}}, {{900, 900}, false}},
       {"over 170", "end"}},
      {"Escape", {{{150, 150}}, {{170, 150}}, {{220, 180}, true, true}}, {"over 170", "end"}},
      {"clicked in click mode",
       {{{150, 150}, false}, {{200, 160}, false}, {{210, 190}, true}},
       {"over 150", "over 200", "over 210", "end", "make 210,190"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    mouse.Mouse().Script(c.steps);
    EXPECT_TRUE(Linkable::Track(start, record));
    EXPECT_EQ(log, c.log);
  }
}

TEST_F(LinkableTest, TheToolbarHearsEveryPointAndParksWhatEndsOverIt) {
  LoggingToolbar toolbar(log);
  mouse.Mouse().Script({{{150, 150}}, {{170, 150}}, {{650, 120}, false}});
  EXPECT_TRUE(Linkable::Track(start, record));
  EXPECT_EQ(log, (std::vector<std::string>{"over 170", "end", "toolbar end", "park 650"}));
}

TEST_F(LinkableTest, SourcesThatCannotBeLinkedMakeNoDrag) {
  mouse.Mouse().Script({{{150, 150}}, {{170, 150}}, {{210, 190}, false}});
  LinkRecord none;
  EXPECT_TRUE(Linkable::Track(start, none));
  document->GetPreferences().readOnly = true;
  EXPECT_TRUE(Linkable::Track(start, record));
  EXPECT_EQ(log, std::vector<std::string>{});
  EXPECT_EQ(mouse.Mouse().Looks(), 0u);
}

}  // namespace
