/*
 * These tests pin down conversion between Unicode text and eight-bit encodings in both directions.
 * Each test builds a coder from a Unicode format and an encoding, then compares exact bytes from
 * ToUnicode (eight-bit to Unicode) and FromUnicode (the way back). The two directions can fail or
 * be torn down separately, and text that looks like UTF-16 takes another path through ToUnicode.
 * Many expectations hold zero bytes, so lengths are given explicitly.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/text/Unicoder.h"

namespace {

// A string built from the pointer alone would stop at the first zero byte; the explicit size keeps
// zeros inside and at the end.
std::string Bytes(const char* data, size_t size) {
  return std::string(data, size);
}

}  // namespace

TEST(UnicoderTest, MacRomanRoundTripsEveryByte) {
  Unicoder coder(Unicoder::kUnicodeUTF8Format, Unicoder::kTextEncodingMacRoman);
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all.push_back(char(byte));
  const std::string utf8 = coder.ToUnicode(all);
  // The first 128 characters take one byte each in UTF-8, so offset 0x41 still holds "A"; past
  // 0x7F, offsets and byte values part ways.
  EXPECT_EQ(utf8.substr(0x41, 1), "A");
  EXPECT_NE(utf8.find("\xC3\xA9"), std::string::npos);  // 0x8E
  EXPECT_EQ(coder.FromUnicode(utf8), all);
}

TEST(UnicoderTest, ConvertsBetweenUTF8AndEightBitEncodings) {
  struct Case {
    int encoding;
    std::string eightBit;
    std::string utf8;
  };
  // The same e acute comes from 8E in Mac OS Roman and from E9 in Latin-1, so mixing up the two
  // tables would show here.
  const Case cases[] = {
      {Unicoder::kTextEncodingMacRoman, "caf\x8E \xDB", "caf\xC3\xA9 \xE2\x82\xAC"},
      {Unicoder::kTextEncodingISOLatin1, "caf\xE9 \xA0", "caf\xC3\xA9 \xC2\xA0"},
  };
  for (const auto& c : cases) {
    Unicoder coder(Unicoder::kUnicodeUTF8Format, c.encoding);
    EXPECT_EQ(coder.ToUnicode(c.eightBit), c.utf8);
    EXPECT_EQ(coder.FromUnicode(c.utf8), c.eightBit);
  }
}

TEST(UnicoderTest, UnmappableCharactersGiveSubstitutes) {
  Unicoder roman(Unicoder::kUnicodeUTF8Format, Unicoder::kTextEncodingMacRoman);
  // The literal is split because a hex escape takes in as many hex digits as follow: "\xADb" would
  // be one escape, not a byte and a letter.
  EXPECT_EQ(roman.FromUnicode("a\xE4\xB8\xAD"
                              "b"),
            "a?b");
  // Bytes that are not UTF-8 become U+FFFD on the way in, which Mac OS Roman lacks.
  EXPECT_EQ(roman.FromUnicode("a\xFF"
                              "b"),
            "a?b");
  Unicoder latin1(Unicoder::kUnicodeUTF8Format, Unicoder::kTextEncodingISOLatin1);
  // The substitute depends on the target: the euro sign becomes the control byte 1A in Latin-1,
  // where Mac OS Roman gives a question mark.
  EXPECT_EQ(latin1.FromUnicode("\xE2\x82\xAC"), "\x1A");
}

TEST(UnicoderTest, UTF16FormatReadsAByteOrderMarkAndWritesBigEndian) {
  Unicoder coder(Unicoder::kUnicode16BitFormat, Unicoder::kTextEncodingMacRoman);
  EXPECT_EQ(coder.ToUnicode("a\x8E"), Bytes("\x00"
                                            "a\x00\xE9",
                                            4));
  // Without a mark the bytes are read as big-endian, so 00 61 00 E9 is "a" and e acute. A mark
  // sets the order and is dropped from the result.
  EXPECT_EQ(coder.FromUnicode(Bytes("\x00"
                                    "a\x00\xE9",
                                    4)),
            "a\x8E");
  EXPECT_EQ(coder.FromUnicode(Bytes("\xFE\xFF\x00"
                                    "a",
                                    4)),
            "a");
  EXPECT_EQ(coder.FromUnicode(Bytes("\xFF\xFE"
                                    "a\x00",
                                    4)),
            "a");
}

TEST(UnicoderTest, SeemsToBeUTF16CountsZeroBytesAnywhere) {
  Unicoder coder(Unicoder::kUnicodeUTF8Format, Unicoder::kTextEncodingMacRoman);
  EXPECT_TRUE(coder.SeemsToBeUTF16(Bytes("\0a\0b\0c\0d", 8)));
  EXPECT_TRUE(coder.SeemsToBeUTF16(Bytes("\0\0\0\0", 4)));
  // The literal spells seven bytes; the size of 8 takes in its terminator too, which makes five
  // zeros, none of them at the front.
  EXPECT_TRUE(coder.SeemsToBeUTF16(Bytes("a\0b\0c\0\0", 8)));
  // Three zero bytes fall one short of the four that the check needs.
  EXPECT_FALSE(coder.SeemsToBeUTF16(Bytes("\0a\0b\0c", 6)));
  EXPECT_FALSE(coder.SeemsToBeUTF16(""));
}

TEST(UnicoderTest, ToUnicodeTakesTheUTF16DetourOnlyWithFourZeroBytes) {
  Unicoder coder(Unicoder::kUnicodeUTF8Format, Unicoder::kTextEncodingMacRoman);
  // Read as UTF-16 down to Latin-1 (E9), then back up as Mac OS Roman (E9 is E grave).
  EXPECT_EQ(coder.ToUnicode(Bytes("\0a\0b\0c\0\xE9", 8)), "abc\xC3\x88");
  EXPECT_EQ(coder.ToUnicode(Bytes("\0a\0b\0c", 6)), Bytes("\0a\0b\0c", 6));

  // The detour always answers in UTF-8.
  Unicoder utf16(Unicoder::kUnicode16BitFormat, Unicoder::kTextEncodingMacRoman);
  EXPECT_EQ(utf16.ToUnicode(Bytes("\xFF\xFEz\0y\0x\0w\0", 10)), "zyxw");
}

TEST(UnicoderTest, EmptyTextStaysEmpty) {
  Unicoder coder(Unicoder::kUnicodeUTF8Format, Unicoder::kTextEncodingMacRoman);
  EXPECT_EQ(coder.FromUnicode(""), "");
  EXPECT_EQ(coder.ToUnicode(""), "");
}

TEST(UnicoderTest, ConverterNotMadeGivesEmptyText) {
  Unicoder unknownEncoding(Unicoder::kUnicodeUTF8Format, 0x7E);
  EXPECT_EQ(unknownEncoding.FromUnicode("abc"), "");
  EXPECT_EQ(unknownEncoding.ToUnicode("abc"), "");
  Unicoder unknownFormat(1, Unicoder::kTextEncodingMacRoman);
  EXPECT_EQ(unknownFormat.ToUnicode("abc"), "");

  Unicoder coder(Unicoder::kUnicodeUTF8Format, Unicoder::kTextEncodingMacRoman);
  // Each cleanup ends one direction and leaves the other working, so ToUnicode still answers until
  // its own converter goes.
  coder.CleanupFromUnicode();
  EXPECT_EQ(coder.FromUnicode("abc"), "");
  EXPECT_EQ(coder.ToUnicode("abc"), "abc");
  coder.CleanupToUnicode();
  EXPECT_EQ(coder.ToUnicode("abc"), "");
}
