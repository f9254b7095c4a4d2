// The current drawing port: the context that the port forms of the value classes
// (those without a DC argument) draw into, with the pen, colours and text settings
// those forms use. The framework focuses a pane by making a port over the pane's
// drawing context current with StPort. Without a focused port the settings still
// answer and the port forms draw nothing.
#pragma once

#include <functional>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SPoint.h"

class Port {
 public:
  // How the pen combines with what is there: copying, "or" (which for the solid
  // pens here paints like copying) and blending at the level of the blend colour.
  enum class PenMode { kCopy, kOr, kBlend };

  // A port drawing into `dc` (may be null), whose (0, 0) lies at `globalOrigin` on
  // the screen.
  explicit Port(DC* dc = nullptr, SPoint globalOrigin = {});

  // The focused port, or a port without a context when none is focused.
  static Port& Current();

  DC* Context() const { return dc_; }
  SPoint GlobalOrigin() const { return globalOrigin_; }

  // Fills the figure that `addPath` adds to the context's path with the pen: the
  // foreground colour through the pen mode, without antialiasing (the port's
  // figures lie on the pixel grid).
  void PaintFigure(const std::function<void(DC&)>& addPath) const;
  // Fills the figure with the background colour, copying.
  void EraseFigure(const std::function<void(DC&)>& addPath) const;
  // Inverts the colours of the pixels under the figure.
  void InvertFigure(const std::function<void(DC&)>& addPath) const;

  PColor foreground = PColor::Black();
  PColor background = PColor::White();
  SPoint penSize{1, 1};
  SPoint penLocation;
  PenMode penMode = PenMode::kCopy;
  PColor blendColor = PColor::White();
  int textFont = 0;
  int textSize = 0;
  int textFace = 0;

 private:
  void FillFigure(const PColor& color, double alpha, DC::Blending blending,
                  const std::function<void(DC&)>& addPath) const;

  DC* dc_;
  SPoint globalOrigin_;
};

// Makes a fresh port over a drawing context current while it lives.
class StPort {
 public:
  explicit StPort(DC* dc, SPoint globalOrigin = {});
  StPort(const StPort&) = delete;
  StPort& operator=(const StPort&) = delete;
  ~StPort();

  Port& Get() { return port_; }

 private:
  Port port_;
  Port* previous_;
};
