#include "platform/PlatformFactoryQt.h"

void PlatformFactoryQt::InstallPlatform() {
  Platform::Install(std::make_unique<PlatformFactoryQt>());
}
