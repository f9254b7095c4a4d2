// Applying stamps to notes through the installed action language: one note, a
// list of notes with one delivery of changes, events let in between notes, and
// the stamp lists of documents.
#include "model/document/Stamp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/xml/XMLItem.h"
#include "model/document/StBusyDocument.h"
#include "model/notes/NodeVector.h"
#include "model/seams/ResponsiveView.h"
#include "support/FailureCode.h"
#include "support/FakeActionLanguage.h"
#include "support/NoticeView.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"

TEST(StampTest, AppliesItsActionAndReportsTheChange) {
  ScopedInstall<FakeActionLanguage> language;
  NoteWorld world;
  CNode& note = world.Make("Task");
  const ChangeMask reported = kChangeDisplay | kChangeAdornment;
  // Drops the notices from making the note, so that the list below starts with the stamp's own.
  world.view.notices.clear();

  const Stamp done("Done", "$Done=true");
  EXPECT_EQ(done.GetName(), "Done");
  EXPECT_EQ(done.GetAction(), "$Done=true");
  EXPECT_EQ(done.GetAttribute(), "");
  done.ApplyTo(&note);
  EXPECT_EQ(language->applied, std::vector<std::string>{"$Done=true -> Task"});
  EXPECT_EQ(world.view.For(&note), std::vector<ChangeMask>{reported});

  Stamp().DoApply(&note);
  EXPECT_EQ(world.view.For(&note), (std::vector<ChangeMask>{reported, reported}))
      << "the empty stamp still reports";
  // A null note is passed over by both calls. The size below is still 1, so the empty stamp added
  // no applied action either.
  done.ApplyTo(nullptr);
  done.DoApply(nullptr);
  EXPECT_EQ(language->applied.size(), 1u);
}

namespace {

// An action language whose actions fail on the note named "bad".
class FailingLanguage : public FakeActionLanguage {
 public:
  // Just the text "fail" gives a failing action; other texts go to the base class, which records
  // them as usual.
  std::unique_ptr<Action> Create(Hypertext* document, const std::string& text) override {
    if (text != "fail") return FakeActionLanguage::Create(document, text);
    return std::make_unique<FailingAction>();
  }

 private:
  class FailingAction : public Action {
   public:
    // A note not named "bad" passes without being recorded, so tests of failure look at the
    // deliveries instead.
    void Apply(Node* note, const std::vector<std::string>&) override {
      if (note->Name() == "bad") throw Failure::Code(kAssertionFailed, "action failed");
    }
  };
};

// Plays the user while a stamp lets events in: runs the scripted step at each
// call and notes whether the document was busy.
class ScriptedEvents : public ResponsiveView {
 public:
  std::function<void()> step;
  std::vector<bool> busy;
  // Must be set before the first ProcessEvents, which dereferences it.
  Hypertext* document = nullptr;

  void ProcessEvents() override {
    // Noted before the step runs, so that it shows the state the stamp itself left.
    busy.push_back(document->IsBusy());
    if (step) step();
  }
};

class StampListTest : public testing::Test {
 protected:
  NodeVector Notes(const std::vector<std::string>& names) {
    NodeVector notes;
    for (const std::string& name : names) notes.push_back(&world_.Make(name));
    return notes;
  }
  // The notices of each delivery so far, sorted: a delivery tells its notes in
  // no particular order.
  std::vector<std::vector<std::string>> Deliveries() const {
    std::vector<std::vector<std::string>> sorted = world_.view.deliveries;
    for (std::vector<std::string>& told : sorted) std::sort(told.begin(), told.end());
    return sorted;
  }

  // Declared before the world, so the language is in place when the world is made and outlasts it.
  ScopedInstall<FakeActionLanguage> language_;
  NoteWorld world_;
  NoticeView& view_ = world_.view;
};

TEST_F(StampListTest, ChangesAreDeliveredOnceAfterTheLastNote) {
  const NodeVector notes = Notes({"one", "two", "three"});
  view_.deliveries.clear();
  Stamp("Done", "$Done=true").ApplyTo(notes, nullptr);
  EXPECT_EQ(language_->applied, (std::vector<std::string>{"$Done=true -> one", "$Done=true -> two",
                                                          "$Done=true -> three"}));
  // One inner list with three notices: the changes were held until the last note was done.
  EXPECT_EQ(Deliveries(),
            (std::vector<std::vector<std::string>>{{"one 0x201", "three 0x201", "two 0x201"}}));

  view_.deliveries.clear();
  // No notes, no delivery, not even an empty one.
  Stamp("Done", "$Done=true").ApplyTo(NodeVector(), nullptr);
  EXPECT_TRUE(view_.deliveries.empty());
}

TEST_F(StampListTest, EventsBetweenNotesCannotStartAnotherCommand) {
  NodeVector notes = Notes({"one", "two", "three"});
  Node* three = notes[2];
  const Stamp stamp("Done", "$Done=true");
  ScriptedEvents events;
  events.document = &world_.model;
  int steps = 0;
  events.step = [&] {
    // Acts at the first call and merely counts later ones, so that the deletion and the clearing
    // happen once, right after a note was stamped.
    if (++steps > 1) return;
    // The user chooses the stamp again, deletes a note and changes the
    // selection the command was given.
    stamp.ApplyTo(NodeVector(std::vector<Node*>{three}), &events);
    world_.model.RemoveNode(three);
    // This empties the very vector passed to the running ApplyTo. That "two" is stamped all the
    // same shows that the run does not depend on the caller's list.
    notes.clear();
  };
  view_.deliveries.clear();
  stamp.ApplyTo(notes, &events);
  // There is no entry for "three": the nested stamp was turned away by the busy document, and the
  // outer run passed over the note once it was removed.
  EXPECT_EQ(language_->applied,
            (std::vector<std::string>{"$Done=true -> one", "$Done=true -> two"}));
  EXPECT_EQ(events.busy, (std::vector<bool>{true, true}));
  EXPECT_FALSE(world_.model.IsBusy());
  // Changes stay held while events are let in, so the view hears of them once.
  EXPECT_EQ(view_.deliveries.size(), 1u);
  // RemoveNode took the note out without deleting it, so the test puts it back.
  world_.model.AddNode(three);
}

TEST_F(StampListTest, AFailingActionEndsTheRunAndItsChangesStillArrive) {
  ActionLanguage::Install(std::make_unique<FailingLanguage>());
  // "never" stands behind the failing note and must not be reached.
  const NodeVector notes = Notes({"good", "bad", "never"});
  view_.deliveries.clear();
  EXPECT_EQ(CodeOf([&] { Stamp("Risky", "fail").ApplyTo(notes, nullptr); }), kAssertionFailed);
  // The failure leaves ApplyTo, but the change to "good" is still delivered on the way out. "bad"
  // threw before its change was reported.
  EXPECT_EQ(Deliveries(), (std::vector<std::vector<std::string>>{{"good 0x201"}}));
  EXPECT_FALSE(world_.model.IsBusy());
  {
    // The end of the inner guard must not free the document while the outer one lives.
    StBusyDocument outer(&world_.model);
    { StBusyDocument inner(&world_.model); }
    EXPECT_TRUE(world_.model.IsBusy()) << "guards nest";
    Stamp("Done", "").ApplyTo(notes, nullptr);
    // The one delivery is that of the failed run above, which was not cleared.
    EXPECT_EQ(view_.deliveries.size(), 1u) << "a busy document takes no stamp";
  }
  EXPECT_FALSE(world_.model.IsBusy());
  // A guard over no document is allowed and does nothing.
  StBusyDocument nothing(nullptr);
}

TEST(StampTest, ListsFindTheFirstStampOfAName) {
  Stamp::StampList stamps;
  stamps.push_back(Stamp("Mark", "$A=1"));
  stamps.push_back(Stamp("Mark", "$A=2"));
  EXPECT_EQ(stamps.Get("Mark").GetAction(), "$A=1");
  // Names are compared with case. An unknown name gives an empty stamp rather than a failure.
  EXPECT_EQ(stamps.Get("mark").GetName(), "");
  EXPECT_EQ(stamps.Get("mark").GetAction(), "");

  XMLItem item("", "item", nullptr);
  item.Set("name", "Both");
  item.Set("action", "$Ignored=1");
  // Text content takes precedence over the action attribute, and its line feeds become carriage
  // returns.
  item.AddText("$A=1\n$B=2\n");
  stamps.Add(&item);
  EXPECT_EQ(stamps.Get("Both").GetAction(), "$A=1\r$B=2\r") << "the content wins";
  // A null item fails before anything is added: the size stays at 3, two "Mark" and one "Both".
  EXPECT_EQ(CodeOf([&] { stamps.Add(nullptr); }), kAssertionFailed);
  EXPECT_EQ(stamps.size(), 3u);
}

TEST(StampTest, UnescapingDropsBlanksAndKeepsEscapedCharacters) {
  // Spaces, tabs and line ends go unless a backslash stands before them. The backslash itself is
  // dropped and the character after it kept, so two give one, and one at the very end simply
  // vanishes.
  const struct {
    const char* text;
    const char* unescaped;
  } cases[] = {{"$Color = red", "$Color=red"},  {"a\\ b", "a b"}, {"a\\\\b", "a\\b"},
               {"\t x\r\ny \n", "xy"},          {"end\\", "end"}, {"", ""},
               {"\\\"quoted\\\"", "\"quoted\""}};
  for (const auto& c : cases) EXPECT_EQ(Stamp().Unescape(c.text), c.unescaped) << c.text;
}

}  // namespace
