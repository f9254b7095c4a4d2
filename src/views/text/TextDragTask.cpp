/*
 * Holds copies of the selection's bytes and its outline from construction on, and hands them over
 * when the drag asks for its flavours and its region.
 */
#include "views/text/TextDragTask.h"

#include <utility>

#include "foundation/seams/ScrapFlavors.h"

TextDragTask::TextDragTask(const EventRecord& event, std::string text, std::string styles, std::string soup,
                           const SRect& localBounds)
    : LDragTask(event),
      text_(std::move(text)),
      styles_(std::move(styles)),
      soup_(std::move(soup)),
      localBounds_(localBounds) {}

void TextDragTask::AddFlavors(QMimeData& drag) {
  AddFlavor(drag, ScrapFlavors::kUTF8PlainText, text_);
  AddFlavor(drag, "styl", styles_);
  if (!soup_.empty()) AddFlavor(drag, "SOUP", soup_);
}

void TextDragTask::MakeDragRegion() {
  // An empty outline adds no drag item.
  if (!localBounds_.IsEmpty()) AddRectDragItem(ItemOutline(localBounds_));
}
