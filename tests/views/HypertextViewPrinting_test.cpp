// The printing resolution of a view: lengths grow by the printer's dots per
// screen point and shrink by the scale the user asked for, only while the
// view prints, and go back to screen lengths afterwards.
#include <gtest/gtest.h>

#include "framework/print/PrintJob.h"
#include "support/TemporaryFolder.h"
#include "views/ViewsTest.h"

namespace {

using HypertextViewPrintingTest = ViewsTest;

// A view kind that prints at whatever resolution the printer stands at.
class CoarseView : public RecordingView {
 public:
  using RecordingView::RecordingView;
  bool AllowHighResolutionPrinting() const override { return false; }
};

TEST_F(HypertextViewPrintingTest, LengthsAreScaledForThePrinterOnlyWhilePrinting) {
  TemporaryFolder folder;
  HypertextView* view = View("map", projects);
  struct Case {
    const char* what;
    int percent;
    double scaleFor2;  // ScaleForPrinting(2) over the printer's dots per point
  };
  const Case cases[] = {
      {"as drawn", 100, 2},
      {"at half size", 50, 4},
      {"at twice the size", 200, 1},
      {"at a scale of nothing, as drawn", 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrintJob job;
    job.PrintToPdf((folder.Path() / "out.pdf").string());
    job.SetScalePercent(c.percent);
    EXPECT_EQ(view->ScaleForPrinting(2), 2) << "not printing";
    view->BeginPrinting(job);
    EXPECT_TRUE(view->IsPrinting());
    const int dots = view->PrintResolution();
    EXPECT_EQ(dots, job.Resolution());
    EXPECT_GE(dots, 300) << "printed finer than the screen";
    EXPECT_DOUBLE_EQ(view->ScaleForPrinting(2), c.scaleFor2 * dots / 72.0);
    view->EndPrinting();
    EXPECT_FALSE(view->IsPrinting());
    EXPECT_EQ(view->PrintResolution(), 72);
    EXPECT_EQ(view->ScaleForPrinting(2), 2);
  }
}

TEST_F(HypertextViewPrintingTest, TheResolutionIsThePrintersHighestOrWhereItStands) {
  TemporaryFolder folder;
  PrintJob job;
  job.PrintToPdf((folder.Path() / "out.pdf").string());
  const int standing = job.Resolution();
  HypertextView* view = View("map", projects);
  EXPECT_EQ(view->CurrentResolution(job), standing);
  const int highest = view->HighestPrintResolution(job);
  EXPECT_GE(highest, standing) << "never coarser than the printer stood";
  EXPECT_EQ(job.Resolution(), highest);

  auto* coarse = new CoarseView("treemap", log, document.get());
  coarse->BeginPrinting(job);
  EXPECT_EQ(coarse->PrintResolution(), job.Resolution());
  coarse->EndPrinting();
}

}  // namespace
