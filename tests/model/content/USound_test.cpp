/*
 * Checks that a sound owns its bytes, compares by them and sends PCM to whichever audio output is
 * installed. Playing can stop short in two ways: while sounds are silenced it does not even count
 * as played, whereas bytes that give no PCM leave the sound marked as played with nothing sent.
 * Stop reaches the output only after a sound was really handed over.
 */
#include "model/content/USound.h"

#include <gtest/gtest.h>

#include "foundation/core/Failure.h"
#include "foundation/sound/AudioOutput.h"
#include "support/ScopedInstall.h"
#include "support/SoundFiles.h"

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
  // The argument points into the sound being set, so dropping the old bytes before copying the new
  // ones would lose both.
  copy.SetSound(copy.GetSound());  // Its own sound: kept.
  EXPECT_EQ(*copy.GetSound(), kChime);
}

TEST(USoundTest, PlayingMarksTheSoundPlayedUnlessSoundsAreSilenced) {
  USound sound(&kChime);
  {
    StBeQuiet quiet;
    {
      // Quiet scopes nest: the end of the inner one must not bring sound back while the outer one
      // still lives.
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
  // An empty byte string is not the same as no sound: playing without a sound does nothing, while
  // this throws.
  const Bytes empty;
  USound sound(&empty);
  EXPECT_THROW(sound.Play(), Failure);
}

// The audio output in place of the system's: what it was asked to play.
class FakeAudioOutput : public AudioOutput {
 public:
  void Play(const PCMSound& sound) override { played.push_back(sound); }
  void Stop() override { ++stops; }
  std::vector<PCMSound> played;
  int stops = 0;
};

TEST(USoundTest, PlayingHandsTheSoundsPCMToTheAudioOutput) {
  ScopedInstall<FakeAudioOutput> output;
  const Bytes wav = sound_files::WAV(1, 1, 22050, 16, {0x00, 0x40, 0x00, 0xC0});
  USound sound(&wav);
  sound.Stop();  // Not played yet: the output is left alone.
  EXPECT_EQ(output->stops, 0);

  sound.Play();
  ASSERT_EQ(output->played.size(), 1u);
  // WAV samples of 16 bits are little-endian and signed: 0x00 0x40 is 0x4000, and 0x00 0xC0 is
  // 0xC000, that is -0x4000.
  EXPECT_EQ(output->played[0], (PCMSound{22050, 1, {0x4000, -0x4000}}));
  sound.Stop();
  EXPECT_EQ(output->stops, 1);

  const Bytes resource =
      sound_files::SoundResource(1, sound_files::StandardHeader(0x1F400000, {0xFF, 0x80}));
  sound.SetSound(&resource);
  sound.Play();
  ASSERT_EQ(output->played.size(), 2u);
  // The header's rate is 16.16 fixed point, so 0x1F400000 is 8000. Its 8-bit samples are centred
  // on 0x80: (0xFF - 0x80) * 256 is 0x7F00, and 0x80 becomes 0.
  EXPECT_EQ(output->played[1], (PCMSound{8000, 1, {0x7F00, 0}}));
}

TEST(USoundTest, SilencedOrUndecodableSoundsReachNoOutput) {
  ScopedInstall<FakeAudioOutput> output;
  const Bytes wav = sound_files::WAV(1, 1, 22050, 16, {0x00, 0x40});
  USound sound(&wav);
  {
    StBeQuiet quiet;
    sound.Play();
    sound.Stop();
  }
  USound chime(&kChime);  // Kept, but no format that becomes PCM.
  chime.Play();
  EXPECT_TRUE(chime.WasPlayed());
  EXPECT_EQ(*chime.GetSound(), kChime);
  EXPECT_TRUE(output->played.empty());
  EXPECT_EQ(output->stops, 0);
}

}  // namespace
