// Sounds whose header gives a sample rate no sound plays at are refused, with
// the reason for the person, whichever decoder would read them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/sound/SoundDecoder.h"
#include "support/SoundFiles.h"

namespace {

using sound_files::Data;
using testing::HasSubstr;

// Where the 80-bit rate of an AIFF file of the test helper lies.
constexpr std::size_t kAIFFRate = 28;

// The AIFF file with the rate's ten bytes all zero, as a damaged header has it.
Data WithRateZero(Data aiff) {
  std::fill_n(aiff.begin() + kAIFFRate, 10, 0);
  return aiff;
}

TEST(SoundRatesTest, ARateNoSoundPlaysAtIsRefusedWithTheRateNamed) {
  struct Case {
    const char* what;
    Data sound;
    const char* rate;
  };
  const std::vector<Case> cases = {
      {"a mu-law aifc of rate 0", WithRateZero(sound_files::AIFF(1, 3, 16, 8000, {0xFF, 0x80, 0x00}, "ulaw")),
       "of 0 Hz"},
      {"an aiff of rate 0", WithRateZero(sound_files::AIFF(1, 2, 16, 8000, {0x12, 0x34, 0x56, 0x78})),
       "of 0 Hz"},
      {"an aiff of 1 Hz", sound_files::AIFF(1, 2, 16, 1, {0x12, 0x34, 0x56, 0x78}), "of 1 Hz"},
      {"a wav of 2 Hz", sound_files::WAV(1, 1, 2, 16, {1, 0, 2, 0}), "of 2 Hz"},
      {"a mu-law wav of 1 Hz", sound_files::WAV(7, 1, 1, 8, {0xFF, 0x80}), "of 1 Hz"},
      {"a wav of 500 kHz", sound_files::WAV(1, 1, 500000, 16, {1, 0}), "of 500000 Hz"},
      {"a sound resource of rate 0",
       sound_files::SoundResource(1, sound_files::StandardHeader(0, {0x80, 0xC0})), "of 0 Hz"},
      {"a mu-law sound resource of 1 Hz",
       sound_files::SoundResource(1, sound_files::CompressedHeader(1, 2, 0x10000, "ulaw", {0xFF, 0x80})),
       "of 1 Hz"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    EXPECT_FALSE(SoundDecoder::Decode(each.sound.data(), each.sound.size()).has_value());
    const std::string refusal = SoundDecoder::Refusal(each.sound.data(), each.sound.size());
    EXPECT_THAT(refusal, HasSubstr(std::string("sample rate ") + each.rate));
    EXPECT_THAT(refusal, HasSubstr("from 1000 to 384000 Hz"));
  }
}

TEST(SoundRatesTest, SoundsAtTheRatesSoundsPlayAtAndOtherBytesHaveNoRefusal) {
  const std::vector<Data> sounds = {
      sound_files::WAV(1, 1, 1000, 16, {1, 0}),
      sound_files::AIFF(1, 1, 16, 384000, {0x12, 0x34}),
      sound_files::SoundResource(1, sound_files::StandardHeader(0x56EE8BA3, {0x80})),
      {'M', 'T', 'h', 'd', 0, 0, 0, 6},
      {},
  };
  for (const Data& sound : sounds) {
    EXPECT_EQ(SoundDecoder::Refusal(sound.data(), sound.size()), "");
  }
  EXPECT_TRUE(SoundDecoder::Decode(sounds[0].data(), sounds[0].size()).has_value());
  EXPECT_TRUE(SoundDecoder::Decode(sounds[1].data(), sounds[1].size()).has_value());
}

}  // namespace
