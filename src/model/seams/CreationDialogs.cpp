#include "model/seams/CreationDialogs.h"

#include "foundation/core/Failure.h"

namespace {
std::unique_ptr<CreationDialogs>& Slot() {
  static std::unique_ptr<CreationDialogs> dialogs;
  return dialogs;
}
}  // namespace

std::unique_ptr<CreationDialogs> CreationDialogs::Install(
    std::unique_ptr<CreationDialogs> dialogs) {
  std::unique_ptr<CreationDialogs> previous = std::move(Slot());
  Slot() = std::move(dialogs);
  return previous;
}

CreationDialogs& CreationDialogs::Current() {
  return *ThrowIfNil(Slot().get(), "no creation dialogs installed");
}
