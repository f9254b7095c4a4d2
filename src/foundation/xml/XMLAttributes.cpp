#include "foundation/xml/XMLAttributes.h"

#include <algorithm>

void XMLAttributes::Add(const std::vector<std::string>& names,
                        const std::vector<std::string>& values) {
  if (names.size() != values.size()) return;
  for (size_t i = 0; i < names.size(); ++i) Add(names[i], values[i]);
}

void XMLAttributes::Add(std::string_view name, std::string_view value) {
  auto found = attributes_.begin() + (Find(name) - attributes_.cbegin());
  if (found != attributes_.end() && found->first == name) {
    found->second = value;
  } else {
    attributes_.emplace(found, name, value);
  }
}

void XMLAttributes::Add(const std::map<std::string, std::string>& attributes) {
  for (const auto& [name, value] : attributes) Add(name, value);
}

const std::string& XMLAttributes::Get(std::string_view name) const {
  static const std::string kEmpty;
  auto found = Find(name);
  return found != attributes_.end() && found->first == name ? found->second : kEmpty;
}

bool XMLAttributes::Has(std::string_view name) const {
  auto found = Find(name);
  return found != attributes_.end() && found->first == name;
}

XMLAttributes::List::const_iterator XMLAttributes::Find(std::string_view name) const {
  return std::lower_bound(
      attributes_.begin(), attributes_.end(), name,
      [](const Attribute& attribute, std::string_view key) { return attribute.first < key; });
}
