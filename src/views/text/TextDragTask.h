// A drag of a text pane's selection: the text as UTF-8 plain text with its
// style runs and embedded objects, the same flavours the clipboard carries, and
// the outline of the selected text.
#pragma once

#include <string>

#include "foundation/geometry/SRect.h"
#include "framework/panes/LDragTask.h"

class TextDragTask : public LDragTask {
 public:
  // The selection's bytes per flavour; its outline in the focused pane's
  // local coordinates.
  TextDragTask(const EventRecord& event, std::string text, std::string styles, std::string soup,
               const SRect& localBounds);

 protected:
  void AddFlavors(QMimeData& drag) override;
  void MakeDragRegion() override;

 private:
  std::string text_;
  std::string styles_;
  std::string soup_;
  SRect localBounds_;
};
