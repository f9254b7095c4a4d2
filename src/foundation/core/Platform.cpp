/*
 * Hands out platform objects made by the one installed factory. Helpers for the value classes go
 * through MadeOnce, which keeps each object in Shared until the next Install; the remaining
 * helpers ask the factory for a new object at every call. Both ways fail with 'nilP' while no
 * factory is installed.
 */
#include "foundation/core/Platform.h"

#include "foundation/core/Failure.h"
#include "foundation/core/InstallPoint.h"
#include "foundation/drawing/ImageImpl.h"
#include "foundation/drawing/MapCursorImpl.h"
#include "foundation/drawing/PColorImpl.h"
#include "foundation/drawing/PictureImpl.h"
#include "foundation/drawing/SFontImpl.h"
#include "foundation/drawing/SIcon.h"
#include "foundation/files/SFileImpl.h"
#include "foundation/geometry/SLineImpl.h"
#include "foundation/geometry/SPointImpl.h"
#include "foundation/geometry/SPolygonImpl.h"
#include "foundation/geometry/SRectImpl.h"
#include "foundation/seams/SMouseImpl.h"
#include "foundation/seams/SScrapImpl.h"
#include "foundation/time/Clock.h"
#include "foundation/time/STimeImpl.h"

namespace {
constexpr const char* kNoFactory = "no platform factory installed";

// A static inside the function, so the point exists as soon as code running at load asks for it.
InstallPoint<Platform::Factory>& Point() {
  static InstallPoint<Platform::Factory> point(install_point::Required{});
  return point;
}
const RequiredService required("Platform::Factory", Point);

// The objects the installed factory made for the value classes to share; each
// is made on first use.
struct SharedHelpers {
  std::unique_ptr<PColorImpl> color;
  std::unique_ptr<SPointImpl> point;
  std::unique_ptr<SRectImpl> rect;
  std::unique_ptr<SLineImpl> line;
  std::unique_ptr<SPolygonImpl> polygon;
  std::unique_ptr<PictureImpl> picture;
  std::unique_ptr<ImageImpl> image;
  std::unique_ptr<SMouseImpl> mouse;
  std::unique_ptr<STimeImpl> time;
  std::unique_ptr<Clock> clock;
};

SharedHelpers& Shared() {
  static SharedHelpers helpers;
  return helpers;
}

// Returns the object in the given slot, filling it first through the given factory method. Impl is
// deduced from both arguments, so a slot paired with the maker of another type does not compile.
// If there is no factory or the maker throws, the slot stays null and the next call tries again.
// The maker must return an object, because the result is dereferenced unchecked.
template <typename Impl>
Impl& MadeOnce(std::unique_ptr<Impl>& helper, std::unique_ptr<Impl> (Platform::Factory::*make)()) {
  if (helper == nullptr) {
    Platform::Factory& factory = *ThrowIfNil(Platform::Installed(), kNoFactory);
    helper = (factory.*make)();
  }
  return *helper;
}
}  // namespace

std::unique_ptr<Platform::Factory> Platform::Install(std::unique_ptr<Factory> factory) {
  // Empties the shared slots while the old factory is still installed, so its helpers are
  // destroyed before the caller receives it. References obtained earlier from the shared helpers
  // dangle from here on, so callers should ask again rather than keep them. Installing null also
  // drops them: the next request then fails instead of returning an old object.
  Shared() = SharedHelpers();
  return Point().Install(std::move(factory));
}

Platform::Factory* Platform::Installed() {
  return Point().Installed();
}

Platform::Factory& Platform::Current() {
  return *ThrowIfNil(Installed(), kNoFactory);
}

PColorImpl& Platform::PColorHelper() {
  return MadeOnce(Shared().color, &Factory::MakePColorImpl);
}

SPointImpl& Platform::SPointHelper() {
  return MadeOnce(Shared().point, &Factory::MakeSPointImpl);
}

SRectImpl& Platform::SRectHelper() {
  return MadeOnce(Shared().rect, &Factory::MakeSRectImpl);
}

SLineImpl& Platform::SLineHelper() {
  return MadeOnce(Shared().line, &Factory::MakeSLineImpl);
}

SPolygonImpl& Platform::SPolygonHelper() {
  return MadeOnce(Shared().polygon, &Factory::MakeSPolygonImpl);
}

PictureImpl& Platform::PictureHelper() {
  return MadeOnce(Shared().picture, &Factory::MakePictureImpl);
}

ImageImpl& Platform::ImageHelper() {
  return MadeOnce(Shared().image, &Factory::MakeImageImpl);
}

SMouseImpl& Platform::SMouseHelper() {
  return MadeOnce(Shared().mouse, &Factory::MakeSMouseImpl);
}

STimeImpl& Platform::STimeHelper() {
  return MadeOnce(Shared().time, &Factory::MakeSTimeImpl);
}

Clock& Platform::ClockHelper() {
  return MadeOnce(Shared().clock, &Factory::MakeClock);
}

std::unique_ptr<MapCursorImpl> Platform::MapCursorHelper() {
  // Bypasses Shared: the caller owns the result, so a later Install neither destroys nor replaces
  // it.
  return Current().MakeMapCursorImpl();
}

std::unique_ptr<SFontImpl> Platform::SFontHelper() {
  return Current().MakeSFontImpl();
}

std::unique_ptr<SFileImpl> Platform::SFileHelper() {
  return Current().MakeSFileImpl();
}

std::unique_ptr<SIconImpl> Platform::SIconHelper(const std::string& path) {
  return Current().MakeSIconImpl(path);
}

std::unique_ptr<SScrapImpl> Platform::SScrapHelper() {
  return Current().MakeSScrapImpl();
}
