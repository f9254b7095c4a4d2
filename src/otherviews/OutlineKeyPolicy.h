// The keys of the hierarchical views: Tab indents and Shift-Tab outdents the
// selection, the arrows walk the tree, Return makes a sibling and Shift-Return
// a child. OutlineKeyPolicy (the outline: Shift with Up or Down extends the
// selection, Enter renames), ChartKeyPolicy (the chart) and TreemapKeyPolicy
// (the treemap: Return does nothing). Keys with Command go on to the menus;
// what a policy leaves goes to the map's keys.
#pragma once

#include "views/map/KeyPolicy.h"

class OutlineKeyPolicy : public MapKeyPolicy {
 public:
  bool Do(const EventRecord& event, HypertextView& view) override;

 protected:
  // The keys the outline and the chart share; false for the others.
  bool DoTreeKey(const EventRecord& event, HypertextView& view);
};

class ChartKeyPolicy : public OutlineKeyPolicy {
 public:
  bool Do(const EventRecord& event, HypertextView& view) override;
};

class TreemapKeyPolicy : public MapKeyPolicy {
 public:
  bool Do(const EventRecord& event, HypertextView& view) override;
};
