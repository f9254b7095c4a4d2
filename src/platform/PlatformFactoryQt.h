// The platform objects of this program: Qt and ICU behind the portable types.
#pragma once

#include "foundation/core/Platform.h"

class PlatformFactoryQt : public Platform::Factory {
 public:
  // Installs this factory as the program's platform, and the system's sound
  // output (AudioOutputQt) and recorder (SoundRecorderQt).
  static void InstallPlatform();
  // Takes them away again, the last installed first: they hold objects of the
  // desktop, so they go before the desktop (QApplication) does.
  static void UninstallPlatform();

  std::unique_ptr<PColorImpl> MakePColorImpl() override;
  std::unique_ptr<SPointImpl> MakeSPointImpl() override;
  std::unique_ptr<SRectImpl> MakeSRectImpl() override;
  std::unique_ptr<SLineImpl> MakeSLineImpl() override;
  std::unique_ptr<SPolygonImpl> MakeSPolygonImpl() override;
  std::unique_ptr<MapCursorImpl> MakeMapCursorImpl() override;
  std::unique_ptr<PictureImpl> MakePictureImpl() override;
  std::unique_ptr<ImageImpl> MakeImageImpl() override;
  std::unique_ptr<SFontImpl> MakeSFontImpl() override;
  std::unique_ptr<STimeImpl> MakeSTimeImpl() override;
  std::unique_ptr<Clock> MakeClock() override;
  std::unique_ptr<SFileImpl> MakeSFileImpl() override;
  std::unique_ptr<SIconImpl> MakeSIconImpl(const std::string& path) override;
  std::unique_ptr<SMouseImpl> MakeSMouseImpl() override;
  // The GUI application's clipboard; null without one.
  std::unique_ptr<SScrapImpl> MakeSScrapImpl() override;
};
