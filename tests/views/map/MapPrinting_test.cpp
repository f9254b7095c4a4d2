// A map printed to PDF: one Letter page at half size whatever range the user
// chose, nothing when the range leaves out the first page or the dialog is
// cancelled, and the pane left as it was.
#include "views/map/MapPrinting.h"

#include <gtest/gtest.h>

#include <QColor>

#include "views/map/MapPaneTest.h"
#include "views/PdfPrinting.h"

namespace {

using map_pane_test::MapPaneTest;

class MapPrintingTest : public MapPaneTest {
 protected:
  // Where a place in map units lands on the rendered sheet: 36 pixels a
  // unit (and the 2 the border keeps) at half size, from the printable
  // corner a quarter inch in.
  static QPoint OnSheet(double x, double y) {
    return QPoint(18 + int((x * 36 + 2) / 2), 18 + int((y * 36 + 2) / 2));
  }

  PdfPrintScope print;
};

TEST_F(MapPrintingTest, PrintsOnePageWhenTheRangeHoldsTheFirst) {
  struct Case {
    const char* what;
    bool confirm;
    int from, to;
    int pages;
  };
  const Case cases[] = {
      {"all pages", true, 0, 0, 1},
      {"pages 1 to 5", true, 1, 5, 1},
      {"pages 2 to 5", true, 2, 5, 0},
      {"a cancelled dialog", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    print.Next(c.confirm, c.from, c.to);
    EXPECT_EQ(MapPrinting(pane).Print(), c.pages > 0);
    EXPECT_EQ(print.dialog->offered, 1);
    const PrintedPdf pdf = print.Printed();
    EXPECT_EQ(pdf.Exists() ? pdf.Pages() : 0, c.pages);
    if (c.pages > 0) {
      EXPECT_EQ(pdf.MediaBox(), "0 0 612 792");
    }
  }
}

TEST_F(MapPrintingTest, ThePaneIsAsItWasAfterPrinting) {
  pane->ScrollPinnedImageBy(30, 200, true);
  const SPoint scroll = pane->GetScrollPosition();
  const SRect frame = pane->GetFrame();
  const SDimension32 image = pane->GetImageSize();
  const SRect alphaFrame = Record(alpha).frame;
  for (const bool confirm : {true, false}) {
    print.dialog->confirm = confirm;
    MapPrinting(pane).Print();
    EXPECT_EQ(pane->GetScrollPosition(), scroll);
    EXPECT_EQ(pane->GetFrame(), frame);
    EXPECT_EQ(pane->GetImageSize(), image);
    EXPECT_EQ(Record(alpha).frame, alphaFrame);
    ASSERT_NE(pane->GetDC(), nullptr);
    EXPECT_FALSE(pane->GetDC()->IsQuartz());
  }
}

// The whole map, not only what the window showed, at half size.
TEST_F(MapPrintingTest, ThePageShowsTheNotesAtHalfSize) {
  pane->ScrollPinnedImageBy(0, 200, true);
  ASSERT_TRUE(MapPrinting(pane).Print());
  const QImage sheet = print.Printed().Render(1);
  ASSERT_FALSE(sheet.isNull()) << "pdftoppm is needed";
  ASSERT_EQ(sheet.size(), QSize(612, 792));
  // Each note's own colour at its centre: laid out for paper (no margins),
  // 36 map pixels a unit, half size, from the printable corner.
  struct Case {
    const Node* note;
    int strong, weak, by;  // channels 0 red, 1 green, 2 blue
  };
  for (const Case& c : {Case{alpha, 0, 2, 80}, Case{beta, 1, 0, 60}, Case{gamma, 2, 0, 80}}) {
    SCOPED_TRACE(c.note->DisplayName());
    const double x = c.note->GetDouble("Xpos"), y = c.note->GetDouble("Ypos");
    const QColor printed = sheet.pixelColor(OnSheet(x + 1.5, y + 0.75));
    const int channels[] = {printed.red(), printed.green(), printed.blue()};
    EXPECT_GT(channels[c.strong], channels[c.weak] + c.by) << printed.name().toStdString();
    // Half size: 3 map units are 54 points, so 60 points right of the
    // note's left edge lies outside it.
    EXPECT_NE(sheet.pixelColor(OnSheet(x, y + 0.75) + QPoint(60, 0)), printed);
  }
}

}  // namespace
