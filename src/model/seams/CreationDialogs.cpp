/*
 * Keeps the one installed set of creation dialogs, owned here until another Install hands it back
 * to the caller.
 */
#include "model/seams/CreationDialogs.h"

#include "foundation/core/Failure.h"
#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<CreationDialogs>& Point() {
  // Built on the first call, so use during static initialization does not depend on file order.
  static InstallPoint<CreationDialogs> point(install_point::Required{});
  return point;
}
const RequiredService required("CreationDialogs", Point);
}  // namespace

std::unique_ptr<CreationDialogs> CreationDialogs::Install(
    std::unique_ptr<CreationDialogs> dialogs) {
  return Point().Install(std::move(dialogs));
}

CreationDialogs* CreationDialogs::Installed() {
  return Point().Installed();
}

CreationDialogs& CreationDialogs::Current() {
  return *ThrowIfNil(Installed(), "no creation dialogs installed");
}
