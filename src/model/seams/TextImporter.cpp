/*
 * Gives Install and Installed one shared slot for the text importer.
 */
#include "model/seams/TextImporter.h"

#include "foundation/core/InstallPoint.h"

namespace {
// The slot is default-constructed, without the Required tag.
InstallPoint<TextImporter>& Point() {
  static InstallPoint<TextImporter> point;
  return point;
}
}  // namespace

std::unique_ptr<TextImporter> TextImporter::Install(std::unique_ptr<TextImporter> importer) {
  return Point().Install(std::move(importer));
}

TextImporter* TextImporter::Installed() {
  return Point().Installed();
}
