/*
 * Drags a map column by its title, offering itself as the drag's object and a translucent picture
 * of the name as its image.
 */
#include "views/map/ColumnDragTask.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include "views/drag/Drag.h"

ColumnDragTask::ColumnDragTask(const EventRecord& event, const SRect& title,
                               const std::string& name, std::int32_t column)
    : LDragTask(event), title_(title), name_(name), column_(column) {}

void ColumnDragTask::AddFlavors(QMimeData& drag) {
  // Cast to the base before it is passed on, since a base's address can differ from the whole
  // object's.
  AddObjectFlavor(drag, Drag::kColumnFlavor, static_cast<ColumnDragSender*>(this));
}

void ColumnDragTask::MakeDragRegion() {
  AddRectDragItem(ItemOutline(title_));
  // An empty title gets the outline alone.
  if (title_.Width() <= 0 || title_.Height() <= 0) return;
  QImage image(title_.Width(), title_.Height(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels until filled.
  image.fill(Qt::transparent);
  {
    // The block ends the painter before the image is handed over.
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::fromStdString(name_));
  }
  SPoint topLeft = Global(title_).TopLeft();
  topLeft.h -= kImageOffset;
  const std::uint32_t translucency =
      title_.Width() < kNarrowTitle ? kDarkerTranslucency : kStandardTranslucency;
  SetDragImage(image, topLeft, kRegionAndImage | translucency);
}
