/*
 * Keeps the installed exporter in a slot built at its first use, so that it does not depend on the
 * order in which the statics of different units are built.
 */
#include "language/functions/TemplateExport.h"

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<TemplateExport>& Point() {
  static InstallPoint<TemplateExport> point(install_point::Required{});
  return point;
}
const RequiredService required("TemplateExport", Point);
}  // namespace

std::unique_ptr<TemplateExport> TemplateExport::Install(std::unique_ptr<TemplateExport> exporter) {
  return Point().Install(std::move(exporter));
}

TemplateExport* TemplateExport::Installed() {
  return Point().Installed();
}
