/*
 * Checks that the static entry points of Action reach whichever language is installed and fail
 * when there is none, and, separately, which texts a LogicalResult counts as false.
 */
#include "model/agents/Action.h"

#include <gtest/gtest.h>

#include "foundation/core/Failure.h"
#include "model/values/AAValue.h"
#include "model/values/LogicalResult.h"
#include "support/FakeActionLanguage.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"

TEST(ActionTest, EntryPointsReachTheInstalledLanguage) {
  ScopedInstall<FakeActionLanguage> language;
  language->answers["$Name"] = "note";
  NoteWorld world;
  CNode& note = world.Make("note");
  EXPECT_EQ(Action::Evaluate(&note, "$Name"), "note");
  EXPECT_EQ(Action::Evaluate(&note, "$Bad("), "syntax error: $Bad(");
  std::vector<std::string> groups;
  EXPECT_EQ(Action::Parse("$Name", false)->Value(&note, groups), "note");
  EXPECT_EQ(Action::Parse("$Bad(", false), nullptr);
  Action::Create(nullptr, "$Color=\"red\"")->Apply(&note, {});
  EXPECT_EQ(language->applied, std::vector<std::string>{"$Color=\"red\" -> note"});
}

TEST(ActionTest, WithoutALanguageTheEntryPointsFail) {
  // Null is installed deliberately, so Evaluate has no language to turn to and throws.
  ScopedInstall<ActionLanguage> noLanguage{nullptr};
  EXPECT_THROW(Action::Evaluate(nullptr, "1"), Failure);
}

TEST(LogicalResultTest, FalseTexts) {
  // The comparison is exact: "never" is false, while "Never" and a single space are true.
  for (const char* text : {"", "false", "0", "never"}) EXPECT_TRUE(LogicalResult(text).IsFalse());
  for (const char* text : {"true", "1", "no", "Never", " "})
    EXPECT_TRUE(LogicalResult(text).IsTrue());
}
