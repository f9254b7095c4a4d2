#include "model/document/ClipWriter.h"

namespace {
std::unique_ptr<ClipWriter>& Slot() {
  static std::unique_ptr<ClipWriter> writer;
  return writer;
}
}  // namespace

void ClipWriter::Install(std::unique_ptr<ClipWriter> writer) {
  Slot() = std::move(writer);
}

ClipWriter* ClipWriter::Installed() {
  return Slot().get();
}
