#include "platform/PlatformFactoryQt.h"

#include "platform/SFileQt.h"
#include "platform/SIconQt.h"
#include "platform/SMacMenu.h"

void PlatformFactoryQt::InstallPlatform() {
  Platform::Install(std::make_unique<PlatformFactoryQt>());
}

std::unique_ptr<SFileImpl> PlatformFactoryQt::MakeSFileImpl() {
  return std::make_unique<SFileQt>();
}

std::unique_ptr<SIconImpl> PlatformFactoryQt::MakeSIconImpl(const std::string& path) {
  return SIconQt::Load(path);
}

std::unique_ptr<SMenu> PlatformFactoryQt::MakeMenu(short menuId) {
  return SMacMenu::FromResource(menuId);
}

std::unique_ptr<SMenu> PlatformFactoryQt::FetchMenu(short menuId) {
  return SMacMenu::FromMenuBar(menuId);
}
