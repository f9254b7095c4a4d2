#include "foundation/text/SetList.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>

#include "foundation/text/ArgList.h"
#include "foundation/text/ArgListParser.h"
#include "foundation/text/CharClass.h"
#include "foundation/text/Parser.h"
#include "foundation/text/UnicodeString.h"

namespace {
bool IsQuoted(const std::string& item) {
  return item.size() >= 2 && item.front() == '"' && item.back() == '"';
}

// Whether the written text splits back into exactly one item: this one, or this
// one between the double quotes it was written with (quotes stay part of an item).
bool ReadsBackAs(const std::string& written, const std::string& item, char delimiter) {
  std::istringstream in(written);
  ArgListParser parser(in, delimiter);
  std::string read = parser.Token();
  return (read == item || read == '"' + item + '"') && parser.OK() && parser.Rest().empty();
}

// The item with a backslash before every byte the splitter would take for syntax.
std::string Escaped(const std::string& item, char delimiter) {
  std::string text;
  for (char c : item) {
    if (c == '"' || c == '(' || c == ')' || c == delimiter) text += '\\';
    text += c;
  }
  return text;
}

// Whether the text holds none of the bytes the splitter treats as syntax
// (quotes, brackets, escapes), so that splitting it needs no parser.
bool IsPlain(std::string_view text) {
  return text.find_first_of("\"'(){}\\") == std::string_view::npos;
}

// Whether the plain item reads back as itself: no separator inside and nothing
// the splitter would trim at either end.
bool ReadsBackAsItself(const std::string& item, char delimiter) {
  if (item.empty()) return true;
  if (!IsPlain(item) || item.find(delimiter) != std::string::npos) return false;
  return !CharClass::IsAsciiWhiteSpace(item.front()) && Parser::Trim(item).size() == item.size();
}

// The usual form: as is, or between double quotes when it holds the separator.
// An item the usual form would not give back (stray quotes or parentheses) is
// written as it is when that reads back (a single-quoted string), else with
// backslash escapes, so that a saved set reads back the same.
std::string Written(const std::string& item, const std::string& separator) {
  bool quote = !separator.empty() && !IsQuoted(item) && item.find(separator) != std::string::npos;
  if (separator.size() == 1 && ReadsBackAsItself(item, separator[0])) return item;
  std::string usual = quote ? '"' + item + '"' : item;
  if (separator.size() != 1) return usual;
  for (const std::string& written : {usual, item, Escaped(item, separator[0])}) {
    if (ReadsBackAs(written, item, separator[0])) return written;
  }
  return usual;
}
}  // namespace

SetList::SetList(const std::string& text, char delimiter) {
  if (!text.empty()) Set(text, delimiter);
}

void SetList::Add(const std::string& text, char delimiter) {
  for (const std::string& item : Split(text, delimiter)) {
    if (!item.empty()) do_insert(item);
  }
}

void SetList::Set(const std::string& text, char delimiter) {
  items_.clear();
  Add(text, delimiter);
}

void SetList::Remove(const std::string& text, char delimiter) {
  for (const std::string& item : Split(text, delimiter)) do_remove(item);
}

void SetList::Toggle(const std::string& text, char delimiter) {
  for (const std::string& item : Split(text, delimiter)) {
    if (!item.empty()) do_toggle(item);
  }
}

void SetList::do_insert(const std::string& item) {
  if (!Has(item)) items_.push_back(item);
}

void SetList::do_remove(const std::string& item) {
  std::erase(items_, item);
}

void SetList::do_toggle(const std::string& item) {
  if (Has(item)) {
    do_remove(item);
  } else {
    items_.push_back(item);
  }
}

SetList::Items::const_iterator SetList::Find(const std::string& item) const {
  return std::find(items_.begin(), items_.end(), item);
}

bool SetList::Has(const std::string& item) const {
  return Find(item) != items_.end();
}

SetList SetList::Intersection(const SetList& other) const {
  SetList common;
  for (const std::string& item : items_) {
    if (other.Has(item)) common.items_.push_back(item);
  }
  return common;
}

size_t SetList::size() const {
  return items_.size();
}

bool SetList::empty() const {
  return items_.empty();
}

std::string SetList::ToString(const std::string& separator) const {
  std::string text;
  for (const std::string& item : items_) {
    if (!text.empty()) text += separator;
    text += Written(item, separator);
  }
  return text;
}

std::string SetList::ToJson() const {
  std::string json = "[";
  for (const std::string& item : items_) {
    if (json.size() > 1) json += ',';
    json += '"' + UnicodeString(item, true).ToJSON() + '"';
  }
  return json + ']';
}

const SetList::Items& SetList::GetList() const {
  return items_;
}

bool SetList::IsWritten(const std::string& text, char delimiter) {
  if (text.empty()) return true;
  const std::string_view plain(&delimiter, 1);
  if (!IsPlain(plain) || CharClass::IsAsciiWhiteSpace(delimiter) || !IsPlain(text)) return false;
  // A few items are compared with one another; more are left to the full path.
  constexpr std::size_t kFew = 16;
  std::array<std::string_view, kFew> items;
  std::size_t count = 0;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(delimiter, start), text.size());
    const std::string_view item(text.data() + start, end - start);
    // Printable ASCII at both ends: nothing there to trim.
    auto printable = [](char c) { return static_cast<unsigned char>(c) - 0x21u < 0x5Fu; };
    if (item.empty() || count == kFew || !printable(item.front()) || !printable(item.back())) {
      return false;
    }
    if (std::find(items.begin(), items.begin() + count, item) != items.begin() + count) return false;
    items[count++] = item;
    start = end + 1;
  }
  return true;
}

SetList::Items SetList::Split(const std::string& text, char delimiter) {
  const bool plainDelimiter =
      IsPlain(std::string_view(&delimiter, 1)) && !CharClass::IsAsciiWhiteSpace(delimiter);
  if (plainDelimiter && IsPlain(text)) return SplitPlain(text, delimiter);
  ArgList items(true);
  items.Add(text, delimiter);
  return items.GetList();
}

SetList::Items SetList::SplitPlain(const std::string& text, char delimiter) {
  // As the parser splits: every piece, white space skipped before it, then trimmed.
  Items items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(text.find(delimiter, start), text.size());
    while (start < end && CharClass::IsAsciiWhiteSpace(text[start])) ++start;
    items.push_back(Parser::Trim(text.substr(start, end - start)));
    if (end == text.size()) break;
    start = end + 1;
  }
  return items;
}
