/*
 * Holds the unique-value limit in one process-wide variable, 20 until the setter stores another
 * number as given.
 */
#include "model/seams/NoteConfiguration.h"

namespace {
std::int32_t uniqueValueLimit = NoteConfiguration::kDefaultUniqueValueLimit;
}  // namespace

std::int32_t NoteConfiguration::UniqueValueLimit() {
  return uniqueValueLimit;
}

void NoteConfiguration::SetUniqueValueLimit(std::int32_t limit) {
  uniqueValueLimit = limit;
}
