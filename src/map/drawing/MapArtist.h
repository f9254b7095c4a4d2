// Paints one map pane in a fixed order: background and adornments, links and
// their labels, notes, then the hover tip, through the pane's drawing context
// and the policies it holds. Background-and-adornments and the notes are each
// rendered once into an offscreen layer and then only copied, until the layout
// changes or the bounds move; links and the hover tip are drawn fresh each time.
#pragma once

#include <memory>
#include <vector>

#include "foundation/geometry/SRect.h"

class DC;
class DCLayer;
class DrawingPolicy;
class Link;
class LayoutInfo;
class LayoutMap;
class LinkInfo;
class LinkPolicy;
class MapCanvas;
class MapScale;
class Node;

class MapArtist {
 public:
  // The canvas and layout map are borrowed; the map may be replaced by SetLayout.
  MapArtist(MapCanvas* canvas, LayoutMap* map);
  // Where a note's record may draw: its frame and title with the overhang
  // its drawing policy measured at the last layout.
  static SRect Reach(const LayoutInfo& record);
  // The size of the notes' titles the canvas draws at its scale.
  static int TextSize(const MapCanvas& canvas);
  MapArtist(const MapArtist&) = delete;
  MapArtist& operator=(const MapArtist&) = delete;
  virtual ~MapArtist();

  // Paints the bounds, of which only the update rectangle (all when empty) is
  // asked for. The pane's vertical offset is not needed: layers are drawn in
  // the context's own coordinates.
  virtual void Draw(const SRect& bounds, const SRect& update, double offset);
  // Paints the whole bounds straight onto the context, past the cached layers
  // (which would put pictures where a vector context wants text and lines),
  // and lets the layers go.
  virtual void DrawWhole(const SRect& bounds, double offset);
  // Notes in tree order (parents before children) instead of the default.
  virtual void UseTreeOrder(bool on) { treeOrder_ = on; }
  virtual bool NotDrawingLinks() const;
  virtual void Prepare();
  // Any note's look or place may have changed: the next Draw paints straight
  // onto the context, and the cached layers are drawn again at the Draw after.
  virtual void ChangedLayout();
  virtual void SetLinks(const std::vector<LinkInfo*>& links) { links_ = links; }
  virtual void SetLayout(LayoutMap* map) { map_ = map; }
  // Paints one record on the context; "nilP" for a null record or no drawing
  // policy.
  virtual void DrawItem(DC* dc, const LayoutInfo* record);
  virtual void SetBackgroundColor();
  virtual void SetBounds(const SRect& rect) { bounds_ = rect; }

  virtual DrawingPolicy* GetDrawingPolicy() const;
  virtual LinkPolicy* GetLinkPolicy() const;
  virtual const MapScale* GetMapScale() const;
  virtual DC* GetDC() const { return context_; }

  virtual bool IsInside(const LayoutInfo* record) const;
  virtual bool IsSelected(const Node* note) const;
  virtual Node* GetParent() const;
  // The document still holds the record's link.
  virtual bool IsValid(const LinkInfo* record) const;

  // Grid lines every scale pixels across the image; the frame of the shadow
  // rectangle. Not part of a pane's drawing.
  virtual void DrawGrid();
  virtual void DrawShadow(const SRect& rect);

 protected:
  virtual void DrawBackground();
  virtual void Start();
  virtual void Finish();
  virtual void DrawAdornments();
  virtual void DrawAdornmentLayer(bool cached);
  virtual void DrawItemLayer(bool cached);
  virtual void DrawLinks();
  virtual void DrawItems();
  virtual void DrawItemsInTreeOrder();
  virtual void DrawHover();
  virtual std::unique_ptr<DCLayer> CreateLayer(const SRect& rect) const;
  virtual void ReleaseLayers();

 private:
  enum class Layer { kAdornments, kItems };
  // One painting of bounds_ on the canvas's context, through the layers when
  // `cached`; `restart` empties them first.
  void Paint(bool cached, bool restart);
  void DrawLayer(Layer which, bool cached);
  // Empties the layers that hold a past drawing, to be drawn into again.
  void RestartLayers();
  void DrawLayerContents(Layer which);
  // Runs a drawing policy hook on the current context, then leaves the policy
  // with none of the artist's contexts.
  template <typename Hook>
  void WithPolicyContext(Hook hook);

  MapCanvas* canvas_;
  bool treeOrder_ = false;
  DC* context_ = nullptr;
  SRect bounds_;
  // The part of the bounds this drawing is asked for.
  SRect asked_;
  LayoutMap* map_;
  std::vector<LinkInfo*> links_;
  std::unique_ptr<DCLayer> itemLayer_;
  std::unique_ptr<DCLayer> adornmentLayer_;
  // The layers hold a past drawing; their memory is kept for the next.
  bool staleLayers_ = false;
  // The layout changed since the last Draw.
  bool changedLayout_ = false;
};
