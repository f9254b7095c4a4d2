// The view copied as an image: a PDF page of the view drawn into it and the
// view's own picture, both put on the clipboard together.
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "foundation/seams/SScrap.h"
#include "foundation/seams/ScrapFlavors.h"
#include "model/content/Picture.h"
#include "platform/QuartzDC.h"
#include "views/HypertextView.h"

namespace {

// The desktop's clipboard has one item, which every writer's identifier names.
constexpr SScrap::ItemID kTheItem = 0;
// A point of the page is a pixel of the view.
constexpr int kPointsPerInch = 72;
// The vertical offset the view is drawn at on the page.
constexpr double kPictureOffset = 865.0;

}  // namespace

void HypertextView::CopyMapImage() {
  SScrap().Clear();
  MapImageToScrap();
  const std::unique_ptr<Picture> picture = MapPicture();
  if (picture == nullptr || picture->Size() == 0) return;
  SScrap().AddFlavor(kTheItem, ScrapFlavors::kPNG, picture->Data().data(), picture->Size());
}

void HypertextView::MapImageToScrap() {
  const SRect bounds = ImageBoundsForPicture();
  if (bounds.IsEmpty()) return;
  QByteArray pdf;
  QBuffer buffer(&pdf);
  if (!buffer.open(QIODevice::WriteOnly)) return;
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kPointsPerInch);
    writer.setPageSize(QPageSize(QSizeF(bounds.Width(), bounds.Height()), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer)) return;
    {
      QuartzDC dc(&painter);
      DrawIn(&dc, kPictureOffset);
    }
    // The frame goes over the drawing, whose background would hide it.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 1, bounds.Width() - 2, bounds.Height() - 2));
    painter.end();
  }
  buffer.close();
  SScrap().AddFlavor(kTheItem, ScrapFlavors::kPDF,
                     reinterpret_cast<const unsigned char*>(pdf.constData()),
                     static_cast<unsigned long>(pdf.size()));
}
