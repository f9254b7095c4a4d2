// Drags a macro out of the macro list: a token of the task itself, which a
// pane of this process asks for the macro's name and text, and the name as text.
#pragma once

#include <string>

#include "framework/panes/LDragTask.h"
#include "views/drag/DragSenders.h"

class Offscreen;

class MacroDragTask : public LDragTask, public MacroDragSender {
 public:
  // The image is not owned and may be null.
  MacroDragTask(const EventRecord& event, const std::string& name, const std::string& text,
                const SRect& rect, Offscreen* image);
  ~MacroDragTask() override = default;

  std::string Name() const override { return name_; }
  std::string Value() const override { return text_; }

 protected:
  void AddFlavors(QMimeData& drag) override;
  void MakeDragRegion() override;

 private:
  std::string name_;
  std::string text_;
  SRect rect_;
  Offscreen* image_;
};
