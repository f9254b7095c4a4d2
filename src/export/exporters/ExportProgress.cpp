/*
 * Holds the installed progress in one program-wide slot, which both static methods reach through
 * Point().
 */
#include "export/exporters/ExportProgress.h"

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<ExportProgress>& Point() {
  // Built on first call, so static initializers elsewhere can use it in whatever order they run.
  static InstallPoint<ExportProgress> point(install_point::Required{});
  return point;
}
const RequiredService required("ExportProgress", Point);
}  // namespace

std::unique_ptr<ExportProgress> ExportProgress::Install(std::unique_ptr<ExportProgress> progress) {
  return Point().Install(std::move(progress));
}

ExportProgress* ExportProgress::Installed() {
  return Point().Installed();
}
