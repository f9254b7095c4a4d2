#include "foundation/seams/CommandStatus.h"

#include <utility>

namespace {
std::function<void()>& Raise() {
  static std::function<void()> raise;
  return raise;
}
}  // namespace

void CommandStatus::Install(std::function<void()> raise) {
  Raise() = std::move(raise);
}

void CommandStatus::Invalidate() {
  if (Raise()) Raise()();
}
