// The map window printed to PDF: its notes' names are text in the file, and
// the page is white unless the user chose the map's colour.
#include "mapwindow/TovraMapView.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <string>

#include "mapwindow/MapWindowTest.h"
#include "views/PdfPrinting.h"

namespace {

constexpr CommandT kPrint = 9;

class MapViewPrintingTest : public MapWindowTest {
 protected:
  PdfPrintScope print;
};

TEST_F(MapViewPrintingTest, NamesAreTextOnAWhitePage) {
  auto* window = dynamic_cast<TovraMapView*>(document->ViewFactory(1, desk, false));
  ASSERT_NE(window, nullptr);
  struct Case {
    const char* what;
    bool ownColour;
    QColor paper;
  };
  const Case cases[] = {
      {"the default colour", false, QColor(Qt::white)},
      {"a colour of the map's own", true, QColor(0xC0, 0xE0, 0xFF)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.ownColour) desk->Set("MapBackgroundColor", std::string("#C0E0FF"));
    print.Next();
    window->ObeyCommand(kPrint, nullptr);
    const PrintedPdf pdf = print.Printed();
    ASSERT_TRUE(pdf.Exists());
    const std::string text = pdf.Text();
    for (const char* name : {"Plans", "Market", "Stock"}) {
      EXPECT_NE(text.find(name), std::string::npos) << name << " is not text in:\n" << text;
    }
    const QImage sheet = pdf.Render(1);
    ASSERT_FALSE(sheet.isNull()) << "pdftoppm is needed";
    // Far right of and below every note, inside the printable area.
    EXPECT_EQ(sheet.pixelColor(560, 740), c.paper);
  }
}

}  // namespace
