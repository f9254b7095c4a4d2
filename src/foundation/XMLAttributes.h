// The attributes of one XML element: a map from name to value (both UTF-8 byte
// strings), one value per name, kept in name order.
#pragma once

#include <map>
#include <string>
#include <vector>

class XMLAttributes {
 public:
  using Map = std::map<std::string, std::string>;

  // Adds the pairs name by name; does nothing when the two lists differ in length.
  void Add(const std::vector<std::string>& names, const std::vector<std::string>& values);
  // Adds the attribute, replacing any value it had.
  void Add(const std::string& name, const std::string& value);
  // Adds or replaces each pair of the map.
  void Add(const Map& attributes);

  // The value, or an empty text when the attribute is absent.
  const std::string& Get(const std::string& name) const;
  bool Has(const std::string& name) const;

  Map::iterator begin() { return attributes_.begin(); }
  Map::const_iterator begin() const { return attributes_.begin(); }
  Map::iterator end() { return attributes_.end(); }
  Map::const_iterator end() const { return attributes_.end(); }
  const Map& GetAttributeList() const { return attributes_; }

 private:
  Map attributes_;
};
