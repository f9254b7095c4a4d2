/*
 * Parses with strtol and clamps: "12px" gives 12, "px" none and "99999999999" INT_MAX.
 */
#include "export/codes/LeadingDecimal.h"

#include <climits>
#include <cstdlib>

std::optional<int> LeadingDecimal(const std::string& text) {
  const char* start = text.c_str();
  char* end = nullptr;
  const long value = std::strtol(start, &end, 10);
  // An unmoved end pointer means no digits were read, which tells this case from a real 0.
  if (end == start) return std::nullopt;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}
