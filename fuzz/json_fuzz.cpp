// Feeds arbitrary bytes to the JSON reader: it must end with a token (an error
// token for broken input), never crash, hang or recurse without bound, and
// every accessor must answer on whatever it read.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "FuzzSetUp.h"
#include "net/json/JsonParser.h"

namespace {
void Check(bool condition) {
  if (!condition) std::abort();
}

// Walks the tree a bounded way down its first elements and members.
void Visit(const JsonToken& token, int depth) {
  token.Value();
  token.AsNumber();
  token.AsSet();
  Check(!token.Has("k") || token.IsObject());
  if (depth == 0) return;
  if (token.IsArray() && !token.empty()) Visit(token[0], depth - 1);
  Check(token.IsArray() || token[0].IsError());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetUpOnce();
  std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
  const JsonToken token = JsonParser(input).Token();
  Check(!token.Kind().empty());
  Visit(token, 64);
  return 0;
}
