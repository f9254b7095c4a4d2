/*
 * Turns a run's font place into a family name and a name into its place.
 */
#include "foundation/text/RTFText.h"

#include <algorithm>

const std::string& RTFText::FontOf(const Run& run) const {
  // Static, since the function returns a reference that must outlive the call.
  static const std::string kNone;
  return run.font >= 0 && std::size_t(run.font) < fonts.size() ? fonts[std::size_t(run.font)] : kNone;
}

std::int32_t RTFText::FontNumber(const std::string& name) {
  if (name.empty()) return kDefaultFont;
  const auto found = std::find(fonts.begin(), fonts.end(), name);
  if (found != fonts.end()) return std::int32_t(found - fonts.begin());
  fonts.push_back(name);
  return std::int32_t(fonts.size() - 1);
}
