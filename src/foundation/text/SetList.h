// An ordered set of text items: no two items equal byte for byte, kept in the order
// of first insertion. Filled by splitting delimited text as ArgList does; written
// back as delimited text or as a JSON array.
#pragma once

#include <string>
#include <vector>

class SetList {
 public:
  using Items = std::vector<std::string>;

  SetList() = default;
  SetList(const std::string& text, char delimiter);
  virtual ~SetList() = default;
  SetList(const SetList&) = default;
  SetList& operator=(const SetList&) = default;

  // Splits the text and inserts each non-empty item that is not there yet.
  void Add(const std::string& text, char delimiter);
  void Set(const std::string& text, char delimiter);
  // Splits the text and removes each of its items.
  void Remove(const std::string& text, char delimiter);
  // Splits the text and, for each non-empty item, removes it when present, else appends it.
  void Toggle(const std::string& text, char delimiter);

  virtual void do_insert(const std::string& item);
  virtual void do_remove(const std::string& item);
  virtual void do_toggle(const std::string& item);

  Items::const_iterator Find(const std::string& item) const;
  bool Has(const std::string& item) const;
  // The items of this set that the other has, in this set's order.
  SetList Intersection(const SetList& other) const;

  virtual size_t size() const;
  virtual bool empty() const;
  // The items joined by the separator; an item holding the separator is written between
  // double quotes unless it already begins and ends with one.
  virtual std::string ToString(const std::string& separator) const;
  // A JSON array of strings.
  virtual std::string ToJson() const;
  // Whether the text is already what the set it splits into writes back with
  // the delimiter as separator (plain distinct items, nothing to trim), so that
  // a caller may keep the text as it is; false also when that is unsure.
  static bool IsWritten(const std::string& text, char delimiter);
  virtual const Items& GetList() const;

 private:
  // The items of the text, empty ones included.
  static Items Split(const std::string& text, char delimiter);
  // Split() for text with no quotes, brackets or escapes.
  static Items SplitPlain(const std::string& text, char delimiter);

  Items items_;
};
