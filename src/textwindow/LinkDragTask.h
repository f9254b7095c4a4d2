// Drags a link out of a link list. The drag carries a token of the task
// itself; a pane of this process asks it for the link.
#pragma once

#include "framework/panes/LDragTask.h"
#include "views/drag/DragSenders.h"

class LinkDragTask : public LDragTask, public LinkDragSender {
 public:
  // The link is not owned.
  LinkDragTask(const EventRecord& event, Link* link, const SRect& rect);
  ~LinkDragTask() override = default;

  Link* GetLink() const override { return link_; }

 protected:
  void AddFlavors(QMimeData& drag) override;
  void MakeDragRegion() override;

 private:
  Link* link_;
  SRect rect_;
};
