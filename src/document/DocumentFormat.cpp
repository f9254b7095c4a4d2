#include "document/DocumentFormat.h"

namespace {
std::unique_ptr<DocumentFormat>& Slot() {
  static std::unique_ptr<DocumentFormat> format;
  return format;
}
}  // namespace

void DocumentFormat::Install(std::unique_ptr<DocumentFormat> format) {
  Slot() = std::move(format);
}

DocumentFormat* DocumentFormat::Installed() {
  return Slot().get();
}
