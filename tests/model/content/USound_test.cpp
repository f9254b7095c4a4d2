#include "model/content/USound.h"

#include <gtest/gtest.h>

#include "foundation/core/Failure.h"

namespace {

const Bytes kChime = {0x00, 0x01, 0x00, 0x01, 0x00, 0x05};

TEST(USoundTest, SoundsOfTheSameBytesAreEqualWhereverTheyCameFrom) {
  const Bytes copy = kChime;
  USound first(&kChime);
  USound second(&copy);
  USound none;

  EXPECT_TRUE(first == second);
  EXPECT_TRUE(first.HasSound(&kChime));
  EXPECT_FALSE(first.HasSound(nullptr));
  EXPECT_FALSE(none == none);  // Missing sounds compare unequal.
  const Bytes other = {0x00, 0x02};
  EXPECT_FALSE(first.HasSound(&other));
}

TEST(USoundTest, TheSoundIsAlwaysItsOwnCopy) {
  Bytes given = kChime;
  USound sound(&given);
  given[0] = 0xFF;
  EXPECT_EQ(*sound.GetSound(), kChime);

  USound copy;
  copy.SetSound(sound);
  sound.Clear();
  EXPECT_FALSE(sound.IsValid());
  EXPECT_EQ(*copy.GetSound(), kChime);
  copy.SetSound(copy.GetSound());  // Its own sound: kept.
  EXPECT_EQ(*copy.GetSound(), kChime);
}

TEST(USoundTest, PlayingMarksTheSoundPlayedUnlessSoundsAreSilenced) {
  USound sound(&kChime);
  {
    StBeQuiet quiet;
    {
      StBeQuiet nested;
      EXPECT_TRUE(USound::IsInhibited());
    }
    EXPECT_TRUE(USound::IsInhibited());
    sound.Play();
    EXPECT_FALSE(sound.WasPlayed());
  }
  EXPECT_FALSE(USound::IsInhibited());

  sound.Play();
  EXPECT_TRUE(sound.WasPlayed());
  sound.Free();
  EXPECT_FALSE(sound.WasPlayed());
  EXPECT_FALSE(sound.IsValid());
  sound.Play();  // Nothing to play.
  EXPECT_FALSE(sound.WasPlayed());
}

TEST(USoundTest, ASoundWithoutBytesCannotPlay) {
  const Bytes empty;
  USound sound(&empty);
  EXPECT_THROW(sound.Play(), Failure);
}

}  // namespace
