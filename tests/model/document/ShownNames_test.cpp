// The titles views show while display expressions wait for idle time: no
// expression is evaluated when a view asks, each is worked out whole from idle
// time, and a title worked out stays until a document changes; what is sized
// to a title works it out at once.
#include "model/document/ShownNames.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "foundation/changes/NoEditNotices.h"
#include "support/DateHelpers.h"
#include "support/FakeActionLanguage.h"
#include "support/FakeClock.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"

namespace {

constexpr std::chrono::nanoseconds kNoTime{0};

class ShownNamesTest : public testing::Test {
 protected:
  ShownNamesTest() {
    language->answers["costly"] = "Worked out";
    language->answers["other"] = "Other title";
    world.services.fillsTitles = true;
    titled->Set("DisplayExpression", std::string("costly"));
  }

  ShownNames& Titles() { return world.services.titles; }

  ScopedInstall<FakeActionLanguage> language;
  NoteWorld world;
  Node* plain = &world.MakePlain("Plain");
  Node* titled = &world.MakePlain("Titled");
};

TEST_F(ShownNamesTest, AViewAsksWithoutEvaluatingAndIdleTimeWorksTheTitleOut) {
  EXPECT_EQ(ShownNames::Of(*plain), "Plain");
  EXPECT_EQ(ShownNames::Of(*titled), "Titled") << "its name until the title is worked out";
  EXPECT_EQ(ShownNames::Of(*titled), "Titled");
  EXPECT_EQ(language->evaluations, 0);
  EXPECT_TRUE(Titles().Waiting());

  const NodeVector changed = Titles().Fill(kNoTime);
  EXPECT_EQ(language->evaluations, 1) << "asked twice, worked out once";
  EXPECT_EQ(changed.GetCount(), 1u);
  EXPECT_FALSE(Titles().Waiting());
  EXPECT_EQ(ShownNames::Of(*titled), "Worked out");
  EXPECT_EQ(ShownNames::Of(*titled), titled->DisplayName()) << "the same value";
  EXPECT_EQ(language->evaluations, 2) << "only DisplayName evaluated again";
}

TEST_F(ShownNamesTest, AChangeShowsTheTitleBeforeUntilIdleTimeWorksItOutAgain) {
  ShownNames::Of(*titled);
  Titles().Fill(kNoTime);
  plain->SetName("Edited");
  EXPECT_EQ(ShownNames::Of(*titled), "Worked out") << "the last title while it waits";
  EXPECT_TRUE(Titles().Waiting());
  EXPECT_TRUE(Titles().Fill(kNoTime).empty()) << "the same title: no view is told";

  titled->Set("DisplayExpression", std::string("other"));
  EXPECT_EQ(ShownNames::Of(*titled), "Worked out");
  EXPECT_EQ(Titles().Fill(kNoTime).GetCount(), 1u);
  EXPECT_EQ(ShownNames::Of(*titled), "Other title");

  titled->SetBoolean("DisplayExpressionDisabled", true);
  EXPECT_EQ(ShownNames::Of(*titled), "Titled") << "no expression: the name at once";
}

TEST_F(ShownNamesTest, EachWaitingTitleIsWorkedOutOnceAndANoteThatWentIsPassedOver) {
  Node* second = &world.MakePlain("Second");
  second->Set("DisplayExpression", std::string("other"));
  ShownNames::Of(*titled);
  ShownNames::Of(*second);
  EXPECT_EQ(Titles().Fill(kNoTime).GetCount(), 1u) << "at least one, however small the budget";
  EXPECT_EQ(Titles().Fill(std::chrono::seconds(10)).GetCount(), 1u);
  EXPECT_EQ(ShownNames::Of(*second), "Other title");

  plain->SetName("Edited");
  ShownNames::Of(*titled);
  delete titled;
  EXPECT_TRUE(Titles().Fill(std::chrono::seconds(10)).empty());
  EXPECT_FALSE(Titles().Waiting());
}

// Only a title that read outside the documents is worked out again with no
// edit; this one read nothing outside, and the clock moving an hour changes
// nothing.
TEST_F(ShownNamesTest, ATitleThatReadNothingOutsideStaysKeptAsTheClockMoves) {
  FakeClockScope clock(MakeTime(2024, 6, 1, 12, 0));
  ShownNames::Of(*titled);
  Titles().Fill(kNoTime);
  clock.Clock().SetNow(MakeTime(2024, 6, 1, 13, 0));
  clock.Clock().AdvanceTicks(60 * 60 * 60);
  EXPECT_EQ(ShownNames::Of(*titled), "Worked out");
  EXPECT_FALSE(Titles().Waiting());
  EXPECT_EQ(language->evaluations, 1);
}

// What is sized to a title works it out at once; the views, which showed the
// name, are told of the new title with those idle time works out.
TEST_F(ShownNamesTest, ATitleWorkedOutAtOnceIsKeptAndTheViewsAreToldOfIt) {
  EXPECT_EQ(ShownNames::Of(*titled), "Titled");
  EXPECT_EQ(ShownNames::AtOnce(*titled), "Worked out");
  EXPECT_EQ(ShownNames::Of(*titled), "Worked out");
  EXPECT_EQ(language->evaluations, 1);
  const NodeVector told = Titles().Fill(kNoTime);
  ASSERT_EQ(told.GetCount(), 1u);
  EXPECT_EQ(told[0], titled);
  EXPECT_EQ(language->evaluations, 1) << "worked out once";
  EXPECT_FALSE(Titles().Waiting());

  EXPECT_EQ(ShownNames::AtOnce(*titled), "Worked out");
  EXPECT_EQ(language->evaluations, 2) << "at once, whatever is kept";
  EXPECT_FALSE(Titles().Waiting()) << "the same title: nothing to tell";
  EXPECT_EQ(ShownNames::AtOnce(*plain), "Plain");
}

TEST_F(ShownNamesTest, ADocumentWithoutIdleTitlesEvaluatesWhenAsked) {
  world.services.fillsTitles = false;
  EXPECT_EQ(ShownNames::Of(*titled), "Worked out");
  EXPECT_FALSE(Titles().Waiting());
}

TEST_F(ShownNamesTest, TheNoticeOfANewTitleIsNoEdit) {
  EXPECT_TRUE(IsNoEdit(kChangeTitle));
  EXPECT_TRUE(IsNoEdit(kChangeTitle | kChangeSelection));
  EXPECT_FALSE(IsNoEdit(kChangeTitle | kChangeDisplay));
  EXPECT_FALSE(IsNoEdit(0));
  ShownNames::Of(*titled);
  Titles().Fill(kNoTime);
  world.services.modified = false;
  world.model.Changed(titled, kChangeTitle);
  EXPECT_FALSE(world.services.modified);
  EXPECT_EQ(ShownNames::Of(*titled), "Worked out") << "still new: nothing was edited";
  EXPECT_FALSE(Titles().Waiting());
}

}  // namespace
