// A recorded sound kept as WAV reads back as the same PCM, so that it plays.
#include "foundation/sound/SoundEncoder.h"

#include <gtest/gtest.h>

#include "foundation/sound/SoundDecoder.h"

namespace {

TEST(SoundEncoderTest, WAVReadsBackAsTheSameSound) {
  struct Case {
    const char* what;
    PCMSound sound;
  };
  const Case cases[] = {
      {"mono at good quality", {22050, 1, {0, 1, -1, 32767, -32768, 1234}}},
      {"stereo", {44100, 2, {100, -100, 200, -200}}},
      {"many frames", {8000, 1, std::vector<std::int16_t>(10000, -7)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::uint8_t> bytes = SoundEncoder::EncodeWAV(c.sound);
    EXPECT_EQ(bytes.size(), SoundEncoder::kWAVHeaderSize + 2 * c.sound.samples.size());
    const std::optional<PCMSound> decoded = SoundDecoder::Decode(bytes.data(), bytes.size());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, c.sound);
  }
}

}  // namespace
