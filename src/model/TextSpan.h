// A range of a note's text: its start, its length and a flag. Notes keep their
// struck-through ranges as these; nothing in the model reads their fields.
#pragma once

#include <cstdint>

struct TextSpan {
  std::int32_t start = 0;
  std::uint32_t length = 0;
  bool flag = false;

  bool operator==(const TextSpan&) const = default;
};
