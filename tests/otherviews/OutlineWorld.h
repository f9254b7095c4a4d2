// The fixture of the hierarchical views' policy tests: a document of real
// notes, and a layout map laid out by a policy the way a map pane's layout
// pass does it.
//
//   root
//     Projects
//       Alpha
//         Task
//       Beta
//       Gamma
//     Elsewhere
#pragma once

#include <memory>
#include <string>

#include "document/HypertextDoc.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/LayoutPolicy.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace otherviews_test {

class OutlineWorld {
 protected:
  OutlineWorld() = default;
  ~OutlineWorld() { map.Clear(); }

  Node* Note(const std::string& name, Node* parent) {
    return model->MakeNode(name, parent, parent->YoungestSon(), 0, 0);
  }
  // One layout pass over the viewed note's subtree, records not placed
  // dropped.
  void LayOut(LayoutPolicy& policy, Node* viewed, double scale, const SRect& pane) {
    map.MarkAllNodesUnused();
    policy.Prepare(scale, viewed, map, pane, 4);
    policy.Layout(scale, viewed, map, pane);
    map.CleanupUnusedEntries();
  }
  const LayoutInfo& Record(const Node* note) const {
    const LayoutInfo* info = map.Get(note);
    if (info == nullptr) throw std::logic_error("no record for " + note->DisplayName());
    return *info;
  }

  std::unique_ptr<HypertextDoc> document = std::make_unique<HypertextDoc>(nullptr);
  Hypertext* model = document->GetHypertext();
  Node* root = model->Root();
  Node* projects = Note("Projects", root);
  Node* alpha = Note("Alpha", projects);
  Node* task = Note("Task", alpha);
  Node* beta = Note("Beta", projects);
  Node* gamma = Note("Gamma", projects);
  Node* elsewhere = Note("Elsewhere", root);
  LayoutMap map;
};

}  // namespace otherviews_test
