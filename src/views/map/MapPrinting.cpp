/*
 * Confirms a print job, lays the pane out for paper, draws it onto a single page and returns it to
 * its screen state. Print runs the dialog and passes the job to PrintMap, which a caller holding a
 * job can also use directly. PrintMap keeps a RestorePane alive around the drawing, because
 * DrawPage resizes the pane and swaps its drawing context.
 */
#include "views/map/MapPrinting.h"

#include <algorithm>

#include "foundation/drawing/QuickdrawDC.h"
#include "foundation/geometry/SRect.h"
#include "framework/print/PrintJob.h"
#include "platform/QuartzDC.h"
#include "prefs/preferences/Prefs.h"
#include "views/HypertextView.h"
#include "views/map/MapPane.h"

namespace {

// The map's text size on paper, before the halving.
constexpr double kMapFontSize = 24;

// Puts the pane's frame, image and scroll back, laid out for the screen again,
// however the printing ended.
class RestorePane {
 public:
  explicit RestorePane(MapPane& pane)
      : pane_(pane),
        scroll_(pane.GetScrollPosition()),
        frame_(pane.GetFrame()),
        image_(pane.GetImageSize()) {}
  // The order matters: a screen context replaces the page's, both sizes return before the layout
  // that depends on them, and the scroll comes last, when the image has its old extent again.
  ~RestorePane() {
    pane_.SetDC(new QuickdrawDC);
    pane_.ResizeFrameTo(frame_.Width(), frame_.Height(), false);
    pane_.ResizeImageTo(image_.width, image_.height, false);
    pane_.Layout(false);
    pane_.ScrollImageTo(scroll_.h, scroll_.v, true);
  }
  RestorePane(const RestorePane&) = delete;
  RestorePane& operator=(const RestorePane&) = delete;

 private:
  MapPane& pane_;
  SPoint scroll_;
  SRect frame_;
  SDimension32 image_;
};

}  // namespace

bool MapPrinting::Print() {
  if (pane_ == nullptr) return false;
  PrintJob job;
  if (!job.Confirm(1)) return false;
  return PrintMap(job);
}

// The map is one page: a range that leaves out page 1 prints nothing.
bool MapPrinting::PrintMap(PrintJob& job) {
  if (pane_ == nullptr) return false;
  RestorePane restore(*pane_);
  // For pages 1 to 3 the loop runs once; for 2 to 3 it does not run at all and the answer is
  // false.
  const int last = std::min(job.LastPage(), 1);
  bool printed = false;
  for (int page = job.FirstPage(); page <= last; ++page) {
    if (!job.BeginPage()) break;
    DrawPage(job);
    printed = true;
  }
  // EndDocument comes first in the test so that the job is closed even when no page was drawn.
  return job.EndDocument() && printed;
}

void MapPrinting::DrawPage(PrintJob& job) {
  const QRect page = job.AdjustedPageRect();
  // A page of 500 by 700 gives a layout of 1000 by 1400, which the painter's scale of 0.5 brings
  // back to the page.
  const SRect doubled(0, 0, 2 * page.width(), 2 * page.height());
  QPainter& painter = job.Painter();
  painter.save();
  painter.scale(0.5, 0.5);
  pane_->ResizeFrameTo(doubled.Width(), doubled.Height(), false);
  pane_->ResizeImageTo(doubled.Width(), doubled.Height(), false);
  pane_->Layout(true);
  auto* dc = new QuartzDC(&painter);
  // The pane is given dc, yet the font is set through the same pointer below, so the pane must
  // keep it alive until it is replaced.
  pane_->SetDC(dc);
  const HypertextView* viewer = pane_->GetViewer();
  const Prefs* prefs = viewer != nullptr ? viewer->GetPreferences() : nullptr;
  if (prefs != nullptr) dc->SetFont(prefs->GetString("MapFont"), kMapFontSize);
  pane_->DrawMap(doubled, doubled);
  // The page's context refers to the job's painter, so it is replaced before the painter is
  // restored and the job goes on.
  pane_->SetDC(new QuickdrawDC);
  painter.restore();
}
