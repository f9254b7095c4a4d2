#include "foundation/sound/CompressedSoundDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "foundation/core/SharedLibrary.h"

namespace {

constexpr int kMaxChannels = 8;
// Ten minutes of stereo at 48 kHz: a longer sound is cut there.
constexpr std::size_t kMaxSamples = std::size_t(48000) * 60 * 10 * 2;
constexpr sf_count_t kBlockFrames = 4096;
// An IMA packet: 2 bytes of state and 32 of samples, 64 samples per channel.
constexpr std::uint32_t kIMAPacketBytes = 34;

// libsndfile, opened the first time a compressed sound is decoded rather than
// at start, with the codec libraries it brings along.
struct Sndfile {
  explicit Sndfile(SharedLibrary& library) {
    library.Find(open_virtual, "sf_open_virtual");
    library.Find(readf_short, "sf_readf_short");
    library.Find(close, "sf_close");
  }

  // Throws Failure saying what is missing when libsndfile cannot be had.
  static const Sndfile& Get() {
    static SharedLibrary library("libsndfile.so.1", "The sound library");
    static const Sndfile sndfile(library);
    library.ThrowIfProblem();
    return sndfile;
  }

  decltype(&sf_open_virtual) open_virtual = nullptr;
  decltype(&sf_readf_short) readf_short = nullptr;
  decltype(&sf_close) close = nullptr;
};

// The bytes libsndfile reads, as a file.
struct Memory {
  const std::uint8_t* data;
  sf_count_t size;
  sf_count_t at = 0;
};

Memory& Of(void* user) { return *static_cast<Memory*>(user); }

SF_VIRTUAL_IO MemoryIO() {
  SF_VIRTUAL_IO io{};
  io.get_filelen = [](void* user) { return Of(user).size; };
  io.seek = [](sf_count_t offset, int whence, void* user) {
    Memory& memory = Of(user);
    const sf_count_t from = whence == SEEK_CUR ? memory.at : whence == SEEK_END ? memory.size : 0;
    memory.at = std::clamp<sf_count_t>(from + offset, 0, memory.size);
    return memory.at;
  };
  io.read = [](void* out, sf_count_t count, void* user) {
    Memory& memory = Of(user);
    const sf_count_t read = std::clamp<sf_count_t>(count, 0, memory.size - memory.at);
    std::copy_n(memory.data + memory.at, read, static_cast<std::uint8_t*>(out));
    memory.at += read;
    return read;
  };
  io.write = [](const void*, sf_count_t, void*) -> sf_count_t { return 0; };
  io.tell = [](void* user) { return Of(user).at; };
  return io;
}

bool IsWAVOrAIFF(int format) {
  const int type = format & SF_FORMAT_TYPEMASK;
  return type == SF_FORMAT_WAV || type == SF_FORMAT_WAVEX || type == SF_FORMAT_AIFF;
}

void Put(std::vector<std::uint8_t>& bytes, std::uint32_t value, int count) {
  for (int shift = 8 * (count - 1); shift >= 0; shift -= 8) bytes.push_back(std::uint8_t(value >> shift));
}

void Put(std::vector<std::uint8_t>& bytes, std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

// The 80-bit extended number of a whole rate.
void PutExtended(std::vector<std::uint8_t>& bytes, std::uint32_t rate) {
  int exponent = 0;
  std::uint64_t mantissa = rate;
  while (mantissa != 0 && (mantissa & (std::uint64_t(1) << 63)) == 0) {
    mantissa <<= 1;
    ++exponent;
  }
  Put(bytes, rate == 0 ? 0 : std::uint32_t(16383 + 63 - exponent), 2);
  Put(bytes, std::uint32_t(mantissa >> 32), 4);
  Put(bytes, std::uint32_t(mantissa), 4);
}

// The bytes the samples take: a packet per frame for IMA, a byte per sample
// for the logarithmic codings; 0 for a compression that is not read.
std::size_t SampleBytes(std::string_view compression, std::uint16_t channels, std::uint32_t packets) {
  if (compression == "ima4") return std::size_t(packets) * kIMAPacketBytes * channels;
  if (compression == "ulaw" || compression == "alaw") return std::size_t(packets) * channels;
  return 0;
}

}  // namespace

std::optional<PCMSound> CompressedSoundDecoder::Decode(const std::uint8_t* data, std::size_t size) {
  const Sndfile& sndfile = Sndfile::Get();
  Memory memory{data, sf_count_t(size)};
  SF_VIRTUAL_IO io = MemoryIO();
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sndfile.open_virtual(&io, SFM_READ, &info, &memory),
                                                         sndfile.close);
  if (file == nullptr || !IsWAVOrAIFF(info.format)) return std::nullopt;
  if (info.channels < 1 || info.channels > kMaxChannels) return std::nullopt;
  if (info.samplerate < int(PCMSound::kLowestRate) || info.samplerate > int(PCMSound::kHighestRate)) {
    return std::nullopt;
  }
  PCMSound sound{std::uint32_t(info.samplerate), std::uint16_t(info.channels), {}};
  std::vector<short> block(std::size_t(kBlockFrames * info.channels));
  while (sound.samples.size() < kMaxSamples) {
    const sf_count_t frames = sndfile.readf_short(file.get(), block.data(), kBlockFrames);
    if (frames <= 0) break;
    sound.samples.insert(sound.samples.end(), block.begin(), block.begin() + frames * info.channels);
  }
  if (sound.samples.empty()) return std::nullopt;
  return sound;
}

std::optional<PCMSound> CompressedSoundDecoder::DecodeSamples(std::string_view compression,
                                                              std::uint16_t channels, std::uint32_t packets,
                                                              std::uint32_t sampleRate,
                                                              const std::uint8_t* samples, std::size_t size) {
  if (channels == 0 || channels > kMaxChannels) return std::nullopt;
  if (sampleRate < PCMSound::kLowestRate || sampleRate > PCMSound::kHighestRate) return std::nullopt;
  // A count that runs past the bytes is cut to the whole packets that are there.
  const std::size_t packetBytes = SampleBytes(compression, channels, 1);
  if (packetBytes == 0) return std::nullopt;
  packets = std::uint32_t(std::min<std::size_t>(packets, size / packetBytes));
  const std::size_t bytes = SampleBytes(compression, channels, packets);
  std::vector<std::uint8_t> aifc;
  Put(aifc, "FORM");
  Put(aifc, std::uint32_t(4 + 12 + 8 + 24 + 16 + bytes + (bytes & 1)), 4);
  Put(aifc, "AIFC");
  Put(aifc, "FVER");
  Put(aifc, 4, 4);
  Put(aifc, 0xA2805140, 4);
  Put(aifc, "COMM");
  Put(aifc, 24, 4);
  Put(aifc, channels, 2);
  Put(aifc, packets, 4);
  Put(aifc, 16, 2);
  PutExtended(aifc, sampleRate);
  Put(aifc, compression);
  Put(aifc, 0, 2);  // an empty name, padded
  Put(aifc, "SSND");
  Put(aifc, std::uint32_t(8 + bytes), 4);
  Put(aifc, 0, 4);
  Put(aifc, 0, 4);
  aifc.insert(aifc.end(), samples, samples + bytes);
  if ((bytes & 1) != 0) aifc.push_back(0);
  return Decode(aifc.data(), aifc.size());
}
