// How the outline paints its rows, says which part of a row lies under a
// point and tracks the mouse on the expand triangle and check boxes.
// OutlineDrawingPolicy is the plain outline (triangle and name);
// TovraOutlineDrawingPolicy the program's own, with icon, colour swatch or
// link handle, badge, optional check boxes, separators drawn as rules, a
// gradient highlight and attribute columns.
#pragma once

#include <memory>
#include <string>

#include "map/ColumnLayout.h"
#include "map/DrawingPolicy.h"

class AbstractView;
class PNGImage;

class OutlineDrawingPolicy : public DrawingPolicy {
 public:
  OutlineDrawingPolicy();

  // Nothing for a row outside the update rectangle.
  void Draw(const LayoutInfo* info, const SRect& updateRect, LayoutMap& map, bool selected,
            bool onDuty) override;
  using DrawingPolicy::Draw;
  // The name in the note's colour.
  void DrawNode(const LayoutInfo* info, const SRect& frame, bool expanded) override;
  // Each answers whether the button went up inside.
  bool TrackWidget(const LayoutInfo* info) override;
  bool TrackCheckbox(const LayoutInfo* info) override;
  bool TrackColumnCheckbox(const LayoutInfo* info, int column) override;
  int GetPart(const LayoutInfo* info, const LayoutMap& map, const SPoint& point) override;
  bool CanDropOnSelf() const override { return false; }
  SRect TitleRect(const LayoutInfo* info, const SRect& r) const override;

  // The expand triangle, after the check box when check boxes show.
  virtual SRect WidgetRect(const LayoutInfo* info, const SRect& r) const;
  // A square as high as the text size (at most 48) at the row's top-left;
  // empty below text size 8.
  virtual SRect CheckboxRect(const LayoutInfo* info, const SRect& r) const;
  virtual SRect ColumnCheckboxRect(const LayoutInfo* info, const SRect& r, int column) const {
    return r;
  }
  // None in the plain outline.
  virtual SRect IconRect(const LayoutInfo* info, const SRect& r) const;
  virtual void DrawCheckbox(const LayoutInfo* info, const SRect& r, bool pressed) {}
  virtual void DrawColumnCheckbox(const LayoutInfo* info, const SRect& r, int column,
                                  bool pressed) {}
  // The triangle of a note with children.
  virtual void DrawExpandWidget(const LayoutInfo* info, const SRect& r, bool open, bool pressed);
  virtual void DrawWidget(bool open, bool pressed, const SRect& rect, const PColor& color);
  // White, unless the note names its "OutlineBackgroundColor".
  virtual PColor GetBackgroundColor(const Node* note) const;
  using DrawingPolicy::GetBackgroundColor;

  // The pane whose port the mouse is tracked in (not owned; null: the port
  // is the pane).
  void TrackIn(const AbstractView* pane) { pane_ = pane; }

 protected:
  // Tracks the pressed button over `area`, calling `show` with whether the
  // mouse is inside whenever that changes; answers whether it went up inside.
  template <typename Show>
  bool Track(const SRect& area, Show show);
  // The row's text size, at least 8.
  static int RowTextSize(const LayoutInfo* info);

 private:
  const AbstractView* pane_ = nullptr;
};

class TovraOutlineDrawingPolicy : public OutlineDrawingPolicy {
 public:
  TovraOutlineDrawingPolicy();
  ~TovraOutlineDrawingPolicy() override;

  void DrawNode(const LayoutInfo* info, const SRect& frame, bool expanded) override;
  void SelectedNode(LView* view, Node* note, Node* parent, LayoutMap& map) override {}
  int GetPart(const LayoutInfo* info, const LayoutMap& map, const SPoint& point) override;
  int BackgroundPart() const override { return 10; }
  // The column's attribute is boolean for the note.
  bool IsBoolean(const LayoutInfo* info, int column) const override;
  // Lines along the top or bottom for drops before or after, along the
  // bottom past the link handle for a drop into the note.
  void DragHighlightRegionFor(SRect& region, const LayoutInfo* info, int part) const override;
  SRect TitleRect(const LayoutInfo* info, const SRect& r) const override;
  SRect ColumnRect(const LayoutInfo* info, const SRect& r, int column) const override;
  int TitleEditingIndent(const LayoutInfo* info, const SRect& r, int column) const override {
    return 6;
  }
  SRect GetLinkWidgetRect(const LayoutInfo* info, const SRect& r) const override;
  // Stores the percentage in the note's "OutlineTextSize".
  void FontSizeFactor(Node* note, int percent) override;
  void UseCheckbox(bool on) override { checkboxes_ = on; }
  bool HasCheckbox() const override { return checkboxes_; }
  // Takes a copy; null: no attribute columns.
  void UseColumnLayout(ColumnLayout* columns) override;
  // The attribute column under the point, from 1; 0 for none.
  int ColumnHitBy(const LayoutInfo* info, const SPoint& point) const override;
  std::string GetColumn(int column) const override;
  int TextSize(const Node* note) const override;
  void DrawTitle(const LayoutInfo* info, const SRect& r, bool selected) override;
  // A 12 x 12 square centred in the column.
  SRect ColumnCheckboxRect(const LayoutInfo* info, const SRect& r, int column) const override;
  SRect IconRect(const LayoutInfo* info, const SRect& r) const override;
  void DrawCheckbox(const LayoutInfo* info, const SRect& r, bool pressed) override;
  void DrawColumnCheckbox(const LayoutInfo* info, const SRect& r, int column,
                          bool pressed) override;

  virtual SRect BadgeRect(const LayoutInfo* info, const SRect& r) const;
  // A rule across the row with the name, unless untitled, boxed in its middle.
  virtual void DrawSeparator(const LayoutInfo* info, const SRect& r, bool selected);
  virtual void DrawCenteredTitle(const LayoutInfo* info, const SRect& b, bool selected);
  // The link handle of a selected note, else the colour swatch when asked for.
  virtual void DrawWidget(const LayoutInfo* info, const SRect& r);
  using OutlineDrawingPolicy::DrawWidget;
  // A gradient while the pane is on duty, else a frame.
  virtual void HighlightRect(const SRect& rect, const PColor& background, bool onDuty);
  // A check box, ticked or not, pressed or not, on the background.
  virtual void DoDrawCheckbox(const SRect& rect, bool ticked, bool pressed,
                              const PColor& background);

  const ColumnLayout& Columns() const { return *columns_; }

 private:
  std::unique_ptr<ColumnLayout> columns_;
  bool checkboxes_ = false;
};
