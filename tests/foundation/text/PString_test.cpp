/*
 * Checks a string that can be read both as a Pascal string, with a leading length byte, and as a
 * zero-terminated C string, and that holds at most 255 bytes of text. Values go through
 * construction, assignment, truncation and copying, and ExpectForms then compares both forms with
 * the expected bytes. A test that writes straight into one form calls CtoPstr or PtoCstr to bring
 * the other into line before it compares them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/core/Failure.h"
#include "foundation/text/PString.h"

namespace {

std::string Text(const PString& text) {
  // The length comes from size(), so zero bytes inside the text are kept; the + 1 steps over the
  // length byte.
  return std::string(reinterpret_cast<const char*>(text.p_str()) + 1, text.size());
}

// Both forms must hold the same bytes.
void ExpectForms(const PString& text, const std::string& expected) {
  EXPECT_EQ(Text(text), expected);
  EXPECT_EQ(text.size(), expected.size());
  // This reads up to the terminator, so it also shows that the C form ends where the Pascal length
  // says.
  EXPECT_STREQ(text.c_str(), expected.c_str());
}

std::string Pascal(const std::string& bytes) {
  // One byte holds the length, so callers pass at most 255 bytes; 300 would be stored as 44.
  return std::string(1, char(bytes.size())) + bytes;
}

const unsigned char* AsPascal(const std::string& pascal) {
  // The pointer reaches into the argument's own buffer. Given a temporary, it is valid only until
  // the end of the full expression.
  return reinterpret_cast<const unsigned char*>(pascal.data());
}

const std::string kEAcute = "\xC3\xA9";

}  // namespace

TEST(PStringTest, ConstructionCutsToTheLimitLessOne) {
  struct Case {
    std::string text;
    int limit;
    std::string expected;
  };
  // The limit counts the length byte: 4 leaves 3 bytes of text, 1 leaves none and 256 leaves the
  // full 255. Zero or a negative limit leaves just the cap of 255. A cut inside a character moves
  // back to its start: three two-byte letters at limit 4 have room for 3 bytes, and 2 are kept.
  const Case cases[] = {
      {"abcdef", 4, "abc"},
      {"abcdef", 0, "abcdef"},
      {"abcdef", -3, "abcdef"},
      {"abcdef", 1, ""},
      {"abcdef", 7, "abcdef"},
      {std::string(300, 'x'), 0, std::string(255, 'x')},
      {std::string(300, 'x'), 300, std::string(255, 'x')},
      {std::string(300, 'x'), 256, std::string(255, 'x')},
      {std::string(300, 'x'), 255, std::string(254, 'x')},
      // Never inside a UTF-8 character.
      {kEAcute + kEAcute + kEAcute, 4, kEAcute},
      {"a\xF0\x9F\x98\x80", 5, "a"},
      {"a\xF0\x9F\x98\x80", 6, "a\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    ExpectForms(PString(c.text.c_str(), c.limit), c.expected);
    ExpectForms(PString(c.text, c.limit), c.expected);
    // A length byte cannot state 300, so those cases go through the other two constructors alone.
    if (c.text.size() <= 255) ExpectForms(PString(AsPascal(Pascal(c.text)), c.limit), c.expected);
  }
}

TEST(PStringTest, TheByteCapNeverSplitsAUTF8Character) {
  std::string accents;
  // 128 letters of two bytes make 256, so the cap falls between the halves of the last letter and
  // 254 bytes remain.
  for (int i = 0; i < 128; ++i) accents += kEAcute;
  ExpectForms(PString(accents.c_str()), accents.substr(0, 254));
  ExpectForms(PString(accents), accents.substr(0, 254));
  PString assigned;
  assigned = accents;
  ExpectForms(assigned, accents.substr(0, 254));

  // Continuation bytes without a lead byte are no character: cut where the cap falls.
  const std::string stray(300, '\x80');
  ExpectForms(PString(stray), stray.substr(0, 255));
  // The cap takes the last of these 256 bytes, which leaves E2 as a lead byte without its whole
  // character, so it goes too.
  const std::string truncated = std::string(254, 'a') + "\xE2\x82";
  ExpectForms(PString(truncated), std::string(254, 'a'));
}

TEST(PStringTest, StandardStringsStopAtAZeroByteOnAssignmentOnly) {
  const std::string withZero("ab\0cd", 5);
  PString constructed(withZero);
  EXPECT_EQ(Text(constructed), withZero);
  EXPECT_STREQ(constructed.c_str(), "ab");

  PString assigned;
  assigned = withZero;
  ExpectForms(assigned, "ab");
}

TEST(PStringTest, AssignmentAndComparison) {
  PString text("menu");
  EXPECT_TRUE(text == "menu");
  EXPECT_TRUE(text == PString("menu"));
  EXPECT_TRUE(text == AsPascal(Pascal("menu")));
  EXPECT_TRUE(text != "Menu");
  EXPECT_TRUE(text != PString("men"));
  EXPECT_TRUE(text != AsPascal(Pascal("menus")));

  text = AsPascal(Pascal("other"));
  ExpectForms(text, "other");
  text = "third";
  ExpectForms(text, "third");
  text = std::string(400, 'y');
  ExpectForms(text, std::string(255, 'y'));
  PString copy;
  copy = text;
  ExpectForms(copy, std::string(255, 'y'));
  // The source is the object's own buffer, so assignment must cope with reading and writing the
  // same memory.
  copy = copy.p_str();
  ExpectForms(copy, std::string(255, 'y'));

  // The typed pointer selects the const char* overload; a bare nullptr would fit the unsigned char
  // one equally well.
  const char* none = nullptr;
  PString fromNull(none);
  EXPECT_TRUE(fromNull.empty());
  EXPECT_TRUE(fromNull == none);
}

TEST(PStringTest, ConvertingBetweenFormsAfterWritingIntoOne) {
  PString text("abc");
  // The write leaves the length byte at 3, so CtoPstr has to measure the text again and store 6.
  std::strcpy(text.c_str(), "longer");
  EXPECT_EQ(text.CtoPstr(), text.p_str());
  ExpectForms(text, "longer");

  unsigned char* pascal = text.p_str();
  pascal[0] = 2;
  EXPECT_STREQ(text.PtoCstr(), "lo");
  ExpectForms(text, "lo");
}

TEST(PStringTest, Truncate) {
  struct Case {
    int size;
    std::string expected;
  };
  const std::string full(255, 'z');
  // The size includes the length byte, so 2 keeps one character and 255 keeps 254. Unlike the
  // constructor's limit, zero or less empties the text.
  const Case cases[] = {
      {0, ""}, {-4, ""}, {1, ""}, {2, "z"}, {256, full}, {300, full}, {255, full.substr(1)},
  };
  for (const auto& c : cases) {
    PString text(full);
    text.Truncate(c.size);
    ExpectForms(text, c.expected);
  }
  PString accented(kEAcute + kEAcute);
  accented.Truncate(4);
  ExpectForms(accented, kEAcute);
}

TEST(PStringTest, RemoveSpecialMenuCharacters) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // A hyphen is replaced only at the start; later ones stay. Each replaced character becomes one
  // space, so the length holds.
  const Case cases[] = {
      {"-a/b;c(d^e!f<g\rh", " a b c d e f g h"},
      {"a)b-c>d" + kEAcute, "a)b-c>d" + kEAcute},
      {"", "..."},
      {"-", " "},
  };
  for (const auto& c : cases) {
    PString text(c.text);
    text.RemoveSpecialMenuCharacters();
    ExpectForms(text, c.expected);
  }
}

TEST(PStringTest, CopyToShortensTheValueToo) {
  PString text(std::string(40, 'q'));
  unsigned char destination[256] = {};
  text.CopyTo(destination, 32);
  EXPECT_EQ(destination[0], 31);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(destination) + 1, 31), std::string(31, 'q'));
  ExpectForms(text, std::string(31, 'q'));

  unsigned char whole[256] = {};
  // Zero sets no limit, yet 31 bytes arrive because the call above already shortened the source.
  text.CopyTo(whole, 0);
  EXPECT_EQ(whole[0], 31);

  PString accented(kEAcute + kEAcute);
  unsigned char small[8] = {};
  accented.CopyTo(small, 4);
  EXPECT_EQ(small[0], 2);

  EXPECT_THROW(text.CopyTo(nullptr, 10), Failure);
}
