// A document macro's text and its expansion: "$n" stands for argument n ($0 the
// macro's own name), a backslash keeps the next "$", quote or backslash as it
// is. Used by do() and by the export templates.
#pragma once

#include <string>

#include "foundation/text/ArgList.h"

class Macro {
 public:
  explicit Macro(std::string text);
  virtual ~Macro() = default;

  // The text with its references replaced. A missing argument up to $5 vanishes
  // unless a "." follows it; any other missing one stays as "$n".
  virtual std::string Do(const ArgList& arguments);
  // The text without one matching pair of outer quotes.
  virtual std::string TrimQuotes(const std::string& text);

 private:
  // Expands the reference whose digits start at `at`; moves `at` past them.
  void AppendReference(std::string& out, std::size_t& at, const ArgList& arguments);

  std::string text_;
};
