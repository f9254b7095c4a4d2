/*
 * Builds small sound files in memory with the sound_files helpers and checks what
 * SoundDecoder::Decode makes of them. One parameterised test pairs each file with the PCMSound it
 * must give, so rate, channel count and samples are checked together. Expected samples are 16-bit
 * whatever the width in the file, which also fixes how each width is scaled. A second test goes
 * through inputs that must give no sound: codecs that are not read, headers with impossible
 * values, and lengths or offsets that point past the data.
 */
#include "foundation/sound/SoundDecoder.h"

#include <gtest/gtest.h>

#include <cctype>

#include "support/SoundFiles.h"

namespace {

using sound_files::Data;

std::optional<PCMSound> Decode(const Data& data) {
  return SoundDecoder::Decode(data.data(), data.size());
}

PCMSound Sound(std::uint32_t rate, std::uint16_t channels, std::vector<std::int16_t> samples) {
  return {rate, channels, std::move(samples)};
}

// The whole part 0x56EE is 22254 and the fraction 0x8BA3 / 65536 is about 0.545, so rounding to
// the nearest hertz gives the 22255 the format 1 case expects, where cutting the fraction off
// would give 22254.
constexpr std::uint32_t kRate22k = 0x56EE8BA3;  // 22254.5454 as 16.16 fixed.

// The text in what also becomes the test's name, so two cases must still differ once everything
// but letters and digits has turned into underscores.
struct DecodeCase {
  const char* what;
  Data file;
  PCMSound expected;
};

class SoundDecoderTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(SoundDecoderTest, DecodesToSixteenBitPCM) {
  // The presence of a value is asserted, not just expected, because reading an empty optional on
  // the next lines would be undefined.
  const std::optional<PCMSound> sound = Decode(GetParam().file);
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(*sound, GetParam().expected);
}

// WAV samples are little-endian and AIFF ones big-endian, except under "sowt". Unsigned 8-bit
// samples are centred on 0x80, so 0xFF gives (0xFF - 0x80) * 256 = 0x7F00. The 24-bit bytes AA 34
// 12 lose the lowest one and give 0x1234. The floats are 1.0, -2.0 and 0; -2.0 clamps to -1.0 and
// so gives -32767, not -32768. The cut stereo file has five bytes for frames of four, so one frame
// remains and the fifth byte is dropped. One ima4 packet of 34 bytes gives 64 samples.
INSTANTIATE_TEST_SUITE_P(
    Formats, SoundDecoderTest,
    testing::Values(
        DecodeCase{"wav 16-bit stereo",
                   sound_files::WAV(1, 2, 44100, 16, {0x01, 0x00, 0xFF, 0x7F, 0x00, 0x80, 0xFE, 0xFF}),
                   Sound(44100, 2, {1, 32767, -32768, -2})},
        DecodeCase{"wav 8-bit is unsigned", sound_files::WAV(1, 1, 8000, 8, {0x80, 0xFF, 0x00}),
                   Sound(8000, 1, {0, 0x7F00, -32768})},
        DecodeCase{"wav 24-bit keeps the high bytes",
                   sound_files::WAV(1, 1, 48000, 24, {0xAA, 0x34, 0x12, 0x00, 0x00, 0x80}),
                   Sound(48000, 1, {0x1234, -32768})},
        DecodeCase{"wav float clamps",
                   sound_files::WAV(3, 1, 48000, 32,
                                    {0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xC0, 0, 0, 0, 0}),
                   Sound(48000, 1, {32767, -32767, 0})},
        DecodeCase{"wav extensible integer",
                   sound_files::WAV(0, 1, 16000, 16, {0x10, 0x00}, 1), Sound(16000, 1, {16})},
        DecodeCase{"aiff 16-bit", sound_files::AIFF(1, 2, 16, 44100, {0x12, 0x34, 0xFF, 0xFE}),
                   Sound(44100, 1, {0x1234, -2})},
        DecodeCase{"aiff 8-bit is signed", sound_files::AIFF(1, 2, 8, 11025, {0x7F, 0x80}),
                   Sound(11025, 1, {0x7F00, -32768})},
        DecodeCase{"aifc little-endian", sound_files::AIFF(1, 1, 16, 8000, {0x34, 0x12}, "sowt"),
                   Sound(8000, 1, {0x1234})},
        DecodeCase{"aifc uncompressed", sound_files::AIFF(1, 1, 16, 8000, {0x12, 0x34}, "NONE"),
                   Sound(8000, 1, {0x1234})},
        DecodeCase{"snd format 1, standard header",
                   sound_files::SoundResource(1, sound_files::StandardHeader(kRate22k, {0x80, 0xC0})),
                   Sound(22255, 1, {0, 0x4000})},
        DecodeCase{"snd format 2, standard header",
                   sound_files::SoundResource(2, sound_files::StandardHeader(0x1F400000, {0x00})),
                   Sound(8000, 1, {-32768})},
        DecodeCase{"snd extended header, 16-bit stereo",
                   sound_files::SoundResource(
                       1, sound_files::ExtendedHeader(2, 1, 0xAC440000, 16, {0x12, 0x34, 0x80, 0x00})),
                   Sound(44100, 2, {0x1234, -32768})},
        DecodeCase{"a count past the end is cut to the whole frames there",
                   sound_files::WAV(1, 2, 8000, 16, {1, 0, 2, 0, 3}), Sound(8000, 2, {1, 2})},
        DecodeCase{"wav mu-law", sound_files::WAV(7, 1, 8000, 8, {0xFF, 0x80, 0x00}),
                   Sound(8000, 1, {0, 32124, -32124})},
        DecodeCase{"aifc mu-law", sound_files::AIFF(1, 3, 16, 8000, {0xFF, 0x80, 0x00}, "ulaw"),
                   Sound(8000, 1, {0, 32124, -32124})},
        DecodeCase{"snd compressed header, mu-law stereo",
                   sound_files::SoundResource(
                       1, sound_files::CompressedHeader(2, 2, 0x1F400000, "ulaw", {0xFF, 0x80, 0x00, 0xFF})),
                   Sound(8000, 2, {0, 32124, -32124, 0})},
        DecodeCase{"aifc ima4, a silent packet",
                   sound_files::AIFF(1, 1, 16, 8000, Data(34, 0), "ima4"),
                   Sound(8000, 1, std::vector<std::int16_t>(64, 0))},
        DecodeCase{"snd compressed frames past the end",
                   sound_files::SoundResource(
                       1, sound_files::CompressedHeader(1, 500, 0x1F400000, "ulaw", {0x80})),
                   Sound(8000, 1, {32124})},
        DecodeCase{"snd frames past the end",
                   sound_files::SoundResource(
                       1, sound_files::ExtendedHeader(1, 1000, 0x1F400000, 16, {0x00, 0x07})),
                   Sound(8000, 1, {7})}),
    [](const testing::TestParamInfo<DecodeCase>& info) {
      // Test names may not hold blanks or punctuation, so "wav 8-bit is unsigned" becomes
      // "wav_8_bit_is_unsigned".
      std::string name;
      // The cast matters because isalnum is undefined for negative values other than EOF, which a
      // plain char can hold.
      for (const char* c = info.param.what; *c != '\0'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

TEST(SoundDecoderTest, WhatCannotBecomePCMDecodesToNothing) {
  Data hugeChunk = sound_files::WAV(1, 1, 8000, 16, {1, 0});
  // The first chunk follows the 12-byte RIFF header, so its length lies at bytes 16 to 19. At
  // 0xFFFFFFFF, adding it to a 32-bit offset would wrap round to a place inside the file, and the
  // chunk would seem to fit.
  hugeChunk[16] = hugeChunk[17] = hugeChunk[18] = hugeChunk[19] = 0xFF;  // fmt length.
  Data manyCommands = sound_files::SoundResource(2, sound_files::StandardHeader(kRate22k, {1}));
  // Bytes 4 and 5 hold the command count of a format 2 resource, now 65535. At eight bytes a
  // command that is over 500 KB, far more than the resource has, and with the first command's code
  // zeroed below the reader cannot stop at it.
  manyCommands[4] = manyCommands[5] = 0xFF;  // Commands that play nothing, past the end.
  manyCommands[6] = manyCommands[7] = 0x00;
  Data farHeader = sound_files::SoundResource(2, sound_files::StandardHeader(kRate22k, {1}));
  // Byte 10 is the top byte of the first command's big-endian offset to the sound header, which
  // now points nearly 2 GB past the start.
  farHeader[10] = 0x7F;
  // The nine-channel cases carry one whole frame, 9 * 2 = 18 bytes for the WAV and 9 for mu-law,
  // so it is the channel count that is refused and not a lack of data. The 40-bit AIFF likewise
  // has the five bytes of one sample.
  const std::vector<std::pair<const char*, Data>> cases = {
      {"nothing", {}},
      {"unknown bytes", {'M', 'T', 'h', 'd', 0, 0, 0, 6}},
      {"a wav of adpcm", sound_files::WAV(2, 1, 8000, 4, {1, 2, 3, 4})},
      {"a wav without samples", sound_files::WAV(1, 1, 8000, 16, {})},
      {"a wav of nine channels", sound_files::WAV(1, 9, 8000, 16, Data(18, 0))},
      {"a wav whose rate is 0", sound_files::WAV(1, 1, 0, 16, {1, 0})},
      {"a wav whose chunk runs past the end", hugeChunk},
      {"an aiff of 40-bit samples", sound_files::AIFF(1, 1, 40, 8000, {0, 0, 0, 0, 0})},
      {"a compressed sound header cut short",
       sound_files::SoundResource(1, sound_files::StandardHeader(kRate22k, {1, 2}, 0xFE))},
      {"a sound header of MACE",
       sound_files::SoundResource(1, sound_files::CompressedHeader(1, 2, kRate22k, "MAC3", {1, 2, 3, 4}))},
      {"a mu-law sound header of nine channels",
       sound_files::SoundResource(1, sound_files::CompressedHeader(9, 1, kRate22k, "ulaw", Data(9, 0x80)))},
      {"an aifc of a compression nothing reads", sound_files::AIFF(1, 2, 16, 8000, {1, 2, 3, 4}, "QDMC")},
      {"a sound resource of format 3",
       sound_files::SoundResource(3, sound_files::StandardHeader(kRate22k, {1}))},
      {"commands past the end", manyCommands},
      {"a header past the end", farHeader},
  };
  for (const auto& [what, data] : cases) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(Decode(data).has_value());
  }
}

}  // namespace
