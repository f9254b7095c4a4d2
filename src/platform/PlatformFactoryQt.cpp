#include "platform/PlatformFactoryQt.h"

#include "platform/STimeMac.h"

void PlatformFactoryQt::InstallPlatform() {
  Platform::Install(std::make_unique<PlatformFactoryQt>());
}

std::unique_ptr<STimeImpl> PlatformFactoryQt::MakeSTimeImpl() {
  return std::make_unique<STimeMac>();
}
