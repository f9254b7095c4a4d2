#include "prefs/desktop/StQDAntiAliasing.h"

#include <QPainter>

#include "platform/Port.h"

namespace {

int& CurrentFlags() {
  static int flags = 0;
  return flags;
}

QPainter* PortPainter() {
  const DC* dc = Port::Current().Context();
  return dc != nullptr ? dc->GetCG() : nullptr;
}

}  // namespace

StQDAntiAliasing::StQDAntiAliasing(bool on) : savedFlags_(CurrentFlags()), painter_(PortPainter()) {
  CurrentFlags() = on ? kAllFlags : 0;
  if (painter_ == nullptr) return;
  savedHint_ = painter_->testRenderHint(QPainter::TextAntialiasing);
  painter_->setRenderHint(QPainter::TextAntialiasing, on);
}

StQDAntiAliasing::~StQDAntiAliasing() {
  CurrentFlags() = savedFlags_;
  // The port may have changed within the guard; only the same painter is
  // known to be alive still.
  if (painter_ != nullptr && PortPainter() == painter_) {
    painter_->setRenderHint(QPainter::TextAntialiasing, savedHint_);
  }
}

int StQDAntiAliasing::Flags() {
  return CurrentFlags();
}
