// A sound ready for the audio output: signed 16-bit samples, the channels of
// each frame interleaved, at a number of frames per second.
#pragma once

#include <cstdint>
#include <vector>

struct PCMSound {
  // The rates a sound may play at: below the lowest no sound is heard, only
  // hours of a hum (a damaged header's rate of 0 reads as 1).
  static constexpr std::uint32_t kLowestRate = 1000;
  static constexpr std::uint32_t kHighestRate = 384000;

  std::uint32_t sampleRate = 0;
  std::uint16_t channels = 0;
  std::vector<std::int16_t> samples;

  std::size_t FrameCount() const { return channels == 0 ? 0 : samples.size() / channels; }
  bool operator==(const PCMSound&) const = default;
};
