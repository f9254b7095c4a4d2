// The map view's drawing policy: paints every laid-out note of a map (plain
// notes, agents, containers with their interiors, adornments), says which part
// of a drawn note a point hits, draws the hover tip and dims notes outside the
// current neighbourhood. Everything it paints follows the note's attributes,
// read on each draw. The geometry lives in TovraMapGeometry.cpp and the
// containers' interiors in TovraMapInterior.cpp.
#pragma once

#include <memory>
#include <string>

#include "map/DrawingPolicy.h"
#include "map/drawing/NoteGeometry.h"

class PNGImage;
class Shape;
class SShape;

class TovraMapDrawingPolicy : public DrawingPolicy {
 public:
  TovraMapDrawingPolicy() = default;

  int EditDelay() const override { return 60; }
  using DrawingPolicy::Draw;
  void Draw(const LayoutInfo* info, const SRect& updateRect, LayoutMap& map, bool selected,
            bool onDuty) override;
  void DrawNode(const LayoutInfo* info, const SRect& rect, bool expanded) override;
  // The body with its outline, border and shadow, the selection's handles,
  // prototype tab and leaf widgets, and the badge.
  LayoutInfo::Overhang Overhang(const LayoutInfo& info) const override;
  void DrawBackground(LayoutMap& map, const Node* note, const SRect& rect, bool flag) override;
  int GetPart(const LayoutInfo* info, const LayoutMap& map, const SPoint& point) override;
  bool PartIsOutsideBody(int part) const override;
  int BackgroundPart() const override;
  bool CanShowAdornments() const override { return true; }
  PColor GetFontColor(const Node* note) const override;
  PColor GetBackgroundColor(const Node* note, const Node* parent) const override;
  SRect TitleRect(const LayoutInfo* info, const SRect& rect) const override;
  SRect BodyRect(const LayoutInfo* info, const SRect& rect) const override;
  SRect GetLinkWidgetRect(const LayoutInfo* info, const SRect& rect) const override;
  // Resizes the note to fit its title across or down, as one undoable edit;
  // no edit when the size stays.
  void ExpandHorizontal(LayoutInfo* info) override;
  void ExpandVertical(LayoutInfo* info) override;
  void FontSizeFactor(Node* note, int size) override;
  void SetNeighborhoodOpacity(double opacity) override { neighborhoodOpacity_ = opacity; }
  double NeighborhoodOpacity() const override { return neighborhoodOpacity_; }
  bool CanEnactNeighborhoods() const override { return true; }
  bool CanHover(LayoutInfo* info) const override;
  void Hover(LayoutInfo* info, const SRect& bounds) override;
  SRect HoverRect(LayoutInfo* info, const SRect& bounds) const override;
  void DrawTitle(const LayoutInfo* info, const SRect& rect, bool selected) override;
  bool CanComputeSize() const override { return true; }
  // The note's "Opacity", dimmed outside the neighbourhood.
  double Opacity(const LayoutInfo* info) const override;

  // Makes the note's name font current at its title size.
  virtual void HoverFont(const LayoutInfo* info) const;
  virtual PColor BlendedTextColor(const Node* note, const PColor& color) const;
  virtual PColor BodyTextColor(const Node* note, const PColor& color) const;
  virtual int ChooseAlignment(const Node* note) const;

  virtual SRect TitleBarRect(const LayoutInfo* info, const SRect& rect) const;
  virtual SRect BadgeRect(const LayoutInfo* info, const SRect& rect) const;
  virtual SRect PrototypeRect(const LayoutInfo* info, const SRect& rect) const;
  virtual SRect AdornmentBadgeRect(const LayoutInfo* info, const SRect& rect) const;
  virtual SRect GetLockWidgetRect(const LayoutInfo* info, const SRect& rect) const;
  virtual SRect GetStickyWidgetRect(const LayoutInfo* info, const SRect& rect) const;
  virtual SRect GetLeafWidgetRect(const LayoutInfo* info, const SRect& rect) const;
  virtual SRect GetLeafDirectionWidgetRect(const LayoutInfo* info, const SRect& rect) const;
  virtual SRect GetLeafShapeWidgetRect(const LayoutInfo* info, const SRect& rect) const;
  virtual SRect ResizeHandleRect(const Node* note, const SRect& rect, int i) const;
  virtual int TitleBarHeight(const LayoutInfo* info) const;
  // The box body text is laid out in, below the title.
  virtual SRect TextDrawingBox(const LayoutInfo* info, const SRect& rect) const;

  virtual void DrawItem(const LayoutInfo* info, const SRect& updateRect, LayoutMap& map,
                        bool selected);
  virtual void DrawCollection(const LayoutInfo* info, const SRect& updateRect, LayoutMap& map,
                              bool selected);
  virtual void DrawAdornment(const LayoutInfo* info, const SRect& updateRect, LayoutMap& map,
                             bool selected);
  virtual void DrawInteriorNode(const LayoutInfo* info, const SRect& containerBody,
                                LayoutMap& map);
  virtual void BodyOverlay(const LayoutInfo* info, const SRect& rect);
  virtual void DrawBody(const LayoutInfo* info, const SRect& rect);
  virtual void DrawAgentBody(const LayoutInfo* info, const SRect& rect);
  virtual void DrawContainerBody(const LayoutInfo* info, const SRect& rect);
  virtual void DrawAdornmentBody(const LayoutInfo* info, const SRect& rect, double scale);
  virtual void DrawAdornmentBorder(const LayoutInfo* info, const SRect& rect, double scale);
  virtual void DrawPicture(const LayoutInfo* info, const SRect& rect, double scale,
                           const Shape* shape);
  virtual void DrawPrototypeTab(const LayoutInfo* info, const SRect& rect);
  virtual void DrawText(const LayoutInfo* info, const SRect& rect, bool selected);
  virtual void DrawHandles(const LayoutInfo* info, const SRect& rect);
  virtual void DrawWidgets(const LayoutInfo* info, const SRect& rect);
  virtual void DrawLeafWidget(const LayoutInfo* info, const SRect& rect);
  virtual void DrawLeafDirectionWidget(const LayoutInfo* info, const SRect& rect);
  virtual void DrawLeafShapeWidget(const LayoutInfo* info, const SRect& rect);
  virtual void DrawLock(const LayoutInfo* info, const SRect& rect);
  virtual void DrawSticky(const LayoutInfo* info, const SRect& rect);
  virtual PNGImage* GetLockImage(const Node* note) const;
  virtual PNGImage* GetStickyImage(const Node* note) const;
  // Draws the note's text, or its child table, in the box.
  virtual void FormatText(const LayoutInfo* info, const SRect& box, int size);

  virtual bool IsRectangular(const Node* note) const;
  static bool IsLeaf(const std::string& shape) { return NoteGeometry::IsLeaf(shape); }
  // Whether body text (or a child table) is drawn below the title.
  virtual bool DrawingText(const LayoutInfo* info, const SRect& rect) const;
  virtual int StandardScale() const { return 36; }
  virtual bool HasPrototypeTab(const LayoutInfo* info) const;
  virtual bool HasTable(const LayoutInfo* info) const;
  // The note's text with each paragraph break doubled.
  virtual std::string GetText(const LayoutInfo* info) const;
  // The attribute's text is exactly "transparent", or "automatic"; false for no
  // note.
  virtual bool IsTransparent(const Node* note, const std::string& attribute) const;
  virtual bool IsAutomatic(const Node* note, const std::string& attribute) const;

 protected:
  NoteGeometry Geometry(const LayoutInfo* info) const;
  // The outline of an agent's or container's box at the quarter-unit radius.
  std::unique_ptr<SShape> CollectionOutline(const Node* note, const SRect& rect,
                                            bool agentLook) const;
  int QuarterUnit() const { return quarterUnit_; }

 private:
  void DrawCollectionBody(const LayoutInfo* info, const SRect& rect, bool agent);
  // The body text size of the record's note; smaller inside a container.
  int BodyFontSize(const LayoutInfo* info) const;
  void Resize(LayoutInfo* info, double width, double height);

  int quarterUnit_ = 0;
  double neighborhoodOpacity_ = 0.25;
  bool onDuty_ = false;
};
