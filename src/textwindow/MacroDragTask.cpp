/*
 * Offers the task itself first and the macro's name as text second, and shows the supplied image
 * with the outline when it yields pixels.
 */
#include "textwindow/MacroDragTask.h"

#include <QImage>

#include "views/drag/Drag.h"
#include "textwindow/DragImages.h"

MacroDragTask::MacroDragTask(const EventRecord& event, const std::string& name,
                             const std::string& text, const SRect& rect, Offscreen* image)
    : LDragTask(event), name_(name), text_(text), rect_(rect), image_(image) {}

void MacroDragTask::AddFlavors(QMimeData& drag) {
  AddObjectFlavor(drag, Drag::kMacroFlavor, static_cast<MacroDragSender*>(this));
  AddFlavor(drag, Drag::kTextFlavor, name_);
}

void MacroDragTask::MakeDragRegion() {
  AddRectDragItem(ItemOutline(rect_));
  const QImage image = DragImages::PixelsOf(image_);
  // A null QImage leaves the outline as the only feedback; otherwise the image is placed at the
  // rectangle's global corner.
  if (!image.isNull()) {
    SetDragImage(image, Global(rect_).TopLeft(), DragImages::OutlineAndImageFlags(rect_));
  }
}
