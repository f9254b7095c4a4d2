// An offscreen: a pixel buffer of a rectangle, drawn into (through a context
// made for it) before it is copied into a window or another offscreen, or
// handed over as an image (a drag image). Offscreen holds the rectangle and
// does nothing; MacOffscreen, which Create makes, has the pixels. An
// offscreen whose pixels could not be had (too large, empty) is inert: it
// cannot begin drawing and copies nothing, and its context draws nothing.
//
// Between BeginDrawing and EndDrawing the offscreen is the current port, so
// the port forms of the value classes draw into it, and the context
// QuartzDCFor(offscreen) makes draws with the same painter. The pixels'
// coordinates start at (0, 0) at the top left, whatever the rectangle's own
// top left; a destination rectangle is in the coordinates of its destination:
// a window's port, or the destination offscreen's bounds.
#pragma once

#include <memory>

#include "foundation/geometry/SRect.h"

class QImage;
class QPainter;
class QuartzDC;
class StPort;
class Window;

class Offscreen {
 public:
  explicit Offscreen(const SRect& bounds) : bounds_(bounds) {}
  virtual ~Offscreen() = default;

  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  // A new offscreen for the bounds, owned by the caller; never fails.
  static std::unique_ptr<Offscreen> Create(const SRect& bounds);

  // Whether drawing can begin (there are pixels); it makes the offscreen the
  // current port until EndDrawing gives the previous one back.
  virtual bool BeginDrawing() { return false; }
  virtual void EndDrawing() {}
  // Copies the whole buffer, scaled, into the window's port rectangle, and
  // shows it.
  virtual void Draw(Window* window, const SRect& rect) {}
  // Copies the whole buffer, scaled, into the rectangle of the destination.
  virtual void Draw(Offscreen* destination, const SRect& rect) {}
  SRect Bounds() const { return bounds_; }
  // The pixels; null when there are none.
  virtual QImage* Pixels() const { return nullptr; }
  // The painter drawing into the pixels between BeginDrawing and EndDrawing;
  // null at other times.
  virtual QPainter* Painter() const { return nullptr; }

 private:
  SRect bounds_;
};

class MacOffscreen : public Offscreen {
 public:
  // Transparent pixels of the bounds' size, when they can be had.
  explicit MacOffscreen(const SRect& bounds);
  ~MacOffscreen() override;

  bool BeginDrawing() override;
  void EndDrawing() override;
  void Draw(Window* window, const SRect& rect) override;
  void Draw(Offscreen* destination, const SRect& rect) override;
  QImage* Pixels() const override;
  QPainter* Painter() const override { return painter_.get(); }

 private:
  std::unique_ptr<QImage> world_;
  // While drawing: the painter, the port's context over it and the port; they
  // go in reverse order.
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QuartzDC> portContext_;
  std::unique_ptr<StPort> port_;
};
