// The system's sound output: installed with the platform, and quiet where the
// machine has no sound device (as on a build server).
#include "platform/AudioOutputQt.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>

#include "platform/GuiApplication.h"
#include "platform/PlatformFactoryQt.h"

namespace {

TEST(AudioOutputQtTest, ThePlatformInstallsTheSystemsOutput) {
  PlatformFactoryQt::InstallPlatform();
  EXPECT_NE(dynamic_cast<AudioOutputQt*>(AudioOutput::Installed()), nullptr);
}

TEST(AudioOutputQtTest, PlayingWithoutADeviceIsQuietlySilent) {
  EnsureGuiApplication();
  AudioOutputQt output;
  const PCMSound sound{8000, 1, std::vector<std::int16_t>(800, 1000)};
  output.Play(sound);
  if (QMediaDevices::defaultAudioOutput().isNull()) {
    EXPECT_FALSE(output.IsPlaying());
  }
  output.Play(PCMSound{8000, 1, {}});  // Nothing to play stops the sound before.
  EXPECT_FALSE(output.IsPlaying());
  output.Play(sound);
  output.Stop();
  EXPECT_FALSE(output.IsPlaying());
}

}  // namespace
