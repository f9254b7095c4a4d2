/*
 * Checks the sound attached to a note: its resource name, the entry script that refers to it, the
 * notice sent to views, and playback. SetSound ties these together, since it stores a copy of the
 * bytes, writes the name into the note's entry script and tells the views. The name depends on the
 * note's creation date and creator, so tests set both before the sound.
 */
#include "model/content/SoundPolicy.h"

#include <gtest/gtest.h>

#include "foundation/core/Failure.h"
#include "support/NoteWorld.h"

namespace {

// Whether the views were told that the note's sound changed.
bool ToldSound(const NoticeView& view, const Node* note) {
  for (ChangeMask mask : view.For(note)) {
    // A mask can combine several changes, so the sound bit is tested by itself.
    if ((mask & kChangeSound) != 0) return true;
  }
  return false;
}

}  // namespace

TEST(SoundPolicyTest, ResourceNamesAreTheCreationDateInHexAndTheCreator) {
  const struct {
    std::int64_t created;
    const char* creator;
    const char* name;
  } cases[] = {
      {255, "system", "ff system"},
      {0xDEADBEEF, "twelveletter", "deadbeef twelvelet"},
      {0, "", "0 "},
      {0x10, "\xC3\xA9t\xC3\xA9 abcdefghijklmnop", "10 \xC3\xA9t\xC3\xA9 abcdefghijk"},
  };
  NoteWorld world;
  for (const auto& c : cases) {
    CNode& note = world.Make("note");
    note.Set("Created", STime(c.created));
    // The note keeps its number; only the creator is replaced.
    note.SetID(note.GetID().GetID(), c.creator);
    EXPECT_EQ(SoundPolicy(&note).NameForResources(), c.name) << c.creator;
  }
}

TEST(SoundPolicyTest, SettingASoundPointsTheEntryScriptAtIt) {
  NoteWorld world;
  CNode& note = world.Make("note");
  note.Set("Created", STime(255));
  note.SetID(note.GetID().GetID(), "system");
  SoundPolicy policy(&note);
  const Bytes sound{1, 2, 3};
  // Drops the notices from creating and editing the note, so that only SetSound can supply the one
  // looked for.
  world.view.notices.clear();
  policy.SetSound(&sound);
  EXPECT_EQ(note.GetString(Node::kEntryScript), "PL ff system");
  EXPECT_TRUE(ToldSound(world.view, &note));
  EXPECT_TRUE(policy.HasSound());
  // The policy keeps its own copy, so the caller's bytes need not outlive the call.
  EXPECT_NE(policy.GetSound(), &sound);
  EXPECT_EQ(*policy.GetSound(), sound);

  world.view.notices.clear();
  policy.SetSound(nullptr);
  // Removing the sound also removes the entry script, which would otherwise name a sound that is
  // gone.
  EXPECT_FALSE(note.HasImmediate(Node::kEntryScript));
  EXPECT_TRUE(ToldSound(world.view, &note));
  EXPECT_FALSE(policy.HasSound());
  EXPECT_EQ(policy.GetSound(), nullptr);
}

TEST(SoundPolicyTest, HasSoundComparesTheBytes) {
  NoteWorld world;
  SoundPolicy policy(&world.Make("note"));
  const Bytes sound{1, 2, 3}, same{1, 2, 3}, other{1, 2, 4}, shorter{1, 2};
  EXPECT_FALSE(policy.HasSound(&sound));
  policy.SetSound(&sound);
  EXPECT_TRUE(policy.HasSound(&same));
  EXPECT_TRUE(policy.HasSound(policy.GetSound()));
  EXPECT_FALSE(policy.HasSound(&other));
  EXPECT_FALSE(policy.HasSound(&shorter));
  EXPECT_FALSE(policy.HasSound(nullptr));
}

TEST(SoundPolicyTest, PlayingKeepsTheBytesAndRefusesAnEmptySound) {
  NoteWorld world;
  SoundPolicy policy(&world.Make("note"));
  // With no sound set, playing does nothing and does not fail.
  policy.PlaySound();
  const Bytes sound{1, 2, 3};
  policy.SetSound(&sound);
  policy.PlaySound();
  policy.StopSound();
  EXPECT_EQ(*policy.GetSound(), sound);
  const Bytes empty;
  // An empty sound can be stored; the refusal comes only when it is played.
  policy.SetSound(&empty);
  try {
    policy.PlaySound();
    ADD_FAILURE() << "an empty sound played";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
}
