// Reads arbitrary text as a version number (as fetched from the network) and
// arbitrary bytes as a version record: nothing may crash, hang or overflow, and
// a version's written form reads back to the same version.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "foundation/core/Version.h"
#include "foundation/core/VersionResource.h"

namespace {
void Check(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Version version(text);
  std::ostringstream written;
  written << version;
  Check(Version(written.str()) == version);
  Check(version.compare(version) == 0 && version >= Version() && !(version < Version()));

  VersionResource::Register(1, text);
  const VersionResource record(1);
  Check(record.ShortVersion().size() <= 255 && record.LongVersion().size() <= 255);
  Check(record.AsVersion().Minor() < 16 && record.AsVersion().Fix() < 16);
  if (size < 6) Check(record.AsVersion() == Version() && record.Stage() == 0);
  return 0;
}
