// Where the outline puts its rows: one row per visible note below the viewed
// note, in outline order, indented by depth, a collapsed note's descendants
// hidden. OutlineLayoutPolicy is the plain outline (rows as high as the scale);
// TovraOutlineLayoutPolicy measures each row from the note's name in its own
// font and size, leaves room for attribute columns and check boxes, keeps rows
// at least 50 pixels wide and caches row heights.
//
// Per record the outline keeps: depth in `x`, row number in `y`, the cached
// row height in `spare1` and the text size it was measured at in `spare2`;
// `used` marks the records a pass placed.
#pragma once

#include "map/LayoutPolicy.h"

class OutlineLayoutPolicy : public LayoutPolicy {
 public:
  // The row height at the default zoom.
  double StandardScale() const override { return 16; }
  void Layout(double scale, Node* root, LayoutMap& map, const SRect& rect) override;
  // flag1: the siblings too; flag2: the descendants too.
  void Expand(double scale, Node* note, Node* other, LayoutMap& map, const SRect& rect,
              bool siblings, bool descendants) override;
  int BottomMargin() const override { return 144; }
  int AllowMargin() const override { return 0; }
  // A dropped note lands before, after or inside the target's row.
  void MoveTo(double scale, Node* target, int part, const SPoint& where, Node* moved,
              const LayoutMap& map, const SRect& rect, bool duplicate, bool makeAlias,
              const NodeVector& notes) override;
  bool CanExpand() const override { return true; }
  int Indentation() const override { return indentation_ + extraIndentation_; }
  void Initialize() override { nextRow_ = 0; }
  // A row as wide as the pane and `scale` high, at the origin.
  void CalcSize(double scale, LayoutInfo& record, const SRect& rect) override;
  // Adornments have no row.
  bool CanLayout(const Node* note) const override;
  NodeVector DoRangeSelect(Node* first, Node* last, const LayoutMap& map) const override;

 protected:
  // Numbers the rows of `node`, its later siblings and their expanded
  // descendants; answers how many rows it placed.
  int PlaceInChart(double scale, Node* node, LayoutMap& map, int depth);
  // Hides `node`, its later siblings and all their descendants ('nilP' for a
  // note without a record).
  void HideInChart(double scale, Node* node, LayoutMap& map, int depth);
  // Gives every row of the subtree from `first` its frame, from the top down.
  virtual void AdjustChart(double scale, Node* first, LayoutMap& map);
  // Moves the row down so that it does not straddle a page; answers by how much.
  int AvoidPageBreak(SRect& row) const;
  // The note is the layout root or lies in its subtree.
  bool InSubtree(const Node* note) const;

  const Node* Root() const { return root_; }
  void StartLayout(Node* root, int rowHeight);
  int Spacing() const { return spacing_; }
  void SetRowSpacing(int spacing) { spacing_ = spacing; }

  static constexpr int kFirstRowTop = 10;

 private:
  int nextRow_ = 0;
  int indentation_ = 0;
  int rowHeight_ = 0;
  int extraIndentation_ = 0;
  int spacing_ = 0;
  Node* root_ = nullptr;
};

class TovraOutlineLayoutPolicy : public OutlineLayoutPolicy {
 public:
  void Layout(double scale, Node* root, LayoutMap& map, const SRect& rect) override;
  // Forgets the cached row heights.
  void ChangedSize(LayoutInfo& record) override;
  void ChangedSize(LayoutMap& map) override;
  bool LayoutAfterResize() const override { return true; }
  int AllowMargin() const override { return 5; }
  // A note made in the outline has no map position.
  bool CanCreateAt(double scale, const SPoint& point, const Node* note, double& x,
                   double& y) const override;
  // The left edge and the rectangle's vertical centre.
  void ChooseScrollLoc(const SRect& rect, int& h, int& v) const override;
  SPoint ChooseScrollLoc(const SRect& rect) const override;
  // The vertical spacing goes below every row.
  void SetSpacing(int h, int v) override { SetRowSpacing(v); }
  bool EditorCanGrow() const override { return true; }
  void WithColumnLayout(const ColumnLayout* columns) override { columns_ = columns; }
  void UseCheckbox(bool on) override { checkboxes_ = on; }
  // The name's row at the note's outline text size ('asrt' without a note).
  void CalcSize(double scale, LayoutInfo& record, const SRect& rect) override;

  // The row's height from the note's name set in `m`.
  virtual void Measure(LayoutInfo& info, SRect m);
  // Two or more attribute columns (one does not count).
  virtual bool HasColumns() const;
  bool ShowsCheckboxes() const { return checkboxes_; }

 protected:
  void AdjustChart(double scale, Node* first, LayoutMap& map) override;

 private:
  int RowTextSize(const Node* note) const;

  bool checkboxes_ = false;
  const ColumnLayout* columns_ = nullptr;
};
