/*
 * Keeps the attribute list sorted by name with each name held once, which lets Find use a binary
 * search. Single pairs go in through Find, which gives either the entry to overwrite or the place
 * to insert. A parser's whole list is sorted first and then appended to an empty list or merged
 * with a filled one. Get and Has must compare the name again, because Find gives a neighbour when
 * the name is absent.
 */
#include "foundation/xml/XMLAttributes.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

void XMLAttributes::Add(const std::vector<std::string>& names,
                        const std::vector<std::string>& values) {
  if (names.size() != values.size()) return;
  for (size_t i = 0; i < names.size(); ++i) Add(names[i], values[i]);
}

void XMLAttributes::Add(std::string_view name, std::string_view value) {
  // Find is const and gives a const iterator; its distance from the start, added to begin(), gives
  // one that can be written through.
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

void XMLAttributes::Add(const char** pairs) {
  // Into an empty list, a few pairs are put in name order first, so that each
  // is made once, in place, instead of being moved along by later insertions.
  constexpr size_t kFew = 16;
  size_t count = 0;
  while (count <= kFew && pairs[2 * count] != nullptr && pairs[2 * count + 1] != nullptr) ++count;
  // The count stops at 17, which is enough to tell that the list is too long for the array. Merge
  // starts over from the first pair.
  if (!attributes_.empty() || count > kFew) {
    Merge(pairs);
    return;
  }
  using Pair = std::pair<std::string_view, std::string_view>;
  // The views point into the caller's strings; text is copied only when the attribute itself is
  // made below.
  std::array<Pair, kFew> sorted;
  for (size_t i = 0; i < count; ++i) {
    const Pair pair(pairs[2 * i], pairs[2 * i + 1]);
    // After any equal name, so that the later value comes last.
    auto place = std::upper_bound(sorted.begin(), sorted.begin() + i, pair,
                                  [](const Pair& a, const Pair& b) { return a.first < b.first; });
    std::move_backward(place, sorted.begin() + i, sorted.begin() + i + 1);
    *place = pair;
  }
  attributes_.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    // Equal names are neighbours now, with the latest last, so all but the last are passed over:
    // a=1, b=2, a=3 gives a=3, b=2.
    if (i + 1 < count && sorted[i + 1].first == sorted[i].first) continue;
    attributes_.emplace_back(sorted[i].first, sorted[i].second);
  }
}

void XMLAttributes::Merge(const char** pairs) {
  using Pair = std::pair<std::string_view, std::string_view>;
  std::vector<Pair> sorted;
  for (; pairs[0] != nullptr && pairs[1] != nullptr; pairs += 2) sorted.emplace_back(pairs[0], pairs[1]);
  // Stable, so that of a name listed twice the later value comes last.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Pair& a, const Pair& b) { return a.first < b.first; });
  List merged;
  merged.reserve(attributes_.size() + sorted.size());
  auto old = attributes_.begin();
  for (size_t i = 0; i < sorted.size(); ++i) {
    if (i + 1 < sorted.size() && sorted[i + 1].first == sorted[i].first) continue;
    while (old != attributes_.end() && old->first < sorted[i].first) merged.push_back(std::move(*old++));
    // The old entry of the same name is skipped, so the new value takes its place: old a, c merged
    // with new b, c gives old a, new b, new c.
    if (old != attributes_.end() && old->first == sorted[i].first) ++old;
    merged.emplace_back(sorted[i].first, sorted[i].second);
  }
  merged.insert(merged.end(), std::make_move_iterator(old), std::make_move_iterator(attributes_.end()));
  attributes_ = std::move(merged);
}

const std::string& XMLAttributes::Get(std::string_view name) const {
  // Static, so that the reference returned for an absent name stays valid after the call.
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
