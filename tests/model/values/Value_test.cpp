/*
 * Checks the values that attributes hold: how they are made from text or typed data, converted,
 * compared, written out, copied and shared. Create picks the kind from an attribute type and the
 * text, and the For... makers build one kind directly. An OwnedValue holds one reference and gives
 * it back when it goes, which destroys a plain value but just lowers the count of a shared one.
 * Relative dates, actions and expressions are worked out on first use and then kept, so the tests
 * control the clock and the action language.
 */
#include "model/values/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <thread>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/text/UnicodeString.h"
#include "model/agents/Action.h"
#include "model/document/Colors.h"
#include "model/values/AAValue.h"
#include "model/values/ColorValue.h"
#include "model/values/DateValue.h"
#include "model/values/DoubleValue.h"
#include "model/values/FileValue.h"
#include "model/values/LongValue.h"
#include "model/values/RectValue.h"
#include "model/values/StValue.h"
#include "model/values/StringValue.h"
#include "model/values/Transformer.h"
#include "model/values/UnsignedValue.h"
#include "support/FakeActionLanguage.h"
#include "support/FakeClock.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"

namespace {

// The order matters: a dynamic_cast also succeeds for a base class, so derived kinds are tried
// first. A shared boolean, for one, is also a CountedLongValue and would be reported as a shared
// integer if the first two lines changed places.
std::string KindOf(const Value* value) {
  if (dynamic_cast<const CountedBooleanValue*>(value)) return "shared boolean";
  if (dynamic_cast<const CountedLongValue*>(value)) return "shared integer";
  if (dynamic_cast<const LongValue*>(value)) return "integer";
  if (dynamic_cast<const UnsignedValue*>(value)) return "unsigned";
  if (dynamic_cast<const DoubleValue*>(value)) return "number";
  if (dynamic_cast<const DateValue*>(value)) return "date";
  if (dynamic_cast<const ColorValue*>(value)) return "colour";
  if (dynamic_cast<const RectValue*>(value)) return "rectangle";
  if (dynamic_cast<const FileValue*>(value)) return "file";
  if (dynamic_cast<const CountedStringValue*>(value)) return "shared text";
  if (dynamic_cast<const StringValue*>(value)) return "text";
  return "unknown";
}

// Shared booleans are covered by the CountedLongValue branch. Kinds without a count give 0, so a
// test that expects a count to rise fails on them instead of passing unnoticed.
std::int32_t ReferencesOf(const Value* value) {
  if (auto text = dynamic_cast<const CountedStringValue*>(value)) return text->References();
  if (auto number = dynamic_cast<const CountedLongValue*>(value)) return number->References();
  if (auto date = dynamic_cast<const DateValue*>(value)) return date->References();
  return 0;
}

// 10:30 on Thursday 5 March 2009, New York time.
STime ThursdayMorning() {
  return STime(3, 5, 2009).SetTime(10, 30);
}

// Holds the clock still at a known moment, so that "today" and "tomorrow" have fixed answers.
class ValueTest : public testing::Test {
 protected:
  FakeClockScope clock_{ThursdayMorning()};
};

}  // namespace

// Each value made from its attribute type and text, then written back in both
// forms; the stored form reads back to the same value.
TEST_F(ValueTest, MadeFromTextAndWrittenBack) {
  // One row is a text stored under an attribute type, with the kind of value it must become and
  // its two written forms. A row without asString must give asXML, since the second stands in for
  // a missing first and the other way round is not possible.
  struct Case {
    int type;
    const char* text;
    const char* kind;
    const char* asString;  // null: not checked
    const char* asXML;     // null: as AsString
  };
  // A tag counts only in its exact form: "Long[ 42 ]" is an integer, but "Long[42]", without the
  // blanks, stays text. Inside a tag, what can't be read becomes 0, as do missing rectangle sides
  // and 2147483648, one above the largest 32-bit integer. For plain numbers, a point or a small
  // 'e' asks for floating point, so "1e3" is 1000 while "1E3" is read as the integer 1, and even
  // "seven" becomes a number, 0. Sets keep the first of equal entries, so "b;a;b;;c" becomes
  // "b;a;c".
  const Case cases[] = {
      // Tagged texts.
      {0, "Long[ 42 ]", "integer", "42", nullptr},
      {0, "Long[42]", "text", "Long[42]", nullptr},
      {0, "  Double[ 2.5 ]", "number", "2.5", nullptr},
      {0, "Long[ x ]", "integer", "0", nullptr},
      {0, "Long[ -2147483648 ]", "integer", "-2147483648", nullptr},
      {0, "Long[ 2147483648 ]", "integer", "0", nullptr},
      {0, "Rect[ 10 20 110 70]", "rectangle", "Rect[ 10 20 110 70]", nullptr},
      {0, "Rect[ 10 x 110 70]", "rectangle", "Rect[ 10 0 110 70]", nullptr},
      {0, "Rect[ -5 70000 3", "rectangle", "Rect[ -5 70000 3 0]", nullptr},
      {0, "Color[ #ff0000 ]", "colour", "Color[ #ff0000 ]", nullptr},
      {0, "Date[ 2009-03-05T14:07:00-05:00 ]", "date", nullptr, "2009-03-05T14:07:00-05:00"},
      {0, " Date[ never ]", "date", "never", nullptr},
      {0, "Date[ \"today\"]", "date", "\"today\"", "2009-03-05T10:30:00-05:00"},
      {0, "Date[", "date", "never", nullptr},
      {0, "Date[2009-03-05]", "text", "Date[2009-03-05]", nullptr},
      {0, "plain words", "text", "plain words", nullptr},
      {0, "\tLong[ 3 ]", "integer", "3", nullptr},
      {0, "Longer words", "text", "Longer words", nullptr},
      {0, "Date of birth", "text", "Date of birth", nullptr},
      {0, "Rect", "text", "Rect", nullptr},
      {0, "   ", "text", "   ", nullptr},
      {0, "  leading blanks stay", "text", "  leading blanks stay", nullptr},
      {0, "", "shared text", "", nullptr},
      {42, "Long[ 7 ]", "integer", "7", nullptr},
      {9, "Double[ 1.5 ]", "number", "1.5", nullptr},
      {10, "2009;2010", "text", "2009;2010", nullptr},
      {100, "Rect[ 1 2 3 4]", "rectangle", "Rect[ 1 2 3 4]", nullptr},
      // Actions never read tags.
      {7, "Long[ 5 ]", "text", "Long[ 5 ]", nullptr},
      {7, "", "shared text", "", nullptr},
      // Sets are normalised, then read as tagged text.
      {8, "b;a;b;;c", "text", "b;a;c", nullptr},
      {8, "\"x;y\";z", "text", "\"x;y\";z", nullptr},
      {8, "Long[ 5 ]", "integer", "5", nullptr},
      {8, ";;", "shared text", "", nullptr},
      {8, "alpha;beta;gamma", "text", "alpha;beta;gamma", nullptr},
      {8, "alpha; beta;alpha", "text", "alpha;beta", nullptr},
      // Colours keep their text.
      {1, "red", "colour", "red", nullptr},
      {1, "#FF8000", "colour", "#FF8000", nullptr},
      {1, "", "colour", "", nullptr},
      // Numbers by the look of the text, a whole number beyond 32 bits as a
      // floating-point one; shown with ten digits, stored in the shortest exact form.
      {2, "3", "integer", "3", nullptr},
      {2, "1", "shared integer", "1", nullptr},
      {2, "", "shared integer", "0", nullptr},
      {2, "-12", "integer", "-12", nullptr},
      {2, "1,000,000", "integer", "1000000", nullptr},
      {2, "99999999999", "number", "1e+11", "9.9999999999e+10"},
      {2, "5000000000", "number", "5000000000", "5e+09"},
      {2, "4294967295", "unsigned", "4294967295", nullptr},
      {2, "-2147483649", "number", "-2147483649", "-2.147483649e+09"},
      {2, "1E3", "shared integer", "1", nullptr},
      {2, "3.0", "number", "3", nullptr},
      {2, "1e3", "number", "1000", nullptr},
      {2, "seven", "number", "0", nullptr},
      {2, "1,234.5", "number", "1234.5", nullptr},
      {2, "0.1", "number", "0.1", nullptr},
      {2, "1234567.5", "number", "1234567.5", nullptr},
      {2, "3.14159265358979", "number", "3.141592654", "3.14159265358979"},
      {2, "1e10", "number", "1e+10", nullptr},
      {2, "1e999", "number", "0", nullptr},
      {2, "#10", "unsigned", "16", nullptr},
      {2, "#FF", "unsigned", "255", nullptr},
      {2, "#ffffffff", "unsigned", "4294967295", nullptr},
      {2, "#1ffffffff", "unsigned", "0", nullptr},
      {6, "42", "unsigned", "42", nullptr},
      {6, "", "unsigned", "0", nullptr},
      {6, "#10", "unsigned", "0", nullptr},
      {6, "-1", "unsigned", "0", nullptr},
      {6, "4294967295", "unsigned", "4294967295", nullptr},
      // Booleans: false only for "false", "0" and the empty text.
      {4, "no", "shared boolean", "true", nullptr},
      {4, "False", "shared boolean", "true", nullptr},
      {4, " ", "shared boolean", "true", nullptr},
      {4, "", "shared boolean", "false", nullptr},
      {4, "0", "shared boolean", "false", nullptr},
      {4, "false", "shared boolean", "false", nullptr},
      // Dates.
      {5, "never", "date", "never", nullptr},
      {5, "", "date", "never", nullptr},
      {5, "no date at all", "date", "never", nullptr},
      {5, "2009-03-05T14:07:00-05:00", "date", nullptr, "2009-03-05T14:07:00-05:00"},
      {5, "\"today\"", "date", "\"today\"", "2009-03-05T10:30:00-05:00"},
      {5, "(tomorrow)", "date", "\"tomorrow\"", "2009-03-06T10:30:00-05:00"},
      {5, "\"not a date\"", "date", "\"not a date\"", "never"},
      // Files keep UTF-8 paths.
      {3, "/tmp", "file", "/tmp", nullptr},
      {3, "/no/such/folder/\xC3\xA9t\xC3\xA9.txt", "file", "/no/such/folder/\xC3\xA9t\xC3\xA9.txt",
       nullptr},
      {3, "", "file", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", text '" << c.text << "'");
    // Shared and fresh values are held alike; the OwnedValue gives back the reference in either
    // case.
    OwnedValue value(Value::Create(c.type, c.text));
    EXPECT_EQ(KindOf(value.get()), c.kind);
    if (c.asString != nullptr) {
      EXPECT_EQ(value->AsString(), c.asString);
    }
    std::string xml = value->AsXML();
    // The fallback to asString keeps the table short, as most kinds are shown and stored alike.
    EXPECT_EQ(xml, c.asXML != nullptr ? c.asXML : c.asString);
    // The stored text has to be stable, not the kind. The number "3.0" is stored as "3", which
    // comes back as an integer but is again stored as "3".
    OwnedValue again(Value::Create(c.type, xml));
    EXPECT_EQ(again->AsXML(), xml);
  }
}

TEST_F(ValueTest, NumbersReadBackExactly) {
  // Besides ordinary fractions the list has the largest double and the smallest one above zero,
  // where rounding the text by a digit would overflow or lose the value.
  const double numbers[] = {0.1 + 0.2,
                            1234567.5,
                            1.0 / 3.0,
                            -2.5e-8,
                            6.02214076e23,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::denorm_min()};
  for (double number : numbers) {
    OwnedValue value(Value::ForDouble(number));
    OwnedValue again(Value::Create(Value::kNumber, value->AsXML()));
    // Compares exactly on purpose: a tolerance would hide a lost last bit.
    EXPECT_EQ(again->AsDouble(), number) << value->AsXML();
  }
}

// A number shows ten digits, is read by expressions and stored with every bit and
// is exported with fifteen digits, without binary noise.
TEST_F(ValueTest, NumberTextForms) {
  // In binary 0.1 + 0.2 is slightly more than 0.3, so this sum shows which forms round and which
  // keep the difference.
  OwnedValue sum(Value::ForDouble(0.1 + 0.2));
  EXPECT_EQ(sum->AsString(), "0.3");
  EXPECT_EQ(sum->AsExactString(), "0.30000000000000004");
  EXPECT_EQ(sum->AsXML(), "0.30000000000000004");
  EXPECT_EQ(sum->AsExportString("", nullptr), "0.3");
  OwnedValue third(Value::ForDouble(1.0 / 3.0));
  EXPECT_EQ(third->AsString(), "0.3333333333");
  // Sixteen digits are enough to bring this number back exactly, while the sum above needed
  // seventeen. The exact form uses as many as the number needs, not a fixed count.
  EXPECT_EQ(third->AsExactString(), "0.3333333333333333");
  EXPECT_EQ(third->AsXML(), "0.3333333333333333");
  EXPECT_EQ(third->AsExportString("", nullptr), "0.333333333333333");
}

TEST_F(ValueTest, UnicodeTextIsReadAsUTF8) {
  OwnedValue text(Value::Create(Value::kText, UnicodeString("caf\xC3\xA9", true)));
  EXPECT_EQ(text->AsString(), "caf\xC3\xA9");
  // The two bytes of "é" have to come through unchanged, or the path would name another file.
  OwnedValue file(Value::Create(Value::kFile, UnicodeString("/tmp/caf\xC3\xA9", true)));
  EXPECT_EQ(KindOf(file.get()), "file");
  EXPECT_EQ(file->AsXML(), "/tmp/caf\xC3\xA9");
}

TEST_F(ValueTest, Conversions) {
  // Each row makes its value through a function, so it is built inside the loop, under its own
  // trace message, and given back before the next row.
  struct Case {
    const char* what;
    std::function<OwnedValue()> make;
    std::int32_t asLong;
    std::uint32_t asUnsigned;
    double asDouble;
    bool asBoolean;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Text is read as far as it makes sense: "+7e1x" is 7 as an integer, which stops at the 'e', but
  // 70 as a double. Text drops a fraction, "3.9" giving 3, while a number adds a half first: 2.5
  // becomes 3 and -2.7 becomes -2.2, then -2. Too large numbers stop at the limits of the type,
  // but the integer -1 wraps to 4294967295 when read as unsigned. A colour's truth goes by its
  // text, so "black" is false and "#000000" true.
  const Case cases[] = {
      {"text ' 42 apples'", [] { return StringValue::CreateFor(" 42 apples"); }, 42, 42, 42, true},
      {"text 'apples'", [] { return StringValue::CreateFor("apples"); }, 0, 0, 0, true},
      {"text '3.9'", [] { return StringValue::CreateFor("3.9"); }, 3, 3, 3.9, true},
      {"text '-5'", [] { return StringValue::CreateFor("-5"); }, -5, 0, -5, true},
      {"text '+7e1x'", [] { return StringValue::CreateFor("+7e1x"); }, 7, 7, 70, true},
      {"text '.5'", [] { return StringValue::CreateFor(".5"); }, 0, 0, 0.5, true},
      {"text 'False'", [] { return StringValue::CreateFor("False"); }, 0, 0, 0, true},
      {"text 'false'", [] { return StringValue::CreateFor("false"); }, 0, 0, 0, false},
      {"text '0'", [] { return StringValue::CreateFor("0"); }, 0, 0, 0, false},
      {"text ''", [] { return StringValue::CreateFor(""); }, 0, 0, 0, false},
      {"integer -1", [] { return Value::ForInt(-1); }, -1, 4294967295u, -1, true},
      {"integer 0", [] { return Value::ForInt(0); }, 0, 0, 0, false},
      {"unsigned 2^32-1", [] { return Value::ForUnsigned(4294967295u); }, -1, 4294967295u,
       4294967295.0, true},
      {"number -2.7", [] { return Value::ForDouble(-2.7); }, -2, 0, -2.7, true},
      {"number 2.5", [] { return Value::ForDouble(2.5); }, 3, 3, 2.5, true},
      {"number 1e20", [] { return Value::ForDouble(1e20); }, INT32_MAX, UINT32_MAX, 1e20, true},
      {"number -1e20", [] { return Value::ForDouble(-1e20); }, INT32_MIN, 0, -1e20, true},
      {"number 0", [] { return Value::ForDouble(0); }, 0, 0, 0, false},
      {"true", [] { return Value::ForBoolean(true); }, 1, 1, 1, true},
      {"false", [] { return Value::ForBoolean(false); }, 0, 0, 0, false},
      {"colour red", [] { return Value::ForColor("red"); }, 1, 1, 0, true},
      {"colour black", [] { return Value::ForColor("black"); }, 1, 1, 0, false},
      {"colour Black", [] { return Value::ForColor("Black"); }, 1, 1, 0, false},
      {"colour normal", [] { return Value::ForColor("normal"); }, 1, 1, 0, false},
      {"colour #000000", [] { return Value::ForColor("#000000"); }, 1, 1, 0, true},
      {"colour ''", [] { return Value::ForColor(""); }, 1, 1, 0, false},
      {"rectangle", [] { return Value::ForRectangle(SRect(1, 2, 3, 4)); }, 0, 0, 0, false},
      {"never", [] { return Value::ForDate(std::int64_t{0}); }, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OwnedValue value(c.make());
    EXPECT_EQ(value->AsLong(), c.asLong);
    EXPECT_EQ(value->AsUnsignedLong(), c.asUnsigned);
    EXPECT_DOUBLE_EQ(value->AsDouble(), c.asDouble);
    EXPECT_EQ(value->AsBoolean(), c.asBoolean);
  }
  // NaN is kept out of the table because it equals nothing, itself included, so the check on
  // AsDouble could not pass. It has no integer value and gives 0, yet counts as true because it
  // differs from zero.
  OwnedValue notANumber(Value::ForDouble(nan));
  EXPECT_EQ(notANumber->AsLong(), 0);
  EXPECT_EQ(notANumber->AsUnsignedLong(), 0u);
  EXPECT_TRUE(notANumber->AsBoolean());
}

TEST_F(ValueTest, ColoursAndRectanglesAndDatesConvert) {
  OwnedValue red(Value::ForColor("red"));
  // A colour name needs a document's colour table to be looked up, and there is none here, so
  // "red" comes out black. A hexadecimal colour needs no table.
  EXPECT_EQ(red->AsColor(), PColor::Black());
  OwnedValue orange(Value::ForColor("#ff8000"));
  // Each two-digit channel is widened to 16 bits by repeating its byte, so 80 becomes 0x8080 and
  // ff becomes 0xFFFF.
  EXPECT_EQ(orange->AsColor().Channels(), (RGBColor{0xFFFF, 0x8080, 0}));
  OwnedValue fromColour(Value::ForColor(PColor(0xFFFF, 0x8000, 0)));
  // Going back keeps just the high byte of a channel, so 0x8000 and 0x8080 are both written as 80.
  EXPECT_EQ(fromColour->AsString(), "#ff8000");
  EXPECT_EQ(OwnedValue(Value::ForInt(5))->AsColor(), PColor::Black());

  OwnedValue place(Value::Create("Rect[ 10 20 110 70]"));
  SRect rectangle = place->AsRect();
  EXPECT_EQ(rectangle, SRect(10, 20, 110, 70));
  // The sides come in the order left, top, right, bottom, so the top is the second number.
  EXPECT_EQ(rectangle.Top(), 20);
  EXPECT_EQ(OwnedValue(Value::ForInt(5))->AsRect(), SRect());

  OwnedValue date(Value::Create(Value::kDate, "2009-03-05T14:07:00-05:00"));
  STime expected = STime(3, 5, 2009).SetTime(14, 7);
  EXPECT_EQ(date->AsTime(), expected);
  EXPECT_EQ(date->AsDate(), expected.GetNew());
  EXPECT_EQ(date->AsDouble(), double(expected.GetNew()));
  // AsLong keeps the low 32 bits of the 64-bit date, so the result is no usable time. AsDouble,
  // above, gives the whole number.
  EXPECT_EQ(date->AsLong(), std::int32_t(std::uint32_t(expected.GetNew())));
  // Unlike AsLong, the unsigned form doesn't cut the date down but gives 0.
  EXPECT_EQ(date->AsUnsignedLong(), 0u);
  EXPECT_TRUE(date->AsBoolean());
  EXPECT_EQ(date->AsString(), expected.AsString());
  EXPECT_EQ(date->AsShortString(), expected.AsShortString());
  EXPECT_EQ(date->AsExportString("y-MM-d", nullptr), expected.AsExportString("y-MM-d"));
  // Text isn't read as a date on conversion. It gives time zero, which is also the value of
  // "never".
  EXPECT_EQ(OwnedValue(StringValue::CreateFor("x"))->AsTime(), STime(std::int64_t{0}));
}

TEST_F(ValueTest, ComparisonFollowsTheReceiversKind) {
  struct Case {
    const char* what;
    std::function<OwnedValue()> a;
    std::function<OwnedValue()> b;
    int sign;
  };
  // These helpers return a maker, not a value, so each row builds fresh values in the loop. They
  // keep the bare pointer, which is fine for string literals as those last for the whole program.
  auto text = [](const char* t) { return [t] { return StringValue::CreateFor(t); }; };
  auto integer = [](std::int32_t n) { return [n] { return Value::ForInt(n); }; };
  auto date = [](const char* t) { return [t] { return Value::ForDate(std::string(t)); }; };
  auto colour = [](const char* t) { return [t] { return Value::ForColor(std::string(t)); }; };
  auto rect = [](SRect r) { return [r] { return Value::ForRectangle(r); }; };
  // The left side decides how both are read, so turning a pair round needn't turn the sign:
  // integer 10 is above text "9" as a number, and text "9" is above integer 10 because '9' sorts
  // after '1'. An unsigned left side reads -1 as 4294967295, so 2^32-1 equals it. A date sorts
  // before "never", and a text on its right has no time and so counts as "never". Rectangles
  // compare by top, left, right and bottom, and colours in reverse order of their text.
  const Case cases[] = {
      {"integer 10 against text 9", integer(10), text("9"), 1},
      {"text 9 against integer 10", text("9"), integer(10), 1},
      {"text against a longer text", text("abc"), text("abcd"), -1},
      {"text byte-wise, bytes above 0x7F last", text("\xC3\xA9"), text("z"), 1},
      {"text against the same text", text("a text longer than a short one"),
       text("a text longer than a short one"), 0},
      {"empty text against empty text", text(""), text(""), 0},
      {"integer 3 against number 3.0", integer(3), [] { return Value::ForDouble(3.0); }, 0},
      {"number 2.5 against text 10", [] { return Value::ForDouble(2.5); }, text("10"), -1},
      {"false against true", [] { return Value::ForBoolean(false); },
       [] { return Value::ForBoolean(true); }, -1},
      {"unsigned 2^32-1 against integer -1", [] { return Value::ForUnsigned(4294967295u); },
       integer(-1), 0},
      {"unsigned 1 against integer -1", [] { return Value::ForUnsigned(1); }, integer(-1), -1},
      {"date against never", date("2009-03-05"), date("never"), -1},
      {"never against date", date("never"), date("2009-03-05"), 1},
      {"never against never", date("never"), date(""), 0},
      {"date against a later date", date("2009-03-05"), date("2009-03-06"), -1},
      {"date against text", date("2009-03-05"), text("2009-03-05"), -1},
      {"colour #0000ff against #ff0000", colour("#0000ff"), colour("#ff0000"), 1},
      {"colour against itself", colour("red"), colour("red"), 0},
      {"rectangle by top first", rect(SRect(9, 1, 9, 9)), rect(SRect(0, 2, 0, 0)), -1},
      {"rectangle then left", rect(SRect(5, 1, 0, 0)), rect(SRect(4, 1, 9, 9)), 1},
      {"rectangle then right", rect(SRect(0, 0, 3, 9)), rect(SRect(0, 0, 4, 0)), -1},
      {"rectangle then bottom", rect(SRect(0, 0, 0, 5)), rect(SRect(0, 0, 0, 4)), 1},
      {"file against text", [] { return Value::ForFile(std::string("/b")); }, text("/a"), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OwnedValue a(c.a());
    OwnedValue b(c.b());
    int result = a->compare(b.get());
    // Brings the result down to -1, 0 or 1, since the size of a result carries no meaning here,
    // just its sign.
    EXPECT_EQ((result > 0) - (result < 0), c.sign);
    // In these rows equal agrees with compare. Two dates within one day are the exception, tested
    // further down.
    EXPECT_EQ(a->equal(b.get()), c.sign == 0);
  }
}

TEST_F(ValueTest, ANullOtherComparesAsTheEmptyText) {
  OwnedValue text(StringValue::CreateFor("a"));
  EXPECT_GT(text->compare(nullptr), 0);
  // The empty text reads as the number 0, so the integer 0 compares equal to null.
  EXPECT_EQ(OwnedValue(Value::ForInt(0))->compare(nullptr), 0);
  // For a date, null has no time and counts as "never", which sorts after real dates.
  EXPECT_EQ(OwnedValue(Value::ForDate(ThursdayMorning()))->compare(nullptr), -1);
  EXPECT_FALSE(OwnedValue(Value::ForDate(ThursdayMorning()))->equal(nullptr));
}

TEST_F(ValueTest, ColoursSortInDescendingTextOrder) {
  std::vector<OwnedValue> colours;
  colours.emplace_back(Value::ForColor("#0000ff"));
  colours.emplace_back(Value::ForColor("#ff0000"));
  // The comparison is the usual "less than zero" one. The descending order comes from the colours'
  // own compare, not from this sort.
  std::sort(colours.begin(), colours.end(),
            [](const OwnedValue& a, const OwnedValue& b) { return a->compare(b.get()) < 0; });
  EXPECT_EQ(colours[0]->AsString(), "#ff0000");
}

TEST_F(ValueTest, DatesOnTheSameDayAreEqualButNotTheSame) {
  OwnedValue morning(Value::ForDate(STime(3, 5, 2009).SetTime(9, 0)));
  OwnedValue evening(Value::ForDate(STime(3, 5, 2009).SetTime(21, 0)));
  // equal looks at the calendar day alone, while compare looks at the exact moment. Code that
  // takes compare() == 0 for equal(), or the reverse, would treat 9:00 and 21:00 of one day
  // differently.
  EXPECT_TRUE(morning->equal(evening.get()));
  // The form that takes a reference must give the same answer as the one that takes a pointer.
  EXPECT_TRUE(morning->equal(*evening));
  EXPECT_LT(morning->compare(evening.get()), 0);
  OwnedValue nextDay(Value::ForDate(STime(3, 6, 2009)));
  EXPECT_FALSE(evening->equal(nextDay.get()));
}

TEST_F(ValueTest, TextComparesThroughASortKey) {
  // The table below borrows both transformers by plain pointer, so they have to live until the
  // loop is done.
  auto lower = Transformer::Create("lowercase");
  auto lastWord = Transformer::Create("last word");
  struct Case {
    const char* a;
    const char* b;
    const Transformer* key;
    int sign;
  };
  // Without a key the bytes decide, and 'a' (0x61) comes after 'B' (0x42). With the lowercase key
  // "apple" comes before "banana". "abc" and "ABC" have the same key, so the texts are compared
  // after all and the small letters come last. By last word "Adams" precedes "Brown", whatever the
  // first names are.
  const Case cases[] = {
      {"apple", "Banana", nullptr, 1},
      {"apple", "Banana", lower.get(), -1},
      // Equal keys fall back to the texts themselves.
      {"abc", "ABC", lower.get(), 1},
      {"ABC", "ABC", lower.get(), 0},
      {"Zoe Adams", "Al Brown", lastWord.get(), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " against " << c.b);
    OwnedValue a(StringValue::CreateFor(c.a));
    OwnedValue b(StringValue::CreateFor(c.b));
    int result = a->compare(b.get(), c.key);
    EXPECT_EQ((result > 0) - (result < 0), c.sign);
  }
  // Other kinds ignore the key.
  OwnedValue ten(Value::ForInt(10));
  OwnedValue nine(StringValue::CreateFor("9"));
  // As numbers 10 is above 9. Had the key turned both into text, "10" would have come before "9".
  EXPECT_GT(ten->compare(nine.get(), lower.get()), 0);
}

TEST_F(ValueTest, SharedValuesAreCountedAndNeverDestroyed) {
  const Value* one = Value::One();
  // Counts are compared with an earlier reading, not with a fixed number, because other code may
  // hold the shared value as well.
  std::int32_t before = ReferencesOf(one);
  std::vector<OwnedValue> handedOut;
  for (int i = 0; i < 3; ++i) handedOut.push_back(Value::ForInt(1));
  // All three are the same object: ForInt gives out the shared value for 1 and makes no new one.
  for (const OwnedValue& value : handedOut) EXPECT_EQ(value.get(), one);
  EXPECT_EQ(ReferencesOf(one), before + 3);
  // Dropping the owners gives their references back without destroying the value, which the next
  // lines still use.
  handedOut.clear();
  EXPECT_EQ(ReferencesOf(one), before);
  EXPECT_EQ(one->AsString(), "1");

  struct Case {
    const char* what;
    std::function<OwnedValue()> make;
    const Value* shared;
  };
  // Besides the plain cases, a date text that can't be read shares the "never" value, and so does
  // an empty one. Callers must therefore treat what they get as shared, even when they passed a
  // text of their own.
  const Case cases[] = {
      {"ForInt(0)", [] { return Value::ForInt(0); }, Value::Zero()},
      {"ForBoolean(true)", [] { return Value::ForBoolean(true); }, Value::True()},
      {"ForBoolean(false)", [] { return Value::ForBoolean(false); }, Value::False()},
      {"CreateFor('')", [] { return StringValue::CreateFor(""); }, Value::NullStringValue()},
      {"Create('')", [] { return Value::Create(""); }, Value::NullStringValue()},
      {"ForDate(0)", [] { return Value::ForDate(std::int64_t{0}); }, Value::Never()},
      {"ForDate('never')", [] { return Value::ForDate(std::string("never")); }, Value::Never()},
      {"ForDate('')", [] { return Value::ForDate(std::string()); }, Value::Never()},
      {"ForDate('no date')", [] { return Value::ForDate(std::string("no date")); }, Value::Never()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::int32_t count = ReferencesOf(c.shared);
    OwnedValue value(c.make());
    EXPECT_EQ(value.get(), c.shared);
    EXPECT_EQ(ReferencesOf(c.shared), count + 1);
    // Gives the reference back early, so that the count can be checked within the same round.
    value.reset();
    EXPECT_EQ(ReferencesOf(c.shared), count);
  }
  EXPECT_EQ(Value::Never()->AsXML(), "never");
  EXPECT_EQ(Value::Never()->AsString(), "never");
  EXPECT_EQ(Value::True()->AsString(), "true");
  EXPECT_NE(Value::True(), Value::False());
  EXPECT_NE(Value::Zero(), Value::One());
}

// Values are made on several threads at once (a save builds its text on
// several): the shared values keep their count, and a relative date first used
// on all of them at once is worked out to one time.
TEST_F(ValueTest, SharedValuesAndRelativeDatesHoldUpOnSeveralThreadsAtOnce) {
  constexpr int kThreads = 4;
  constexpr int kRounds = 20000;
  const std::int32_t before = ReferencesOf(Value::One());
  // Nothing has asked for its time yet, so the threads below race to be the first to work it out.
  OwnedValue today(Value::ForDate(std::string("\"today\"")));
  // Sized before the threads start. Each thread writes just its own slot, so the slots need no
  // lock and the vector doesn't move.
  std::vector<std::string> seen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      seen[t] = today->AsXML();
      // The four threads run 80,000 rounds between them, which take and give back references to
      // the same shared value. A count that isn't changed atomically would very likely lose some
      // of them.
      for (int round = 0; round < kRounds; ++round) {
        OwnedValue one = Value::ForInt(1);
        OwnedValue again = one->Clone();
      }
    });
  }
  // Every thread has to be finished before the count and the texts are read, as the checks below
  // use no other synchronisation.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(ReferencesOf(Value::One()), before);
  for (const std::string& text : seen) EXPECT_EQ(text, "2009-03-05T10:30:00-05:00");
}

// Black, every new note's colour, is one value for all; other colours are made
// afresh. Either way the text and colour are those of the colour asked for, and
// giving every reference back leaves black there for the next note.
TEST_F(ValueTest, BlackIsOneValueForAllAndOtherColoursAreEachTheirOwn) {
  struct Case {
    PColor color;
    const char* text;
    bool shared;
  };
  // A channel is written by its high byte, so a blue of 1 out of 65535 shows as 00 and the text
  // equals black's. Sharing must therefore go by the colour itself: a value shared by text would
  // return the wrong colour here.
  const Case cases[] = {
      {PColor::Black(), "#000000", true},
      // Written as black, yet a colour of its own.
      {PColor(0, 0, 1), "#000000", false},
      {PColor(0xFFFF, 0, 0), "#ff0000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The first round gives back every reference it took. If that had destroyed the shared black,
    // the second round would find it gone.
    for (int round = 0; round < 2; ++round) {
      OwnedValue first = Value::ForColor(c.color);
      OwnedValue second = Value::ForColor(c.color);
      OwnedValue clone = first->Clone();
      // Compares addresses, not contents: the same object for black, two objects for any other
      // colour in the table.
      EXPECT_EQ(first.get() == second.get(), c.shared);
      for (const OwnedValue* value : {&first, &second, &clone}) {
        EXPECT_EQ(KindOf(value->get()), "colour");
        EXPECT_EQ((*value)->AsString(), c.text);
        EXPECT_EQ((*value)->AsColor(), c.color);
      }
    }
  }
}

TEST_F(ValueTest, DatesAreSharedByCount) {
  OwnedValue date = Value::ForDate(ThursdayMorning());
  // A fresh date belongs to its maker alone. Dates other than "never" are counted too, but are
  // destroyed with their last reference.
  EXPECT_EQ(ReferencesOf(date.get()), 1);
  OwnedValue clone = date->Clone();
  // Cloning a date gives the same object with one more reference, not a copy.
  EXPECT_EQ(clone, date);
  EXPECT_EQ(ReferencesOf(date.get()), 2);
  clone.reset();
  EXPECT_EQ(ReferencesOf(date.get()), 1);
}

// A clone is an equal value of the same kind: copying a note never turns a colour
// or a file into text, nor an action text into a number.
TEST_F(ValueTest, ClonesKeepKindAndContent) {
  // The kinds here have values of their own to copy. The dates and the shared numbers, which clone
  // by counting, are left out, since the check for a different address would fail on a shared
  // clone.
  const std::function<OwnedValue()> makers[] = {
      [] { return Value::ForColor("red"); },
      [] { return Value::ForColor("black"); },
      [] { return StringValue::CreateFor("Long[ 5 ]"); },
      [] { return StringValue::CreateFor("plain"); },
      [] { return Value::ForInt(-7); },
      [] { return Value::ForUnsigned(7); },
      [] { return Value::ForDouble(0.1); },
      [] { return Value::ForRectangle(SRect(1, 2, 3, 4)); },
      [] { return Value::ForFile(std::string("/tmp")); },
      [] { return Value::ForFile(std::string("/no/such/file")); },
  };
  for (const auto& make : makers) {
    OwnedValue value(make());
    SCOPED_TRACE(value->AsString());
    OwnedValue clone(value->Clone());
    EXPECT_NE(clone.get(), value.get());
    // A clone that was made again from its text would fail here: "Long[ 5 ]", held as text, would
    // be read as a tag and come back as an integer.
    EXPECT_EQ(KindOf(clone.get()), KindOf(value.get()));
    EXPECT_EQ(clone->AsString(), value->AsString());
    EXPECT_EQ(clone->AsXML(), value->AsXML());
    EXPECT_EQ(clone->AsBoolean(), value->AsBoolean());
    EXPECT_EQ(clone->AsColor(), value->AsColor());
  }
}

TEST_F(ValueTest, ARelativeDateIsWorkedOutOnceOnFirstUse) {
  OwnedValue today(Value::ForDate(std::string("\"today\"")));
  OwnedValue untouched(Value::ForDate(std::string("\"today\"")));
  // Showing the date gives its wording and doesn't work out the time. Asking for the stored form
  // does.
  EXPECT_EQ(today->AsString(), "\"today\"");
  EXPECT_EQ(today->AsXML(), "2009-03-05T10:30:00-05:00");

  // The clock passes midnight. The date already worked out must keep its day, or a stored "today"
  // would move on each time it is read.
  clock_.Clock().SetNow(STime(3, 6, 2009).SetTime(0, 5));
  EXPECT_EQ(today->AsXML(), "2009-03-05T10:30:00-05:00");
  EXPECT_EQ(today->AsString(), "\"today\"");
  // This one was made at the same time but is first used now, so it takes the new day.
  EXPECT_EQ(untouched->AsXML(), "2009-03-06T00:05:00-05:00");

  OwnedValue nested(Value::ForDate(std::string("\"(tomorrow)\"")));
  EXPECT_EQ(nested->AsString(), "\"(tomorrow)\"");
  // The quotes and the brackets are both peeled off, and "tomorrow" is counted from 00:05 on 6
  // March.
  EXPECT_EQ(nested->AsXML(), "2009-03-07T00:05:00-05:00");
  OwnedValue oneQuote(Value::ForDate(std::string("due \"tomorrow")));
  // A single quotation mark is enough to start the relative part. The words before it are dropped
  // and the closing mark is added when it is shown.
  EXPECT_EQ(oneQuote->AsString(), "\"tomorrow\"");
  // Nothing is left between the brackets, so there is no expression to keep and the date is
  // "never", in its wording too.
  OwnedValue empty(Value::ForDate(std::string("()")));
  EXPECT_EQ(empty->AsString(), "never");
  EXPECT_EQ(empty->AsXML(), "never");
}

TEST_F(ValueTest, DeeplyNestedRelativeDatesResolveToNever) {
  // The length is the point: peeling off one pair of marks per recursive call could exhaust the
  // stack on input like this.
  std::string text(200000, '"');
  OwnedValue date(Value::ForDate(text));
  EXPECT_EQ(date->AsXML(), "never");
  // The same depth with brackets, which open and close with different characters and so pair up
  // from both ends.
  std::string parens = std::string(100000, '(') + std::string(100000, ')');
  EXPECT_EQ(OwnedValue(Value::ForDate(parens))->AsXML(), "never");
}

TEST_F(ValueTest, ColoursInExportedText) {
  NoteWorld world;
  Tovra* document = &world.model;
  // Adds a name that just this document knows, so the rows below show when the table is used.
  document->GetColors()->Add("dark warm gray", PColor(0x4000, 0x3000, 0x2000));
  struct Case {
    const char* text;
    Hypertext* document;
    const char* exported;
  };
  // A hexadecimal colour needs no document and comes out in small letters. A name without a
  // document falls back to black, and 0x4000, 0x3000 and 0x2000 are written by their high bytes as
  // 40, 30 and 20. The empty text is black even with a document, so it isn't treated as an unknown
  // name, which would be white.
  const Case cases[] = {
      {"#00FF00", nullptr, "#00ff00"},
      {"dark warm gray", document, "#403020"},
      {"dark warm gray", nullptr, "#000000"},
      // The colour table makes white of what it cannot read.
      {"no such colour", document, "#ffffff"},
      {"", document, "#000000"},
  };
  for (const Case& c : cases) {
    OwnedValue colour(Value::ForColor(c.text));
    // The format argument has no effect on a colour; the document does.
    EXPECT_EQ(colour->AsExportString("ignored", c.document), c.exported) << c.text;
  }
  EXPECT_EQ(OwnedValue(Value::ForInt(12))->AsExportString("x", document), "12");
}

TEST_F(ValueTest, FileValuesNameTheirFile) {
  OwnedValue existing(Value::ForFile(std::string("/tmp")));
  SFile out;
  // This form reports whether there is such a file and hands it back through its argument. The
  // form without an argument, below, returns the file itself.
  EXPECT_TRUE(existing->AsFile(out));
  EXPECT_EQ(out.UnixPath(), "/tmp");
  EXPECT_TRUE(existing->AsFile().IsValid());
  // The cast relies on ForFile giving a FileValue, as a static_cast doesn't check it.
  EXPECT_EQ(static_cast<const FileValue*>(existing.get())->Path(), "/tmp");

  OwnedValue missing(Value::ForFile(std::string("/no/such/folder/file.txt")));
  SFile untouched = SFile::NoFile();
  // A missing file gives false, but the value keeps its path, so a note can go on naming a file
  // that isn't there at the moment.
  EXPECT_FALSE(missing->AsFile(untouched));
  EXPECT_EQ(missing->AsXML(), "/no/such/folder/file.txt");
  EXPECT_EQ(missing->AsShortString(), "/no/such/folder/file.txt");
  // The form without an argument still names the missing file. Callers that need it to exist must
  // use the other form.
  EXPECT_EQ(missing->AsFile().UnixPath(), "/no/such/folder/file.txt");

  OwnedValue none(Value::ForFile(std::string()));
  EXPECT_FALSE(none->AsFile().IsValid());

  OwnedValue fromFile(Value::ForFile(SFile("/tmp")));
  EXPECT_EQ(fromFile->AsString(), "/tmp");

  SFile kept = SFile::NoFile();
  // A text isn't taken for a path, not even when a file of that name exists.
  EXPECT_FALSE(OwnedValue(StringValue::CreateFor("/tmp"))->AsFile(kept));
  EXPECT_FALSE(OwnedValue(StringValue::CreateFor("/tmp"))->AsFile().IsValid());
}

namespace {
// Compiles or parses only texts it was told about and counts every request.
class CountingLanguage : public FakeActionLanguage {
 public:
  // The texts that Create accepts. A test can add one later, to turn a text that failed before
  // into one that compiles.
  std::set<std::string> compilable;
  int compiled = 0;
  int parsed = 0;

  std::unique_ptr<Action> Create(Hypertext* document, const std::string& text) override {
    // Counts before it can throw, so failed attempts are included.
    ++compiled;
    if (!compilable.count(text)) throw Failure::Code(MakeFourCharCode("synt"), text);
    return FakeActionLanguage::Create(document, text);
  }
  std::unique_ptr<AAValue> Parse(const std::string& expression, bool caseSensitive) override {
    ++parsed;
    // Stands for a parser that fails with an exception, as opposed to one that merely finds no
    // expression.
    if (expression == "throws") throw Failure::Code(MakeFourCharCode("synt"), expression);
    return FakeActionLanguage::Parse(expression, caseSensitive);
  }
};
}  // namespace

TEST_F(ValueTest, ATextCompilesItsActionOnceAndRetriesFailures) {
  // Replaces the action language while this test runs. It comes before the values, so they are
  // destroyed while it is still installed.
  ScopedInstall<CountingLanguage> language;
  NoteWorld world;
  Tovra& document = world.model;
  OwnedValue rule(StringValue::CreateFor("$Color=\"red\""));
  language->compilable.insert("$Color=\"red\"");
  Action* action = rule->AsAgentAction(&document);
  ASSERT_NE(action, nullptr);
  // The compiled action is kept with the text and returned even without a document, so the pointer
  // stays the same.
  EXPECT_EQ(rule->AsAgentAction(nullptr), action);
  EXPECT_EQ(language->compiled, 1);

  OwnedValue broken(StringValue::CreateFor("$Color=("));
  EXPECT_EQ(broken->AsAgentAction(&document), nullptr);
  EXPECT_EQ(broken->AsAgentAction(&document), nullptr);
  // One compilation for the good rule and two for the broken one: a failure isn't remembered, so
  // each call tries again.
  EXPECT_EQ(language->compiled, 3);
  language->compilable.insert("$Color=(");
  // The text hasn't changed, but the language now accepts it. Had the failure been kept, the rule
  // would stay broken for good.
  EXPECT_NE(broken->AsAgentAction(&document), nullptr);

  // Just texts hold actions. An integer gives null without asking the language.
  EXPECT_EQ(OwnedValue(Value::ForInt(3))->AsAgentAction(&document), nullptr);
}

TEST_F(ValueTest, ATextParsesItsExpressionOnceAndRetriesFailures) {
  ScopedInstall<CountingLanguage> language;
  language->answers["$Name+1"] = "note1";
  NoteWorld world;
  CNode& note = world.Make("note");
  OwnedValue expression(StringValue::CreateFor("$Name+1"));
  EXPECT_EQ(expression->EvaluateFor(&note), "note1");
  EXPECT_EQ(expression->EvaluateFor(&note), "note1");
  // The second evaluation used the expression parsed by the first.
  EXPECT_EQ(language->parsed, 1);

  OwnedValue unknown(StringValue::CreateFor("$Later"));
  // An expression that can't be parsed evaluates to the empty text. As with actions the failure
  // isn't kept, so it works once the language knows the answer.
  EXPECT_EQ(unknown->EvaluateFor(&note), "");
  language->answers["$Later"] = "now";
  EXPECT_EQ(unknown->EvaluateFor(&note), "now");
  // The parser's exception stops inside EvaluateFor and the caller sees an empty text.
  EXPECT_EQ(OwnedValue(StringValue::CreateFor("throws"))->EvaluateFor(&note), "");
  EXPECT_EQ(OwnedValue(Value::ForInt(3))->EvaluateFor(&note), "");
}

TEST_F(ValueTest, StValueHoldsItsOwnReference) {
  OwnedValue shared(Value::ForDate(ThursdayMorning()));
  {
    // StValue takes a reference of its own beside the one in shared, so the count goes from 1 to 2
    // and drops back when the block ends.
    StValue held(shared.get());
    EXPECT_EQ(ReferencesOf(shared.get()), 2);
    OwnedValue never(Value::ForDate(std::int64_t{0}));
    // The comparison is passed on to the value held, so a date comes before "never" here as well,
    // with or without a key.
    EXPECT_EQ(held.compare(never.get()), -1);
    EXPECT_EQ(held.compare(never.get(), nullptr), -1);
  }
  EXPECT_EQ(ReferencesOf(shared.get()), 1);
  StValue empty(nullptr);
  EXPECT_EQ(empty.Get(), nullptr);
  // With no value to ask, the comparison gives 0, which here means "no order", not that the two
  // are the same.
  EXPECT_EQ(empty.compare(shared.get()), 0);
}

TEST_F(ValueTest, ReleaseIgnoresNull) {
  // Null is allowed, so callers needn't test a pointer before giving it back. The test passes by
  // not crashing.
  Value::Release(nullptr);
  OwnedValue none;
  none.reset();
}
