// Drags a colour's name out of a colour swatch; receivers look the name up in
// their own document's colours. The image is a patch of the colour.
#pragma once

#include <string>

#include "foundation/drawing/PColor.h"
#include "framework/panes/LDragTask.h"

class ColorDragTask : public LDragTask {
 public:
  ColorDragTask(const EventRecord& event, const std::string& name, const PColor& color,
                const SRect& rect);
  ~ColorDragTask() override = default;

  // How far left of the item the patch is shown.
  static constexpr int kImageShift = 20;

 protected:
  void AddFlavors(QMimeData& drag) override;
  void MakeDragRegion() override;

 private:
  std::string name_;
  PColor color_;
  SRect rect_;
};
