/*
 * Holds the items in a vector and fills it by one of two routes that Add chooses between. Text
 * without quotes, groups or escapes is cut at the delimiter directly; other text goes through a
 * stream to the tokenizer that the virtual MakeParser supplies, which is where ActionList differs.
 * Both routes drop empty items unless keepEmpty_ is set.
 */
#include "foundation/text/ArgList.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "foundation/text/ArgListParser.h"
#include "foundation/text/UnicodeString.h"

ArgList::ArgList(bool keepEmpty) : keepEmpty_(keepEmpty) {}

ArgList::ArgList(const std::string& text, char delimiter, bool keepEmpty) : keepEmpty_(keepEmpty) {
  // Empty text leaves the list empty even when empty items are kept, whereas Add would then append
  // one empty item.
  if (!text.empty()) Set(text, delimiter);
}

void ArgList::Add(const std::string& text, char delimiter) {
  // Plain text splits at the delimiter alone, as the tokenizer would split it,
  // without a stream: collect() adds a value for every note of a document.
  if (IsPlain(text)) {
    ForEachPlainItem(text, delimiter, keepEmpty_,
                     [this](std::string_view item) { items_.emplace_back(item); });
    return;
  }
  std::istringstream input(text);
  std::unique_ptr<ArgListParser> parser = MakeParser(input, delimiter);
  // The stream is tested before each token, so the item whose reading runs into the end is still
  // added.
  while (!input.fail()) {
    std::string item = parser->Token();
    if (keepEmpty_ || !item.empty()) items_.push_back(std::move(item));
  }
}

void ArgList::Set(const std::string& text, char delimiter) {
  // The text must not be an item of this same list, as Clear destroys the items before Add reads
  // it.
  Clear();
  Add(text, delimiter);
}

void ArgList::push_back(const std::string& item) {
  items_.push_back(item);
}

void ArgList::Clear() {
  items_.clear();
}

void ArgList::Remove(const std::string& item) {
  std::erase(items_, item);
}

void ArgList::RemoveOne(const std::string& item) {
  auto found = std::find(items_.begin(), items_.end(), item);
  // Erasing at end() is undefined, so an absent item must leave the list alone.
  if (found != items_.end()) items_.erase(found);
}

ArgList::Items::const_iterator ArgList::Find(const std::string& item) const {
  return std::find(items_.begin(), items_.end(), item);
}

bool ArgList::Has(const std::string& item) const {
  return Find(item) != items_.end();
}

bool ArgList::HasCaseInsensitive(const std::string& item) const {
  UnicodeString wanted(item, true);
  return std::any_of(items_.begin(), items_.end(), [&wanted](const std::string& candidate) {
    return candidate == wanted.UTF8() ||
           UnicodeString(candidate, true).EqualCaseInsensitive(wanted);
  });
}

size_t ArgList::size() const {
  return items_.size();
}

bool ArgList::empty() const {
  return items_.empty();
}

std::string ArgList::at(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= items_.size()) return std::string();
  return items_[index];
}

std::string& ArgList::operator[](int index) {
  return items_[index];
}

const std::string& ArgList::operator[](int index) const {
  return items_[index];
}

std::string ArgList::ToString(const std::string& separator) const {
  std::string text;
  for (const std::string& item : items_) {
    // The test is on the text so far, not on the position: "", "a", "", "b" joined by ";" give
    // "a;;b".
    if (!text.empty()) text += separator;
    text += item;
  }
  return text;
}

const ArgList::Items& ArgList::GetList() const {
  return items_;
}

// One pass, as the text may be a list of a whole document.
bool ArgList::IsPlain(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    // Closing parentheses and braces are not looked for, since Token adds a lone one like any
    // other character. The opening brace matters only to ActionList, but both classes share this
    // test.
    return c == '"' || c == '\'' || c == '(' || c == '{' || c == '\\';
  });
}

std::unique_ptr<ArgListParser> ArgList::MakeParser(std::istream& input, char delimiter) const {
  return std::make_unique<ArgListParser>(input, delimiter);
}

ActionList::ActionList(const std::string& text, char delimiter, bool keepEmpty)
    : ArgList(keepEmpty) {
  // Set is called here and not through the base constructor that takes text: during base
  // construction a virtual call reaches ArgList::MakeParser, so brace blocks would be split.
  if (!text.empty()) Set(text, delimiter);
}

std::unique_ptr<ArgListParser> ActionList::MakeParser(std::istream& input, char delimiter) const {
  return std::make_unique<ActionListParser>(input, delimiter);
}
