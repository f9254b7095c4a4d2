/*
 * Keeps one setter for the whole process in a static that is made on first use; Install swaps it
 * and Invalidate calls it.
 */
#include "foundation/seams/CommandStatus.h"

#include <utility>

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<CommandStatus::Raise>& Point() {
  static InstallPoint<CommandStatus::Raise> point(install_point::Required{});
  return point;
}
const RequiredService required("CommandStatus::Raise", Point);
}  // namespace

CommandStatus::Raise CommandStatus::Install(Raise raise) {
  return Point().Install(std::move(raise));
}

const CommandStatus::Raise& CommandStatus::Installed() {
  return Point().Installed();
}

void CommandStatus::Invalidate() {
  // Calling an empty std::function would throw, hence the test.
  if (const Raise& raise = Installed()) raise();
}
