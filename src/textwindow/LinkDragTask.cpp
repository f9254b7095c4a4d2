/*
 * Offers one flavour, this task cast to its LinkDragSender base so that a receiver can call
 * GetLink, and drags the rectangle's outline.
 */
#include "textwindow/LinkDragTask.h"

#include "views/drag/Drag.h"

LinkDragTask::LinkDragTask(const EventRecord& event, Link* link, const SRect& rect)
    : LDragTask(event), link_(link), rect_(rect) {}

void LinkDragTask::AddFlavors(QMimeData& drag) {
  AddObjectFlavor(drag, Drag::kLinkFlavor, static_cast<LinkDragSender*>(this));
}

void LinkDragTask::MakeDragRegion() {
  AddRectDragItem(ItemOutline(rect_));
}
