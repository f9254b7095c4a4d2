// The Iris window (view kind 209): the neighbourhood of the viewed note as
// rings over one map pane, with the Iris layout, drawing and link policies.
// Along the top: the ring size (pane 70), the curvature of the family lines
// (72) and a button that moves the view to the selected note (90). Dragging
// a note sets its own distance and angle; dropping it on another note makes
// it that note's first child. IrisViewMapPolicy is its map policy.
#pragma once

#include <string>

#include "mapwindow/MapView.h"
#include "views/MapPolicy.h"

class IrisView : public MapView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Silv");
  static constexpr ResIDT kIrisWindow = 218;
  static constexpr int kKind = 209;
  static constexpr int kTextSize = 14;
  static constexpr PaneIDT kScaleControl = 70;
  static constexpr PaneIDT kCurvatureControl = 72;
  static constexpr PaneIDT kViewLinksButton = 90;
  static constexpr double kCurvatureFactor = 3.0;
  static constexpr const char* kViewLinksTitle = "View links from: ";
  // The height of the strip of controls above the pane.
  static constexpr std::int32_t kStripHeight = 28;

  // The window class, its window and its maker ("IrisView").
  static void Register();
  // The Iris of the note (of the root's first child for the root); 'nilP'
  // when the window cannot be made.
  static IrisView* Create(Hypertext* model, Node* note, LCommander* commander);

  IrisView(const SWindowInfo& info, LCommander* superCommander);

  std::unique_ptr<CommandPolicy> CreateCommandPolicy() override;
  std::unique_ptr<MapPolicy> CreateMapPolicy() override;
  void ListenToMessage(MessageT message, void* parameter) override;
  void Update(const Node* note) override;
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override;
  void DoGoTo(Node* note, long anchor) override;
  bool CanGoTo(Node* note, long anchor) const override { return note != nullptr; }
  // A note made at a point goes into the shown note nearest to it.
  Node* CreateNodeChooseParent(Node* parent, double x, double y) override;
  void SetPreferencesSelf() override {}
  std::string WindowTitle() const override;

  // Names the note on the button; the button works while it names another
  // note than the viewed one.
  virtual void SetButton(Node* note);
  virtual void UpdateScale();
  virtual void UpdateCurvature();
  Node* ButtonNote() const { return buttonNote_; }

 protected:
  void FinishCreateSelf() override;

 private:
  Node* buttonNote_ = nullptr;
};

class IrisViewMapPolicy : public MapPolicy {
 public:
  using MapPolicy::MapPolicy;

  bool CanMagnify() const override { return false; }
  bool CanShrink() const override { return false; }
  bool DrawingLinks() const override { return true; }
};
