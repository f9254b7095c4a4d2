/*
 * Keeps the program's one audio output in a function-local install point, built on first use,
 * through which both static methods go.
 */
#include "foundation/sound/AudioOutput.h"

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<AudioOutput>& Point() {
  static InstallPoint<AudioOutput> point(install_point::Required{});
  return point;
}
const RequiredService required("AudioOutput", Point);
}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Install(std::unique_ptr<AudioOutput> output) {
  return Point().Install(std::move(output));
}

AudioOutput* AudioOutput::Installed() {
  return Point().Installed();
}
