/*
 * Keeps the installed recorder in a function-local static, built on the first call of Point, which
 * both Install and Installed go through.
 */
#include "foundation/sound/SoundRecorder.h"

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<SoundRecorder>& Point() {
  static InstallPoint<SoundRecorder> point(install_point::Required{});
  return point;
}
const RequiredService required("SoundRecorder", Point);
}  // namespace

std::unique_ptr<SoundRecorder> SoundRecorder::Install(std::unique_ptr<SoundRecorder> recorder) {
  return Point().Install(std::move(recorder));
}

SoundRecorder* SoundRecorder::Installed() {
  return Point().Installed();
}
