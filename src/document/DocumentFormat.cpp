/*
 * Holds the program's one document format in a function-local static, built on first use, so other
 * static initialisers can reach it before this file's own have run.
 */
#include "document/DocumentFormat.h"

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<DocumentFormat>& Point() {
  static InstallPoint<DocumentFormat> point(install_point::Required{});
  return point;
}
const RequiredService required("DocumentFormat", Point);
}  // namespace

std::unique_ptr<DocumentFormat> DocumentFormat::Install(std::unique_ptr<DocumentFormat> format) {
  return Point().Install(std::move(format));
}

DocumentFormat* DocumentFormat::Installed() {
  return Point().Installed();
}
