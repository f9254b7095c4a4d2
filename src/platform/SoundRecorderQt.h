// The system's sound recorder: the recording dialog over the default sound
// input, its recording kept as a WAV file. Without a sound input the user is
// told so and nothing is recorded.
#pragma once

#include "foundation/sound/SoundRecorder.h"

class SoundRecorderQt : public SoundRecorder {
 public:
  std::optional<std::vector<std::uint8_t>> Record(SPoint where, std::size_t capacity) override;
};
