// A note's text printed to PDF: the pages the user chose up to the last one
// the text fills, inside the text area of a Letter sheet; a cancelled dialog
// prints nothing and a printer that fails says so.
#include "views/text/TextPrinting.h"

#include <gtest/gtest.h>

#include <QColor>
#include <string>

#include "support/ScriptedDialogs.h"
#include "views/PdfPrinting.h"
#include "views/text/NoteTextPaneTest.h"

namespace {

class TextPrintingTest : public NoteTextPaneTest {
 protected:
  // Loads alpha with as many lines as fill `pages` pages of the text area.
  void FillPages(int pages) {
    std::string text;
    for (int line = 1; CountPages(text) < pages;) {
      for (const int last = line + 10; line < last; ++line)
        text += "Line " + std::to_string(line) + " of the long note\r";
    }
    alpha->SetText(text);
    pane->Layout(alpha);
  }
  int CountPages(const std::string& text) {
    alpha->SetText(text);
    pane->Layout(alpha);
    const QRect area = TextPrinting::TextArea(QRect(-18, -18, 612, 792));
    pane->NewWastePrintSession(SRect(area.left(), area.top(), area.right() + 1, area.bottom() + 1));
    const int pages = pane->CountPrintPages();
    pane->DisposeWastePrintSession();
    return text.empty() ? 0 : pages;
  }

  PdfPrintScope print;
};

TEST_F(TextPrintingTest, TheTextAreaIsThePaperLessAnInchAtTopAndBottomAndThreeQuartersAtTheSides) {
  EXPECT_EQ(TextPrinting::TextArea(QRect(-18, -18, 612, 792)), QRect(36, 54, 504, 648));
  EXPECT_EQ(TextPrinting::TextArea(QRect(0, 0, 595, 842)), QRect(54, 72, 487, 698));
}

TEST_F(TextPrintingTest, PrintsTheChosenPagesUpToTheLastOneTheTextFills) {
  FillPages(5);
  struct Case {
    const char* what;
    bool confirm;
    int from, to;
    int pages;
  };
  const Case cases[] = {
      {"all pages", true, 0, 0, 5},
      {"pages 3 to 9 of five", true, 3, 9, 3},
      {"page 2 alone", true, 2, 2, 1},
      {"pages beyond the text", true, 7, 9, 0},
      {"a cancelled dialog", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    print.Next(c.confirm, c.from, c.to);
    EXPECT_EQ(TextPrinting().Print(*pane), c.pages > 0);
    EXPECT_GE(print.dialog->offered, 1);
    const PrintedPdf pdf = print.Printed();
    EXPECT_EQ(pdf.Exists() ? pdf.Pages() : 0, c.pages);
    if (c.pages > 0) {
      EXPECT_EQ(pdf.MediaBox(), "0 0 612 792");
    }
  }
}

// Ink only inside the text area: (36, 54) to (540, 702) from the sheet's
// printable corner, (54, 72) to (558, 720) on the sheet.
TEST_F(TextPrintingTest, ThePageShowsTheTextInsideTheTextAreaOnly) {
  FillPages(2);
  ASSERT_TRUE(TextPrinting().Print(*pane));
  const QImage page = print.Printed().Render(1);
  ASSERT_FALSE(page.isNull()) << "pdftoppm is needed";
  ASSERT_EQ(page.size(), QSize(612, 792));
  QRect inked;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (qGray(page.pixel(x, y)) < 128) inked |= QRect(x, y, 1, 1);
    }
  }
  EXPECT_TRUE(QRect(54, 72, 504, 648).contains(inked)) << inked.x() << "," << inked.y() << " "
                                                        << inked.width() << "x" << inked.height();
  EXPECT_LT(inked.left(), 100);  // the note's own left margin may indent it
  EXPECT_LT(inked.top(), 90);
  EXPECT_GT(inked.bottom(), 680);  // the first page is full
}

TEST_F(TextPrintingTest, APrinterThatCannotTakeThePagesSaysSo) {
  ScopedInstall<ScriptedDialogs> dialogs;
  FillPages(1);
  print.dialog->file = print.folder / "no such folder" / "printed.pdf";
  EXPECT_FALSE(TextPrinting().Print(*pane));
  EXPECT_EQ(dialogs->Warnings(), std::vector<std::string>{"Unable to print: the printer did not take the pages."});
}

}  // namespace
