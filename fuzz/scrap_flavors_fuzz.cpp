// Names arbitrary bytes as a clipboard flavour and as a MIME type: the mapping
// must never fail, a flavour's MIME type must name a flavour that travels as
// that same type, and private flavours must come back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/seams/ScrapFlavors.h"

namespace {
void Check(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string name(reinterpret_cast<const char*>(data), size);
  const std::string mimeType = ScrapFlavors::MimeType(name);
  Check(!mimeType.empty());
  Check(ScrapFlavors::MimeType(ScrapFlavors::Flavor(mimeType)) == mimeType);
  if (mimeType == ScrapFlavors::kPrivatePrefix + name)
    Check(ScrapFlavors::Flavor(mimeType) == name);
  ScrapFlavors::Flavor(name);
  return 0;
}
