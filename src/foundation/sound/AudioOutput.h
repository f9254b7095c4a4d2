// The one sound channel the whole program shares: playing a sound replaces
// whatever was playing and returns at once, the sound going on in the
// background. The platform installs the system's output at start-up and tests
// install a fake; with none installed every sound is silent.
#pragma once

#include <memory>

#include "foundation/sound/PCMSound.h"

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Starts the sound, cutting off the one playing.
  virtual void Play(const PCMSound& sound) = 0;
  // Silences whatever is playing.
  virtual void Stop() = 0;

  // Installs the output used from now on (null: none); returns the one it replaces.
  static std::unique_ptr<AudioOutput> Install(std::unique_ptr<AudioOutput> output);
  // The installed output; null when there is none.
  static AudioOutput* Installed();
};
