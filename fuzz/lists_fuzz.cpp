// Splits arbitrary bytes into argument, action and set lists at an arbitrary
// delimiter and writes them back: nothing may crash or hang, the lists keep their
// promises (no duplicates in a set, no empty items unless kept) and JSON stays JSON.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/text/ArgList.h"
#include "foundation/text/SetList.h"

namespace {
void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckArgList(const ArgList& list, bool keepEmpty, const std::string& separator) {
  if (!keepEmpty) {
    for (const std::string& item : list.GetList()) Check(!item.empty());
  }
  Check(list.at(-1).empty() && list.at(static_cast<int>(list.size())).empty());
  if (!list.empty()) Check(list.HasCaseInsensitive(list.at(0)));
  list.ToString(separator);
}

SetList::Items Sorted(const SetList& set) {
  SetList::Items items = set.GetList();
  std::sort(items.begin(), items.end());
  return items;
}

// A JSON array of strings: no raw control byte, every string closed.
void CheckJson(const std::string& json) {
  Check(json.size() >= 2 && json.front() == '[' && json.back() == ']');
  bool inString = false;
  for (size_t i = 1; i + 1 < json.size(); ++i) {
    unsigned char c = json[i];
    Check(c >= 0x20);
    if (inString && c == '\\') {
      ++i;
    } else if (c == '"') {
      inString = !inString;
    } else {
      Check(inString || c == ',');
    }
  }
  Check(!inString);
}

void CheckSet(const std::string& text, char delimiter, const std::string& separator) {
  SetList set(text, delimiter);
  SetList::Items sorted = Sorted(set);
  Check(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
  Check(std::find(sorted.begin(), sorted.end(), "") == sorted.end());
  Check(set.Intersection(set).GetList() == set.GetList());
  CheckJson(set.ToJson());
  set.ToString(separator);

  SetList toggled = set;
  toggled.Toggle(text, delimiter);
  toggled.Toggle(text, delimiter);
  Check(Sorted(toggled) == sorted);
  toggled.Remove(text, delimiter);
  Check(toggled.empty());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  char delimiter = static_cast<char>(data[0]);
  bool keepEmpty = (data[1] & 1) != 0;
  std::string separator = (data[1] & 2) != 0 ? std::string(1, delimiter) : ", ";
  std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);

  ArgList list(text, delimiter, keepEmpty);
  CheckArgList(list, keepEmpty, separator);
  ActionList actions(text, delimiter, keepEmpty);
  CheckArgList(actions, keepEmpty, separator);
  CheckSet(text, delimiter, separator);
  return 0;
}
