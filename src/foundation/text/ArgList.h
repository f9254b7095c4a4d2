// Ordered lists of text items written in one string with a delimiter chosen by the
// caller (expression arguments, key attributes, tab stops, version numbers...).
// ArgList keeps duplicates and, when asked, empty items; ActionList also keeps brace
// blocks whole when splitting, for sequences of actions.
#pragma once

#include <algorithm>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/CharClass.h"
#include "foundation/text/Parser.h"

class ArgListParser;

class ArgList {
 public:
  using Items = std::vector<std::string>;

  explicit ArgList(bool keepEmpty = false);
  ArgList(const std::string& text, char delimiter, bool keepEmpty = false);
  virtual ~ArgList() = default;
  ArgList(const ArgList&) = default;
  ArgList& operator=(const ArgList&) = default;

  // Splits the text at the delimiter and appends each item in order.
  void Add(const std::string& text, char delimiter);
  void Set(const std::string& text, char delimiter);
  virtual void push_back(const std::string& item);
  void Clear();
  // Removes every item equal to the text.
  void Remove(const std::string& item);
  // Removes the first item equal to the text.
  void RemoveOne(const std::string& item);

  Items::const_iterator Find(const std::string& item) const;
  bool Has(const std::string& item) const;
  // Compares as UTF-8 text without regard to case; bytes that are not UTF-8 match only
  // the same bytes.
  bool HasCaseInsensitive(const std::string& item) const;

  virtual size_t size() const;
  virtual bool empty() const;
  // A copy of the item; an empty text for an index outside the list.
  virtual std::string at(int index) const;
  // The item itself; the caller keeps the index within the list.
  virtual std::string& operator[](int index);
  virtual const std::string& operator[](int index) const;
  // The items joined by the separator; empty items before the first written one leave
  // no trace. No quoting.
  virtual std::string ToString(const std::string& separator) const;
  virtual const Items& GetList() const;

  // Whether no character has a meaning of its own to the tokenizer (no quote,
  // group or escape): such text splits at the delimiter alone.
  static bool IsPlain(std::string_view text);
  // Calls `each` with every item of plain text as Add splits it: white space
  // after each delimiter skipped, each item trimmed, empty ones only when kept.
  template <typename Each>
  static void ForEachPlainItem(std::string_view text, char delimiter, bool keepEmpty, Each each);

 protected:
  // The tokenizer that splits text for Add.
  virtual std::unique_ptr<ArgListParser> MakeParser(std::istream& input, char delimiter) const;

  Items items_;
  bool keepEmpty_;
};

template <typename Each>
void ArgList::ForEachPlainItem(std::string_view text, char delimiter, bool keepEmpty, Each each) {
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(text.find(delimiter, start), text.size());
    std::size_t from = start;
    while (from < end && CharClass::IsAsciiWhiteSpace(text[from])) ++from;
    const std::string_view item = Parser::Trimmed(text.substr(from, end - from));
    if (keepEmpty || !item.empty()) each(item);
    if (end == text.size()) return;
    start = end + 1;
  }
}

class ActionList : public ArgList {
 public:
  ActionList(const std::string& text, char delimiter, bool keepEmpty = false);

 protected:
  std::unique_ptr<ArgListParser> MakeParser(std::istream& input, char delimiter) const override;
};
