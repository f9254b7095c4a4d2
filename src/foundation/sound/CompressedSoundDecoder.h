// Decodes through libsndfile the compressed sounds the program's own decoder
// leaves silent: WAV and AIFC files whose samples are compressed (mu-law,
// A-law, IMA and Microsoft ADPCM, GSM 6.10 ...), and the samples of a Mac
// sound resource whose compressed header names a compression libsndfile reads
// ('ulaw', 'alaw', 'ima4'), handed to it as an AIFC. MACE and anything else
// libsndfile cannot read stays silent. The sound is read from memory, its
// channels, rate and length held within the same bounds as the other formats'.
// libsndfile is opened the first time a sound gets here; when it cannot be,
// decoding throws Failure saying so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/sound/PCMSound.h"

class CompressedSoundDecoder {
 public:
  // A WAV or AIFC file; nothing for any other kind of file.
  static std::optional<PCMSound> Decode(const std::uint8_t* data, std::size_t size);
  // The compressed samples of a sound resource: `compression` is the header's
  // format code, `packets` its frame count (packets, for IMA).
  static std::optional<PCMSound> DecodeSamples(std::string_view compression, std::uint16_t channels,
                                               std::uint32_t packets, std::uint32_t sampleRate,
                                               const std::uint8_t* samples, std::size_t size);
};
