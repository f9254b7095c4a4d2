#include "foundation/core/Platform.h"

#include "foundation/core/Failure.h"
#include "foundation/drawing/MapCursorImpl.h"
#include "foundation/drawing/PColorImpl.h"
#include "foundation/drawing/PictureImpl.h"
#include "foundation/files/SFileImpl.h"
#include "foundation/drawing/SFontImpl.h"
#include "foundation/drawing/SIcon.h"
#include "foundation/geometry/SLineImpl.h"
#include "foundation/seams/SMouseImpl.h"
#include "foundation/geometry/SPointImpl.h"
#include "foundation/geometry/SPolygonImpl.h"
#include "foundation/geometry/SRectImpl.h"
#include "foundation/time/STimeImpl.h"
#include "foundation/seams/SScrapImpl.h"

namespace {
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

std::unique_ptr<PColorImpl> Platform::PColorHelper() {
  return Current().MakePColorImpl();
}

std::unique_ptr<SPointImpl> Platform::SPointHelper() {
  return Current().MakeSPointImpl();
}

std::unique_ptr<SRectImpl> Platform::SRectHelper() {
  return Current().MakeSRectImpl();
}

std::unique_ptr<SLineImpl> Platform::SLineHelper() {
  return Current().MakeSLineImpl();
}

std::unique_ptr<SPolygonImpl> Platform::SPolygonHelper() {
  return Current().MakeSPolygonImpl();
}

std::unique_ptr<MapCursorImpl> Platform::MapCursorHelper() {
  return Current().MakeMapCursorImpl();
}

std::unique_ptr<PictureImpl> Platform::PictureHelper() {
  return Current().MakePictureImpl();
}

std::unique_ptr<SFontImpl> Platform::SFontHelper() {
  return Current().MakeSFontImpl();
}

std::unique_ptr<STimeImpl> Platform::STimeHelper() {
  return Current().MakeSTimeImpl();
}

std::unique_ptr<SFileImpl> Platform::SFileHelper() {
  return Current().MakeSFileImpl();
}

std::unique_ptr<SIconImpl> Platform::SIconHelper(const std::string& path) {
  return Current().MakeSIconImpl(path);
}

std::unique_ptr<SMouseImpl> Platform::SMouseHelper() {
  return Current().MakeSMouseImpl();
}

std::unique_ptr<SScrapImpl> Platform::SScrapHelper() {
  return Current().MakeSScrapImpl();
}
