#include "model/profiles/WordProfiles.h"

namespace {
std::unique_ptr<WordProfiles>& Slot() {
  static std::unique_ptr<WordProfiles> engine;
  return engine;
}
}  // namespace

void WordProfiles::Install(std::unique_ptr<WordProfiles> engine) {
  Slot() = std::move(engine);
}

WordProfiles* WordProfiles::Installed() {
  return Slot().get();
}

void LynxDeleter::operator()(Lynx* profile) const {
  if (engine_ != nullptr && profile != nullptr) engine_->Free(profile);
}

LynxPointer MakeLynx() {
  WordProfiles* engine = WordProfiles::Installed();
  if (engine == nullptr) return LynxPointer();
  return LynxPointer(engine->Make(), LynxDeleter(engine));
}
