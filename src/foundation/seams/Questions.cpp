/*
 * Holds the one installed Questions, owned here until Install hands it back to the caller in
 * exchange for the next.
 */
#include "foundation/seams/Questions.h"

#include "foundation/core/Failure.h"
#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<Questions>& Point() {
  static InstallPoint<Questions> point(install_point::Required{});
  return point;
}
const RequiredService required("Questions", Point);
}  // namespace

std::unique_ptr<Questions> Questions::Install(std::unique_ptr<Questions> questions) {
  return Point().Install(std::move(questions));
}

Questions* Questions::Installed() {
  return Point().Installed();
}

Questions& Questions::Current() {
  // Installed() is the way to ask without risking the failure.
  return *ThrowIfNil(Installed(), "no questions installed");
}
