/*
 * Both bulk forms of Add go through the single-pair one, so the last value given for a name wins,
 * even within one call.
 */
#include "foundation/XMLAttributes.h"

void XMLAttributes::Add(const std::vector<std::string>& names,
                        const std::vector<std::string>& values) {
  if (names.size() != values.size()) return;
  for (size_t i = 0; i < names.size(); ++i) Add(names[i], values[i]);
}

void XMLAttributes::Add(const std::string& name, const std::string& value) {
  attributes_.insert_or_assign(name, value);
}

void XMLAttributes::Add(const Map& attributes) {
  for (const auto& [name, value] : attributes) Add(name, value);
}

const std::string& XMLAttributes::Get(const std::string& name) const {
  // Static because Get returns a reference, which must stay valid after the call.
  static const std::string kEmpty;
  auto found = attributes_.find(name);
  return found == attributes_.end() ? kEmpty : found->second;
}

bool XMLAttributes::Has(const std::string& name) const {
  return attributes_.contains(name);
}
