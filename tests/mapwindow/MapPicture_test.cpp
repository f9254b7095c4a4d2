// The map window's picture: copied to the clipboard as a PDF and a PNG, drawn
// into a context its caller keeps, and the status line naming the note under
// the pointer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QWidget>
#include <fstream>
#include <string>

#include "framework/menus/MenuResource.h"
#include "map/LayoutInfo.h"
#include "mapwindow/MapCommands.h"
#include "mapwindow/MapMenuResources.h"
#include "mapwindow/MapWindowTest.h"
#include "mapwindow/StatusText.h"
#include "mapwindow/TovraMapView.h"
#include "platform/QuartzDC.h"
#include "support/TemporaryFolder.h"
#include "views/ViewMenu.h"

namespace {

// Lighter than this is the map's white background.
constexpr int kInk = 200;

class MapPictureTest : public MapWindowTest {
 protected:
  // The map window through the document's own view factory, as the program
  // opens it.
  TovraMapView* Open() {
    auto* window = dynamic_cast<TovraMapView*>(document->ViewFactory(1, nullptr, false));
    EXPECT_NE(window, nullptr);
    if (window != nullptr) pane = window->Pane();
    return window;
  }

  // The pixels that are not background in a rectangle of the picture, given
  // in map units (the picture's origin is the map's).
  int InkIn(const QImage& image, double left, double top, double right, double bottom) const {
    const double scale = pane->GetScale();
    int ink = 0;
    for (int y = int(top * scale); y < int(bottom * scale) && y < image.height(); ++y) {
      for (int x = int(left * scale); x < int(right * scale) && x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < kInk) ++ink;
      }
    }
    return ink;
  }

  // The pixels that are not background in a rectangle of the image, in pixels.
  static int Ink(const QImage& image, int left, int top, int right, int bottom) {
    int ink = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) {
      for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x) {
        if (qGray(image.pixel(x, y)) < kInk) ++ink;
      }
    }
    return ink;
  }

  // Each note's place in the picture shows ink; the empty middle of the map
  // shows none.
  void ExpectTheNotesDrawn(const QImage& image) const {
    EXPECT_GT(InkIn(image, 2, 2, 6, 4), 20) << "Plans";
    EXPECT_GT(InkIn(image, 10, 2, 14, 4), 20) << "Market";
    EXPECT_GT(InkIn(image, 2, 8, 6, 10), 20) << "Stock";
    EXPECT_EQ(InkIn(image, 7.5, 5, 9, 7), 0) << "between the notes";
  }

  // The text pdftotext reads from the PDF.
  static std::string TextOf(const QByteArray& pdf) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "map.pdf";
    std::ofstream(file, std::ios::binary).write(pdf.constData(), pdf.size());
    QProcess process;
    process.start("pdftotext", {QString::fromStdString(file.string()), "-"});
    if (!process.waitForFinished()) return {};
    return process.readAllStandardOutput().toStdString();
  }

  // Moves the pointer over the pane's local point, as the desktop reports it.
  void Hover(SPoint local) const {
    QWidget* widget = pane->GetWidget();
    SRect frame;
    pane->CalcLocalFrameRect(frame);
    const QPointF inWidget(local.h - frame.Left(), local.v - frame.Top());
    QMouseEvent move(QEvent::MouseMove, inWidget, widget->mapToGlobal(inWidget), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
  SPoint Middle(const Node* note) const { return pane->FindInfoFor(note)->frame.Center(); }

  MapPane* pane = nullptr;
};

// The View menu's item copies the map: a PDF whose text holds the notes'
// names, framed, and a PNG of the same size with every note drawn.
TEST_F(MapPictureTest, CopyingTheMapImagePutsAPdfAndAPngOfTheWholeMapOnTheClipboard) {
  TovraMapView* window = Open();
  ASSERT_NE(window, nullptr);
  MapMenuResources::Register();
  const MenuResource* viewMenu = MenuResource::Find(ViewMenu::kMenuId);
  ASSERT_NE(viewMenu, nullptr);
  EXPECT_TRUE(std::any_of(viewMenu->items.begin(), viewMenu->items.end(),
                          [](const MenuResource::Item& item) { return item.command == cmd_CopyMapImage; }));
  EXPECT_TRUE(StatusOf(window, cmd_CopyMapImage).enabled);
  QGuiApplication::clipboard()->setText("before");
  const SPoint scroll = pane->ScrollPosition();

  window->ProcessCommand(cmd_CopyMapImage, nullptr);

  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copied->hasText()) << "the clipboard is replaced";
  ASSERT_TRUE(copied->hasFormat("application/pdf"));
  ASSERT_TRUE(copied->hasFormat("image/png"));
  const std::string text = TextOf(copied->data("application/pdf"));
  for (const char* name : {"Plans", "Market", "Stock"}) {
    EXPECT_NE(text.find(name), std::string::npos) << name << " in " << text;
  }
  QImage png;
  ASSERT_TRUE(png.loadFromData(copied->data("image/png"), "PNG"));
  const SRect bounds = window->ImageBoundsForPicture();
  EXPECT_EQ(png.width(), bounds.Width());
  EXPECT_EQ(png.height(), bounds.Height());
  ExpectTheNotesDrawn(png);
  EXPECT_EQ(pane->ScrollPosition(), scroll);
}

// Notes left of and above the map's origin as well: the copied image holds
// every note whole, each box inside the image and inked along all its edges.
TEST_F(MapPictureTest, TheCopiedImageHoldsEveryNoteWhole) {
  Node* topmost = Note("Topmost", stock, 4, -6);
  Node* leftmost = Note("Leftmost", topmost, -2, 5);
  TovraMapView* window = Open();
  ASSERT_NE(window, nullptr);
  window->ProcessCommand(cmd_CopyMapImage, nullptr);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  QImage png;
  ASSERT_TRUE(png.loadFromData(copied->data("image/png"), "PNG"));
  png.save(QString::fromStdString(testing::TempDir() + "map-image.png"));
  const SRect bounds = window->ImageBoundsForPicture();
  const double scale = pane->GetScale();
  // A strip this many pixels wide inside each edge of a note.
  constexpr int kStrip = 3;
  for (const Node* note : {plans, market, stock, topmost, leftmost}) {
    SCOPED_TRACE(note->Name());
    const int left = int(note->GetDouble("Xpos") * scale) - bounds.Left();
    const int top = int(note->GetDouble("Ypos") * scale) - bounds.Top();
    const int right = left + int(note->GetDouble("Width") * scale);
    const int bottom = top + int(note->GetDouble("Height") * scale);
    EXPECT_GE(left, 0);
    EXPECT_GE(top, 0);
    EXPECT_LE(right, png.width());
    EXPECT_LE(bottom, png.height());
    EXPECT_GT(Ink(png, left, top, left + kStrip, bottom), 0) << "the left edge";
    EXPECT_GT(Ink(png, right - kStrip, top, right, bottom), 0) << "the right edge";
    EXPECT_GT(Ink(png, left, top, right, top + kStrip), 0) << "the top edge";
    EXPECT_GT(Ink(png, left, bottom - kStrip, right, bottom), 0) << "the bottom edge";
  }
}

// The context is the caller's: the window draws the map into it and leaves
// it alone, and paints its own screen with its own context afterwards.
TEST_F(MapPictureTest, DrawingIntoTheCallersContextLeavesItAndThePaneAsTheyWere) {
  TovraMapView* window = Open();
  ASSERT_NE(window, nullptr);
  window->Show();
  pane->ScrollTo(pane->ScrollPosition().h + 15, pane->ScrollPosition().v + 10, false);
  const SPoint scroll = pane->ScrollPosition();
  const SRect image = pane->ImageBounds();
  const SRect bounds = window->ImageBoundsForPicture();
  ASSERT_FALSE(bounds.IsEmpty());
  QImage picture(bounds.Width(), bounds.Height(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::white);
  {
    QuartzDC dc(&picture);
    window->DrawIn(&dc, 0);
    window->GetMacWindow()->grab();
    EXPECT_EQ(pane->GetDC() == &dc, false);
  }
  window->GetMacWindow()->grab();

  ExpectTheNotesDrawn(picture);
  EXPECT_EQ(pane->ScrollPosition(), scroll);
  EXPECT_EQ(pane->ImageBounds(), image);
  EXPECT_EQ(window->ImageBoundsForPicture(), bounds);
}

TEST_F(MapPictureTest, TheStatusLineNamesTheNoteUnderThePointer) {
  TovraMapView* window = Open();
  ASSERT_NE(window, nullptr);
  window->Show();
  StatusText* status = window->Status();
  ASSERT_NE(status, nullptr);

  Hover(Middle(market));
  EXPECT_EQ(status->Text(), "Market");
  Hover(Middle(market) + SPoint(2, 1));
  EXPECT_EQ(status->Text(), "Market");
  Hover(Middle(stock));
  EXPECT_EQ(status->Text(), "Stock");
  Hover(Middle(stock) + SPoint(0, 200));
  EXPECT_EQ(status->Text(), "") << "the background clears it";
  window->Tell(std::string("typed"));
  Hover(Middle(stock) + SPoint(0, 210));
  EXPECT_EQ(status->Text(), "typed") << "told again only when the note changes";
  Hover(Middle(plans));
  EXPECT_EQ(status->Text(), "Plans");
}

}  // namespace

