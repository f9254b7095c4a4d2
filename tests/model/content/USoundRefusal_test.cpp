// A note's sound whose header gives a rate no sound plays at reaches no
// output, and the person is told why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "foundation/sound/AudioOutput.h"
#include "model/content/USound.h"
#include "support/CountingOutput.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"
#include "support/SoundFiles.h"

namespace {

using testing::ElementsAre;

TEST(USoundRefusalTest, ASoundAtOneHertzIsNotPlayedAndTheRateIsNamed) {
  ScopedInstall<CountingOutput> output;
  ScopedInstall<ScriptedDialogs> dialogs;
  const Bytes hum = sound_files::WAV(7, 1, 1, 8, {0xFF, 0x80, 0x00});
  USound sound(&hum);
  sound.Play();
  EXPECT_EQ(output->plays, 0);
  EXPECT_THAT(dialogs->Warnings(),
              ElementsAre("The sound was not played: its sample rate of 1 Hz is not one from 1000 "
                          "to 384000 Hz."));

  const Bytes chime = sound_files::WAV(1, 1, 8000, 16, {0x00, 0x40});
  sound.SetSound(&chime);
  sound.Play();
  EXPECT_EQ(output->plays, 1);
  EXPECT_EQ(dialogs->Warnings().size(), 1u);
}

}  // namespace
