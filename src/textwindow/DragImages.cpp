/*
 * Works out the flags and the pixels for drag images, keeping no state of its own.
 */
#include "textwindow/DragImages.h"

#include <QImage>

#include "framework/panes/LDragTask.h"
#include "framework/panes/Offscreen.h"

std::uint32_t DragImages::OutlineAndImageFlags(const SRect& item) {
  // A height of 31 gives the darker translucency, 32 the dark one.
  const std::uint32_t translucency =
      item.Height() < 32 ? LDragTask::kDarkerTranslucency : LDragTask::kDarkTranslucency;
  return LDragTask::kRegionAndImage | translucency;
}

QImage DragImages::PixelsOf(const Offscreen* image) {
  if (image == nullptr || image->Pixels() == nullptr) return QImage();
  return *image->Pixels();
}
