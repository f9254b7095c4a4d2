/*
 * Loads a picture when its path is set and paints it over the erased pane.
 */
#include "app/assistants/JPEGImage.h"

#include "foundation/geometry/FPoint.h"
#include "framework/panes/PaneDrawing.h"
#include "platform/QuartzDC.h"

JPEGImage::JPEGImage(const SPaneInfo& info) : LPane(info) {}

void JPEGImage::Set(const std::string& path) {
  // A file changed on disk is not read again under the same path; calling Clear first empties
  // path_ and makes Set reload it.
  if (path == path_) return;
  path_ = path;
  picture_ = path.empty() ? QImage() : QImage(QString::fromStdString(path));
  Refresh();
}

void JPEGImage::Clear() {
  path_.clear();
  picture_ = QImage();
  Refresh();
}

void JPEGImage::DrawSelf() {
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  if (dc == nullptr) return;
  SRect frame = LocalFrame(this);
  frame.Erase(dc.get());
  if (!picture_.isNull()) dc->DrawImage(picture_, frame.AsCGRect());
}
