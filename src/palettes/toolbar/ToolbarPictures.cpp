/*
 * Keeps the button titles in one table, used both for the titles buttons start with and for those
 * swapped in as Shift changes. Show sets only the button's descriptor.
 */
#include "palettes/toolbar/ToolbarPictures.h"

#include "framework/controls/LBevelButton.h"
#include "palettes/toolbar/Toolbar.h"

std::string ToolbarPictures::Title(ResIDT picture) {
  switch (picture) {
    case Toolbar::kNoteWithShift:
      return "Child Note";
    case Toolbar::kNotePlain:
      return "Note";
    case Toolbar::kZoomWithShift:
      return "Zoom In";
    case Toolbar::kZoomPlain:
      return "Zoom Out";
    default:
      return {};
  }
}

void ToolbarPictures::Show(LBevelButton& button, ResIDT picture) {
  const std::string title = Title(picture);
  if (!title.empty()) button.SetDescriptor(title);
}
