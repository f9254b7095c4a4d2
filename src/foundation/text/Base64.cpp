/*
 * Encoding turns each three bytes into four characters and pads the one or two left over. Decoding
 * runs the other way through Base64Decoder, which gathers six bits a character and gives out a
 * byte as soon as eight are waiting, so its state carries over from one call to the next.
 */
#include "foundation/text/Base64.h"

#include <array>
#include <sstream>

#include "foundation/core/Failure.h"

namespace {

constexpr char kCarriageReturn = '\r';
// Past this many characters on a line, the line ends: 19 groups of four a line.
constexpr int kLineLimit = 72;
constexpr int kBitsPerCharacter = 6;

}  // namespace

const char Base64::Table[65] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void Base64::Encode(std::ostream& out, const void* bytes, std::size_t length) {
  const auto* in = static_cast<const std::uint8_t*>(bytes);
  const std::size_t groups = length / 3;
  int lineLength = 0;
  for (std::size_t g = 0; g < groups; ++g, in += 3) {
    const std::uint8_t b0 = in[0], b1 = in[1], b2 = in[2];
    // The bytes 4D 61 6E split into the six-bit values 19, 22, 5 and 46, written as TWFu.
    out << Table[b0 >> 2] << Table[((b0 << 4) & 0x3F) | (b1 >> 4)]
        << Table[((b1 << 2) & 0x3F) | (b2 >> 6)] << Table[b2 & 0x3F];
    lineLength += 4;
    if (lineLength > kLineLimit) {
      out << kCarriageReturn;
      lineLength = 0;
    }
  }
  // The loop has moved `in` past the full groups, so it points at the bytes left over: 4D alone
  // gives TQ==, and 4D 61 gives TWE=.
  switch (length % 3) {
    case 1:
      out << Table[in[0] >> 2] << Table[(in[0] & 3) << 4] << "==";
      break;
    case 2:
      out << Table[in[0] >> 2] << Table[((in[0] << 4) & 0x3F) | (in[1] >> 4)]
          << Table[(in[1] & 0x0F) << 2] << '=';
      break;
    default:
      break;
  }
  // Written whatever the length, so empty input gives a lone carriage return.
  out << kCarriageReturn;
}

void Base64::Encode(std::ostream& out, const Block* block) {
  ThrowIfNot(block != nullptr, "Base64 of a missing block");
  Encode(out, block->data(), block->size());
}

std::string Base64::Encode(const Block& block) {
  std::ostringstream out;
  Encode(out, block.data(), block.size());
  return out.str();
}

std::string Base64::Encode(const std::string& text) {
  std::ostringstream out;
  Encode(out, text.data(), text.size());
  return out.str();
}

Base64::Block Base64::ToHandle(const std::string& text) {
  return Block(text.begin(), text.end());
}

Base64::Block Base64::DecodeToHandle(const std::string& text) {
  Base64Decoder decoder;
  for (char c : text) decoder(c);
  return decoder.Output();
}

const std::int8_t* Base64Decoder::DecodeTable() {
  static const std::array<std::int8_t, 256> table = [] {
    std::array<std::int8_t, 256> entries;
    entries.fill(-2);
    for (int i = 0; i < 64; ++i) {
      const auto c = static_cast<std::uint8_t>(Base64::Table[i]);
      entries[c] = entries[c | 0x80] = static_cast<std::int8_t>(i);
    }
    entries['='] = entries['=' | 0x80] = -1;
    return entries;
  }();
  return table.data();
}

void Base64Decoder::operator()(char c) {
  // The high bit is masked off before the lookup, so the byte 0xC1 reads as A (0x41).
  lastValue_ = DecodeTable()[static_cast<std::uint8_t>(c) & 0x7F];
  // Leaving before the accumulator changes lets line ends fall anywhere, even inside a group of
  // four.
  if (lastValue_ < 0) return;
  accumulator_ = (accumulator_ << kBitsPerCharacter) | std::uint32_t(lastValue_);
  bitCount_ += kBitsPerCharacter;
  // Over four characters the count goes 6, 12 to 4, 10 to 2 and 8 to 0, giving three bytes. Bits
  // already written stay in the accumulator until later shifts push them out; the mask hides them.
  while (bitCount_ > 7) {
    output_.push_back(static_cast<std::uint8_t>((accumulator_ >> (bitCount_ - 8)) & 0xFF));
    bitCount_ -= 8;
  }
}
