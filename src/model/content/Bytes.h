// A memory block of the model: the bytes of a picture, a sound, a script, a style
// handle or a record, owned by value.
#pragma once

#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
