/*
 * Drags one attribute, offered both as an object and by name, with an outline and, when there is
 * one, a picture of its row.
 */
#include "textwindow/AttributeDragTask.h"

#include <QImage>

#include "model/attributes/Attribute.h"
#include "views/drag/Drag.h"
#include "textwindow/DragImages.h"

AttributeDragTask::AttributeDragTask(const EventRecord& event, Attribute* attribute,
                                     const SRect& rect, Offscreen* image)
    : LDragTask(event), attribute_(attribute), rect_(rect), image_(image) {}

void AttributeDragTask::AddFlavors(QMimeData& drag) {
  // Without an attribute the drag carries no flavor.
  if (attribute_ == nullptr) return;
  AddObjectFlavor(drag, Drag::kAttributeFlavor, attribute_);
  AddFlavor(drag, Drag::kAttributeNameFlavor, attribute_->Name());
}

void AttributeDragTask::MakeDragRegion() {
  AddRectDragItem(ItemOutline(rect_));
  const QImage image = DragImages::PixelsOf(image_);
  // An empty picture leaves the outline alone as the drag's feedback.
  if (!image.isNull()) {
    SetDragImage(image, Global(rect_).TopLeft(), DragImages::OutlineAndImageFlags(rect_));
  }
}
