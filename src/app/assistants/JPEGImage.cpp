#include "app/assistants/JPEGImage.h"

#include <QImage>

#include "foundation/geometry/FPoint.h"
#include "framework/panes/PaneDrawing.h"
#include "platform/QuartzDC.h"

JPEGImage::JPEGImage(const SPaneInfo& info) : LPane(info) {}

void JPEGImage::Set(const std::string& path) {
  if (path == path_) return;
  path_ = path;
  Refresh();
}

void JPEGImage::Clear() {
  path_.clear();
  Refresh();
}

void JPEGImage::DrawSelf() {
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  if (dc == nullptr) return;
  SRect frame = LocalFrame(this);
  frame.Erase(dc.get());
  if (path_.empty()) return;
  const QImage picture(QString::fromStdString(path_));
  if (picture.isNull()) return;
  dc->DrawImage(picture, frame.AsCGRect());
}
