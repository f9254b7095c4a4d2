// The offscreen layer of a QuartzDC: a transparent image of its own with a
// QuartzDC drawing into it, copied onto another context once drawn.
#pragma once

#include <QImage>
#include <memory>

#include "foundation/drawing/DCLayer.h"

class QuartzDC;

class QuartzLayer : public DCLayer {
 public:
  // A null image when the size is empty or too large to allocate.
  QuartzLayer(int width, int height, bool antialias);
  ~QuartzLayer() override;

  bool IsValid() const { return !image_.isNull(); }
  DC* Context() override;
  bool Restart() override;
  void DrawOn(DC* dc, const FRect& rect) override;

 private:
  QImage image_;
  bool antialias_;
  std::unique_ptr<QuartzDC> dc_;
};
