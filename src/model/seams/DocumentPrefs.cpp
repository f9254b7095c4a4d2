/*
 * Keeps a plain pointer to the application's preferences, so whoever installs them must keep them
 * alive until they are replaced.
 */
#include "model/seams/DocumentPrefs.h"

#include "foundation/core/Failure.h"
#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<const DocumentPrefs*>& Point() {
  static InstallPoint<const DocumentPrefs*> point(install_point::Required{});
  return point;
}
// Passes the function itself, so the install point is reached through its first-call construction.
const RequiredService required("DocumentPrefs", Point);
}  // namespace

const DocumentPrefs& DocumentPrefs::Global() {
  return *ThrowIfNil(InstalledGlobal(), "no application preferences installed");
}

const DocumentPrefs* DocumentPrefs::InstallGlobal(const DocumentPrefs* prefs) {
  return Point().Install(prefs);
}

const DocumentPrefs* DocumentPrefs::InstalledGlobal() {
  return Point().Installed();
}
