// The strip above an outline's rows that shows the column titles: a click on a
// title chooses the column's attribute or adds or deletes a column, a press on
// an edge between titles resizes the column to its left (a double click fits
// it to its values), and a title dragged sideways moves its column after the
// one it is dropped on. It acts on the column layout of its map pane.
#pragma once

#include <memory>
#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SRect.h"
#include "framework/panes/LView.h"

class ColumnLayout;
class ColumnPane;
class HypertextView;
class SMenu;

class ColumnHeader : public LView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Cols");
  // The menu a click on a title pops up; its items are added as it opens.
  static constexpr ResIDT kMenuID = 1111;
  static constexpr int kNoColumn = -1;

  // Registers the column menu.
  static void Register();

  explicit ColumnHeader(const SPaneInfo& info);

  // The pane whose columns the header shows, and its view (neither owned).
  virtual void SetMap(ColumnPane* map) { map_ = map; }
  virtual void SetView(HypertextView* view) { view_ = view; }

  // Resizes the column left of the edge while the button is down.
  virtual void TrackEdge(ColumnLayout& layout, int edge, const SMouseDownEvent& event);
  // Pops up the column menu over the column and does what is chosen.
  virtual void ChooseAttribute(ColumnLayout& layout, int column, const SMouseDownEvent& event);
  virtual PColor EdgeColor() const { return PColor(49152, 49152, 49152); }
  // Fits the column left of the edge to its values.
  virtual void ResizeColumn(ColumnLayout& layout, int edge);
  // Follows a dragged title until the button goes up, then moves its column
  // after the one under the mouse.
  virtual void TrackColumnDrag(ColumnLayout& layout, int column);
  // Moves the column after column `to` (0: to the front); the moved column
  // becomes 100 wide. Answers whether it moved.
  virtual bool MoveColumn(int from, int to);
  // The column a dragged title would go after, marked by a black bar on its
  // right edge; kNoColumn for none.
  virtual void Highlight(int column);
  virtual void Unhighlight() { Highlight(kNoColumn); }
  int Highlighted() const { return highlighted_; }
  // The column's extent across, over the header's height.
  virtual SRect GetRect(int column) const;

  void DrawSelf() override;
  void ClickSelf(const SMouseDownEvent& event) override;
  void AdjustMouseSelf(SPoint portPoint, const EventRecord& event) override;

 private:
  ColumnLayout* Layout() const;
  // Draws what changed at once, inside the modal tracking that changed it.
  void RedrawNow();
  std::unique_ptr<SMenu> MakeMenu(const ColumnLayout& layout, int column) const;

  ColumnPane* map_ = nullptr;
  HypertextView* view_ = nullptr;
  int highlighted_ = kNoColumn;
};
