// The yardstick of the reading benchmarks: expat with namespace processing and
// empty handlers, reading a stream in the blocks XMLReader reads.
#pragma once

#include <istream>

// False when expat finds the text malformed.
bool ParseWithBareExpat(std::istream& in);
