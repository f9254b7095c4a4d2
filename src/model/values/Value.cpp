/*
 * Makes attribute values from text or native data and supplies the fallback behaviour that
 * concrete kinds override. Create(type, text) picks a reader by type code; codes without a case of
 * their own go to Create(text), which looks for a leading tag and otherwise keeps the whole text.
 * The factories return a new object or a clone of a shared one, so the caller owns one reference
 * either way. Conversions fall back to zero, black or nothing, while the other text forms and the
 * comparison build on AsString.
 */
#include "model/values/Value.h"

#include <string_view>

#include "foundation/text/CharClass.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Parser.h"
#include "foundation/text/SetList.h"
#include "foundation/text/UnicodeString.h"
#include "model/values/ColorValue.h"
#include "model/values/DateValue.h"
#include "model/values/DoubleValue.h"
#include "model/values/FileValue.h"
#include "model/values/LongValue.h"
#include "model/values/RectValue.h"
#include "model/values/StringValue.h"
#include "model/values/UnsignedValue.h"

namespace {
// The first word of a text and what follows it: white space skipped, then the
// bytes up to the next white space.
struct FirstWord {
  // Both views point into the caller's text, which must outlive them.
  std::string_view word;
  std::string_view rest;
};

FirstWord SplitFirstWord(std::string_view text) {
  text = NumberText::SkipSpace(text);
  size_t end = 0;
  while (end < text.size() && !CharClass::IsAsciiWhiteSpace(text[end])) ++end;
  return {text.substr(0, end), text.substr(end)};
}

// "Rect[" is followed by left, top, right and bottom; a word that does not start
// with a number gives 0.
SRect ReadRectangle(std::string_view rest) {
  // In "Rect[ 1 2 3 4]" the fourth word is "4]", bracket included, so ReadLong has to stop at the
  // bracket. Edges whose words are missing are read from an empty word.
  std::int32_t edges[4] = {0, 0, 0, 0};
  for (std::int32_t& edge : edges) {
    FirstWord next = SplitFirstWord(rest);
    edge = NumberText::ReadLong(next.word);
    rest = next.rest;
  }
  return SRect(edges[0], edges[1], edges[2], edges[3]);
}

// The text between a tag and its closing "]", without the blanks around it.
std::string InsideTag(std::string_view rest) {
  rest = NumberText::SkipSpace(rest);
  while (!rest.empty() && CharClass::IsAsciiWhiteSpace(rest.back())) rest.remove_suffix(1);
  // At most one bracket is dropped, and blanks are trimmed on both sides of it: " 5 ] " becomes "5
  // ]", then "5 ", then "5". A missing bracket is accepted.
  if (!rest.empty() && rest.back() == ']') rest.remove_suffix(1);
  while (!rest.empty() && CharClass::IsAsciiWhiteSpace(rest.back())) rest.remove_suffix(1);
  return std::string(rest);
}

// The match is exact, so "False" and "0.0" count as true.
bool IsFalseText(const std::string& text) {
  return text.empty() || text == "false" || text == "0";
}

OwnedValue ForNumberText(const std::string& text) {
  // A decimal point alone decides for floating point: "5.0" becomes a DoubleValue although "5"
  // becomes a LongValue.
  if (text.find_first_of(".e") != std::string::npos) {
    return Value::ForDouble(NumberText::ReadDouble(Parser::Strip(text, ',')));
  }
  if (!text.empty() && text.front() == '#') {
    return Value::ForUnsigned(NumberText::ReadHex(std::string_view(text).substr(1)));
  }
  std::string digits = Parser::Strip(text, ',');
  // A whole number beyond 32 bits, as a computed number is written, is kept as a
  // floating-point number rather than read as 0.
  const double whole = NumberText::ReadDouble(digits);
  // "5,000,000,000" loses its commas, exceeds UINT32_MAX and becomes a DoubleValue.
  if ((whole < INT32_MIN || whole > UINT32_MAX) && digits.find('E') == std::string::npos) {
    return Value::ForDouble(whole);
  }
  // A stored unsigned number above the signed range reads back as itself.
  std::uint32_t large = NumberText::ReadUnsigned(digits);
  // "3,000,000,000" fits 32 bits but not the signed range, so it becomes an UnsignedValue.
  if (large > std::uint32_t(INT32_MAX)) return Value::ForUnsigned(large);
  return Value::ForInt(NumberText::ReadLong(digits));
}
}  // namespace

// Destructors are protected, so owners end a value through this call. It suits kinds with a single
// owner; Counted overrides it to destroy the object with the last reference.
void Value::Delete() const {
  delete this;
}

void Value::Release(const Value* value) {
  // The virtual call lets a shared value merely lower its count where an unshared one is
  // destroyed.
  if (value != nullptr) value->Delete();
}

SRect Value::AsRect() const {
  return SRect();
}

std::int32_t Value::AsLong() const {
  return 0;
}

std::uint32_t Value::AsUnsignedLong() const {
  return 0;
}

bool Value::AsBoolean() const {
  // A kind that overrides AsDouble gets its truth value from here without further code.
  return AsDouble() != 0;
}

PColor Value::AsColor() const {
  return PColor::Black();
}

double Value::AsDouble() const {
  return 0.0;
}

std::optional<double> Value::AsNumber() const {
  return std::nullopt;
}

std::int64_t Value::AsDate() const {
  return 0;
}

STime Value::AsTime() const {
  return STime(std::int64_t{0});
}

std::string Value::AsExactString() const {
  return AsString();
}

// Overriding this also changes the inherited AppendXML, AsShortString, AsExportString and compare,
// which all call it.
std::string Value::AsXML() const {
  return AsString();
}

void Value::AppendXML(std::string& text) const {
  text += AsXML();
}

std::string Value::AsShortString() const {
  return AsXML();
}

std::string Value::AsExportString(const std::string& format, Hypertext* document) const {
  return AsXML();
}

bool Value::AsFile(SFile& out) const {
  return false;
}

SFile Value::AsFile() const {
  return SFile::NoFile();
}

Action* Value::AsAgentAction(Hypertext* document) const {
  return nullptr;
}

std::string Value::EvaluateFor(const Node* note) const {
  return {};
}

int Value::compare(const Value* other) const {
  // Compares stored texts byte by byte, so "10" sorts before "9"; kinds that need numeric order
  // must override this.
  return Sign(AsXML().compare(OrEmpty(other).AsXML()));
}

int Value::compare(const Value* other, const Transformer* key) const {
  return compare(other);
}

bool Value::equal(const Value& other) const {
  return equal(&other);
}

bool Value::equal(const Value* other) const {
  // Equality follows the receiver's ordering and need not be symmetric: a default rectangle equals
  // the text "x", but the text "x" doesn't equal that rectangle.
  return compare(other) == 0;
}

const Value& Value::OrEmpty(const Value* other) {
  // Null maps to the very object NullStringValue returns, which StringValue::compare recognises by
  // address.
  return other != nullptr ? *other : *NullStringValue();
}

OwnedValue Value::Create(const std::string& text) {
  // Most texts are plain: their first word cannot be a tag.
  const std::string_view start = NumberText::SkipSpace(text);
  // These are the first letters of the five tags. A new tag with another initial must be added
  // here, or its texts stay plain text.
  if (start.empty() || std::string_view("LDCR").find(start.front()) == std::string_view::npos) {
    return StringValue::CreateFor(text);
  }
  // The tag must be a word by itself: "Long[ 5 ]" is read as an integer, but "Long[5]" is one
  // word, matches no tag and stays text.
  FirstWord tag = SplitFirstWord(text);
  if (tag.word == kRectangleTag) return ForRectangle(ReadRectangle(tag.rest));
  // The date reader knows no tags: it is given the date inside.
  if (tag.word == kDateTag) return ForDate(InsideTag(tag.rest));
  // The whole text is passed, tag included, because the colour value keeps the text it was given.
  if (tag.word == kColorTag) return ForColor(text);
  if (tag.word == kDoubleTag) return ForDouble(NumberText::ReadDouble(tag.rest));
  // Makes a new LongValue even for 0 and 1, without ForInt's sharing.
  if (tag.word == kIntegerTag) return OwnedValue(new LongValue(NumberText::ReadLong(tag.rest)));
  return StringValue::CreateFor(text);
}

OwnedValue Value::Create(int type, const std::string& text) {
  switch (type) {
    case kColor:
      return ForColor(text);
    case kNumber:
      return ForNumberText(text);
    case kFile:
      return ForFile(text);
    case kBoolean:
      return ForBoolean(!IsFalseText(text));
    case kDate:
      return ForDate(text);
    case kUnsigned:
      return ForUnsigned(NumberText::ReadUnsigned(text));
    case kAction:
      // Bypasses the tag search, so an action whose text begins like a tag remains text.
      return StringValue::CreateFor(text);
    case kSet:
      // Most sets read are written as the set writes them already.
      return Create(SetList::IsWritten(text, ';') ? text : SetList(text, ';').ToString(";"));
    default:
      // Rectangles arrive here too, so a kRectangle text without its tag becomes a text value.
      return Create(text);
  }
}

OwnedValue Value::Create(int type, const UnicodeString& text) {
  // Files take the Unicode path directly instead of going through UTF-8.
  if (type == kFile) return ForFile(text);
  return Create(type, text.UTF8());
}

OwnedValue Value::ForInt(std::int32_t number) {
  // Cloning a shared value adds to its count and allocates nothing.
  if (number == 0) return Zero()->Clone();
  if (number == 1) return One()->Clone();
  return OwnedValue(new LongValue(number));
}

OwnedValue Value::ForBoolean(bool flag) {
  return (flag ? True() : False())->Clone();
}

OwnedValue Value::ForUnsigned(std::uint32_t number) {
  return OwnedValue(new UnsignedValue(number));
}

OwnedValue Value::ForDouble(double number) {
  return OwnedValue(new DoubleValue(number));
}

OwnedValue Value::ForDate(std::int64_t seconds) {
  if (seconds == 0) return Never()->Clone();
  return OwnedValue(new DateValue(STime(seconds)));
}

OwnedValue Value::ForDate(const STime& time) {
  return OwnedValue(new DateValue(time));
}

OwnedValue Value::ForDate(const std::string& text) {
  if (text.empty() || text == STime::never) return Never()->Clone();
  // Tested before TimeFor, since such a text is stored as written and worked out later.
  if (auto relative = DateValue::RelativeText(text)) {
    return OwnedValue(new DateValue(std::string(*relative)));
  }
  STime time = DateValue::TimeFor(text);
  return time.IsNever() ? Never()->Clone() : ForDate(time);
}

OwnedValue Value::ForToday() {
  return ForDate(STime());
}

OwnedValue Value::ForColor(const std::string& text) {
  return OwnedValue(new ColorValue(text));
}

OwnedValue Value::ForColor(const PColor& color) {
  // Every new note is black: they all share one value.
  static const Value* black = new Counted<ColorValue>(PColor::Black());
  // The static keeps its own reference, so returned clones never bring the count to zero. Black
  // given as text still gets its own value, which keeps that text.
  if (color == PColor::Black()) return black->Clone();
  return OwnedValue(new ColorValue(color));
}

OwnedValue Value::ForRectangle(const SRect& rectangle) {
  return OwnedValue(new RectValue(rectangle));
}

OwnedValue Value::ForFile(const std::string& path) {
  return OwnedValue(new FileValue(path));
}

OwnedValue Value::ForFile(const UnicodeString& path) {
  return OwnedValue(new FileValue(path));
}

OwnedValue Value::ForFile(const SFile& file) {
  return OwnedValue(new FileValue(file));
}

// The shared values are never destroyed: they outlive every note and definition.
const Value* Value::True() {
  // Initialisation of a local static happens once even when threads race to it. The count starts
  // at 1, and that reference belongs to the static.
  static const Value* shared = new CountedBooleanValue(true);
  return shared;
}

const Value* Value::False() {
  static const Value* shared = new CountedBooleanValue(false);
  return shared;
}

const Value* Value::Zero() {
  static const Value* shared = new CountedLongValue(0);
  return shared;
}

const Value* Value::One() {
  static const Value* shared = new CountedLongValue(1);
  return shared;
}

const Value* Value::NullStringValue() {
  // Built directly, because StringValue::CreateFor("") calls this function and would re-enter the
  // initialisation.
  static const Value* shared = new CountedStringValue("");
  return shared;
}

const Value* Value::Never() {
  // Zero seconds means never, and ForDate(0) hands out clones of this object.
  static const Value* shared = new DateValue(STime(std::int64_t{0}));
  return shared;
}
