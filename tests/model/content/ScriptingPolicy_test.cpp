/*
 * Checks that a note's script is stored and returned byte for byte but not executed. Execute
 * reports this by throwing, while PlayScript on the policy must return normally in the states
 * tried here.
 */
#include "model/content/ScriptingPolicy.h"

#include <gtest/gtest.h>

#include "support/NoteWorld.h"

TEST(ScriptingPolicyTest, ScriptsAreKeptAndGivenBackAsTheirBytes) {
  NoteWorld world;
  ScriptingPolicy policy(&world.Make("note"));
  EXPECT_FALSE(policy.HasScript());
  EXPECT_EQ(policy.GetScript(), nullptr);
  // The policy takes ownership of the script, and setting null later removes it.
  policy.SetScript(
      std::make_unique<CAppleScript>(Bytes{'s', 'c', 'p', 't'}, CAppleScript::kNoteMode));
  EXPECT_TRUE(policy.HasScript());
  EXPECT_EQ(*policy.GetScript(), (Bytes{'s', 'c', 'p', 't'}));
  policy.SetScript(nullptr);
  EXPECT_FALSE(policy.HasScript());
}

TEST(ScriptingPolicyTest, ScriptsNeverRunAndPlayingNeverThrows) {
  NoteWorld world;
  ScriptingPolicy policy(&world.Make("note"));
  policy.PlayScript();
  policy.SetScript(std::make_unique<CAppleScript>(Bytes{1}, CAppleScript::kNoteMode));
  // The model's permission makes no difference to the caller: playing returns quietly either way.
  for (bool allowed : {true, false}) {
    world.model.SetAllowScripts(allowed);
    EXPECT_NO_THROW(policy.PlayScript());
  }
  EXPECT_EQ(*policy.GetScript(), Bytes{1});
  // With no note there is no model to ask for permission, so PlayScript must cope with the null.
  ScriptingPolicy withoutNote(nullptr);
  withoutNote.SetScript(std::make_unique<CAppleScript>(Bytes{1}, CAppleScript::kNoteMode));
  EXPECT_NO_THROW(withoutNote.PlayScript());
}

TEST(ScriptingPolicyTest, ExecuteReportsThatScriptsCannotRun) {
  CAppleScript script(Bytes{1, 2}, CAppleScript::kNoteMode);
  try {
    script.Execute();
    // Reached only if Execute returns, which would otherwise let the test pass without a check.
    ADD_FAILURE() << "a script ran";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kScriptsCannotRun);
  }
  EXPECT_EQ(script.GetScript(), (Bytes{1, 2}));
  EXPECT_EQ(script.Mode(), 16);
}
