/*
 * Looks macros up with find, so a missing name adds no entry.
 */
#include "model/document/MacroList.h"

std::string MacroList::Get(const std::string& name) const {
  auto found = find(name);
  return found != end() ? found->second : std::string();
}
