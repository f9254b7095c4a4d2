// Small sound files built in memory for the decoder and the sound tests: WAV,
// AIFF and Mac sound resources around sample bytes the test gives.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace sound_files {

using Data = std::vector<std::uint8_t>;

// `bytes` bytes of the value; those beyond its eight are zeros.
inline void BigEndian(Data& data, std::uint64_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) data.push_back(i < 8 ? std::uint8_t(value >> (8 * i)) : 0);
}
inline void LittleEndian(Data& data, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) data.push_back(std::uint8_t(value >> (8 * i)));
}
inline void Tag(Data& data, const std::string& tag) {
  data.insert(data.end(), tag.begin(), tag.end());
}
inline void Append(Data& data, const Data& more) {
  data.insert(data.end(), more.begin(), more.end());
}

// A WAV file of one format chunk (`formatTag`, with the extensible form's
// sub-format when `extensibleAs` is not 0) and one data chunk.
inline Data WAV(std::uint16_t formatTag, std::uint16_t channels, std::uint32_t rate,
                std::uint16_t bits, const Data& samples, std::uint16_t extensibleAs = 0) {
  Data format;
  LittleEndian(format, extensibleAs != 0 ? 0xFFFE : formatTag, 2);
  LittleEndian(format, channels, 2);
  LittleEndian(format, rate, 4);
  LittleEndian(format, rate * channels * bits / 8, 4);
  LittleEndian(format, channels * bits / 8, 2);
  LittleEndian(format, bits, 2);
  if (extensibleAs != 0) {
    LittleEndian(format, 22, 2);
    LittleEndian(format, bits, 2);
    LittleEndian(format, 0, 4);
    LittleEndian(format, extensibleAs, 2);
    format.resize(format.size() + 14);
  }
  Data file;
  Tag(file, "RIFF");
  LittleEndian(file, 4 + 8 + format.size() + 8 + samples.size(), 4);
  Tag(file, "WAVE");
  Tag(file, "fmt ");
  LittleEndian(file, format.size(), 4);
  Append(file, format);
  Tag(file, "data");
  LittleEndian(file, samples.size(), 4);
  Append(file, samples);
  return file;
}

// The 80-bit extended float of a whole rate.
inline void ExtendedRate(Data& data, std::uint32_t rate) {
  const int top = std::bit_width(rate) - 1;
  BigEndian(data, 16383 + top, 2);
  BigEndian(data, std::uint64_t(rate) << (63 - top), 8);
}

// An AIFF file (an AIFC one when `compression` is given) of `frames` frames.
inline Data AIFF(std::uint16_t channels, std::uint32_t frames, std::uint16_t bits,
                 std::uint32_t rate, const Data& samples, const std::string& compression = "") {
  Data common;
  BigEndian(common, channels, 2);
  BigEndian(common, frames, 4);
  BigEndian(common, bits, 2);
  ExtendedRate(common, rate);
  if (!compression.empty()) {
    Tag(common, compression);
    common.push_back(0);  // An empty name, padded.
    common.push_back(0);
  }
  Data file;
  Tag(file, "FORM");
  BigEndian(file, 4 + 8 + common.size() + 16 + samples.size(), 4);
  Tag(file, compression.empty() ? "AIFF" : "AIFC");
  Tag(file, "COMM");
  BigEndian(file, common.size(), 4);
  Append(file, common);
  Tag(file, "SSND");
  BigEndian(file, 8 + samples.size(), 4);
  BigEndian(file, 0, 8);  // Offset and block size.
  Append(file, samples);
  return file;
}

// A sound resource of `format` 1 (with one data format) or 2 whose buffer
// command plays `header`, which follows the command.
inline Data SoundResource(int format, const Data& header) {
  Data resource;
  BigEndian(resource, format, 2);
  if (format == 1) {
    BigEndian(resource, 1, 2);           // One data format:
    BigEndian(resource, 5, 2);           //   sampled synthesizer,
    BigEndian(resource, 0x00000080, 4);  //   mono.
  } else {
    BigEndian(resource, 0, 2);  // Reference count.
  }
  BigEndian(resource, 1, 2);  // One command: bufferCmd with an offset.
  BigEndian(resource, 0x8051, 2);
  BigEndian(resource, 0, 2);
  BigEndian(resource, resource.size() + 4, 4);
  Append(resource, header);
  return resource;
}

// A standard sound header: 8-bit unsigned mono at a 16.16 fixed rate.
inline Data StandardHeader(std::uint32_t fixedRate, const Data& samples,
                           std::uint8_t encoding = 0x00) {
  Data header;
  BigEndian(header, 0, 4);  // Samples follow.
  BigEndian(header, samples.size(), 4);
  BigEndian(header, fixedRate, 4);
  BigEndian(header, 0, 8);  // Loop.
  header.push_back(encoding);
  header.push_back(60);  // Base note.
  Append(header, samples);
  return header;
}

// The fields an extended and a compressed sound header share, up to their
// marker chunk.
inline Data LongHeaderStart(std::uint32_t channels, std::uint32_t frames, std::uint32_t fixedRate,
                            std::uint8_t encoding) {
  Data header;
  BigEndian(header, 0, 4);
  BigEndian(header, channels, 4);
  BigEndian(header, fixedRate, 4);
  BigEndian(header, 0, 8);
  header.push_back(encoding);
  header.push_back(60);
  BigEndian(header, frames, 4);
  ExtendedRate(header, fixedRate >> 16);
  return header;
}

// An extended sound header of `frames` frames.
inline Data ExtendedHeader(std::uint32_t channels, std::uint32_t frames, std::uint32_t fixedRate,
                           std::uint16_t bits, const Data& samples) {
  Data header = LongHeaderStart(channels, frames, fixedRate, 0xFF);
  BigEndian(header, 0, 12);  // Marker, instrument and recording chunks.
  BigEndian(header, bits, 2);
  BigEndian(header, 0, 14);  // Reserved.
  Append(header, samples);
  return header;
}

// A compressed sound header of `frames` frames (packets, for IMA) in the
// compression `format` names.
inline Data CompressedHeader(std::uint32_t channels, std::uint32_t frames, std::uint32_t fixedRate,
                             const std::string& format, const Data& samples) {
  Data header = LongHeaderStart(channels, frames, fixedRate, 0xFE);
  BigEndian(header, 0, 4);  // Marker chunk.
  Tag(header, format);
  BigEndian(header, 0, 12);  // Reserved, state and left-over samples.
  BigEndian(header, 0xFFFF, 2);  // Compression named by the format.
  BigEndian(header, 0, 4);  // Packet size and synthesizer.
  BigEndian(header, 16, 2);
  Append(header, samples);
  return header;
}

}  // namespace sound_files
