/*
 * Turns the bytes of a WAV, AIFF or AIFC file, or of a sound resource, into interleaved 16-bit
 * samples. Decode first refuses a declared rate that is out of range, then picks a parser by the
 * leading tags. Each parser finds the format fields and the place of the samples, describes them
 * in a Layout and leaves the conversion to Samples. Compressed data goes to
 * CompressedSoundDecoder. All header reads pass through a Reader, whose failure flag must be
 * checked before the values are relied on.
 */
#include "foundation/sound/SoundDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <string_view>

#include "foundation/sound/CompressedSoundDecoder.h"

namespace {

constexpr std::uint32_t kMaxChannels = 8;

// Sound commands that play the sound header at their second parameter, an
// offset into the resource when the high bit of the command is set.
constexpr std::uint16_t kDataOffsetFlag = 0x8000;
constexpr std::uint16_t kSoundCmd = 80;
constexpr std::uint16_t kBufferCmd = 81;
// The encodings of a sound header.
constexpr std::uint8_t kStandardHeader = 0x00;
constexpr std::uint8_t kExtendedHeader = 0xFF;
constexpr std::uint8_t kCompressedHeader = 0xFE;
// Where the four-character compression code lies, counted from the start of the sound header.
constexpr std::size_t kCompressedFormatOffset = 40;
// The header sizes are also the distance from the header's start to its first sample byte.
constexpr std::size_t kStandardHeaderSize = 22;
constexpr std::size_t kExtendedHeaderSize = 64;

constexpr std::uint16_t kWAVInteger = 1;
constexpr std::uint16_t kWAVFloat = 3;
// With this tag the real format code stands further on in the chunk; DecodeWAV fetches it from
// there.
constexpr std::uint16_t kWAVExtensible = 0xFFFE;

// Reads integers of either byte order; a read outside the bytes answers 0 and
// marks the reader failed, so a header is checked once after all its reads.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t Size() const { return size_; }
  bool Failed() const { return failed_; }
  bool Has(std::uint64_t offset, std::uint64_t count) const {
    // Subtracting after the first test avoids the sum offset + count, which could wrap round for a
    // huge offset and seem to fit.
    return offset <= size_ && count <= size_ - offset;
  }
  // Makes no check of its own: the caller must have established that the offset is within the
  // bytes.
  const std::uint8_t* At(std::uint64_t offset) const { return data_ + offset; }
  bool Is(std::size_t offset, const char (&tag)[5]) const {
    return Has(offset, 4) && std::memcmp(data_ + offset, tag, 4) == 0;
  }

  std::uint32_t BigEndian(std::uint64_t offset, int bytes) { return Read(offset, bytes, true); }
  std::uint32_t LittleEndian(std::uint64_t offset, int bytes) {
    return Read(offset, bytes, false);
  }

 private:
  std::uint32_t Read(std::uint64_t offset, int bytes, bool bigEndian) {
    if (!Has(offset, std::uint64_t(bytes))) {
      failed_ = true;
      return 0;
    }
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
      // The most significant byte is taken first in either order: the bytes 12 34 (hex) give
      // 0x1234 as big-endian and 0x3412 as little-endian.
      const int index = bigEndian ? i : bytes - 1 - i;
      value = (value << 8) | data_[offset + std::uint64_t(index)];
    }
    return value;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  // Once set it stays set, so one test after a run of reads covers them all.
  bool failed_ = false;
};

enum class Encoding { kUnsigned8, kSigned8, kBigEndian, kLittleEndian, kFloat };

// How the samples of a format lie in its bytes.
struct Layout {
  // DecodeWAV and DecodeAIFF fill the first three fields by position, so their order matters.
  std::uint32_t sampleRate = 0;
  std::uint32_t channels = 0;
  std::uint32_t bytesPerSample = 0;
  Encoding encoding = Encoding::kBigEndian;
};

// Scales one sample to 16 bits. Integers wider than that keep only their two most significant
// bytes. The two byte-order encodings need at least two bytes per sample and the float encoding
// needs four; the callers see to that.
std::int16_t SampleAt(const std::uint8_t* at, std::uint32_t bytes, Encoding encoding) {
  switch (encoding) {
    case Encoding::kUnsigned8:
      // Unsigned samples have their silence at 128: 0 becomes -32768, 128 becomes 0 and 255
      // becomes 32512.
      return std::int16_t((int(at[0]) - 128) * 256);
    case Encoding::kSigned8:
      return std::int16_t(std::int8_t(at[0]) * 256);
    case Encoding::kBigEndian:
      return std::int16_t((at[0] << 8) | at[1]);
    case Encoding::kLittleEndian:
      // The most significant bytes come last here: for a 24-bit sample these are at[2] and at[1],
      // and at[0] is dropped.
      return std::int16_t((at[bytes - 1] << 8) | at[bytes - 2]);
    case Encoding::kFloat: {
      const std::uint32_t bits = std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 |
                                 std::uint32_t(at[2]) << 16 | std::uint32_t(at[3]) << 24;
      float value;
      std::memcpy(&value, &bits, sizeof value);
      // NaN would pass through the clamp unchanged, and lround has no defined result for it.
      if (std::isnan(value)) return 0;
      // Values beyond full scale are clipped rather than wrapped: 1.5 gives 32767 and -1.0 gives
      // -32767.
      return std::int16_t(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    }
  }
  return 0;
}

// The samples of `frames` frames from `offset`, cut to the whole frames that
// are there; nothing for a layout out of range or without any frame.
std::optional<PCMSound> Samples(const Reader& bytes, std::uint64_t offset, std::uint64_t frames,
                                const Layout& layout) {
  if (layout.channels == 0 || layout.channels > kMaxChannels) return std::nullopt;
  if (layout.sampleRate < PCMSound::kLowestRate || layout.sampleRate > PCMSound::kHighestRate) {
    return std::nullopt;
  }
  // Without this test the subtraction below would wrap to a huge count of remaining bytes.
  if (offset > bytes.Size()) return std::nullopt;
  const std::uint64_t frameBytes = std::uint64_t(layout.channels) * layout.bytesPerSample;
  // A header may promise more than is there: 10 bytes left of 16-bit stereo make 10 / 4 = 2
  // frames. The layout must have a nonzero sample size, or this divides by zero.
  frames = std::min<std::uint64_t>(frames, (bytes.Size() - offset) / frameBytes);
  if (frames == 0) return std::nullopt;
  PCMSound sound;
  sound.sampleRate = layout.sampleRate;
  sound.channels = std::uint16_t(layout.channels);
  sound.samples.reserve(frames * layout.channels);
  const std::uint8_t* at = bytes.At(offset);
  for (std::uint64_t i = 0; i < frames * layout.channels; ++i, at += layout.bytesPerSample)
    sound.samples.push_back(SampleAt(at, layout.bytesPerSample, layout.encoding));
  return sound;
}

// A rate in the 16.16 fixed-point form of sound headers, to the nearest whole.
std::uint32_t FixedRate(std::uint32_t fixed) {
  // Adding a half before the shift rounds: 0x56EE8BA3, about 22254.55, gives 22255. The sum is
  // done in 64 bits because the largest rates would overflow 32.
  return std::uint32_t((std::uint64_t(fixed) + 0x8000) >> 16);
}

// The 80-bit extended float of AIFF; 0 for a negative one.
double ExtendedNumber(Reader& bytes, std::uint64_t offset) {
  const std::uint32_t signAndExponent = bytes.BigEndian(offset, 2);
  const std::uint64_t mantissa =
      std::uint64_t(bytes.BigEndian(offset + 2, 4)) << 32 | bytes.BigEndian(offset + 6, 4);
  if ((signAndExponent & 0x8000) != 0 || mantissa == 0) return 0;
  // The mantissa is a whole 64-bit number with its leading 1 in bit 63, hence the further 63 off
  // the exponent. For 44100 the exponent field is 16398 and the mantissa 0xAC44 shifted left by
  // 48, so the scale is 2 to the power -48 and 44100 is left.
  return std::ldexp(double(mantissa), int(signAndExponent & 0x7FFF) - 16383 - 63);
}

// The rate to the nearest whole; 0 when out of range.
std::uint32_t ExtendedRate(Reader& bytes, std::uint64_t offset) {
  const double rate = ExtendedNumber(bytes, offset);
  // The range is tested before rounding, so lround never gets an infinite or huge number. The 0 is
  // then refused by Samples as too low a rate.
  return rate >= 1 && rate <= PCMSound::kHighestRate ? std::uint32_t(std::lround(rate)) : 0;
}

// The offset of the sound header that the resource's first sound or buffer
// command plays; nothing when it has none.
std::optional<std::uint32_t> SoundHeaderOffset(Reader& bytes) {
  std::uint64_t at;
  switch (bytes.BigEndian(0, 2)) {
    case 1:  // Data formats of six bytes each, then the commands.
      // With one data format the command count is at 4 + 6 = 10 and the first command at 12.
      at = 4 + std::uint64_t(bytes.BigEndian(2, 2)) * 6;
      break;
    case 2:  // A reference count, then the commands.
      at = 4;
      break;
    default:
      return std::nullopt;
  }
  const std::uint32_t commands = bytes.BigEndian(at, 2);
  // A count larger than the resource ends at the first read outside the bytes, not after up to
  // 65535 rounds.
  for (std::uint32_t i = 0; i < commands && !bytes.Failed(); ++i) {
    // A command takes eight bytes: a two-byte code, a two-byte first parameter and a four-byte
    // second one, which holds the offset.
    const std::uint64_t command = at + 2 + std::uint64_t(i) * 8;
    const std::uint16_t code = std::uint16_t(bytes.BigEndian(command, 2));
    // Code 0x8051 has the flag set and leaves 0x51, which is 81, a buffer command. Commands
    // without the flag are passed over, since their parameter is no offset into the resource.
    const std::uint16_t kind = code & ~kDataOffsetFlag;
    if ((code & kDataOffsetFlag) != 0 && (kind == kSoundCmd || kind == kBufferCmd))
      return bytes.BigEndian(command + 4, 4);
  }
  return std::nullopt;
}

// The sample rate the first chunk of that kind gives, of a chunked file whose
// chunk lengths are read by `length`.
template <typename Length, typename Rate>
std::optional<double> ChunkRate(Reader& bytes, const char (&kind)[5], Length length, Rate rate) {
  // The first chunk follows the 12 bytes of file tag, length and type tag.
  for (std::uint64_t chunk = 12; bytes.Has(chunk, 8);) {
    const std::uint64_t size = length(chunk + 4);
    if (bytes.Is(chunk, kind)) return rate(chunk + 8);
    // Chunks start at even offsets, so an odd length has one pad byte after it: a length of 5
    // moves on by 8 + 5 + 1 = 14. The step is at least 8, so the loop ends even on lengths of 0.
    chunk += 8 + size + (size & 1);
  }
  return std::nullopt;
}

// The sample rate the header of a sound gives; nothing where it has none.
std::optional<double> DeclaredRate(Reader& bytes) {
  std::optional<double> rate;
  if (bytes.Is(0, "RIFF") && bytes.Is(8, "WAVE")) {
    rate = ChunkRate(
        bytes, "fmt ", [&](std::uint64_t at) { return bytes.LittleEndian(at, 4); },
        [&](std::uint64_t body) { return double(bytes.LittleEndian(body + 4, 4)); });
  } else if (bytes.Is(0, "FORM") && (bytes.Is(8, "AIFF") || bytes.Is(8, "AIFC"))) {
    rate = ChunkRate(
        bytes, "COMM", [&](std::uint64_t at) { return bytes.BigEndian(at, 4); },
        [&](std::uint64_t body) { return ExtendedNumber(bytes, body + 8); });
  } else if (const std::optional<std::uint32_t> header = SoundHeaderOffset(bytes)) {
    // Divided as a fraction, not rounded, so that Refusal can judge and show the rate as the
    // header states it.
    rate = bytes.BigEndian(*header + 8, 4) / 65536.0;
  }
  // A header cut short yields zeros for the missing bytes, which must not be reported as a
  // declared rate of 0.
  if (bytes.Failed()) return std::nullopt;
  return rate;
}

}  // namespace

// Gives a reason only for a rate that can be read and lies out of range. An empty answer does not
// mean the sound can be decoded: data without a recognisable header gets one too.
std::string SoundDecoder::Refusal(const std::uint8_t* data, std::size_t size) {
  Reader bytes(data, size);
  const std::optional<double> rate = DeclaredRate(bytes);
  if (!rate || (*rate >= PCMSound::kLowestRate && *rate <= PCMSound::kHighestRate)) return {};
  std::ostringstream text;
  text << "its sample rate of " << std::setprecision(6) << *rate << " Hz is not one from "
       << PCMSound::kLowestRate << " to " << PCMSound::kHighestRate << " Hz";
  return text.str();
}

std::optional<PCMSound> SoundDecoder::Decode(const std::uint8_t* data, std::size_t size) {
  // libsndfile reads a rate below 1 as 1, so a refused rate never reaches it.
  if (!Refusal(data, size).empty()) return std::nullopt;
  const Reader bytes(data, size);
  std::optional<PCMSound> sound;
  if (bytes.Is(0, "RIFF") && bytes.Is(8, "WAVE")) {
    sound = DecodeWAV(data, size);
  } else if (bytes.Is(0, "FORM") && (bytes.Is(8, "AIFF") || bytes.Is(8, "AIFC"))) {
    sound = DecodeAIFF(data, size);
  } else {
    // Returned directly, without the fallback below, because DecodeSoundResource itself hands
    // compressed samples on.
    return DecodeSoundResource(data, size);
  }
  // The parsers above answer nothing for codings they do not read, and the whole file then goes to
  // libsndfile.
  return sound ? sound : CompressedSoundDecoder::Decode(data, size);
}

std::optional<PCMSound> SoundDecoder::DecodeSoundResource(const std::uint8_t* data,
                                                          std::size_t size) {
  Reader bytes(data, size);
  const std::optional<std::uint32_t> header = SoundHeaderOffset(bytes);
  // A failed read answers 0, which would otherwise pass for a header at the start of the resource.
  if (!header || bytes.Failed()) return std::nullopt;
  Layout layout;
  layout.sampleRate = FixedRate(bytes.BigEndian(*header + 8, 4));
  std::uint64_t frames = 0;
  std::uint64_t samples = 0;
  // The byte at 20 tells the kinds of header apart and decides what the field at 4 means: the
  // frame count in a standard header, the channel count in the others.
  switch (bytes.BigEndian(*header + 20, 1)) {
    case kStandardHeader:
      layout.channels = 1;
      layout.bytesPerSample = 1;
      frames = bytes.BigEndian(*header + 4, 4);
      samples = *header + kStandardHeaderSize;
      break;
    case kExtendedHeader:
      layout.channels = bytes.BigEndian(*header + 4, 4);
      frames = bytes.BigEndian(*header + 22, 4);
      layout.bytesPerSample = bytes.BigEndian(*header + 48, 2) / 8;
      samples = *header + kExtendedHeaderSize;
      break;
    case kCompressedHeader: {
      const std::uint64_t format = *header + kCompressedFormatOffset;
      // Asks whether the header ends within the bytes. The compression code is read straight from
      // memory below, and size - start must not wrap.
      if (!bytes.Has(*header + kExtendedHeaderSize, 0)) return std::nullopt;
      const std::string_view compression(reinterpret_cast<const char*>(data + format), 4);
      const std::uint64_t start = *header + kExtendedHeaderSize;
      // The channel count is capped, not just cut to 16 bits: 65537 would turn into 1 and be
      // accepted, while 65535 is refused as too many.
      return CompressedSoundDecoder::DecodeSamples(
          compression, std::uint16_t(std::min<std::uint64_t>(bytes.BigEndian(*header + 4, 4), 0xFFFF)),
          bytes.BigEndian(*header + 22, 4), layout.sampleRate, data + start, size - start);
    }
    default:
      return std::nullopt;
  }
  if (bytes.Failed()) return std::nullopt;
  // Two-byte samples keep the Layout's default, big-endian; any other size is not read.
  if (layout.bytesPerSample == 1)
    layout.encoding = Encoding::kUnsigned8;
  else if (layout.bytesPerSample != 2)
    return std::nullopt;
  return Samples(bytes, samples, frames, layout);
}

std::optional<PCMSound> SoundDecoder::DecodeWAV(const std::uint8_t* data, std::size_t size) {
  Reader bytes(data, size);
  std::optional<Layout> layout;
  std::optional<std::uint64_t> samples;
  std::uint64_t sampleBytes = 0;
  // Walks the whole file and only notes where things are, so the format and data chunks may come
  // in either order. If a kind occurs twice, the later one counts.
  for (std::uint64_t chunk = 12; bytes.Has(chunk, 8);) {
    const std::uint64_t length = bytes.LittleEndian(chunk + 4, 4);
    const std::uint64_t body = chunk + 8;
    if (bytes.Is(chunk, "fmt ") && length >= 16) {
      std::uint16_t format = std::uint16_t(bytes.LittleEndian(body, 2));
      // The first two bytes of the extended format's identifier, at 24, hold the actual format
      // code; a length of 26 is the least that includes them.
      if (format == kWAVExtensible && length >= 26)
        format = std::uint16_t(bytes.LittleEndian(body + 24, 2));
      const std::uint32_t bits = bytes.LittleEndian(body + 14, 2);
      Layout found{bytes.LittleEndian(body + 4, 4), bytes.LittleEndian(body + 2, 2), bits / 8};
      if (format == kWAVFloat && bits == 32)
        found.encoding = Encoding::kFloat;
      else if (format == kWAVInteger && bits == 8)
        found.encoding = Encoding::kUnsigned8;
      else if (format == kWAVInteger && (bits == 16 || bits == 24 || bits == 32))
        found.encoding = Encoding::kLittleEndian;
      else
        return std::nullopt;
      layout = found;
    } else if (bytes.Is(chunk, "data")) {
      samples = body;
      sampleBytes = length;
    }
    // A data length running past the end puts the next chunk outside the bytes and ends the loop;
    // Samples then cuts the sound to what is there.
    chunk = body + length + (length & 1);
  }
  if (!layout || !samples || bytes.Failed()) return std::nullopt;
  const std::uint64_t frameBytes = std::uint64_t(layout->channels) * layout->bytesPerSample;
  // The accepted sample sizes are at least one byte, so this is the case of zero channels.
  if (frameBytes == 0) return std::nullopt;
  return Samples(bytes, *samples, sampleBytes / frameBytes, *layout);
}

std::optional<PCMSound> SoundDecoder::DecodeAIFF(const std::uint8_t* data, std::size_t size) {
  Reader bytes(data, size);
  const bool compressible = bytes.Is(8, "AIFC");
  std::optional<Layout> layout;
  std::uint64_t frames = 0;
  std::optional<std::uint64_t> samples;
  for (std::uint64_t chunk = 12; bytes.Has(chunk, 8);) {
    const std::uint64_t length = bytes.BigEndian(chunk + 4, 4);
    const std::uint64_t body = chunk + 8;
    // The plain fields fill 18 bytes: channels at 0, frames at 2, bits at 6 and the ten-byte rate
    // at 8. An AIFC file puts its compression code after them, hence the 22 below.
    if (bytes.Is(chunk, "COMM") && length >= 18) {
      const std::uint32_t bits = bytes.BigEndian(body + 6, 2);
      // Sample sizes are rounded up to whole bytes: 12 bits take (12 + 7) / 8 = 2.
      Layout found{ExtendedRate(bytes, body + 8), bytes.BigEndian(body, 2), (bits + 7) / 8};
      if (bits == 0 || bits > 32) return std::nullopt;
      found.encoding = found.bytesPerSample == 1 ? Encoding::kSigned8 : Encoding::kBigEndian;
      if (compressible && length >= 22 && !bytes.Is(body + 18, "NONE") &&
          !bytes.Is(body + 18, "twos")) {
        // Of the other codes only sowt, the byte-swapped form, is read here, and only for samples
        // wider than a byte. Everything else answers nothing, so that Decode tries libsndfile.
        if (!bytes.Is(body + 18, "sowt") || found.bytesPerSample == 1) return std::nullopt;
        found.encoding = Encoding::kLittleEndian;
      }
      frames = bytes.BigEndian(body + 2, 4);
      layout = found;
    } else if (bytes.Is(chunk, "SSND") && length >= 8) {
      // The chunk opens with two four-byte fields, and the first says how many bytes to skip after
      // them before the samples begin.
      samples = body + 8 + bytes.BigEndian(body, 4);
    }
    chunk = body + length + (length & 1);
  }
  if (!layout || !samples || bytes.Failed()) return std::nullopt;
  return Samples(bytes, *samples, frames, *layout);
}
