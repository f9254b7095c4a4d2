// A list gathered value by value into its text: the items of each value, split
// as ArgList splits a value at ";", joined with ";", with no string made for
// each item. collect() gathers a value from every note of a document, on every
// level of a nested collect, and count() of a collect needs only how many
// items its text holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class ListText {
 public:
  // Appends the items that ArgList(value, ';') holds.
  void Add(const std::string& value);
  // The items joined with ";": ArgList's ToString(";") of the items added.
  std::string TakeText();
  // The number of items ArgList(text, ';') holds for the text gathered (before
  // it is taken): counted while gathering, as long as every value was plain.
  std::size_t Count() const;
  // The text gathered, while it is not taken.
  const std::string& Text() const { return text_; }
  // The length of the text gathered.
  std::size_t Size() const { return text_.size(); }

 private:
  void Append(std::string_view item);

  std::string text_;
  std::size_t count_ = 0;
  bool plain_ = true;
};
