// One layout pass of a map pane: drives the pane's layout policy over the viewed
// note's children, collects and routes the links between the laid-out notes, and
// computes the image bounds with the margins that let the user scroll past the
// notes. Made on the stack for each pass; holds nothing between passes.
#pragma once

#include <vector>

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"

class ColumnLayout;
class DrawingPolicy;
class LayoutInfo;
class LayoutMap;
class LayoutPolicy;
class LinkBundle;
class LinkInfo;
class LinkPolicy;
class MapLayoutInterface;
class Node;

class MapLayout {
 public:
  using Links = std::vector<LinkInfo*>;

  // None owned; the column layout may be null.
  MapLayout(MapLayoutInterface* pane, LayoutPolicy* layout, DrawingPolicy* drawing,
            const ColumnLayout* columns = nullptr);
  virtual ~MapLayout();

  virtual void SetScale(double scale) { scale_ = scale; }
  virtual void SetPrinting(bool printing) { printing_ = printing; }
  virtual void Layout(Node* parent, LayoutMap& map, const SRect& visible);
  // A child of the parent whose own record stays, and the notes inside it
  // (come, changed or gone) whose records are laid out again.
  struct Part {
    Node* child = nullptr;
    std::vector<const Node*> notes;
  };
  // Lays out again only these children of the parent the map was laid out
  // for, each listed once, and these parts of others, where the policy lays
  // children out apart; the records of the `former` notes (those the
  // children showed before) and of the parts' notes that no child shows now
  // go. False, with nothing done, where the policy cannot.
  virtual bool LayoutChildren(const std::vector<Node*>& children,
                              const std::vector<const Node*>& former,
                              const std::vector<Part>& parts, LayoutMap& map,
                              const SRect& visible);
  // Sets the image bounds; origin becomes the pane's new origin.
  // The records may lie `placedAt` from where the policy put them. Given the
  // viewed note of a policy that lays out children apart, whose records are
  // then those of a whole pass, only its children's records are read: the
  // notes inside them are never shown at the viewed level.
  virtual SRect CalculateBounds(const LayoutMap& map, SPoint& origin, const SRect& visible,
                                SPoint placedAt = SPoint(), const Node* parent = nullptr);
  virtual SRect GetImageBounds() const { return imageBounds_; }
  virtual SRect GetImageBoundsWithoutMargin() const { return boundsWithoutMargin_; }
  virtual void SetSpacing(double h, double v);
  // Deletes the records and empties the list.
  virtual void CleanupLinks(Links& links);
  virtual Links LayoutLinks(const LayoutMap& map, const LinkBundle& bundle, LinkPolicy* policy);
  // The same, made in the records of the previous pass; those left over are
  // deleted. Reusing them keeps their routes' storage: freeing and making it
  // anew for every pass costs more than routing a large map.
  Links LayoutLinks(const LayoutMap& map, const LinkBundle& bundle, LinkPolicy* policy,
                    Links previous);
  // Where the note's own boundary lies in its interior's coordinates.
  virtual SRect ShadowRect(double factor, const Node* note) const;
  virtual double Resolution(double resolution) const { return printing_ ? resolution : 1; }
  virtual int ArrowSize() const;
  virtual void SetPageSize(long height);
  virtual void SetTextSize(int size);
  virtual void Optimize(Node* note, LayoutMap& map, Links& links, LinkPolicy* policy);
  virtual void DoLayout(Links& links, const LayoutMap& map, LinkPolicy* policy);
  // Shown at the viewed level, not nested in a container.
  virtual bool VisibleInMap(const LayoutInfo* record) const;
  // 0 not drawn, 1 link, 2 inbound stub, 3 outbound stub.
  virtual int LinkType(const LayoutInfo* source, const LayoutInfo* dest) const;
  virtual Links CollectLinks(const LayoutMap& map, const LinkBundle& bundle);
  virtual int LinkPriority(const LinkInfo* record) const;

  double GetScale() const { return scale_; }

  // The union of the frames and titles of the notes shown at the viewed level.
  static SRect BoundingBox(const LayoutMap& map, SPoint placedAt);
  // The same, read from the records of the parent's children only.
  static SRect ChildrenBox(const LayoutMap& map, const Node* parent, SPoint placedAt);

 private:
  // Hands the pane's scales and the columns to the policy.
  void PreparePolicy();
  // Keeps in a record shown at the viewed level how far its drawing reaches.
  void Measure(LayoutInfo* record) const;

  MapLayoutInterface* pane_;
  LayoutPolicy* layout_;
  DrawingPolicy* drawing_;
  double scale_ = 1.0;
  bool printing_ = false;
  SRect imageBounds_;
  // The picture's room around the notes' frames for their outlines and shadows.
  static constexpr std::int32_t kPictureEdge = 6;
  SRect boundsWithoutMargin_;
  const ColumnLayout* columns_;
  // Records of the previous pass not yet reused.
  Links spare_;
};
