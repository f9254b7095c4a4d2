// The attributes of one XML element: a map from name to value (both UTF-8 byte
// strings), one value per name, kept in name order. Held as a sorted list: an
// element has few attributes, and large documents have many elements.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class XMLAttributes {
 public:
  using Attribute = std::pair<std::string, std::string>;
  using List = std::vector<Attribute>;

  // Adds the pairs name by name; does nothing when the two lists differ in length.
  void Add(const std::vector<std::string>& names, const std::vector<std::string>& values);
  // Adds the attribute, replacing any value it had.
  void Add(std::string_view name, std::string_view value);
  // Adds or replaces each pair of the map.
  void Add(const std::map<std::string, std::string>& attributes);
  // Adds or replaces each pair of a null-terminated list of names and values
  // (expat's form); a name listed twice keeps its last value.
  void Add(const char** pairs);

  // The value, or an empty text when the attribute is absent.
  const std::string& Get(std::string_view name) const;
  bool Has(std::string_view name) const;

  // The attributes in name order.
  List::const_iterator begin() const { return attributes_.begin(); }
  List::const_iterator end() const { return attributes_.end(); }
  const List& GetAttributeList() const { return attributes_; }

 private:
  // Adds expat's pairs in one merge with those already held, so that a tag of
  // thousands of attributes is not read in time growing with their square.
  void Merge(const char** pairs);
  // The first attribute whose name is not before the given one.
  List::const_iterator Find(std::string_view name) const;

  List attributes_;
};
