// The map window printed to PDF keeps the labels of its links, as the window
// shows them: the label is text in the file, near the link's line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mapwindow/MapWindowTest.h"
#include "mapwindow/TovraMapView.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "views/PdfPrinting.h"

namespace {

constexpr CommandT kPrint = 9;

class MapPrintingLabelsTest : public MapWindowTest {
 protected:
  void AddLink(Node* source, Node* destination, const std::string& name) {
    LinkRecord record;
    record.source = source;
    record.dest = destination;
    record.name = name;
    model->Links()->Add(model->CreateLink(record));
  }

  PdfPrintScope print;
};

TEST_F(MapPrintingLabelsTest, LinkLabelsArePrinted) {
  AddLink(plans, stock, "supports");
  auto* window = dynamic_cast<TovraMapView*>(document->ViewFactory(1, desk, false));
  ASSERT_NE(window, nullptr);
  print.Next();
  window->ObeyCommand(kPrint, nullptr);
  const PrintedPdf pdf = print.Printed();
  ASSERT_TRUE(pdf.Exists());
  const std::string text = pdf.Text();
  EXPECT_NE(text.find("Plans"), std::string::npos) << text;
  EXPECT_NE(text.find("supports"), std::string::npos) << "the link's label is not printed:\n" << text;
}

}  // namespace
