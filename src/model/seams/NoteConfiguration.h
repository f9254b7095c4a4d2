// The application's configuration as the notes read it. The application copies
// its settings in when it starts; until then the built-in values hold.
#pragma once

#include <cstdint>

class NoteConfiguration {
 public:
  static constexpr std::int32_t kDefaultUniqueValueLimit = 20;

  // How many distinct values an attribute's value menu collects at most.
  static std::int32_t UniqueValueLimit();
  static void SetUniqueValueLimit(std::int32_t limit);
};
