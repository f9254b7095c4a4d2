/*
 * Routes Install and Installed to one process-wide slot holding the paste importer.
 */
#include "model/seams/PastedTextImporter.h"

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<PastedTextImporter>& Point() {
  static InstallPoint<PastedTextImporter> point(install_point::Required{});
  return point;
}
// Runs during static initialisation and takes Point as a function, so the slot needn't exist
// beforehand.
const RequiredService required("PastedTextImporter", Point);
}  // namespace

std::unique_ptr<PastedTextImporter> PastedTextImporter::Install(std::unique_ptr<PastedTextImporter> importer) {
  return Point().Install(std::move(importer));
}

PastedTextImporter* PastedTextImporter::Installed() {
  return Point().Installed();
}
