/*
 * Fills figures with the current port's pen, and keeps track of which port is current. Paint,
 * erase and invert each reduce to one FillFigure call that differs in colour, alpha and blending.
 * StPort puts its own port in the shared Focused pointer and puts the previous one back when it
 * ends, so nested StPorts must end in reverse order.
 */
#include "platform/Port.h"

#include "foundation/drawing/StDC.h"

namespace {
Port*& Focused() {
  static Port* focused = nullptr;
  return focused;
}
}  // namespace

Port::Port(DC* dc, SPoint globalOrigin) : dc_(dc), globalOrigin_(globalOrigin) {}

Port& Port::Current() {
  static Port unfocused;
  return Focused() != nullptr ? *Focused() : unfocused;
}

void Port::PaintFigure(const std::function<void(DC&)>& addPath) const {
  // The blend level is the blend colour's mean channel; callers use greys.
  double level =
      (double(blendColor.Red()) + blendColor.Green() + blendColor.Blue()) / (3 * 65535.0);
  // A grey blend colour of 13107 in each channel paints at alpha 0.2.
  FillFigure(foreground, penMode == PenMode::kBlend ? level : 1.0, DC::Blending::kNormal, addPath);
}

void Port::EraseFigure(const std::function<void(DC&)>& addPath) const {
  FillFigure(background, 1.0, DC::Blending::kNormal, addPath);
}

void Port::InvertFigure(const std::function<void(DC&)>& addPath) const {
  // The difference from white is the inverse colour.
  FillFigure(PColor::White(), 1.0, DC::Blending::kDifference, addPath);
}

void Port::FillFigure(const PColor& color, double alpha, DC::Blending blending,
                      const std::function<void(DC&)>& addPath) const {
  if (dc_ == nullptr) return;
  StDrawingState state(dc_);
  dc_->Antialias(false);
  dc_->Opacity(alpha);
  dc_->BlendMode(blending);
  color.Fill(dc_, 1.0);
  dc_->BeginPath();
  addPath(*dc_);
  dc_->FillPath();
}

StPort::StPort(DC* dc, SPoint globalOrigin) : port_(dc, globalOrigin), previous_(Focused()) {
  Focused() = &port_;
}

StPort::~StPort() {
  Focused() = previous_;
}
