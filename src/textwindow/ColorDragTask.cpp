/*
 * Drags a colour's name, showing as its image a solid patch of that colour in the size of the
 * dragged item.
 */
#include "textwindow/ColorDragTask.h"

#include <QImage>

#include "platform/QtColors.h"
#include "views/drag/Drag.h"
#include "textwindow/DragImages.h"

ColorDragTask::ColorDragTask(const EventRecord& event, const std::string& name,
                             const PColor& color, const SRect& rect)
    : LDragTask(event), name_(name), color_(color), rect_(rect) {}

void ColorDragTask::AddFlavors(QMimeData& drag) {
  AddFlavor(drag, Drag::kColorFlavor, name_);
}

void ColorDragTask::MakeDragRegion() {
  AddRectDragItem(ItemOutline(rect_));
  if (rect_.IsEmpty()) return;  // no patch to show: the outline alone
  QImage patch(rect_.Width(), rect_.Height(), QImage::Format_ARGB32_Premultiplied);
  // A QImage is null when its pixels could not be allocated; the drag then keeps just the outline.
  if (patch.isNull()) return;
  patch.fill(QtColors::ToQColor(color_, 1.0));
  SPoint topLeft = Global(rect_).TopLeft();
  // An item whose left edge is at 300 gets its patch at 280.
  topLeft.h -= kImageShift;
  SetDragImage(patch, topLeft, DragImages::OutlineAndImageFlags(rect_));
}
