/*
 * Holds the one installed Dialogs, owned here until Install hands it back to the caller in
 * exchange for the next.
 */
#include "foundation/seams/Dialogs.h"

#include "foundation/core/Failure.h"
#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<Dialogs>& Point() {
  static InstallPoint<Dialogs> point(install_point::Required{});
  return point;
}
const RequiredService required("Dialogs", Point);
}  // namespace

std::unique_ptr<Dialogs> Dialogs::Install(std::unique_ptr<Dialogs> dialogs) {
  return Point().Install(std::move(dialogs));
}

Dialogs* Dialogs::Installed() {
  return Point().Installed();
}

Dialogs& Dialogs::Current() {
  // Code that can do without dialogs should test Installed() instead.
  return *ThrowIfNil(Installed(), "no dialogs installed");
}
