// The platform objects of this program: Qt and ICU behind the portable types.
#pragma once

#include "foundation/Platform.h"

class PlatformFactoryQt : public Platform::Factory {
 public:
  // Installs this factory as the program's platform.
  static void InstallPlatform();

  std::unique_ptr<STimeImpl> MakeSTimeImpl() override;
};
