/*
 * Keeps one platform factory for the whole program and makes the implementation objects through
 * it, so Install must come before the first STimeHelper call.
 */
#include "foundation/Platform.h"

#include "foundation/Failure.h"
#include "foundation/STimeImpl.h"

namespace {
// The static is built on first use, so installing during another file's static initialisation also
// works.
std::unique_ptr<Platform::Factory>& InstalledFactory() {
  static std::unique_ptr<Platform::Factory> factory;
  return factory;
}
}  // namespace

void Platform::Install(std::unique_ptr<Factory> factory) {
  InstalledFactory() = std::move(factory);
}

bool Platform::IsInstalled() {
  return InstalledFactory() != nullptr;
}

Platform::Factory& Platform::Current() {
  return *ThrowIfNil(InstalledFactory().get(), "no platform factory installed");
}

std::unique_ptr<STimeImpl> Platform::STimeHelper() {
  return Current().MakeSTimeImpl();
}
