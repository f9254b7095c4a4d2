// The treemap window (view kind 4): the viewed note and its descendants as
// nested boxes over one map pane, with the treemap's layout, drawing and key
// policies. It neither zooms nor scrolls: a resize lays it out anew.
// "TreemapView" shows the plain treemap, "TovraTreemapView" the program's
// own drawing. TreemapMapPolicy is its map policy.
#pragma once

#include <string>

#include "otherviews/HMapView.h"
#include "views/MapPolicy.h"

class TreemapView : public HMapView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Stmp");
  static constexpr ResIDT kTreemapWindow = 216;
  static constexpr int kKind = 4;
  static constexpr int kTextSize = 14;

  // The window class, its window and its makers.
  static void Register();
  // The treemap of the note (of the root's first child for the root);
  // 'nilP' when the window cannot be made.
  static TreemapView* CreateTreemap(Hypertext* model, Node* note, LCommander* commander,
                                    bool show);

  TreemapView(const SWindowInfo& info, LCommander* superCommander);

  std::unique_ptr<CommandPolicy> CreateCommandPolicy() override;
  std::unique_ptr<MapPolicy> CreateMapPolicy() override;
  // Selects the note's parent.
  void ExpandViewSelf(Node* note) override;
  std::string WindowTitle() const override;
};

class TreemapMapPolicy : public HMapPolicy {
 public:
  using HMapPolicy::HMapPolicy;

  bool CanMagnify() const override { return false; }
  bool CanShrink() const override { return false; }
};
