/*
 * Checks Base64 encoding and decoding against known texts and by round trips. The encoder breaks
 * lines after 76 characters with a carriage return and ends the text with one more. The decoder
 * takes six bits from each character of the alphabet and passes over the rest, so other line ends,
 * blanks and missing padding do no harm. Base64Decoder is also driven one character at a time, and
 * the block and stream overloads are compared with the string ones.
 */
#include "foundation/text/Base64.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "foundation/core/Failure.h"

namespace {

// The step of 7 is odd, so the low eight bits run through all 256 byte values before they repeat;
// 1000 bytes cover every value.
std::string Bytes(std::size_t count) {
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) bytes += char(i * 7 + 3);
  return bytes;
}

std::string Decoded(const std::string& text) {
  const Base64::Block block = Base64::DecodeToHandle(text);
  return std::string(block.begin(), block.end());
}

TEST(Base64Test, EncodesGroupsPaddingAndTheFinalReturn) {
  const struct {
    std::string bytes;
    // For "a", 0x61, the bits are 011000 and 01 padded to 010000, or 24 and 16, which are Y and Q.
    std::string text;
  } cases[] = {
      {"", "\r"},        {"a", "YQ==\r"},        {"ab", "YWI=\r"},
      {"abc", "YWJj\r"}, {"abcd", "YWJjZA==\r"}, {std::string("\0\xFF\x10", 3), "AP8Q\r"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64::Encode(c.bytes), c.text) << c.text;
    EXPECT_EQ(Decoded(c.text), c.bytes) << c.text;
  }
}

TEST(Base64Test, LinesHoldSeventySixCharacters) {
  // 57 bytes are 19 groups of three and fill exactly 76 characters, so the line's return and the
  // final one stand side by side.
  const std::string full = Base64::Encode(Bytes(57));
  ASSERT_EQ(full.size(), 78u);
  EXPECT_EQ(full.find('\r'), 76u);
  EXPECT_EQ(full.substr(76), "\r\r");

  const std::string more = Base64::Encode(Bytes(58));
  ASSERT_EQ(more.size(), 76u + 1 + 4 + 1);
  EXPECT_EQ(more[76], '\r');
  EXPECT_EQ(more.substr(79), "==\r");

  const std::string longer = Base64::Encode(Bytes(1000));
  std::size_t start = 0;
  for (std::size_t end = longer.find('\r'); end != std::string::npos;
       start = end + 1, end = longer.find('\r', start)) {
    EXPECT_LE(end - start, 76u);
    // Only the last line may be shorter: 1000 bytes fill 17 lines of 57 and leave 31 bytes, or 44
    // characters.
    if (end + 1 < longer.size()) {
      EXPECT_EQ(end - start, 76u);
    }
  }
  EXPECT_EQ(Decoded(longer), Bytes(1000));
}

TEST(Base64Test, DecodingSkipsLineEndsBlanksAndPadding) {
  const std::string bytes = Bytes(100);
  std::string text = Base64::Encode(bytes);
  std::string withFeeds, withBoth, unpadded;
  for (char c : text) {
    withFeeds += c == '\r' ? '\n' : c;
    withBoth += c == '\r' ? std::string("\r\n ") : std::string(1, c);
    if (c != '=') unpadded += c;
  }
  EXPECT_EQ(Decoded(withFeeds), bytes);
  EXPECT_EQ(Decoded(withBoth), bytes);
  EXPECT_EQ(Decoded(unpadded), bytes);
  EXPECT_EQ(Decoded("Y W\tJ*j"), "abc");
}

// One character carries six bits, too few for a byte, so "Y" gives nothing and the fifth character
// of "YWJjZ" is dropped.
TEST(Base64Test, HighBitIsIgnoredAndLeftoverBitsDropped) {
  std::string high = "YWJj";
  for (char& c : high) c = char(c | 0x80);
  EXPECT_EQ(Decoded(high), "abc");
  EXPECT_EQ(Decoded("Y"), "");
  EXPECT_EQ(Decoded("YWJjZ"), "abc");
  EXPECT_EQ(Decoded("not base64 at all!"), Decoded("notbase64atall"));
}

// Padding reports -1 and other skipped characters -2. The six bits of '/' alone complete no byte,
// so the output stays empty.
TEST(Base64Test, DecoderReportsWhatItSaw) {
  Base64Decoder decoder;
  decoder('/');
  EXPECT_EQ(decoder.LastValue(), 63);
  decoder('=');
  EXPECT_EQ(decoder.LastValue(), -1);
  decoder('\r');
  EXPECT_EQ(decoder.LastValue(), -2);
  EXPECT_TRUE(decoder.Output().empty());
}

TEST(Base64Test, BlocksAndStreams) {
  const Base64::Block block = Base64::ToHandle("abc");
  EXPECT_EQ(block, (Base64::Block{'a', 'b', 'c'}));
  EXPECT_EQ(Base64::Encode(block), "YWJj\r");
  std::ostringstream out;
  Base64::Encode(out, &block);
  EXPECT_EQ(out.str(), "YWJj\r");
  try {
    // The cast gives the null a type, which selects the overload that takes a pointer to a block.
    Base64::Encode(out, static_cast<const Base64::Block*>(nullptr));
    FAIL() << "a missing block must fail";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
}

}  // namespace
