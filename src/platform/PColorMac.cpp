/*
 * Reads and writes the drawing state of whichever port is current at the time of the call; nothing
 * is kept here, so after a change of port the same calls act on the other port's colours and mode.
 */
#include "platform/PColorMac.h"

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

// Sets the blend colour alone; the pen mode stays as it was until Blend is called.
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
