#include "model/content/SoundPolicy.h"

#include <gtest/gtest.h>

#include "foundation/core/Failure.h"
#include "support/TestNode.h"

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
  for (const auto& c : cases) {
    TestNode note;
    note.created = STime(c.created);
    note.creator = c.creator;
    EXPECT_EQ(SoundPolicy(&note).NameForResources(), c.name) << c.creator;
  }
}

TEST(SoundPolicyTest, SettingASoundPointsTheEntryScriptAtIt) {
  TestNode note;
  note.created = STime(255);
  note.creator = "system";
  SoundPolicy policy(&note);
  const Bytes sound{1, 2, 3};
  policy.SetSound(&sound);
  EXPECT_EQ(note.values[Node::kEntryScript], "PL ff system");
  EXPECT_EQ(note.calls, (std::vector<std::string>{"Set", "Changed"}));
  EXPECT_TRUE(policy.HasSound());
  EXPECT_NE(policy.GetSound(), &sound);
  EXPECT_EQ(*policy.GetSound(), sound);

  note.calls.clear();
  policy.SetSound(nullptr);
  EXPECT_EQ(note.values.count(Node::kEntryScript), 0u);
  EXPECT_EQ(note.calls, (std::vector<std::string>{"Remove", "Changed"}));
  EXPECT_FALSE(policy.HasSound());
  EXPECT_EQ(policy.GetSound(), nullptr);
}

TEST(SoundPolicyTest, HasSoundComparesTheBytes) {
  TestNode note;
  SoundPolicy policy(&note);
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
  TestNode note;
  SoundPolicy policy(&note);
  policy.PlaySound();
  const Bytes sound{1, 2, 3};
  policy.SetSound(&sound);
  policy.PlaySound();
  policy.StopSound();
  EXPECT_EQ(*policy.GetSound(), sound);
  const Bytes empty;
  policy.SetSound(&empty);
  try {
    policy.PlaySound();
    ADD_FAILURE() << "an empty sound played";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
}
