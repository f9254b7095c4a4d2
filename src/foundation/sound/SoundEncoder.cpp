/*
 * Builds the whole file in one byte vector: the fixed header, then the samples, each number going
 * through a small writer that puts the low byte first whatever the machine's own byte order.
 */
#include "foundation/sound/SoundEncoder.h"

namespace {

constexpr std::uint16_t kBitsPerSample = 16;

class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  void Tag(const char* tag) { bytes_.insert(bytes_.end(), tag, tag + 4); }
  void U16(std::uint16_t value) {
    bytes_.push_back(std::uint8_t(value & 0xFF));
    bytes_.push_back(std::uint8_t(value >> 8));
  }
  void U32(std::uint32_t value) {
    U16(std::uint16_t(value & 0xFFFF));
    U16(std::uint16_t(value >> 16));
  }

 private:
  std::vector<std::uint8_t>& bytes_;
};

}  // namespace

std::vector<std::uint8_t> SoundEncoder::EncodeWAV(const PCMSound& sound) {
  const std::uint32_t dataSize = std::uint32_t(sound.samples.size() * sizeof(std::int16_t));
  // Bytes in one frame, a sample for each channel: 2 channels * 16 / 8 = 4.
  const std::uint16_t blockAlign = std::uint16_t(sound.channels * kBitsPerSample / 8);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kWAVHeaderSize + dataSize);
  LittleEndianWriter out(bytes);
  out.Tag("RIFF");
  // The size leaves out the tag and size field before it: 100 bytes of samples give 44 - 8 + 100 =
  // 136.
  out.U32(std::uint32_t(kWAVHeaderSize - 8 + dataSize));
  out.Tag("WAVE");
  out.Tag("fmt ");
  out.U32(16);
  out.U16(1);  // integer PCM
  out.U16(sound.channels);
  out.U32(sound.sampleRate);
  out.U32(sound.sampleRate * blockAlign);
  out.U16(blockAlign);
  out.U16(kBitsPerSample);
  out.Tag("data");
  out.U32(dataSize);
  for (const std::int16_t sample : sound.samples) out.U16(std::uint16_t(sample));
  return bytes;
}
