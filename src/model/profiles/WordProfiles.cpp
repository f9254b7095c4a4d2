/*
 * Keeps the installed engine behind Point() and stores in each pointer from MakeLynx the engine
 * that made it, which must therefore outlive the profile.
 */
#include "model/profiles/WordProfiles.h"

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<WordProfiles>& Point() {
  // Built on the first call, so static initialisers may use it in whatever order they run.
  static InstallPoint<WordProfiles> point(install_point::Required{});
  return point;
}
const RequiredService required("WordProfiles", Point);
}  // namespace

std::unique_ptr<WordProfiles> WordProfiles::Install(std::unique_ptr<WordProfiles> engine) {
  return Point().Install(std::move(engine));
}

WordProfiles* WordProfiles::Installed() {
  return Point().Installed();
}

void LynxDeleter::operator()(Lynx* profile) const {
  if (engine_ != nullptr && profile != nullptr) engine_->Free(profile);
}

LynxPointer MakeLynx() {
  WordProfiles* engine = WordProfiles::Installed();
  if (engine == nullptr) return LynxPointer();
  return LynxPointer(engine->Make(), LynxDeleter(engine));
}
