/*
 * Turns date texts into times and answers the value's conversions from the result. A relative text
 * goes through Resolve, which calls TimeFor once and keeps the time; most readers resolve first,
 * but AsString shows the quoted text untouched. TimeFor in turn peels wrappers with RelativeText
 * before translating.
 */
#include "model/values/DateValue.h"

#include "foundation/time/DateTranslator.h"

DateValue::DateValue(const STime& time) : time_(time) {}

// The zero time is a placeholder until Resolve replaces it.
DateValue::DateValue(std::string relativeText)
    : time_(std::int64_t{0}), relative_(std::move(relativeText)) {}

std::optional<std::string_view> DateValue::RelativeText(std::string_view text) {
  auto first = text.find('"');
  if (first != std::string_view::npos) {
    auto last = text.rfind('"');
    // A lone quote gives the text after it, possibly empty.
    if (last == first) return text.substr(first + 1);
    return text.substr(first + 1, last - first - 1);
  }
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    return text.substr(1, text.size() - 2);
  }
  return std::nullopt;
}

// Each pass drops at least one character, so the loop ends: "(today)" within quotes becomes
// (today), then today, which is translated.
STime DateValue::TimeFor(std::string_view text) {
  // Relative texts nest ("\"(today)\""); unwrapping them in a loop keeps a
  // hostile text from recursing deeply.
  while (!text.empty() && text != STime::never) {
    auto inner = RelativeText(text);
    if (!inner) {
      DateTranslator reader{std::string(text)};
      reader.Translate();
      return reader.IsValid() ? reader.GetTime() : STime(std::int64_t{0});
    }
    text = *inner;
  }
  return STime(std::int64_t{0});
}

void DateValue::Resolve() const {
  // A relative text that is empty works out to the time already kept.
  if (relative_.empty()) return;
  // Later calls skip the work and see the finished time; if TimeFor throws, the flag stays unset
  // and the next call tries again.
  std::call_once(resolving_, [this] { time_ = TimeFor(relative_); });
}

std::string DateValue::AsString() const {
  if (!relative_.empty()) return '"' + relative_ + '"';
  return time_.AsString();
}

std::string DateValue::AsXML() const {
  Resolve();
  return time_.IsNever() ? std::string(STime::never) : time_.ISO8601DateString();
}

std::string DateValue::AsShortString() const {
  Resolve();
  return time_.AsShortString();
}

std::string DateValue::AsExportString(const std::string& format, Hypertext* document) const {
  Resolve();
  return time_.AsExportString(format);
}

STime DateValue::AsTime() const {
  Resolve();
  return time_;
}

std::int64_t DateValue::AsDate() const {
  return AsTime().GetNew();
}

std::int32_t DateValue::AsLong() const {
  // Going through unsigned keeps the low bits: 2^32 + 5 gives 5.
  return std::int32_t(std::uint32_t(AsDate()));
}

double DateValue::AsDouble() const {
  return double(AsDate());
}

int DateValue::compare(const Value* other) const {
  STime mine = AsTime();
  STime theirs = OrEmpty(other).AsTime();
  // Tested before the never checks, so two equal times, never included, give 0.
  if (mine == theirs) return 0;
  if (theirs.IsNever()) return -1;
  if (mine.IsNever()) return 1;
  return mine > theirs ? 1 : -1;
}

// Looser than compare: 9:00 and 17:00 on one day are equal here, though compare orders them.
bool DateValue::equal(const Value* other) const {
  if (other == nullptr) return false;
  DateTimeRec mine = AsTime().GetDateTimeRec();
  DateTimeRec theirs = other->AsTime().GetDateTimeRec();
  return mine.year == theirs.year && mine.month == theirs.month && mine.day == theirs.day;
}
