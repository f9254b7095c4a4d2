/*
 * Tests the set of change notices itself: how notices are gathered, merged, copied and removed,
 * and which single call a view gets out of them. The set keeps one mask for each note, in the
 * order the notes were first noticed, and a null note stands for the whole document. ExecuteFor
 * asks the view about the notes and then sends at most one layout or redraw. The helpers build a
 * set from a short list and read its notes back.
 */
#include "foundation/changes/Change.h"

#include <gtest/gtest.h>

#include <optional>

#include "foundation/ChangeTestSupport.h"
#include "foundation/core/Failure.h"

using namespace change_test;

namespace {
struct Notice {
  std::optional<int> note;  // none: the whole document
  ChangeMask mask;
};

// Adds the notices in list order, which matters: delivery asks about notes in the order they were
// first noticed.
Change SetOf(std::initializer_list<Notice> notices) {
  Change change;
  for (const Notice& n : notices) change.Add(n.note ? N(*n.note) : nullptr, n.mask);
  return change;
}

// Returns a sorted set, so it shows which notes are present but not their order. A whole-document
// notice appears as nullptr.
std::set<const Node*> ChangedNodes(const Change& change) {
  std::set<const Node*> notes;
  change.AddChangedNodesTo(notes);
  return notes;
}
}  // namespace

TEST(ChangeTest, NoticesForOneNoteAreOred) {
  Log log;
  RecordingView view("v", log);
  view.table[N(1)] = {.update = 0x1};
  Change change = SetOf({{1, 0x1}, {1, 0x4}});
  EXPECT_EQ(ChangedNodes(change), (std::set<const Node*>{N(1)}));
  change.ExecuteFor(&view);
  // The view is asked once with 0x1 | 0x4 = 0x5, not once for each notice.
  EXPECT_EQ(view.questions, (Log{"update n1 0x5", "layout n1 0x5"}));
  EXPECT_TRUE(change.HasChange(0x4));
  EXPECT_FALSE(change.HasChange(0x2));
}

TEST(ChangeTest, WhatCountsAsAModification) {
  struct Case {
    std::initializer_list<Notice> notices;
    bool modified;
  };
  // 0x10 alone does not modify, on one note or on two, and neither does an empty mask. One further
  // bit is enough: 0x11 on a single note, or 0x40 on a second one.
  const Case cases[] = {
      {{}, false},
      {{{1, 0x10}}, false},
      {{{1, 0x11}}, true},
      {{{1, 0}}, false},
      {{{1, 0x10}, {2, 0x10}}, false},
      {{{1, 0x10}, {2, 0x40}}, true},
      {{{std::nullopt, 0x2}}, true},
  };
  for (const Case& c : cases) {
    Change change = SetOf(c.notices);
    EXPECT_EQ(change.IsModified(), c.modified) << c.notices.size() << " notices";
  }
}

TEST(ChangeTest, ChangedNodesLeaveOutNotesThatWereOnlyHidden) {
  Change change = SetOf({{1, 0x40}, {2, 0x41}, {std::nullopt, 0x40 | 0x2}, {3, 0}});
  // Only n1 drops out, having 0x40 and nothing else. n2 and the whole document carry another bit
  // beside it, and n3 stays although its mask is 0.
  EXPECT_EQ(ChangedNodes(change), (std::set<const Node*>{nullptr, N(2), N(3)}));
  change.Disable();
  EXPECT_TRUE(ChangedNodes(change).empty());
}

TEST(ChangeTest, DisabledSetRecordsNothing) {
  Change change;
  change.Disable();
  change.Add(N(1), 0x1);
  // Merging a set is ignored while disabled, just like adding a single notice.
  change.Add(SetOf({{2, 0x1}}));
  EXPECT_TRUE(change.empty());
  change.Enable();
  change.Add(N(1), 0x1);
  EXPECT_FALSE(change.empty());
  change.Enable(false);
  EXPECT_FALSE(change.Enabled());
}

TEST(ChangeTest, RemoveAndClear) {
  Change change = SetOf({{std::nullopt, 0x1}, {1, 0x1}, {2, 0x1}});
  change.Remove(nullptr);  // removes nothing, not even the whole-document notice
  // The three are n1, n2 and nullptr for the whole document.
  EXPECT_EQ(ChangedNodes(change).size(), 3u);
  change.Remove(N(1));
  EXPECT_EQ(ChangedNodes(change), (std::set<const Node*>{nullptr, N(2)}));
  change.Clear();
  EXPECT_TRUE(change.empty());
}

TEST(ChangeTest, CopyingAndAssigning) {
  Change source = SetOf({{1, 0x1}});
  source.Hold(true);
  source.Disable();

  // A copy takes over the disabled state as well, unlike the assignment below.
  Change copy(source);
  EXPECT_TRUE(copy.Holding());
  EXPECT_FALSE(copy.Enabled());
  EXPECT_FALSE(copy.empty());

  Change target;
  target = source;  // takes notices and holding, keeps its own enabled flag
  EXPECT_TRUE(target.Holding());
  EXPECT_TRUE(target.Enabled());
  EXPECT_FALSE(target.empty());
}

TEST(ChangeTest, MergingSets) {
  Change change = SetOf({{1, 0x1}});
  change.Add(SetOf({{1, 0x4}, {2, 0x10}}));
  EXPECT_EQ(ChangedNodes(change), (std::set<const Node*>{N(1), N(2)}));
  EXPECT_TRUE(change.HasChange(0x4));

  try {
    // The set is refused as a whole: n3, which could have been merged alone, is not taken either,
    // as the check after the catch shows.
    change.Add(SetOf({{std::nullopt, 0x1}, {3, 0x1}}));
    FAIL() << "a whole-document notice was merged";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
  EXPECT_EQ(ChangedNodes(change), (std::set<const Node*>{N(1), N(2)}));
}

// Each case gives notices in order, what the view needs for each note, and the exact log. A note's
// layout comes first, then a layout of everything for a whole-document notice, then a redraw of
// the first note that needs one. So in the first case n1 and n2 get no redraw because n3 needs a
// layout, and n4 is never reached.
TEST(ChangeTest, DeliveryToOneView) {
  using Needs = RecordingView::Needs;
  struct Case {
    const char* what;
    std::initializer_list<Notice> notices;
    std::map<int, Needs> table;
    Log told;
  };
  const Case cases[] = {
      {"the first note needing a layout ends delivery and tells the toolbar about it",
       {{1, 0x1}, {2, 0x1}, {3, 0x2}, {4, 0x2}},
       {{1, {.update = 0x1}}, {2, {.update = 0x1}}, {3, {.layout = 0x2}}, {4, {.layout = 0x2}}},
       {"v layout n3", "toolbar n3"}},
      {"a whole-document notice lays out everything",
       {{std::nullopt, 0x2}, {1, 0x1}, {2, 0x1}},
       {{1, {.update = 0x1}}, {2, {.update = 0x1}}},
       {"v layout null", "toolbar null"}},
      {"a note's layout goes before the whole document's",
       {{std::nullopt, 0x2}, {2, 0x2}},
       {{2, {.layout = 0x2}}},
       {"v layout n2", "toolbar n2"}},
      {"the first note needing an update is redrawn",
       {{1, 0x4}, {2, 0x1}, {3, 0x1}},
       {{2, {.update = 0x1}}, {3, {.update = 0x1}}},
       {"v update n2", "toolbar null"}},
      {"notices no view needs give no call and no toolbar update",
       {{1, 0x4}, {2, 0x4}},
       {{1, {.update = 0x1, .layout = 0x2}}},
       {}},
      {"a whole-document notice counts even with no change",
       {{std::nullopt, 0}},
       {},
       {"v layout null", "toolbar null"}},
      {"notes are asked about in the order first noticed, wherever they sit in memory",
       {{4, 0x2}, {1, 0x2}, {4, 0x1}},
       {{1, {.layout = 0x2}}, {4, {.layout = 0x2}}},
       {"v layout n4", "toolbar n4"}},
      {"a later notice of an earlier note keeps that note's place",
       {{3, 0x1}, {2, 0x1}, {3, 0x4}},
       {{2, {.update = 0x1}}, {3, {.update = 0x4}}},
       {"v update n3", "toolbar null"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Log log;
    RecordingToolbar toolbar(log);
    RecordingView view("v", log);
    // Notes missing from the table need nothing, since the view's map gives them empty masks.
    for (const auto& [note, needs] : c.table) view.table[N(note)] = needs;
    SetOf(c.notices).ExecuteFor(&view);
    EXPECT_EQ(log, c.told);
  }
}

TEST(ChangeTest, ARemovedNoteIsNotAskedAboutAndANewNoticeComesLast) {
  Log log;
  RecordingView view("v", log);
  view.table[N(1)] = {.layout = 0x1};
  view.table[N(2)] = {.layout = 0x1};
  Change change = SetOf({{1, 0x1}, {2, 0x1}});
  change.Remove(N(1));
  change.Remove(N(3));  // never noticed: nothing
  EXPECT_EQ(ChangedNodes(change), (std::set<const Node*>{N(2)}));
  // n1 lost its place when it was removed, so it now stands behind n2. Both need a layout, and the
  // first one asked ends the delivery.
  change.Add(N(1), 0x1);
  change.ExecuteFor(&view);
  EXPECT_EQ(log, (Log{"v layout n2"}));
  change.Clear();
  EXPECT_TRUE(change.empty());
  EXPECT_FALSE(change.HasChange(0x1));
}

TEST(ChangeTest, QuestionsStopOnceAnswered) {
  Log log;
  RecordingView view("v", log);
  view.table[N(1)] = {.update = 0x1};
  view.table[N(3)] = {.layout = 0x1};
  // n1 needs a redraw, so n2 and n3 are asked about layouts only. The layout found at n3 ends the
  // questions before n4 and takes the place of the redraw.
  SetOf({{1, 0x1}, {2, 0x1}, {3, 0x1}, {4, 0x1}}).ExecuteFor(&view);
  // Redraws are asked about until one note needs one; layouts until one needs one.
  EXPECT_EQ(view.questions,
            (Log{"update n1 0x1", "layout n1 0x1", "layout n2 0x1", "layout n3 0x1"}));
  EXPECT_EQ(log, (Log{"v layout n3"}));  // no toolbar installed: nothing else happens
}

TEST(ChangeTest, ANoticeWithNoChangeIsNotAskedAbout) {
  Log log;
  RecordingView view("v", log);
  view.table[N(2)] = {.update = 0x1};
  SetOf({{1, 0}, {2, 0x1}}).ExecuteFor(&view);
  // n1 has a mask of 0 and is passed over. A whole-document notice with mask 0 still counts, as a
  // case of DeliveryToOneView shows.
  EXPECT_EQ(view.questions, (Log{"update n2 0x1", "layout n2 0x1"}));
  EXPECT_EQ(log, (Log{"v update n2"}));
}

TEST(ChangeTest, DisabledSetOrNoViewTellsNobody) {
  Log log;
  RecordingToolbar toolbar(log);
  RecordingView view("v", log);
  // A whole-document notice lays out a view whatever its table says, so silence here can only come
  // from the null view and the disabled set.
  Change change = SetOf({{std::nullopt, 0x1}});
  change.ExecuteFor(nullptr);
  change.Disable();
  change.ExecuteFor(&view);
  EXPECT_TRUE(log.empty());
}

TEST(ChangeTest, DeliveryToTheDocumentsViews) {
  Log log;
  FakeDocument document;
  RecordingView first("first", log), ignoring("ignoring", log), closed("closed", log),
      stranger("stranger", log), last("last", log);
  ignoring.ignoring = true;
  document.views = {&first, &ignoring, &closed, &last};
  first.whenTold = [&] { document.Close(&closed); };  // closes a view still to be told
  // A list of its own, which closing a view does not shorten. The document is consulted as
  // delivery goes on: closed has gone by its turn, and stranger was never one of its views.
  std::vector<Changeable*> views = {&first, &ignoring, &closed, &stranger, &last};

  SetOf({{std::nullopt, 0x1}}).ExecuteFor(views, document);
  EXPECT_EQ(log, (Log{"first layout null", "last layout null"}));

  log.clear();
  Change().ExecuteFor(views, document);
  EXPECT_TRUE(log.empty());
  // The questions were not cleared in between, so this covers both deliveries: neither an empty
  // set nor a lone whole-document notice asks about notes.
  EXPECT_TRUE(first.questions.empty());
}

TEST(ChangeTest, ToolbarIsToldOnlyWhileInstalled) {
  Log log;
  Change change;
  // Without a toolbar this does nothing, and n1 is not kept for the one installed later.
  change.UpdateToolbar(N(1));
  {
    RecordingToolbar toolbar(log);
    change.UpdateToolbar(N(2));
    change.UpdateToolbar(nullptr);
  }
  change.UpdateToolbar(N(3));
  EXPECT_EQ(log, (Log{"toolbar n2", "toolbar null"}));
}
