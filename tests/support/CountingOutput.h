// The audio output in place of the desktop's, installed for a test's scope:
// how often it was asked to play and to stop.
#pragma once

#include "foundation/sound/AudioOutput.h"

class CountingOutput : public AudioOutput {
 public:
  void Play(const PCMSound&) override { ++plays; }
  void Stop() override { ++stops; }
  int plays = 0;
  int stops = 0;
};
