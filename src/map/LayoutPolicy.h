// Where a map-like view puts its notes: fills the pane's layout map with one
// record per note shown, in pixels at the pane's scale, and answers the questions
// that depend on the arrangement (what lies under or near a point, where a note
// may be created or lands when dropped, range selections, scroll places). This
// base holds the default answers; each view kind's policy overrides what differs.
#pragma once

#include <vector>

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"
#include "map/Scalable.h"
#include "model/notes/NodeVector.h"

class ColumnLayout;
class LayoutInfo;
class LayoutMap;
class Node;
class SFont;

class LayoutPolicy : public Scalable {
 public:
  ~LayoutPolicy() override = default;

  double MinScale() const override { return 6; }
  double StandardScale() const override { return 36; }

  // Lists the parent's subtree, makes records for notes that have none and sizes
  // every listed note. Marks nothing as used.
  virtual void Prepare(double scale, Node* parent, LayoutMap& map, const SRect& visible,
                       int arrowSize);
  // Resets every record before the view changes what it shows; the note's record
  // is made expanded and visible.
  virtual void ChangingLayout(LayoutMap& map, const Node* note);
  virtual void Layout(double scale, Node* parent, LayoutMap& map, const SRect& visible) = 0;
  // Whether the records of each of the parent's children (its own and those of
  // what it shows inside) depend on that child and its children alone, so
  // that a pass may lay out again only the children that changed.
  virtual bool LaysOutChildrenApart() const { return false; }
  // Lays out the records of one child of the parent, as Prepare and Layout
  // would, marking them used; only where LaysOutChildrenApart.
  virtual void LayoutChild(double scale, Node* child, LayoutMap& map, const SRect& visible,
                           int arrowSize) {}
  // Lays out the records of these notes inside one child of the parent (those
  // still inside it), whose own record and the others inside it stay as the
  // last layout made them, marking them used; only where LaysOutChildrenApart.
  virtual void LayoutInside(double scale, Node* child, const std::vector<const Node*>& notes,
                            LayoutMap& map) {}
  virtual void Expand(double scale, Node* note, Node* parent, LayoutMap& map, const SRect& rect,
                      bool flag1, bool flag2) {}
  virtual LayoutInfo* FindNodeAt(const SPoint& point, const LayoutMap& map, bool nested) const;
  // A selected top-level note whose frame lies within the tolerance.
  virtual LayoutInfo* FindNodeNear(const SPoint& point, const LayoutMap& map, int tolerance) const;
  virtual int ArrowSize() const { return 6; }
  // A size given at the standard scale, at this scale.
  virtual double Scale(double scale, double value) const;
  virtual double Unscale(double scale, double value) const;
  virtual void ChangedSize(LayoutInfo& record) {}
  virtual void ChangedSize(LayoutMap& map) {}
  virtual int BottomMargin() const { return 0; }
  virtual void SetIrisScale(double scale) {}
  virtual void SetTimelineScale(double scale) {}
  virtual Node* NoteNear(const LayoutMap& map, int x, int y) const { return nullptr; }
  virtual void NewlyCreated(Node* note, LayoutMap& map, int x, int y) {}
  virtual bool LayoutAfterResize() const { return false; }
  virtual bool CanAnimateScale() const { return false; }
  // Scroll margin: -1 half a window past the notes, 0 none, above 0 that many pixels.
  virtual int AllowMargin() const { return -1; }
  virtual bool DrawItemsInTreeOrder() const { return false; }
  // Moves a dropped note; part is where the drop fell on the target.
  virtual void MoveTo(double scale, Node* target, int part, const SPoint& point, Node* note,
                      const LayoutMap& map, const SRect& rect, bool duplicate, bool makeAlias,
                      const NodeVector& notes) {}
  virtual bool CanCreateIn(const Node* note) const { return note != nullptr; }
  // The map units of a pixel position where a note may be created there.
  virtual bool CanCreateAt(double scale, const SPoint& point, const Node* note, double& x,
                           double& y) const;
  virtual void SetTextSize(int size) { textSize_ = size; }
  int TextSize() const { return textSize_; }
  virtual bool CanScroll() const { return true; }
  virtual bool CanExpand() const { return false; }
  virtual void ChooseScrollLoc(const SRect& rect, int& h, int& v) const;
  virtual SPoint ChooseScrollLoc(const SRect& rect) const;
  // The visible top-level notes, at most 101.
  virtual NodeVector NodesForContextualMenu(const LayoutMap& map) const;
  // Descendants before their parents, siblings in order; the top note last.
  virtual void ListPostOrder(Node* note, NodeVector& list, bool top) const;
  virtual void SetSpacing(int h, int v) {}
  virtual SRect AdjustedPageRect(const SRect& rect, double scale) const { return rect; }
  virtual void SetPageHeight(int height) { pageHeight_ = height; }
  int PageHeight() const { return pageHeight_; }
  virtual NodeVector RangeSelect(Node* a, Node* b, const LayoutMap& map) const;
  virtual bool Optimize(Node* note, LayoutMap& map) { return true; }
  virtual void RecordScrollPosition(Node* note, double x, double y) {}
  virtual bool UpdateLayout(double scale, LayoutInfo& record, LayoutMap& map, const SRect& rect) {
    return true;
  }
  virtual bool EditorCanGrow() const { return false; }
  // The attribute columns of the views that show them; the map shows none.
  virtual void WithColumnLayout(const ColumnLayout* columns) {}
  virtual void UseCheckbox(bool on) {}
  virtual int Indentation() const { return 0; }
  virtual bool IsTimeline() const { return false; }
  virtual void TrackStartDate(LayoutInfo& record, LayoutMap& map, double value) {}
  virtual void TrackEndDate(LayoutInfo& record, LayoutMap& map, double value) {}
  virtual void TrackBand(LayoutInfo& record, LayoutMap& map, double value) {}
  virtual void Initialize() {}
  // Sets the record's frame at the origin.
  virtual void CalcSize(double scale, LayoutInfo& record, const SRect& rect);
  virtual bool CanLayout(const Node* note) const;
  virtual bool InitiallyExpanded(const Node* note, const Node* parent) const {
    return note == parent;
  }
  // b is one of a's later siblings.
  virtual bool IsAbove(const Node* a, const Node* b) const;
  virtual NodeVector DoRangeSelect(Node* first, Node* last, const LayoutMap& map) const;
  // The area the note's name needs, starting at the record's title rectangle.
  virtual SRect CalculateTextRect(const LayoutInfo& record) const;
  virtual SFont ChooseFont(const LayoutInfo& record) const;

 private:
  int textSize_ = 12;
  int pageHeight_ = 0;
};
