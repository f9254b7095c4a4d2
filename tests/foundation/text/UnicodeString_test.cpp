/*
 * Checks a string that can hold its text as Mac OS Roman bytes, UTF-8 bytes or an ICU string and
 * makes one form from another when asked. Texts go in as bytes with a flag for their encoding, or
 * as an ICU string, and results are mostly read back as UTF-8. Sizes, positions, substrings and
 * iterators count UTF-16 code units, so a character above U+FFFF counts as two. Ill-formed UTF-8
 * has no ICU form, and the tests fix what each call gives then. Edits and assignments must also
 * replace the forms made earlier, which is why several tests ask for a form before changing the
 * text.
 */
#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/text/UnicodeString.h"

namespace {

// The flag marks the bytes as UTF-8; tests that pass false give Mac OS Roman bytes.
UnicodeString UTF8Text(const std::string& bytes) {
  return UnicodeString(bytes, true);
}

// "a", U+1F600 (a surrogate pair), "b".
const std::string kWithPair =
    "a\xF0\x9F\x98\x80"
    "b";

// In order: a byte that UTF-8 does not use, a character cut short, an overlong slash, an encoded
// surrogate and a value above U+10FFFF.
const std::string kInvalidUTF8[] = {
    "\xFF", "abc\xC3", "\xC0\xAF", "a\xED\xA0\x80z", "\xF4\x90\x80\x80",
};

}  // namespace

TEST(UnicodeStringTest, ByteFormsConvertOnceAndStay) {
  UnicodeString plain = UTF8Text("abc");
  EXPECT_EQ(plain.MacRoman(), "abc");
  EXPECT_EQ(plain.MacRoman(), "abc");
  EXPECT_EQ(plain.UTF8(), "abc");

  UnicodeString accented = UTF8Text("caf\xC3\xA9 \xE2\x82\xAC");
  // In Mac OS Roman the accented e is the byte 0x8E and the euro sign 0xDB.
  EXPECT_EQ(accented.MacRoman(), "caf\x8E \xDB");

  UnicodeString fromRoman("caf\x8E", false);
  EXPECT_EQ(fromRoman.UTF8(), "caf\xC3\xA9");
  // Four characters give four units, although the UTF-8 form just made has five bytes.
  EXPECT_EQ(fromRoman.size(), 4);
  EXPECT_EQ(fromRoman.MacRoman(), "caf\x8E");

  // Without a Mac OS Roman equivalent: the converter's substitution character.
  EXPECT_EQ(UTF8Text("a\xE4\xB8\xAD"
                     "b")
                .MacRoman(),
            "a?b");
}

TEST(UnicodeStringTest, EmptyLooksAtTheCurrentByteFormOnly) {
  EXPECT_TRUE(UnicodeString().empty());
  EXPECT_TRUE(UTF8Text("").empty());
  EXPECT_TRUE(UnicodeString("", false).empty());
  EXPECT_FALSE(UnicodeString("x", false).empty());
  // This text has no ICU form and so a size of 0, yet it is not empty: empty() and size() == 0 are
  // not interchangeable.
  EXPECT_FALSE(UTF8Text("\xFF").empty());
}

TEST(UnicodeStringTest, SizeAndAtCountUTF16CodeUnits) {
  UnicodeString text = UTF8Text(kWithPair);
  // The pair takes two units between a and b, so six bytes of UTF-8 make a size of 4.
  ASSERT_EQ(text.size(), 4);
  EXPECT_EQ(text.length(), 4);
  EXPECT_EQ(text.at(0), u'a');
  EXPECT_EQ(text.at(1), 0xD83D);
  EXPECT_EQ(text.at(2), 0xDE00);
  EXPECT_EQ(text.at(3), u'b');
  // An index past the end or below zero gives 0 instead of failing.
  EXPECT_EQ(text.at(4), 0);
  EXPECT_EQ(text.at(-1), 0);
  EXPECT_EQ(UTF8Text("h\xC3\xA9llo").size(), 5);
}

TEST(UnicodeStringTest, SubstrClampsStartAndCount) {
  struct Case {
    std::string text;
    long start;
    long count;
    std::string expected;
  };
  // A negative start becomes 0 without shortening the count, so (-3, 2) gives "he". In the text
  // with the pair at units 1 and 2, (0, 2) would end inside it and ends at 1, giving "a"; (2, 1)
  // starts at 1 but still ends at 3, giving the whole pair for a count of one.
  const Case cases[] = {
      {"hello", -3, 2, "he"},
      {"hello", 4, 10, "o"},
      {"hello", 9, 1, ""},
      {"hello", 1, -5, ""},
      {"hello", 0, 5, "hello"},
      {"h\xC3\xA9llo", 1, 2, "\xC3\xA9l"},
      // A cut inside a surrogate pair moves back to the pair's start.
      {kWithPair, 0, 2, "a"},
      {kWithPair, 1, 1, ""},
      {kWithPair, 2, 1, "\xF0\x9F\x98\x80"},
      {kWithPair, 2, 2,
       "\xF0\x9F\x98\x80"
       "b"},
      {kWithPair, 1, 2, "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UTF8Text(c.text).substr(c.start, c.count).UTF8(), c.expected)
        << c.text << " " << c.start << " " << c.count;
  }
}

TEST(UnicodeStringTest, SubstrToTheEndJoinsBackWithTheHead) {
  UnicodeString text = UTF8Text(kWithPair);
  EXPECT_EQ(UTF8Text("hello").substr(2).UTF8(), "llo");
  EXPECT_EQ(UTF8Text("hello").substr(-2).UTF8(), "hello");
  EXPECT_EQ(UTF8Text("hello").substr(7).UTF8(), "");
  // At cut 2 the head ends at unit 1 and the tail starts there too. If the two ends moved in
  // different directions, the pair would be lost or doubled.
  for (long cut = 0; cut <= text.size(); ++cut) {
    EXPECT_EQ(text.substr(0, cut).UTF8() + text.substr(cut).UTF8(), kWithPair) << cut;
  }
}

TEST(UnicodeStringTest, InvalidUTF8HasNoSystemStringAndNeverFails) {
  for (const auto& bytes : kInvalidUTF8) {
    UnicodeString text = UTF8Text(bytes);
    EXPECT_EQ(text.SystemString(), nullptr);
    EXPECT_EQ(text.CreateSystemString(), nullptr);
    EXPECT_EQ(text.size(), 0);
    EXPECT_EQ(text.at(0), 0);
    EXPECT_EQ(text.substr(0, 3).UTF8(), "");
    // With no ICU form to work on, the mappings and edits leave the bytes as they are.
    EXPECT_EQ(text.Lowercase().UTF8(), bytes);
    EXPECT_EQ(text.Uppercase().UTF8(), bytes);
    EXPECT_EQ(text.RemoveControlCharacters().UTF8(), bytes);
    EXPECT_EQ(text.EscapeSlashes().UTF8(), bytes);
    // Even compared with itself such a text is not equal here, so a caller cannot rely on that for
    // ill-formed input.
    EXPECT_FALSE(text.EqualCaseInsensitive(text));
    // Ill-formed text sorts before valid text, even before the empty one. The reverse and the
    // comparison with itself must be false, or sorting would have no strict order.
    EXPECT_TRUE(text.Less(UTF8Text("")));
    EXPECT_FALSE(UTF8Text("").Less(text));
    EXPECT_FALSE(text.Less(text));
  }
  // Two ill-formed texts are still ordered, here by their bytes.
  EXPECT_TRUE(UTF8Text("\xFE").Less(UTF8Text("\xFF")));
}

TEST(UnicodeStringTest, SystemStringIsCachedAndNeverShared) {
  UnicodeString text = UTF8Text("shared?");
  const icu::UnicodeString* system = text.SystemString();
  ASSERT_NE(system, nullptr);
  // The same pointer again shows that the form was kept, not made anew.
  EXPECT_EQ(text.SystemString(), system);
  EXPECT_EQ(*system, icu::UnicodeString(u"shared?"));

  UnicodeString copy(text);
  ASSERT_NE(copy.SystemString(), nullptr);
  // A copy has an ICU string of its own; with a shared one, changing or destroying either text
  // would reach into the other.
  EXPECT_NE(copy.SystemString(), system);
  EXPECT_EQ(*copy.SystemString(), *system);

  UnicodeString assigned = UTF8Text("other");
  // Gives the target a form of its old text first, so the assignment has something stale to
  // replace.
  assigned.SystemString();
  assigned = text;
  EXPECT_NE(assigned.SystemString(), system);
  EXPECT_EQ(assigned.UTF8(), "shared?");

  // The caller gets an object of its own, and the kept form stays where it was.
  std::unique_ptr<icu::UnicodeString> created = text.CreateSystemString();
  ASSERT_NE(created, nullptr);
  EXPECT_NE(created.get(), system);
  EXPECT_EQ(text.SystemString(), system);
}

TEST(UnicodeStringTest, AdoptedSystemStringGivesTheUTF8FormAtOnce) {
  UnicodeString adopted(icu::UnicodeString(u"Gr\u00FC\u00DFe"));
  EXPECT_EQ(adopted.UTF8(),
            "Gr\xC3\xBC\xC3\x9F"
            "e");
  EXPECT_EQ(adopted.MacRoman(),
            "Gr\x9F\xA7"
            "e");
  EXPECT_EQ(adopted.size(), 5);

  icu::UnicodeString bogus;
  // ICU's bogus state marks a string as having no value; it is taken in as empty text.
  bogus.setToBogus();
  EXPECT_TRUE(UnicodeString(bogus).empty());
  EXPECT_EQ(UnicodeString(bogus).UTF8(), "");

  // An unpaired surrogate cannot be written as UTF-8: it becomes U+FFFD.
  const char16_t lone[] = {u'x', 0xD800, u'y', 0xDC00};
  UnicodeString repaired{icu::UnicodeString(lone, 4)};
  EXPECT_EQ(repaired.UTF8(), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
  // Each lone surrogate is replaced by one unit, so the size stays 4, while at(1) reads the
  // replacement and not the 0xD800 that was passed in.
  EXPECT_EQ(repaired.size(), 4);
  EXPECT_EQ(repaired.at(1), 0xFFFD);
}

TEST(UnicodeStringTest, ClearEmptiesEveryForm) {
  UnicodeString text("caf\x8E", false);
  // Makes the ICU form before clearing, since one left behind would bring the old text back.
  text.SystemString();
  text.clear();
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(text.size(), 0);
  EXPECT_EQ(text.UTF8(), "");
  EXPECT_EQ(text.MacRoman(), "");
  // Cleared text still has an ICU string, an empty one, whereas ill-formed text has none.
  ASSERT_NE(text.SystemString(), nullptr);
  EXPECT_TRUE(text.SystemString()->isEmpty());
}

TEST(UnicodeStringTest, FromUTF16ReadsTheByteOrderMark) {
  struct Case {
    std::string bytes;
    std::string expected;
  };
  // Without a mark the bytes are read high byte first; FE FF confirms that and FF FE reverses it,
  // and neither mark appears in the result. The lengths are given because the bytes hold zeros,
  // which would end a plain literal.
  const Case bigEndianDefault[] = {
      {std::string("\x00h\x00\xE9", 4), "h\xC3\xA9"},
      {std::string("\xFE\xFF\x00h\x00\xE9", 6), "h\xC3\xA9"},
      {std::string("\xFF\xFEh\x00\xE9\x00", 6), "h\xC3\xA9"},
      {std::string("\xD8\x3D\xDE\x00", 4), "\xF0\x9F\x98\x80"},
      {"", ""},
      // A lone surrogate and an odd last byte come out as U+FFFD.
      {std::string("\xD8\x3D\x00z", 4), "\xEF\xBF\xBDz"},
      {std::string("\x00z\x00", 3), "z\xEF\xBF\xBD"},
  };
  for (const auto& c : bigEndianDefault)
    EXPECT_EQ(UnicodeString::FromUTF16(c.bytes).UTF8(), c.expected);

  EXPECT_EQ(UnicodeString::FromUTF16LE(std::string("h\x00\xE9\x00", 4)).UTF8(), "h\xC3\xA9");
  // The character '=' is 0x3D, so the bytes are 3D D8 00 DE: low byte first, they make the pair
  // D83D DE00, two units.
  EXPECT_EQ(UnicodeString::FromUTF16LE(std::string("=\xD8\x00\xDE", 4)).size(), 2);
}

TEST(UnicodeStringTest, RemoveControlCharactersKeepsTabLineFeedAndReturn) {
  // The literal is split because a hex escape takes in every hex digit that follows: \x01 directly
  // before b would read as one longer number.
  UnicodeString text = UTF8Text(
      "a\x01\x01"
      "b\t\n\f\r\x0B"
      "c\x1F");
  UnicodeString result = text.RemoveControlCharacters();
  EXPECT_EQ(result.UTF8(), "ab\t\n\rc");
  // The text itself is edited too, not just the result, and its size is that of the new text.
  EXPECT_EQ(text.UTF8(), "ab\t\n\rc");
  EXPECT_EQ(text.size(), 6);

  // The Mac OS Roman form is made again from the edited text.
  UnicodeString roman("\x8E\x01x", false);
  // Starts from Mac OS Roman bytes, so an edit that left that form alone would still show the
  // 0x01.
  roman.RemoveControlCharacters();
  EXPECT_EQ(roman.MacRoman(), "\x8Ex");
  EXPECT_EQ(roman.UTF8(), "\xC3\xA9x");
}

TEST(UnicodeStringTest, EscapeSlashesPutsABackslashBeforeEach) {
  UnicodeString text = UTF8Text("a/b\xC3\xA9/");
  EXPECT_EQ(text.EscapeSlashes().UTF8(), "a\\/b\xC3\xA9\\/");
  // Five units plus two backslashes make 7; a form kept from before the edit would still give 5.
  EXPECT_EQ(text.size(), 7);
  EXPECT_EQ(text.MacRoman(), "a\\/b\x8E\\/");

  UnicodeString none = UTF8Text("plain");
  EXPECT_EQ(none.EscapeSlashes().UTF8(), "plain");
}

TEST(UnicodeStringTest, ToJSONWritesStandardEscapes) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"\"'/\\\t\xC3\xA9", "\\\"'\\/\\\\\\t\xC3\xA9"},
      {"\b\f\n\r", "\\b\\f\\n\\r"},
      {std::string("\x00\x01\x1F\x7F", 4), "\\u0000\\u0001\\u001f\x7F"},
      {"it's", "it's"},
      {"", ""},
      // Bytes from 0x80 pass unchanged, valid or not.
      {"\xFF\xC3", "\xFF\xC3"},
  };
  for (const auto& c : cases) EXPECT_EQ(UTF8Text(c.text).ToJSON(), c.json);
  EXPECT_EQ(UnicodeString("\x8E\"", false).ToJSON(), "\xC3\xA9\\\"");
}

TEST(UnicodeStringTest, CaseMappingFollowsTheDefaultLocale) {
  EXPECT_EQ(UTF8Text("\xC3\x80"
                     "Bc I")
                .Lowercase()
                .UTF8(),
            "\xC3\xA0"
            "bc i");
  // One letter becomes two here, so a mapped text can be longer than its source.
  EXPECT_EQ(UTF8Text("stra\xC3\x9F"
                     "e")
                .Uppercase()
                .UTF8(),
            "STRASSE");
  EXPECT_EQ(UTF8Text(kWithPair).Uppercase().UTF8(),
            "A\xF0\x9F\x98\x80"
            "B");

  const icu::Locale saved = icu::Locale::getDefault();
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale("tr", "TR"), status);
  const std::string turkishLower = UTF8Text("I").Lowercase().UTF8();
  const std::string turkishUpper = UTF8Text("i").Uppercase().UTF8();
  // The default locale belongs to the whole process, so it is put back before anything is checked,
  // and later tests do not run under Turkish rules.
  icu::Locale::setDefault(saved, status);
  EXPECT_EQ(turkishLower, "\xC4\xB1");
  EXPECT_EQ(turkishUpper, "\xC4\xB0");
}

TEST(UnicodeStringTest, AsciiTextMapsCaseAsICUDoes) {
  std::string ascii;
  // Covers all 128 ASCII values, the zero character included.
  for (int c = 0; c < 0x80; ++c) ascii += char(c);
  // The expected text comes from ICU itself under the locale then in force, so it must be asked
  // for before the saved locale is restored.
  const auto icuMapped = [&](bool upper) {
    icu::UnicodeString system = icu::UnicodeString::fromUTF8(ascii);
    if (upper) {
      system.toUpper(icu::Locale::getDefault());
    } else {
      system.toLower(icu::Locale::getDefault());
    }
    std::string bytes;
    return system.toUTF8String(bytes);
  };
  const auto check = [&](const char* language) {
    const icu::Locale saved = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(language), status);
    const std::string lower = UTF8Text(ascii).Lowercase().UTF8();
    const std::string upper = UTF8Text(ascii).Uppercase().UTF8();
    // The static forms go from bytes to bytes and must agree with the members.
    const std::string lowered = UnicodeString::Lowercased(ascii);
    const std::string uppered = UnicodeString::Uppercased(ascii);
    const std::string expectedLower = icuMapped(false);
    const std::string expectedUpper = icuMapped(true);
    icu::Locale::setDefault(saved, status);
    EXPECT_EQ(lower, expectedLower) << language;
    EXPECT_EQ(upper, expectedUpper) << language;
    EXPECT_EQ(lowered, expectedLower) << language;
    EXPECT_EQ(uppered, expectedUpper) << language;
  };
  for (const char* language : {"en", "de", "lt", "tr", "az"}) check(language);
  EXPECT_EQ(UnicodeString("Abc", false).Uppercase().UTF8(), "ABC");
}

TEST(UnicodeStringTest, ComparisonsTreatCanonicalEquivalentsAsEqual) {
  const UnicodeString composed = UTF8Text("caf\xC3\xA9");
  const UnicodeString decomposed = UTF8Text("cafe\xCC\x81");
  // One text holds a single accented letter, the other an e with a combining accent. Neither is
  // less than the other, which is how Less shows equality.
  EXPECT_FALSE(composed.Less(decomposed));
  EXPECT_FALSE(decomposed.Less(composed));
  EXPECT_TRUE(composed.EqualCaseInsensitive(UTF8Text("CAFE\xCC\x81")));

  // By code point B, 0x42, comes before a, 0x61; ignoring case turns the two round.
  EXPECT_TRUE(UTF8Text("B").Less(UTF8Text("a")));
  EXPECT_FALSE(UTF8Text("B").LessCaseInsensitive(UTF8Text("a")));
  EXPECT_TRUE(UTF8Text("a").LessCaseInsensitive(UTF8Text("B")));
  EXPECT_TRUE(UTF8Text("abc").Less(UTF8Text("abcd")));
  EXPECT_FALSE(UTF8Text("abc").Less(UTF8Text("abc")));
  EXPECT_TRUE(UTF8Text("Stra\xC3\x9F"
                       "e")
                  .EqualCaseInsensitive(UTF8Text("STRASSE")));
  EXPECT_FALSE(UTF8Text("abc").EqualCaseInsensitive(UTF8Text("abd")));
  // Code point order: U+FFFD comes before U+1F600, although its code unit is higher.
  EXPECT_TRUE(UTF8Text("\xEF\xBF\xBD").Less(UTF8Text("\xF0\x9F\x98\x80")));
  EXPECT_TRUE(UTF8Text("\xEF\xBF\xBD").LessCaseInsensitive(UTF8Text("\xF0\x9F\x98\x80")));
  // Mac OS Roman text compares by its characters.
  EXPECT_TRUE(UnicodeString("\x8E", false).EqualCaseInsensitive(UTF8Text("\xC3\x89")));
}

TEST(UnicodeStringTest, SortingWithLessIsAStrictOrder) {
  std::vector<UnicodeString> texts = {
      UTF8Text("b"),    UTF8Text("\xFF"),        UTF8Text("A"), UTF8Text("cafe\xCC\x81"),
      UTF8Text("\xC3"), UTF8Text("caf\xC3\xA9"), UTF8Text("a")};
  // Less treats the two spellings of the accented word as equal, so a stable sort is needed to
  // keep them as they came: the decomposed one first.
  std::stable_sort(texts.begin(), texts.end(),
                   [](const UnicodeString& x, const UnicodeString& y) { return x.Less(y); });
  std::vector<std::string> sorted;
  for (const auto& text : texts) sorted.push_back(text.UTF8());
  // The two ill-formed texts lead, in byte order, and capital A stands before small a.
  const std::vector<std::string> expected = {"\xC3", "\xFF",         "A",          "a",
                                             "b",    "cafe\xCC\x81", "caf\xC3\xA9"};
  EXPECT_EQ(sorted, expected);
}

TEST(UnicodeStringTest, IteratorWalksCodeUnits) {
  UnicodeString text = UTF8Text(kWithPair);
  std::u16string units;
  for (UnicodeString::iterator it = text.begin(); it != text.end(); ++it) units.push_back(*it);
  EXPECT_EQ(units, u"a\U0001F600b");
  // Positions count units, so the end of this three-character text is at 4.
  EXPECT_EQ(text.end().Position(), 4u);

  UnicodeString hello = UTF8Text("hello");
  EXPECT_EQ(
      UnicodeString(UnicodeString::iterator(hello, 1), UnicodeString::iterator(hello, 4)).UTF8(),
      "ell");
  EXPECT_EQ(UnicodeString(hello.begin(), hello.end()).UTF8(), "hello");
  // A range whose end lies before its start gives empty text.
  EXPECT_EQ(UnicodeString(hello.end(), hello.begin()).UTF8(), "");
  // Unit 2 is the second half of the pair, so the range starts at 1 instead, as substr does.
  EXPECT_EQ(UnicodeString(UnicodeString::iterator(text, 2), text.end()).UTF8(),
            "\xF0\x9F\x98\x80"
            "b");
}
