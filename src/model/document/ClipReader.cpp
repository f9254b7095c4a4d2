/*
 * Keeps the program's one clip reader behind Install and Installed.
 */
#include "model/document/ClipReader.h"

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<ClipReader>& Point() {
  // Made on first call, so the registration below can reach it during static initialisation.
  static InstallPoint<ClipReader> point(install_point::Required{});
  return point;
}
const RequiredService required("ClipReader", Point);
}  // namespace

std::unique_ptr<ClipReader> ClipReader::Install(std::unique_ptr<ClipReader> reader) {
  return Point().Install(std::move(reader));
}

ClipReader* ClipReader::Installed() {
  return Point().Installed();
}
