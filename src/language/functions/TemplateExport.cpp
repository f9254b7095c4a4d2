#include "language/functions/TemplateExport.h"

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<TemplateExport>& Point() {
  static InstallPoint<TemplateExport> point;
  return point;
}
}  // namespace

std::unique_ptr<TemplateExport> TemplateExport::Install(std::unique_ptr<TemplateExport> exporter) {
  return Point().Install(std::move(exporter));
}

TemplateExport* TemplateExport::Installed() {
  return Point().Installed();
}
