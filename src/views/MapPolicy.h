// How a view shows a map of notes: background colour, label size and font, the
// zoom setting with Magnify and Shrink, whether shadows, links, adornments and
// separators are drawn, whether pictures may be pasted, the remembered scroll
// position and which notes are expanded. Each view owns one, made on first use
// (CreateMapPolicy): a plain MapPolicy, a MapMapPolicy for the map view and an
// HMapPolicy for the outline, chart and treemap. Everything that needs
// preferences, a viewed note or a map pane falls back to a default without it.
#pragma once

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SPoint.h"
#include "model/notes/NodeVector.h"

class HypertextView;
class Node;
class Prefs;
class ViewMapPane;

class MapPolicy {
 public:
  // The settings of the zoom popup.
  static constexpr int kSmallestSetting = 1;
  static constexpr int kLargestSetting = 9;

  // Serves the view; not owned.
  explicit MapPolicy(const HypertextView* view) : view_(view) {}
  virtual ~MapPolicy() = default;
  MapPolicy(const MapPolicy&) = delete;
  MapPolicy& operator=(const MapPolicy&) = delete;

  virtual const Prefs* GetPreferences() const;
  // The viewed note's "MapBackgroundColor", else the preference; white without
  // a viewed note or preferences.
  virtual PColor MapBackgroundColor() const;
  // The background of a printed page: white, unless the user chose the map's
  // colour (the viewed note has its own, or the preference differs from the
  // program's default), which then prints as it shows.
  PColor PaperColor() const;
  // The label size: the stored one, else the preferences' (9 without).
  virtual int GetTextSize() const;
  // 0 leaves the size to the preferences.
  virtual void SetTextSize(int size) { textSize_ = size; }
  // The font number of the preference "MapFont"; 1 without preferences.
  virtual int Font() const;
  // Makes the label font and size current for drawing.
  virtual void PrepareToDraw() const;

  // The map pane's zoom setting; 1 without a map pane.
  virtual int GetScale() const;
  virtual void SetScale(int setting);

  virtual bool DrawingShadow() const { return false; }
  virtual bool DrawingLinks() const;
  virtual bool CanPastePicture() const { return false; }
  virtual bool HasAdornments() const { return false; }
  virtual bool HasSeparators() const { return false; }
  virtual bool CanMagnify() const { return true; }
  virtual bool CanShrink() const { return true; }
  // One zoom setting up or down, when allowed.
  virtual void Magnify();
  virtual void Shrink();
  virtual bool CanItemMenuCreateChildren() const { return true; }

  // The remembered scroll position.
  virtual void GetMapScrollPosition(SPoint& position) const { position = scrollPosition_; }
  virtual void SetMapScrollPosition(const SPoint& position) { scrollPosition_ = position; }
  // Refreshes the remembered position (from the pane, in a subclass).
  virtual void UpdateScrollPosition() { GetMapScrollPosition(scrollPosition_); }
  virtual void ScrollTo(const Node* note) {}
  virtual void DontRecordScroll(bool dontRecord) {}

  // Expansion, as the map pane shows it; nothing is expanded without one.
  virtual bool IsExpanded(const Node* note) const;
  virtual void ExpandNode(Node* note, bool expand);
  // The notes with children, from the viewed note down in outline order, that
  // are collapsed (or expanded); answers how many were added.
  virtual int CollapsedNodes(NodeVector& out) const;
  virtual int ExpandedNodes(NodeVector& out) const;

 protected:
  const HypertextView* GetView() const { return view_; }
  ViewMapPane* GetMapPane() const;

 private:
  int CollectByExpansion(NodeVector& out, bool expanded) const;

  const HypertextView* view_;
  SPoint scrollPosition_;
  int textSize_ = 0;
};

// The map view's policy: adornments, pasted pictures, settings 1 to 9, and the
// scroll position kept by the map pane itself.
class MapMapPolicy : public MapPolicy {
 public:
  using MapPolicy::MapPolicy;

  bool CanPastePicture() const override { return true; }
  bool HasAdornments() const override { return true; }
  bool CanMagnify() const override { return GetScale() < kLargestSetting; }
  bool CanShrink() const override { return GetScale() > kSmallestSetting; }
  bool CanItemMenuCreateChildren() const override { return false; }
  void GetMapScrollPosition(SPoint& position) const override;
  // The pane scrolls back to a position GetMapScrollPosition gave (a saved
  // window's), so that a reopened map shows what it showed.
  void SetMapScrollPosition(const SPoint& position) override;
  void ScrollTo(const Node* note) override;
  void DontRecordScroll(bool dontRecord) override;
};

// The outline's, chart's and treemap's policy: separators, no shadows, no
// links, settings 1 to 9.
class HMapPolicy : public MapPolicy {
 public:
  using MapPolicy::MapPolicy;

  bool DrawingLinks() const override { return false; }
  bool HasSeparators() const override { return true; }
  bool CanMagnify() const override { return GetScale() < kLargestSetting; }
  bool CanShrink() const override { return GetScale() > kSmallestSetting; }
};
