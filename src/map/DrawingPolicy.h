// The renderer and hit-tester of one laid-out note, the base of every view's
// drawing policy. A pane asks it to paint each note from its layout record, to say
// which part of a note lies under a point, to measure titles and bodies, and to fit
// a note to its title. The base fixes the defaults of every operation and the
// shared rules by which a note's look follows from its attributes: colours, border,
// bevel, pattern, image fill, shadow, title font and colour, paper colour by age,
// dog-ear, document icon, badge and link widget. Everything is drawn through the
// policy's current drawing context.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SPoint.h"
#include "foundation/drawing/DC.h"
#include "foundation/geometry/SRect.h"
#include "map/LayoutInfo.h"

class ColumnLayout;
class Fills;
class LView;
class LayoutInfo;
class LayoutMap;
class MapItem;
class Node;
class SFont;
struct TextBoxStyle;

class DrawingPolicy {
 public:
  // Bevel kinds of a border.
  static constexpr int kNoBevel = 0;
  static constexpr int kRaisedBevel = 2;
  static constexpr int kPlainBevel = 3;
  // Part codes the base knows; the rest belong to the renderers.
  static constexpr int kBodyPart = 2;
  static constexpr int kEdgePart = 8;

  DrawingPolicy();
  DrawingPolicy(const DrawingPolicy&) = delete;
  DrawingPolicy& operator=(const DrawingPolicy&) = delete;
  virtual ~DrawingPolicy();

  // Ticks to wait after a click in a title before in-place editing starts.
  virtual int EditDelay() const { return 30; }
  // Paints the note on `dc` for this call only: the caller keeps `dc`, and the
  // policy is left with an inert context of its own.
  virtual void Draw(DC* dc, const LayoutInfo* info, const SRect& updateRect, LayoutMap& map,
                    bool selected, bool onDuty);
  // Paints a visible record on the current context.
  virtual void Draw(const LayoutInfo* info, const SRect& updateRect, LayoutMap& map, bool selected,
                    bool onDuty);
  // How far the policy's drawing of the record may reach beyond its frame and
  // title on each side, whatever the selection; the base allows a wide margin.
  virtual LayoutInfo::Overhang Overhang(const LayoutInfo& info) const { return {}; }
  virtual void DrawNode(const LayoutInfo* info, const SRect& frame, bool expanded) = 0;
  virtual void SelectedNode(LView* view, Node* note, Node* parent, LayoutMap& map) {}
  virtual void DrawBackground(LayoutMap& map, const Node* parent, const SRect& rect, bool flag) {}
  // Hooks around a full redraw.
  virtual void Start(LayoutMap& map, const Node* parent, const SRect& rect, bool flag) {}
  virtual void Finish(LayoutMap& map, const Node* parent, const SRect& rect) {}
  virtual void DrawTimelineScale(LayoutMap& map, const SRect& rect, const PColor& color) {}
  // A press on a widget of the record's note: follows the mouse until the
  // button is released and answers whether it was released on the widget.
  // None here: false.
  virtual bool TrackWidget(const LayoutInfo* info) { return false; }
  virtual bool TrackCheckbox(const LayoutInfo* info) { return false; }
  virtual bool TrackColumnCheckbox(const LayoutInfo* info, int column) { return false; }

  // The part of the record's note under the point; a null record asks for the
  // background.
  virtual int GetPart(const LayoutInfo* info, const LayoutMap& map, const SPoint& point) {
    return kBodyPart;
  }
  // Parts drawn outside the note's body: its edge, resize handles, band labels.
  virtual bool PartIsOutsideBody(int part) const { return part == kEdgePart || part > 99; }
  virtual int BackgroundPart() const { return 0; }

  // The channel-wise mean of the two colours, opaque.
  virtual PColor Tint(const PColor& a, const PColor& b) const;
  virtual void UpdateHighlight(const MapItem& item, const LayoutMap& map) {}
  virtual void SetTextSize(int size) { textSize_ = size; }
  int GetTextSize() const { return textSize_; }
  virtual bool IsBoolean(const LayoutInfo* info, int column) const { return false; }
  virtual bool CanShowAdornments() const { return false; }
  virtual bool CanDropOnSelf() const { return true; }

  // Border width in pixels of the record's note, and of a note at a scale.
  virtual int ScaledBorder(const LayoutInfo* info) const;
  virtual int ScaledBorder(const Node* note, double scale) const;

  virtual PColor GetFontColor(const Node* note) const;
  // The parent's map background; the note itself is not consulted.
  virtual PColor GetBackgroundColor(const Node* note, const Node* parent) const;
  virtual PColor GetBorderColor(const Node* note) const;
  // The width and height, in map units, that fit the note's title, its display
  // name worked out at once.
  virtual double GetWidthFor(const LayoutInfo* info, const SRect& rect, int scale);
  virtual double GetHeightFor(const LayoutInfo* info, const SRect& rect, int scale);
  // The region a drag over the part highlights; left alone without a record.
  virtual void DragHighlightRegionFor(SRect& region, const LayoutInfo* info, int part) const;

  virtual SRect TitleRect(const LayoutInfo* info, const SRect& r) const { return r; }
  virtual SRect BodyRect(const LayoutInfo* info, const SRect& r) const { return r; }
  virtual SRect ColumnRect(const LayoutInfo* info, const SRect& r, int column) const {
    return TitleRect(info, r);
  }
  virtual SRect TitleEditingRect(const LayoutInfo* info, const SRect& r, int column) const {
    return TitleRect(info, r);
  }
  virtual int TitleEditingIndent(const LayoutInfo* info, const SRect& r, int column) const {
    return 0;
  }
  // (-1, -1, -1, -1): no widget.
  virtual SRect GetLinkWidgetRect(const LayoutInfo* info, const SRect& r) const;
  // Size the note to fit its title.
  virtual void ExpandVertical(LayoutInfo* info) {}
  virtual void ExpandHorizontal(LayoutInfo* info) {}
  virtual void FontSizeFactor(Node* note, int size) {}

  // Takes ownership of `dc`, deleting the current context when it is another one;
  // null gives an inert context.
  virtual void SetDC(DC* dc);
  // Draws on `dc` without owning it; the caller sets another context back before
  // it frees `dc`. Null gives an inert context.
  virtual void UseDC(DC* dc);
  virtual DC* GetDC() const { return dc_; }

  virtual void UseCheckbox(bool flag) {}
  virtual bool HasCheckbox() const { return false; }
  virtual void UseColumnLayout(ColumnLayout* columns) {}
  virtual int ColumnHitBy(const LayoutInfo* info, const SPoint& point) const { return 0; }
  virtual std::string GetColumn(int column) const { return "Name"; }
  virtual void SetNeighborhoodOpacity(double opacity) {}
  virtual double NeighborhoodOpacity() const { return 1.0; }
  virtual bool CanEnactNeighborhoods() const { return false; }

  // The note's name font with its title face.
  virtual SFont ChooseFont(const Node* note) const;
  virtual int TextSize(const Node* note) const;
  // Black or white, whichever reads on the background, unless the note names its
  // title colour.
  virtual PColor ChooseTextColor(const Node* note, const PColor& background) const;
  virtual void SetIrisCurvature(double curvature) {}
  virtual bool CanHover(LayoutInfo* info) const { return false; }
  virtual void Hover(LayoutInfo* info, const SRect& r) {}
  virtual SRect HoverRect(LayoutInfo* info, const SRect& r) const { return SRect(); }
  // A line-shaped adornment: one whose width or height is not above 0.
  virtual bool IsDivider(const LayoutInfo* info) const;
  // Style bits: 1 bold, 2 italic (an alias).
  virtual int TitleFace(const Node* note) const;
  virtual SRect TitleDrawingRect(const LayoutInfo* info, double scale, const SRect& r) const;
  virtual void DrawTitle(const LayoutInfo* info, const SRect& r, bool selected);
  virtual std::string TruncatedTitle(const std::string& title, const SRect& r) const {
    return title;
  }
  virtual double MinimumHeightFor(const LayoutInfo* info, const SRect& rect, int scale);

  // The note's body (see DrawingPolicyBody.cpp).
  virtual int BevelType(const Node* note) const;
  virtual void BevelRect(const LayoutInfo* info, const SRect& rect, int opacity, bool noPlots,
                         bool withShadow, bool noBorder);
  virtual void FillWithGradient(const LayoutInfo* info, const SRect& rect);
  virtual void FillWithGradient(const LayoutInfo* info, const SRect& rect,
                                const std::string& pattern);
  virtual void FillWithGradient(const LayoutInfo* info, const SRect& rect, const PColor& color);
  virtual void FillBackground(const LayoutInfo* info, const SRect& rect, const PColor& color);
  virtual void BevelRect(const LayoutInfo* info, const SRect& rect, const PColor& border,
                         const PColor& color, const PColor& color2, const std::string& pattern,
                         int borderWidth, int bevelType, int opacity, bool inside);
  virtual void BevelBar(const LayoutInfo* info, const SRect& rect);
  virtual void DrawFill(const LayoutInfo* info, const SRect& rect);
  virtual PColor ChooseTextColor(const Node* note, const PColor& background, const PColor& light,
                                 const PColor& dark) const;
  virtual bool IsBarPattern(const std::string& pattern) const;
  virtual bool IsPlot(const std::string& pattern) const;
  virtual void DrawGraph(const LayoutInfo* info, const std::string& pattern, const SRect& rect,
                         const PColor& color, const PColor& color2);
  virtual void BarRect(const Node* note, const SRect& rect, const std::string& pattern,
                       const PColor& color, const PColor& color2);
  // The older port's blending weight; no effect on a Quartz context.
  virtual void Opaque(unsigned long level) {}
  virtual void DrawShadow(const LayoutInfo* info, const SRect& rect);
  virtual void SetShadow(const LayoutInfo* info);

  virtual void DrawTextIndicator(const Node* note, const SRect& rect);
  virtual void DrawDogEar(const LayoutInfo* info, const SRect& rect);
  virtual void DrawLinkWidget(const LayoutInfo* info, const SRect& rect);
  virtual void DrawIcon(const Node* note, const SRect& rect, bool flag);
  virtual void DrawBadge(const LayoutInfo* info, const SRect& rect, bool flag);
  virtual bool CanComputeSize() const { return false; }
  virtual void DoFill(const LayoutInfo* info, const std::string& pattern, const SRect& rect,
                      const PColor& color, const PColor& color2);
  // The paper of the note: pale blue when new, white at a day, yellower with age.
  virtual PColor Yellowed(const Node* note) const;
  virtual double Opacity(const LayoutInfo* info) const { return 1.0; }
  // The title's text style; null when it cannot be made.
  virtual std::unique_ptr<TextBoxStyle> CreateStyleFor(const LayoutInfo* info, int size,
                                                       int leading) const;

  // Where the pressed mouse is, in the coordinates the policy draws in; false
  // once the button is up. Waits at most `timeout` seconds for a change (0 or
  // less: none). The pane tracking a press installs it; null: the desktop's
  // mouse, in its port's coordinates.
  using PressedMouse = std::function<bool(SPoint& where, double timeout)>;
  void SetPressedMouse(PressedMouse mouse) { mouse_ = std::move(mouse); }

  bool OnDuty() const { return onDuty_; }
  Fills& FillCache() const { return *fills_; }

 protected:
  // Follows a press that began on `area` until the button is released, calling
  // `show(pressed)` first with true and again whenever the mouse crosses the
  // area's edge, and with false at the end; asking the mouse every `poll`
  // seconds. Answers whether the button was released inside the area.
  bool TrackPress(const SRect& area, const std::function<void(bool pressed)>& show,
                  double poll = 0);

 private:
  int textSize_ = 12;
  bool onDuty_ = false;
  // The current context, and the one the policy owns (often the same).
  DC* dc_;
  std::unique_ptr<DC> owned_;
  std::unique_ptr<Fills> fills_;
  PressedMouse mouse_;
};
