// Drags an attribute out of an attribute list: its definition (as a token)
// and its name, so a pane of this process can use the definition itself and
// any other reads the name.
#pragma once

#include "framework/panes/LDragTask.h"

class Attribute;
class Offscreen;

class AttributeDragTask : public LDragTask {
 public:
  // The attribute and image are not owned; the image may be null.
  AttributeDragTask(const EventRecord& event, Attribute* attribute, const SRect& rect,
                    Offscreen* image);
  ~AttributeDragTask() override = default;

 protected:
  void AddFlavors(QMimeData& drag) override;
  void MakeDragRegion() override;

 private:
  Attribute* attribute_;
  SRect rect_;
  Offscreen* image_;
};
