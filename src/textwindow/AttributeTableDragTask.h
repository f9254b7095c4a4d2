// Drags an attribute's name out of the key-attribute table: the name, and the
// name as a clipping's title; the image is the name itself.
#pragma once

#include <string>

#include "framework/panes/LDragTask.h"

class Attribute;

class AttributeTableDragTask : public LDragTask {
 public:
  // Keeps a copy of the attribute's name (none for a null attribute).
  AttributeTableDragTask(const EventRecord& event, Attribute* attribute, const SRect& rect);
  ~AttributeTableDragTask() override = default;

 protected:
  void AddFlavors(QMimeData& drag) override;
  void MakeDragRegion() override;

 private:
  std::string name_;
  SRect rect_;
};
