/*
 * Passes reports to one program-wide listener, kept in a single install point.
 */
#include "language/parser/ActionErrors.h"

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<ActionErrors::Listener>& Point() {
  // Built at the first call, so the point can be used during static initialisation whatever order
  // the files are initialised in.
  static InstallPoint<ActionErrors::Listener> point(install_point::Required{});
  return point;
}
const RequiredService required("ActionErrors::Listener", Point);
}  // namespace

void ActionErrors::Report(const std::string& message) {
  if (const Listener& listener = Installed()) listener(message);
}

ActionErrors::Listener ActionErrors::Install(Listener listener) {
  return Point().Install(std::move(listener));
}

const ActionErrors::Listener& ActionErrors::Installed() {
  return Point().Installed();
}
