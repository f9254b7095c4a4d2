// Turns the sound formats a note may carry into PCM for the audio output: the
// Mac's sampled sound resources ('snd ' formats 1 and 2 whose sound command
// points at a standard, extended or compressed sound header), WAV (integer PCM of 8 to 32
// bits and 32-bit float) and AIFF or AIFC (uncompressed); compressed ones go
// to CompressedSoundDecoder. Anything else, a damaged sound or a compression
// no decoder reads included, decodes to nothing: such a sound stays silent and
// its bytes are kept as they are. Every offset and count is checked
// against the bytes; a count that runs past them is cut to the whole frames
// that are there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/sound/PCMSound.h"

class SoundDecoder {
 public:
  // The sound in whichever of the three formats its bytes are; nothing for a
  // sound Refusal refuses.
  static std::optional<PCMSound> Decode(const std::uint8_t* data, std::size_t size);
  // Why a sound of one of the three formats is refused, for the person: the
  // sample rate its header gives is outside the rates a sound plays at. Empty
  // for any other sound.
  static std::string Refusal(const std::uint8_t* data, std::size_t size);

  static std::optional<PCMSound> DecodeSoundResource(const std::uint8_t* data, std::size_t size);
  static std::optional<PCMSound> DecodeWAV(const std::uint8_t* data, std::size_t size);
  static std::optional<PCMSound> DecodeAIFF(const std::uint8_t* data, std::size_t size);
};
