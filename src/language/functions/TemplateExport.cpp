#include "language/functions/TemplateExport.h"

namespace {
std::unique_ptr<TemplateExport>& Slot() {
  static std::unique_ptr<TemplateExport> exporter;
  return exporter;
}
}  // namespace

void TemplateExport::Install(std::unique_ptr<TemplateExport> exporter) {
  Slot() = std::move(exporter);
}

TemplateExport* TemplateExport::Installed() {
  return Slot().get();
}
