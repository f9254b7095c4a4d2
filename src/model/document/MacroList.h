// A document's macros: texts with numbered placeholders, stored under names that
// are compared byte by byte (so case counts), at most one text per name.
// Insertion, replacement, removal and iteration are the map's own; a copy shares
// nothing with the list it came from.
#pragma once

#include <map>
#include <string>

class MacroList : public std::map<std::string, std::string> {
 public:
  MacroList() = default;
  MacroList(const MacroList&) = default;
  MacroList& operator=(const MacroList&) = default;
  virtual ~MacroList() = default;

  // The text stored under exactly `name`; empty when there is none.
  virtual std::string Get(const std::string& name) const;
};
