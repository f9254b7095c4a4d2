// The strip above an outline's rows that shows the column titles: a click on a
// title chooses the column's attribute or adds or deletes a column, a press on
// an edge between titles resizes the column to its left (a double click fits
// it to its values), and a title dragged sideways (ColumnDragTask) moves its
// column after the one it is dropped on. A title dropped on another window's
// header adds its attribute there as a column. It acts on the column layout of
// its map pane.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SRect.h"
#include "foundation/seams/Recipient.h"
#include "framework/panes/LView.h"

class ColumnDragTask;
class ColumnLayout;
class ColumnPane;
class HypertextView;
class QObject;
class SMenu;
struct DragReference;

class ColumnHeader : public LView, public Recipient {
 public:
  using Recipient::Accept;
  using Recipient::IsAcceptable;

  static constexpr ClassIDT class_ID = MakeFourCharCode("Cols");
  // The menu a click on a title pops up; its items are added as it opens.
  static constexpr ResIDT kMenuID = 1111;
  static constexpr int kNoColumn = -1;

  // Registers the column menu.
  static void Register();

  explicit ColumnHeader(const SPaneInfo& info);
  ~ColumnHeader() override;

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
  // Drags the column's title until it is dropped or given up (Escape).
  virtual void TrackColumnDrag(ColumnLayout& layout, int column, const EventRecord& press);
  // Runs the drag from the header's widget.
  virtual void RunDrag(ColumnDragTask& task);
  // Moves the column after column `to` (0: to the front); the moved column
  // becomes 100 wide. Answers whether it moved.
  virtual bool MoveColumn(int from, int to);
  // Adds a column of the attribute after column `to`. Answers whether it did.
  virtual bool AddColumn(const std::string& attribute, int to);

  // Drops: each item is wrapped as its kind of drag, which asks or hands
  // itself to the header; the header takes column titles only.
  virtual bool ItemIsAcceptable(const DragReference& drag, std::uint32_t item);
  virtual bool ReceiveDragItem(const DragReference& drag, std::uint32_t item,
                               const SRect& itemBounds);
  // The drag's mouse across the header's columns (ColumnLayout's coordinates).
  virtual SPoint GetDragLocation(const DragReference& drag) const;
  // A title of this process: the column under the mouse is highlighted.
  bool IsAcceptable(ColumnDrag* drag) override;
  // A title of this header moves its column, one of another header adds its
  // attribute; it goes after the column under the mouse.
  bool Accept(ColumnDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;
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
  // The drag of one of this header's titles, while it runs.
  ColumnDragTask* dragging_ = nullptr;
  std::unique_ptr<QObject> dropFilter_;
};
