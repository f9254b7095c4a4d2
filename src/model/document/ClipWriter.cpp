/*
 * Keeps the program's one clip writer behind Install and Installed.
 */
#include "model/document/ClipWriter.h"

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<ClipWriter>& Point() {
  // Made on first call, so the registration below can reach it during static initialisation.
  static InstallPoint<ClipWriter> point(install_point::Required{});
  return point;
}
const RequiredService required("ClipWriter", Point);
}  // namespace

std::unique_ptr<ClipWriter> ClipWriter::Install(std::unique_ptr<ClipWriter> writer) {
  return Point().Install(std::move(writer));
}

ClipWriter* ClipWriter::Installed() {
  return Point().Installed();
}
