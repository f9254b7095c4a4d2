/*
 * Connects the portable interfaces to their classes in this folder. InstallPlatform puts the
 * factory, the sound output and the recorder in place, and UninstallPlatform replaces them with
 * null. The Make methods keep no state: each call hands its caller a new object to own, or null
 * where the maker has none to give.
 */
#include "platform/PlatformFactoryQt.h"

#include <QGuiApplication>

#include "platform/AudioOutputQt.h"
#include "platform/ClockMac.h"
#include "platform/MapCursorMac.h"
#include "platform/MoviePlayerQt.h"
#include "platform/PColorMac.h"
#include "platform/ImageQt.h"
#include "platform/PictureMac.h"
#include "platform/SFileQt.h"
#include "platform/SFontMac.h"
#include "platform/SIconQt.h"
#include "platform/SLineMac.h"
#include "platform/SMouseMac.h"
#include "platform/SPointMac.h"
#include "platform/SPolygonMac.h"
#include "platform/SRectMac.h"
#include "platform/SScrapMac.h"
#include "platform/STimeMac.h"
#include "platform/SoundRecorderQt.h"

void PlatformFactoryQt::InstallPlatform() {
  // This goes first because the backend is chosen through an environment variable, which must be
  // set before anything uses Qt Multimedia. A value already in the environment is kept.
  MoviePlayerQt::ChooseBackend();
  Platform::Install(std::make_unique<PlatformFactoryQt>());
  AudioOutput::Install(std::make_unique<AudioOutputQt>());
  SoundRecorder::Install(std::make_unique<SoundRecorderQt>());
}

void PlatformFactoryQt::UninstallPlatform() {
  SoundRecorder::Install(nullptr);
  AudioOutput::Install(nullptr);
  Platform::Install(nullptr);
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

std::unique_ptr<SLineImpl> PlatformFactoryQt::MakeSLineImpl() {
  return std::make_unique<SLineMac>();
}

std::unique_ptr<SPolygonImpl> PlatformFactoryQt::MakeSPolygonImpl() {
  return std::make_unique<SPolygonMac>();
}

std::unique_ptr<MapCursorImpl> PlatformFactoryQt::MakeMapCursorImpl() {
  return std::make_unique<MapCursorMac>();
}

std::unique_ptr<ImageImpl> PlatformFactoryQt::MakeImageImpl() {
  return std::make_unique<ImageQt>();
}

std::unique_ptr<PictureImpl> PlatformFactoryQt::MakePictureImpl() {
  return std::make_unique<PictureMac>();
}

std::unique_ptr<SFontImpl> PlatformFactoryQt::MakeSFontImpl() {
  return std::make_unique<SFontMac>();
}

std::unique_ptr<STimeImpl> PlatformFactoryQt::MakeSTimeImpl() {
  return std::make_unique<STimeMac>();
}

std::unique_ptr<Clock> PlatformFactoryQt::MakeClock() {
  return std::make_unique<ClockMac>();
}

std::unique_ptr<SFileImpl> PlatformFactoryQt::MakeSFileImpl() {
  return std::make_unique<SFileQt>();
}

// The object depends on the path here, so it comes from a loading function and not from a plain
// constructor call.
std::unique_ptr<SIconImpl> PlatformFactoryQt::MakeSIconImpl(const std::string& path) {
  return SIconQt::Load(path);
}

std::unique_ptr<SMouseImpl> PlatformFactoryQt::MakeSMouseImpl() {
  return std::make_unique<SMouseMac>();
}

std::unique_ptr<SScrapImpl> PlatformFactoryQt::MakeSScrapImpl() {
  // The cast gives null both when no application object exists yet and when it is a
  // QCoreApplication without a GUI; a QApplication passes, being derived from QGuiApplication. The
  // test comes before the clipboard call because the clipboard needs a GUI application.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return nullptr;
  QClipboard* clipboard = QGuiApplication::clipboard();
  // The clipboard belongs to Qt, so it is passed on as a plain pointer and is not deleted here.
  return clipboard != nullptr ? std::make_unique<SScrapMac>(clipboard) : nullptr;
}
