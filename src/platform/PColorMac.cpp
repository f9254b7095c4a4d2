#include "platform/PColorMac.h"

#include <QApplication>
#include <QColorDialog>

#include "platform/Port.h"
#include "platform/QtColors.h"

PColor PColorMac::GetForeground() {
  return Port::Current().foreground;
}

PColor PColorMac::GetBackground() {
  return Port::Current().background;
}

void PColorMac::SetForeground(const PColor& color) {
  Port::Current().foreground = color;
}

void PColorMac::SetBackground(const PColor& color) {
  Port::Current().background = color;
}

PColor PColorMac::Pick(const PColor& start) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return start;
  QColor chosen =
      QColorDialog::getColor(QtColors::ToQColor(start, 1.0), nullptr, QStringLiteral("Color:"));
  return chosen.isValid() ? QtColors::ToPColor(chosen) : start;
}

void PColorMac::Opaque(const PColor& color) {
  Port::Current().blendColor = color;
}

void PColorMac::Blend() {
  Port::Current().penMode = Port::PenMode::kBlend;
}

void PColorMac::NoBlend() {
  Port::Current().penMode = Port::PenMode::kCopy;
}

void PColorMac::Overlay() {
  Port::Current().penMode = Port::PenMode::kOr;
}
