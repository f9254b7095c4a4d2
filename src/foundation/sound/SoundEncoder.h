// Writes PCM as a WAV file (16-bit integer samples), the form in which a
// recorded sound is kept in a note: SoundDecoder reads it back for playing.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/sound/PCMSound.h"

class SoundEncoder {
 public:
  // The bytes of a WAV file holding the sound.
  static std::vector<std::uint8_t> EncodeWAV(const PCMSound& sound);
  // The bytes the file adds to the samples.
  static constexpr std::size_t kWAVHeaderSize = 44;
};
