// Hands Qt's drag events over a palette list's widget to the list as a drop
// receiver: a drag passing over is offered when its first item is of a kind
// the list takes, and dropping it gives the item to the list.
#pragma once

#include "views/drag/DropEventFilter.h"

class LPane;
class Recipient;

class PaneDropFilter : public DropEventFilter {
 public:
  // Lets the pane's widget take drops and sends them to the receiver, which
  // lives as long as the widget (the widget owns the filter).
  static void Attach(LPane& pane, Recipient& recipient);

 protected:
  void Leave() override {}
  bool Over(const DragReference& drag) override;
  bool Drop(const DragReference& drag) override;

 private:
  PaneDropFilter(QObject* parent, Recipient& recipient) : DropEventFilter(parent), recipient_(recipient) {}

  Recipient& recipient_;
};
