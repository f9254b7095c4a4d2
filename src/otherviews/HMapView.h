// The base of the hierarchical windows (chart, outline, treemap): a map
// window whose notes follow the outline tree. It makes the hierarchical map
// and command policies, and going to a note selects it where it is shown,
// else shows the note's parent.
#pragma once

#include "mapwindow/MapView.h"

class HMapView : public MapView {
 public:
  using MapView::MapView;

  std::unique_ptr<CommandPolicy> CreateCommandPolicy() override;
  std::unique_ptr<MapPolicy> CreateMapPolicy() override;
  void DoGoTo(Node* note, long anchor) override;
  bool CanGoTo(Node* note, long anchor) const override { return note != nullptr; }
  // Not while a name is edited in place.
  bool CanHoist(Node* note) const override;
  void ExpandViewSelf(Node* note) override;
};
