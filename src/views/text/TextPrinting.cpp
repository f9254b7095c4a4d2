/*
 * Prints a text by having the engine break it into pages for the paper's text area, then drawing
 * the chosen pages one by one. Print lays it out once to count pages for the dialog, and PrintText
 * lays it out again.
 */
#include "views/text/TextPrinting.h"

#include <algorithm>

#include "foundation/geometry/SRect.h"
#include "framework/print/PrintJob.h"
#include "framework/text/WText.h"

namespace {

constexpr int kTopAndBottom = 72;
constexpr int kSides = 54;

SRect ToSRect(const QRect& rect) {
  // QRect's own right and bottom fall one short of left plus width and top plus height.
  return SRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
}

}  // namespace

QRect TextPrinting::TextArea(const QRect& paper) {
  const int left = paper.left() + kSides;
  const int top = paper.top() + kTopAndBottom;
  const int right = paper.left() + paper.width() - kSides;
  const int bottom = paper.top() + paper.height() - kTopAndBottom;
  // Paper of 612 by 792 leaves 504 by 648; paper smaller than its margins gives 0, not a negative
  // size.
  return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

bool TextPrinting::Print(WText& text) {
  PrintJob job;
  const SRect area = ToSRect(TextArea(job.AdjustedPaperRect()));
  text.NewWastePrintSession(area);
  const int pages = text.CountPrintPages();
  text.DisposeWastePrintSession();
  if (!job.Confirm(pages)) return false;
  return PrintText(job, text);
}

// The page size comes from the settings the dialog left, so the session is
// made again for them.
bool TextPrinting::PrintText(PrintJob& job, WText& text) {
  const SRect area = ToSRect(TextArea(job.AdjustedPaperRect()));
  if (text.NewWastePrintSession(area) != 0) return false;
  const int last = std::min(job.LastPage(), static_cast<int>(text.CountPrintPages()));
  bool printed = false;
  for (int page = job.FirstPage(); page <= last; ++page) {
    if (!job.BeginPage()) break;
    // The job counts pages from 1, the engine from 0.
    if (text.PrintOnePage(page - 1, job.Painter(), area) != 0) break;
    printed = true;
  }
  text.DisposeWastePrintSession();
  // EndDocument comes first so that it runs even when no page was printed.
  return job.EndDocument() && printed;
}
