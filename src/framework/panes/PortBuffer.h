// What is drawn into a window outside Qt's painting of its panes: images
// copied into it (offscreens, animation frames) and drawing through a context
// made for a pane when no paint is under way. It lies over the window's panes,
// area by area, until a pane there is asked to be drawn again; then that
// area shows the panes once more.
#pragma once

#include <QImage>
#include <QRegion>
#include <memory>

class QuartzDC;
class QWidget;

class PortBuffer {
 public:
  // Lies over `content` (a window's content widget, which outlives it).
  explicit PortBuffer(QWidget* content);
  ~PortBuffer();

  PortBuffer(const PortBuffer&) = delete;
  PortBuffer& operator=(const PortBuffer&) = delete;

  // Copies the whole image, scaled, into the port rectangle, replacing what
  // the buffer held there.
  void Copy(const QImage& image, const QRect& target);
  // A context drawing into the buffer, clipped to `clip` (port coordinates),
  // with local (0, 0) at `localOrigin` of the port. The clip area is shown
  // from the buffer from now on (where nothing is drawn, the panes show
  // through). The context must end before the window does.
  std::unique_ptr<QuartzDC> Context(const QRect& clip, const QPoint& localOrigin, double yOffset);
  // The panes show again in the area.
  void Forget(const QRect& area);
  // Where the buffer lies over the panes.
  const QRegion& Covered() const { return covered_; }
  // The window's content changed size.
  void Resize(const QSize& size);

 private:
  class Overlay;
  class BufferDC;

  void Cover(const QRect& area);
  bool EnsureImage();

  QWidget* content_;
  Overlay* overlay_;
  QImage image_;
  QRegion covered_;
  int painters_ = 0;
};
