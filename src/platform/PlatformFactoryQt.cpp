#include "platform/PlatformFactoryQt.h"

#include "platform/PColorMac.h"
#include "platform/SPointMac.h"
#include "platform/SRectMac.h"

void PlatformFactoryQt::InstallPlatform() {
  Platform::Install(std::make_unique<PlatformFactoryQt>());
}

std::unique_ptr<PColorImpl> PlatformFactoryQt::MakePColorImpl() {
  return std::make_unique<PColorMac>();
}

std::unique_ptr<SPointImpl> PlatformFactoryQt::MakeSPointImpl() {
  return std::make_unique<SPointMac>();
}

std::unique_ptr<SRectImpl> PlatformFactoryQt::MakeSRectImpl() {
  return std::make_unique<SRectMac>();
}
