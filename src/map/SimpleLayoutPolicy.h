// One note filling the pane, its name in the top third: the layout of the link
// roadmap window.
#pragma once

#include "map/LayoutPolicy.h"

class SimpleLayoutPolicy : public LayoutPolicy {
 public:
  void Prepare(double scale, Node* parent, LayoutMap& map, const SRect& visible,
               int arrowSize) override;
  void Layout(double scale, Node* parent, LayoutMap& map, const SRect& visible) override {}
  bool LayoutAfterResize() const override { return true; }
  int AllowMargin() const override { return 0; }
};
