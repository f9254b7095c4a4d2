/*
 * Checks how messages travel from a broadcaster to its listeners and how the two sides let go of
 * each other. The listeners write what they hear to one shared log, whose order shows who was
 * reached and when. A callback lets a listener change the list, or delete the broadcaster, while a
 * message is still being sent. Further tests cover the guards that silence either side for a
 * block.
 */
#include "framework/commanders/LBroadcaster.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/commanders/LListener.h"
#include "framework/commanders/StDontBroadcast.h"
#include "framework/commanders/StDontListen.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A listener that logs each message it hears and may do something on hearing it.
class LoggingListener : public LListener {
 public:
  LoggingListener(std::string name, std::vector<std::string>& log)
      : name_(std::move(name)), log_(log) {}

  // Runs after the entry has been logged, inside the broadcast, so what it does happens between
  // two listeners of the same message.
  std::function<void()> onMessage;

  // The argument is read as a std::string, so a test that passes one must pass the address of a
  // string.
  void ListenToMessage(MessageT message, void* ioParam) override {
    std::string entry = name_ + " hears " + std::to_string(message);
    if (ioParam != nullptr) entry += " " + *static_cast<std::string*>(ioParam);
    log_.push_back(entry);
    if (onMessage) onMessage();
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

// The log is declared first and so destroyed last. The listeners go before the broadcaster, which
// relies on a listener leaving its broadcasters when it is destroyed.
class BroadcasterTest : public testing::Test {
 protected:
  std::vector<std::string> log;
  LBroadcaster control;
  LoggingListener window{"window", log};
  LoggingListener palette{"palette", log};
};

TEST_F(BroadcasterTest, MessageWithItsArgumentReachesEveryListenerInOrder) {
  control.AddListener(&window);
  control.AddListener(&palette);
  // Adding the window a second time neither gives it the message twice nor moves it behind the
  // palette.
  control.AddListener(&window);
  std::string argument = "Tuesday";

  control.BroadcastMessage(1215, &argument);
  EXPECT_THAT(log, ElementsAre("window hears 1215 Tuesday", "palette hears 1215 Tuesday"));
}

TEST_F(BroadcasterTest, ListenerThatIsNotListeningHearsNothing) {
  control.AddListener(&window);
  control.AddListener(&palette);
  // A listener that stops listening stays in the list, so it hears 3002 after starting again
  // without being added anew. Removing the palette does end its place there.
  window.StopListening();
  control.BroadcastMessage(3000);
  window.StartListening();
  control.RemoveListener(&palette);
  control.BroadcastMessage(3002);

  EXPECT_THAT(log, ElementsAre("palette hears 3000", "window hears 3002"));
}

// Messages sent while either guard is in force are dropped, not kept for later: 70 and 72 do not
// turn up after their blocks.
TEST_F(BroadcasterTest, MuteGuardSilencesTheBlockOnly) {
  control.AddListener(&window);
  {
    StDontBroadcast mute(&control);
    control.BroadcastMessage(70);
  }
  control.BroadcastMessage(71);
  {
    StDontListen deaf(&window);
    control.BroadcastMessage(72);
  }
  control.BroadcastMessage(73);

  EXPECT_THAT(log, ElementsAre("window hears 71", "window hears 73"));
}

TEST_F(BroadcasterTest, ListenerDeafBeforeTheGuardStaysDeafAfterIt) {
  control.AddListener(&window);
  // The guard has to put back the state it found. If it simply switched listening on at its end,
  // the window would hear 72.
  window.StopListening();
  { StDontListen deaf(&window); }
  control.BroadcastMessage(72);

  EXPECT_FALSE(window.IsListening());
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(BroadcasterTest, NestedGuardsRestoreOnlyWhenTheOuterOneEnds) {
  {
    StDontBroadcast outer(&control);
    { StDontBroadcast inner(&control); }
    EXPECT_FALSE(control.IsBroadcasting());
    StDontListen outerDeaf(&window);
    { StDontListen innerDeaf(&window); }
    EXPECT_FALSE(window.IsListening());
  }
  EXPECT_TRUE(control.IsBroadcasting());
  EXPECT_TRUE(window.IsListening());
}

TEST_F(BroadcasterTest, ListenerRemovedWhileAMessageIsOutHearsNoMore) {
  control.AddListener(&window);
  control.AddListener(&palette);
  // The palette is next in line when it is removed, so the broadcast under way must notice the
  // change and skip it for 1209 as well as for 1210.
  window.onMessage = [&] { control.RemoveListener(&palette); };

  control.BroadcastMessage(1209);
  control.BroadcastMessage(1210);
  EXPECT_THAT(log, ElementsAre("window hears 1209", "window hears 1210"));
}

TEST_F(BroadcasterTest, BroadcasterDeletedByAListenerStopsSending) {
  auto* button = new LBroadcaster;
  button->AddListener(&window);
  button->AddListener(&palette);
  // The broadcaster is destroyed while its own BroadcastMessage is still running. That call must
  // not touch its members or go on to the palette afterwards.
  window.onMessage = [&] { delete button; };

  button->BroadcastMessage(900);
  EXPECT_THAT(log, ElementsAre("window hears 900"));
  // The listeners forgot the broadcaster: their own end is safe.
}

TEST_F(BroadcasterTest, DeletedListenerLeavesItsBroadcasters) {
  auto* dialog = new LoggingListener("dialog", log);
  control.AddListener(dialog);
  // The second broadcaster shows that a deleted listener leaves each broadcaster it was added to.
  // A pointer left in either list would be used after the deletion by the messages below.
  LBroadcaster other;
  other.AddListener(dialog);
  delete dialog;

  control.BroadcastMessage(901);
  other.BroadcastMessage(901);
  EXPECT_THAT(log, IsEmpty());
}

}  // namespace
