/*
 * Holds the installed editing actions for the whole program; Installed may return null, so callers
 * must check before posting an edit.
 */
#include "model/seams/EditingActions.h"

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<EditingActions>& Point() {
  static InstallPoint<EditingActions> point(install_point::Required{});
  return point;
}
const RequiredService required("EditingActions", Point);
}  // namespace

std::unique_ptr<EditingActions> EditingActions::Install(std::unique_ptr<EditingActions> actions) {
  return Point().Install(std::move(actions));
}

EditingActions* EditingActions::Installed() {
  return Point().Installed();
}
