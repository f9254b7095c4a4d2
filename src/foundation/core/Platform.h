// The factories of the platform objects behind the portable types. Portable code
// asks Platform for an implementation object and never calls the platform itself.
// The platform layer installs its factory at start-up (PlatformFactoryQt); tests
// may install fakes instead, as LevelDB does with its Env. The objects the value
// classes share are made by the installed factory on first use and dropped when
// another factory is installed, so a new factory takes effect at once.
#pragma once

#include <memory>
#include <string>

class Clock;
class ImageImpl;
class MapCursorImpl;
class PColorImpl;
class PictureImpl;
class SFontImpl;
class SLineImpl;
class SMouseImpl;
class SPointImpl;
class SPolygonImpl;
class SRectImpl;
class STimeImpl;
class SFileImpl;
class SIconImpl;
class SScrapImpl;

class Platform {
 public:
  // Makes the implementation objects. Each call returns a new object that the
  // caller owns.
  class Factory {
   public:
    virtual ~Factory() = default;
    virtual std::unique_ptr<PColorImpl> MakePColorImpl() = 0;
    virtual std::unique_ptr<SPointImpl> MakeSPointImpl() = 0;
    virtual std::unique_ptr<SRectImpl> MakeSRectImpl() = 0;
    virtual std::unique_ptr<SLineImpl> MakeSLineImpl() = 0;
    virtual std::unique_ptr<SPolygonImpl> MakeSPolygonImpl() = 0;
    virtual std::unique_ptr<MapCursorImpl> MakeMapCursorImpl() = 0;
    virtual std::unique_ptr<PictureImpl> MakePictureImpl() = 0;
    virtual std::unique_ptr<ImageImpl> MakeImageImpl() = 0;
    virtual std::unique_ptr<SFontImpl> MakeSFontImpl() = 0;
    // The time zone and locale date texts behind STime.
    virtual std::unique_ptr<STimeImpl> MakeSTimeImpl() = 0;
    // The system's clock.
    virtual std::unique_ptr<Clock> MakeClock() = 0;

    // Opening files with the desktop's applications.
    virtual std::unique_ptr<SFileImpl> MakeSFileImpl() = 0;
    // The icon read from an image file; null when the file cannot be read.
    virtual std::unique_ptr<SIconImpl> MakeSIconImpl(const std::string& path) = 0;
    virtual std::unique_ptr<SMouseImpl> MakeSMouseImpl() = 0;
    // The system clipboard; null when there is none.
    virtual std::unique_ptr<SScrapImpl> MakeSScrapImpl() = 0;
  };

  // Installs the factory used from now on (null: none); returns the one it
  // replaces.
  static std::unique_ptr<Factory> Install(std::unique_ptr<Factory> factory);
  // The installed factory; null when there is none.
  static Factory* Installed();

  // The implementation objects the value classes share, from the installed
  // factory. Failure 'nilP' when there is no factory.
  static PColorImpl& PColorHelper();
  static SPointImpl& SPointHelper();
  static SRectImpl& SRectHelper();
  static SLineImpl& SLineHelper();
  static SPolygonImpl& SPolygonHelper();
  // Picture decoding and drawing.
  static PictureImpl& PictureHelper();
  // Images read from files.
  static ImageImpl& ImageHelper();
  // Mouse tracking.
  static SMouseImpl& SMouseHelper();
  static STimeImpl& STimeHelper();
  static Clock& ClockHelper();

  // New implementation objects, which the caller owns.
  // A new cursor chooser for every map cursor.
  static std::unique_ptr<MapCursorImpl> MapCursorHelper();
  // A new platform object for every font.
  static std::unique_ptr<SFontImpl> SFontHelper();
  static std::unique_ptr<SFileImpl> SFileHelper();
  static std::unique_ptr<SIconImpl> SIconHelper(const std::string& path);
  // A new clipboard object for every SScrap; null without a clipboard.
  static std::unique_ptr<SScrapImpl> SScrapHelper();

 private:
  // The installed factory; throws Failure 'nilP' when there is none.
  static Factory& Current();
};
