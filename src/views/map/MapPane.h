// The interactive canvas of every map-like view. The pane does not know how
// notes are placed or painted: it holds the layout, drawing and link
// policies, keeps one layout record per note, and runs two passes over them —
// the layout pass (place the viewed note's children, route the links, compute
// the image bounds and the shift that lets negative margins fit) and the
// drawing pass (hand records and links to the artist, which paints through a
// QuartzDC in the widget's paint event). Around the passes it keeps the scroll
// position and remembered places, the zoom, the selection's look, the hover
// and the neighbourhood fades, attribute columns, expansion and the display
// order of notes; and what the mouse does on it: in-place name editing,
// clicks and widgets, drags, and notes dropped on it.
//
// The pane reaches the model, the viewed note, the preferences and the map
// policy only through its viewer (the view window it sits in).
//
// Drops (MapDrops, MapTextDrops, MapFileDrops), scrolling and zoom
// (MapScrolling) and the selection's faces (MapSelection, MapHover) are
// classes of their own that the pane owns and hands those members to.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/AbstractView.h"
#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"
#include "foundation/seams/Recipient.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/commanders/LCommander.h"
#include "framework/commanders/LListener.h"
#include "framework/commanders/LPeriodical.h"
#include "framework/panes/EPane.h"
#include "framework/panes/LView.h"
#include "map/LayoutMap.h"
#include "map/MapLayoutInterface.h"
#include "map/drawing/MapCanvas.h"
#include "model/content/TextSpan.h"
#include "model/notes/NodeVector.h"
#include "views/ViewCommands.h"
#include "views/ViewMapPane.h"
#include "views/ViewMessages.h"
#include "views/enactments/EnactedPane.h"
#include "views/map/ColumnPane.h"
#include "views/map/KeyPolicy.h"
#include "views/map/MapHover.h"
#include "views/map/MapMenuUser.h"
#include "views/map/MapRelayout.h"

class DC;
class Drag;
class Picture;
class SFile;
class DrawingPolicy;
class HypertextView;
class LayoutPolicy;
class Link;
class LinkInfo;
class LinkPolicy;
class LinkRecord;
class MapArtist;
class MapClicks;
class MapDrags;
class MapDrops;
class MapFileDrops;
class MapItem;
class MapLayout;
class MapMenus;
class MapNameEditing;
class NameEditor;
struct DragReference;
class SEvent;
struct SMouseDownEvent;
class MapPolicy;
class MapScale;
class MapScrolling;
class MapSelection;
class MapTextDrops;
class Node;
class Prefs;
class QImage;
class QObject;
class SFont;

class MapPane : public LView,
                public EPane,
                public MapLayoutInterface,
                public MapMenuUser,
                public EnactedPane,
                public MapCanvas,
                public AbstractView,
                public ViewMapPane,
                public ColumnPane,
                public LPeriodical,
                public LListener,
                public LBroadcaster,
                public Recipient,
                public virtual LCommander {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("MapP");
  // The pane ID of a window's in-place name editor.
  static constexpr PaneIDT editorPaneID = 2200;
  // An armed hover shows once more than this many ticks have passed.
  static constexpr unsigned kHoverDelay = 39;

  // Starts with a plain link policy and a zoom of setting 5 without bounds.
  MapPane(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* superCommander);
  ~MapPane() override;

  // Targeting and identity.
  // The pane hears the viewer so as to let go of it as it is destroyed.
  void SetViewer(HypertextView* viewer);
  HypertextView* GetViewer() const { return viewer_; }
  HypertextView* GetView() const { return viewer_; }
  Hypertext* GetHypertext() const override;
  MapPolicy* GetMapPolicy() const;
  bool IsTarget() const override { return LCommander::IsTarget(); }
  bool ProcessCommand(CommandT command, void* parameter = nullptr) override;
  // The selection changes its look with the target.
  void BeTarget() override;
  void DontBeTarget() override;
  void SpendTime(const EventRecord& event) override;

  // Policies, each owned; installing one deletes the one it replaces.
  void SetDrawingPolicy(DrawingPolicy* policy);
  void SetLayoutPolicy(LayoutPolicy* policy);
  void SetLinkPolicy(LinkPolicy* policy);
  DrawingPolicy* GetDrawingPolicy() const override { return drawingPolicy_.get(); }
  LayoutPolicy* GetLayoutPolicy() const { return layoutPolicy_.get(); }
  LinkPolicy* GetLinkPolicy() const override { return linkPolicy_.get(); }
  MapArtist* GetMapArtist() const { return artist_.get(); }

  // The layout pass.
  void SetParent(Node* note);
  Node* GetParent() const override;
  void Layout(bool printing);
  // Lays out again what a change batch reached: nothing, only the viewed
  // note's children it names (where the layout policy lays children out
  // apart and the map was last laid out whole as it is now), or everything;
  // the records and links come out as a whole pass would make them.
  void LayoutAfter(const MapRelayout::Need& need);
  // The layout work done so far: passes, records laid out, links routed.
  struct LayoutWork {
    std::uint64_t wholePasses = 0;
    std::uint64_t childPasses = 0;
    std::uint64_t records = 0;
    std::uint64_t links = 0;
    // What the last batch drew again; empty for all of the pane.
    SRect redrawn;
  };
  const LayoutWork& LayoutWorkDone() const { return layoutWork_; }
  // What a batch of notices asks of this map's layout.
  const MapRelayout& Relayout() const { return relayout_; }
  void SetNeedsLayout() { needsLayout_ = true; }
  void LayoutIfNeeded();
  void ChangingLayout();
  void Cleanup();
  void ChangedSize(Node* note);
  LayoutMap& GetLayoutMap() { return layoutMap_; }
  const std::vector<LinkInfo*>& GetLinks() const { return links_; }
  // The link drawn under the point (local), the one drawn last first; null
  // when none is.
  LinkInfo* FindLinkAt(const SPoint& where) const;
  // A link chosen by a click is drawn chosen; choosing one leaves no note
  // selected. Null: none.
  void SelectLink(Link* link);
  Link* SelectedLink() const { return selectedLink_; }
  LayoutInfo* FindInfoFor(const Node* note) const;
  SRect GetRect(const Node* note) const override;
  bool IsInView(const Node* note) const;
  bool IsInside(const Node* note) const;
  bool NodeIsVisible(const LayoutInfo* info) const;
  // The record under the point, hit within max(arrow size, 14) pixels.
  MapItem FindNodeAt(const SPoint& point, bool nested);
  Node* NodeAt(const SPoint& point);

  // The face the layout engine uses.
  void NewBounds(const SRect& bounds, int dh, int dv) override;
  int GetMargin() const override;
  int BottomMargin() const override;
  double IrisScale() const override { return irisScale_; }
  double TimelineScale() const override { return timelineScale_; }
  void InhibitMargins(bool inhibit);

  // Geometry.
  // The mouse, local to the pane, while the button is down; false once it is up.
  bool TrackMouse(SPoint& local) const;
  void SetOrigin();
  void SetOrigin(long h, long v) { origin_ = SPoint(h, v); }
  SPoint GetOrigin() const { return origin_; }
  SPoint GetOffset() const override { return offset_; }
  void SetOffset(const SPoint& offset) { offset_ = offset; }
  SRect ImageBounds() const override { return imageBounds_; }
  SRect GetShadowRect() const override { return shadowRect_; }
  void ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) override;
  void AdaptToNewSurroundings() override;
  using LView::LocalToPortPoint;
  using LView::PortToLocalPoint;
  SPoint LocalToPortPoint(const SPoint& local) const override;
  SPoint PortToLocalPoint(const SPoint& port) const override;
  SPoint GlobalToPortPoint(const SPoint& global) const override;
  using LPane::GlobalToPortPoint;

  // Drawing.
  void ViewHasChanged();
  // Nothing cached may stand for the next drawing: an animation's frame.
  void Enacting() override { ViewHasChanged(); }
  void Redraw(const Node* note);
  void RedrawNow(const Node* note);
  void RedrawSelectedCells();
  // Draws the frame, of which `asked` is the part that shows.
  void DrawMap(const SRect& frame, const SRect& asked);
  // Holds the context (owned), deleting the one held before.
  void SetDC(DC* dc);
  // The context drawing goes to: the one lent for DrawIn, else the held one.
  DC* GetDC() const override { return lentDC_ != nullptr ? lentDC_ : dc_.get(); }
  // The whole map without its margins, drawn into a context the caller keeps,
  // with the picture's bounds at the context's origin; `offset` goes to the
  // artist. The pane's scroll position, origin, layout and held context are
  // as they were afterwards.
  void DrawIn(DC& dc, double offset);
  // The bounds of the map drawn as a picture: its notes without margins.
  SRect PictureBounds();
  // The whole map as a PNG picture of PictureBounds' size; null when there is
  // nothing to draw or no image can be made.
  std::unique_ptr<Picture> AsPicture();
  // Shows at once what was drawn outside Qt's painting, and lets the
  // context over it go.
  void ToScreen() override;
  void Refresh() override { LView::Refresh(); }
  bool IsVisible() const override { return LView::IsVisible(); }
  // The frame and the context in the pane's local coordinates.
  SRect Frame() const override { return LocalFrame(); }
  DC* ScreenDC() override;
  // A redraw pending for the pane never shows through what is drawn over the
  // window outside painting: nothing to drop.
  void DontRefresh() override {}
  void DrawSelf() override;
  // The note alone, in its plain look; the whole pane.
  std::shared_ptr<QImage> DrawItemOffscreen(const Node* note) override;
  std::shared_ptr<QImage> DrawOffscreen() override;
  // Moves the note's drawing sideways to that many pixels from its laid-out
  // place (kept as the record's spare int).
  void ShiftNode(const Node* note, int pixels) override;
  void ScrollPinnedImageTo(long h, long v, bool refresh) override;

  // The face the artist uses.
  bool HasMapPolicy() const override;
  void PrepareToDraw() override;
  int MapTextSize() const override;
  bool DrawingLinks() const override;
  bool DrawingShadow() const override;
  const MapScale* GetMapScale() const override { return mapScale_.get(); }
  PColor GetBackgroundColor() const override;
  void SetBackgroundColor(const PColor& color) override { backColor_ = color; }
  void ApplyForeAndBackColors() override;
  void ApplyForeAndBackColors() const override;
  bool IsOnDuty() const override { return LCommander::IsOnDuty(); }
  // Null while no columns are shown.
  ColumnLayout* GetColumnLayout() const override;
  LayoutInfo* GetHover() const override { return hover_.Info(); }
  double GetHoverOpacity() const override { return hover_.Opacity(); }

  // Zoom: see MapScrolling.h.
  void SetScale(int setting, bool animate) override;
  int GetScaleSetting() const override;
  double GetScale() const;
  double PreviousScale() const;
  void TemporaryScale(double scale) override;
  void EndTemporaryScale() override;
  bool CanAnimateScale() const override;
  double StandardScale() const;
  void SetTextSize(double size);
  void SetIrisScale(double scale);
  void SetIrisCurvature(double curvature);
  double IrisCurvature() const { return irisCurvature_; }
  void SetTimelineScale(double scale);

  // Scrolling and remembered places: see MapScrolling.h.
  void ScrollImageBy(std::int32_t dh, std::int32_t dv, bool refresh) override;
  bool ScrollPinnedImageBy(std::int32_t dh, std::int32_t dv, bool refresh) override;
  void ScrollBits(std::int32_t dh, std::int32_t dv) override;
  SPoint GetScrollPosition() const override { return LView::GetScrollPosition(); }
  SPoint ScrollPosition() const override { return LView::GetScrollPosition(); }
  void ScrollTo(const SPoint& point);
  void ScrollTopLeftTo(const SPoint& point) override;
  void ScrollTo(long h, long v, bool refresh) override;
  bool ScrollTo(Node* note, bool enacted);
  void ScrollTo(const Node* note, bool animate) override;
  bool EnactedScrollTo(Node* note);
  void RememberScrollPosition();
  void ScrollToRememberedPlace() override;
  void DontRecordScroll(bool dontRecord) override;
  bool DontRecordScroll() const;
  bool ShowingColumns() const { return showingColumns_; }

  // Selection: see MapSelection.h.
  bool IsSelected(const Node* note) const;
  Node* GetSelectedCell() const;
  std::size_t SelectionCount() const override;
  NodeVector GetSelectedCells() const override;
  void Select(Node* note, bool scroll, bool extend) override;
  // A click on the record while the gesture started on the anchor.
  void DoSelect(LayoutInfo* info, LayoutInfo* anchor, bool toggle, bool extend);
  bool CanSelect(const Node* note) const;
  bool CanPastePicture() const override;

  // What the context menus ask of the pane (MapPaneMenuUser.cpp). A menu's
  // command goes up the window's command chain without a parameter.
  void EditLink(Link* link) override;
  void MenuSelect(Node* note) override;
  void ProcessMenuCommand(CommandT command, const SPoint& point) override;

  // Hover: see MapSelection.h and MapHover.h.
  // The record under the resting mouse (null: none) as mouse tracking finds it.
  void SetHover(LayoutInfo* info);
  // Tells the viewer's status line the note of the record under the mouse
  // (none: clears it) when the record differs from the last one told.
  void Describe(const MapItem& item);
  const MapHover& GetHoverState() const { return hover_; }
  void SetHoverOpacity(double opacity) override { hover_.SetOpacity(opacity); }

  // Neighbourhood: see MapSelection.h.
  void UpdateNeighborhood(bool animate);
  bool EnactNeighborhoods() const override;
  double NeighborhoodOpacity() const override;
  void SetNeighborhoodOpacity(double opacity) override;

  // Link animation: see MapSelection.h.
  void AnimateLinks();
  // While the pane is active, repeats only while something waits for time: a
  // held click that may become an edit, a hover about to show, links that
  // animate; an enacted map looks for animated links every few ticks.
  void ScheduleRepeating();

  // Keys (MapPaneKeys.cpp). The key policy (owned; null: none) takes the keys
  // it wants; the others go on up the commander chain.
  void SetKeyPolicy(KeyPolicy* policy);
  KeyPolicy* GetKeyPolicy() const { return keyPolicy_.get(); }
  bool HandleKeyPress(const EventRecord& event) override;

  // Type-to-select: the viewed note's child whose name best fits the typed
  // text; null when none fits.
  Node* TypeaheadChoice(const std::string& typed) const;
  // Selects that note and scrolls to it; false when none fits.
  bool SelectByTypeahead(const std::string& typed);

  // Attribute columns. The layout is kept even while none are shown (then
  // read from the empty string); the column string survives for the next
  // showing.
  void Columns(const std::string& spec);
  void ShowColumns(bool show);
  ColumnLayout* GetColumnLayout() override { return columnLayout_.get(); }
  void AddColumn(int index) override;
  void DeleteColumn(int index) override;
  std::string ColumnString();
  int ChooseColumnWidth(const std::string& attribute) override;
  int ChooseColumnWidth(const std::string& attribute, const Node* note, SFont& font) const;
  SFont ColumnFont(const Node* note) const;
  void ColumnsChanged() override;

  // Expansion and display order.
  bool IsExpanded(const Node* note) const override;
  void ExpandNode(Node* note, bool expand, bool flag) override;
  void ExpandAncestors(Node* note);
  bool CanExpand() const;
  // Flips the record's expansion and lays out again.
  void ToggleExpand(LayoutInfo* info, bool animate, bool flag);
  void ExpandHorizontal(Node* note);
  void ExpandVertical(Node* note);
  void ExpandHorizontal(const NodeVector& notes);
  void ExpandVertical(const NodeVector& notes);
  void SetExpansionState(const std::string& text);
  void SetExpansionState(const std::vector<int>& positions);
  Node* NodeAfter(Node* note) const;
  Node* NodeBefore(Node* note) const;
  Node* DoNodeAfter(Node* note) const;
  Node* DoNodeBefore(Node* note) const;

  // In-place name editing: see MapNameEditing.h. The editor is the window's
  // (not owned); the pane listens to it while it has it.
  void SetEditor(NameEditor* editor);
  NameEditor* GetEditor() const;
  bool EditingName() const;
  void EditName(Node* note, int column, const std::string& attribute);
  void EditInPlace();
  void EditorEOL();
  // Ends the edit and posts the change; with `checkMistake`, a new note left
  // without a name goes again.
  void CloseEditor(bool checkMistake);
  // Drops the edit: nothing is posted, layout runs again.
  void CancelEditor();
  void TextWindowForNewNote(Node* note);
  void UpdateTitleRect(Node* note);
  // Shows the selected notes' name font in the font panel, when they share one.
  void UpdateFontWindow();
  void ListenToMessage(MessageT message, void* parameter) override;

  // Clicks and widgets: see MapClicks.h.
  class EditRequest;
  void ClickSelf(const SMouseDownEvent& event) override;
  virtual void ClickSelf(const SEvent& event);
  virtual void ClickOn(const SEvent& event, const MapItem& inner, const MapItem& outer,
                       bool doubleClick);
  virtual void ClickOnWidget(const SEvent& event, const MapItem& item, bool doubleClick);
  virtual void ClickOnCheckbox(const SEvent& event, const MapItem& item, bool doubleClick);
  virtual void ClickOnColumnCheckbox(const SEvent& event, const MapItem& item, int column);
  virtual void ClickOnLock(const SEvent& event, const MapItem& item);
  virtual void ClickOnSticky(const SEvent& event, const MapItem& item);
  virtual void ClickOnLeafWidget(const SEvent& event, const MapItem& item, bool doubleClick);
  virtual void ClickOnLeafShapeWidget(const SEvent& event, const MapItem& item, bool doubleClick);
  virtual void ClickOnLeafDirectionWidget(const SEvent& event, const MapItem& item,
                                          bool doubleClick);
  // Resize handles and the link widget belong to the map view's pane.
  virtual void ClickOnResizeHandle(const SEvent& event, LayoutInfo* info, int handle) {}
  virtual void ClickOnLinkWidget(const SEvent& event, LayoutInfo* info, int part) {}
  // Creating notes and links (also MapClicks.h). A note where the map was
  // clicked: at the place the layout policy gives, or after the last child
  // when the layout has no free placement; a refused place beeps.
  virtual void AttemptToCreate(const SEvent& event);
  // Whether a note may be made at the local point, and its map position.
  virtual bool CanCreateHere(const SPoint& local, double& x, double& y) const;
  // Tells the layout policy that the note was just made at (x, y).
  virtual void NewlyCreated(Node* note, double x, double y);
  // Ends a dragged link on the note under the global point, once the button
  // is up; nothing over the background.
  virtual void MakeLink(SPoint global, LinkRecord& record);
  // The global point a link is dragged from for the note: the centre of its
  // frame; false when the note is not laid out.
  virtual bool Locate(const Node* note, SPoint& global);
  virtual bool CreateMode(const SEvent& event, const Node* target) const;
  virtual bool UsingMarquee(const MapItem& item, const SEvent& event) const;
  void AdjustMouseSelf(SPoint portPoint, const EventRecord& event) override;
  void DontEditIfMoved(const SPoint& local);
  void CancelEditRequest();
  const EditRequest* PendingEditRequest() const;
  // Fires or cancels the pending edit request; the periodical calls it.
  void CheckEditRequest();
  // The context menus (owned); null: none.
  void SetMenus(std::unique_ptr<MapMenus> menus);
  MapMenus* GetMenus() const;
  // Ticks within which a press must move to become a drag.
  std::uint32_t HoldDelay() const;

  // Drags: see MapDrags.h.
  virtual bool StartingDrag(const SEvent& event, const MapItem& inner);
  virtual NodeVector AddSticky(const NodeVector& notes) const;
  virtual void GrabbyHand(const SEvent& event);
  virtual void GrabbyHandInside(LayoutInfo* info, const SEvent& event);
  virtual void AdjustTitleHeight(LayoutInfo* info, const SEvent& event);
  virtual void MarqueeSelect(const SEvent& event);
  virtual void SelectWithin(const SRect& rect, bool extend);
  virtual void TimelineDrag(const SEvent& event, LayoutInfo* info, const NodeVector& notes);
  // Scrolls towards a point near or beyond the frame's edge; false when the
  // point asks for no scrolling.
  bool DoAutoscroll(const SPoint& local);

  // Drops: see MapDrops.h, MapTextDrops.h and MapFileDrops.h. A drop is one
  // undoable edit.
  // Where a drop lands: a note and the part of it, or no note and the map.
  struct DropTarget {
    Node* note = nullptr;
    int part = 0;
  };
  // Parts of a drop beyond those of drawn notes.
  static constexpr int kWidgetPart = 4;
  static constexpr int kBeforePart = 5;
  static constexpr int kAfterPart = 6;
  static constexpr int kIntoPart = 7;
  static constexpr int kMapBackground = 3;
  static constexpr int kOutlineBackground = 10;
  static constexpr int kOwnPlace = 11;

  bool ItemsAreAcceptable(const DragReference& drag);
  bool ReceiveDragItems(const DragReference& drag);
  DropTarget FindDropTarget(const SPoint& local, const Node* dragged);
  bool CanAcceptDrop(Node* note, const DropTarget& target) const;
  void DoDrop(Node* note, DropTarget target, SPoint point, SRect rect, bool copy, bool alias,
              const NodeVector& notes);
  void HiliteDropArea(const DragReference& drag);
  void UnhiliteDropArea(const DragReference& drag);
  bool IsDropAreaHilited() const;
  using Recipient::Accept;
  using Recipient::IsAcceptable;
  bool IsAcceptable(NativeDrag* drag) override;
  bool IsAcceptable(AttributeDrag* drag) override;
  bool IsAcceptable(MacroDrag* drag) override;
  bool IsAcceptable(TextDrag* drag) override;
  bool IsAcceptable(PictureDrag* drag) override;
  bool IsAcceptable(VCardDrag* drag) override;
  bool IsAcceptable(URLDrag* drag) override;
  bool IsAcceptable(ColorDrag* drag) override;
  bool IsAcceptable(FileDrag* drag) override;
  bool Accept(NativeDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  bool Accept(AttributeDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  bool Accept(MacroDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  bool Accept(TextDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  bool Accept(PictureDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  bool Accept(VCardDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  bool Accept(URLDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  bool Accept(ColorDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  bool Accept(FileDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  bool IsAcceptable(SyndicationDrag* drag) override;
  bool Accept(SyndicationDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  // The map window's pane imports bookmarks and makes picture adornments
  // (null where none is made); nothing here.
  virtual void ImportWebTamblet(const SFile& file, Node* note) {}
  virtual Node* CreatePictureAdornment(const SPoint& where, const Picture& picture) { return nullptr; }

 protected:
  void FinishCreateSelf() override;
  void ActivateSelf() override;
  void DeactivateSelf() override;
  // A note the drop under way made, so that undoing the drop takes it away;
  // nothing outside a drop.
  void MadeByDrop(Node* note);

 private:
  // The viewer's preferences; null without.
  const Prefs* Preferences() const;
  // The preference "MapEnacted", the pane shown.
  bool Enacted() const;
  // Changes run as animations: enacted, and the viewer's animations reach
  // this pane.
  bool Animates() const;
  // The port rectangle of a local one, through the viewer's window when there
  // is one, else the pane's own refresh.
  void Invalidate(const SRect& localRect);
  // Routes the links in the records of the previous pass.
  void LayoutLinks(MapLayout& layout, std::vector<LinkInfo*> previous);
  // Sets the policies and the pass's scale, page, spacing and text size.
  void ReadyLayout(MapLayout& layout, bool printing);
  // The image bounds and the shift that lets negative margins fit, applied
  // to every record; the records lie `placedAt` from where the policy put
  // them (the last shift, for the records a batch left alone). After a batch
  // the bounds are read from the children's records alone (childrenOnly),
  // which cost what the viewed note holds, not what its children hold.
  void PlaceRecords(MapLayout& layout, const Node* parent, const SRect& frame,
                    SPoint placedAt = SPoint(), bool childrenOnly = false);
  // Draws again what `changed` covers (all of the pane when null).
  void AfterLayout(const Node* hovered, const SRect* changed = nullptr);
  // The children, the notes inside them, those they showed before and the
  // notes of parts (with their children), each once: the records a batch
  // lays out again.
  static std::vector<const Node*> Relaid(const std::vector<Node*>& children,
                                         const std::vector<const Node*>& former,
                                         const std::vector<const Node*>& parts);
  // Where the notes' records may draw; a note inside a container counts as
  // its container, which must be among them.
  SRect ReachOf(const std::vector<const Node*>& notes) const;
  // The children may be laid out alone: the map was laid out whole for this
  // note at this scale, and nothing holds the layout back.
  bool CanLayoutChildren() const;
  // A record as link routing reads it; not present: no record.
  struct RecordState {
    bool present = false;
    SRect frame;
    bool visible = false;
    bool inside = false;
    bool linksAllowed = false;
    bool operator==(const RecordState&) const = default;
  };
  using RecordStates = std::unordered_map<const Node*, RecordState>;
  RecordState StateOf(const Node* note) const;
  RecordStates StatesOf(const std::vector<const Node*>& notes) const;
  // Some record changed since `before` is a link's end.
  bool LinkEndMoved(const RecordStates& before) const;
  void DiscardLinks();
  void RestoreHover(const Node* hovered);
  // The frame in local coordinates.
  SRect LocalFrame() const;
  // The frame's size, at the origin.
  SRect FrameSize() const;

  MapHover hover_{this};
  HypertextView* viewer_ = nullptr;
  PColor foreColor_ = PColor::Black();
  PColor backColor_ = PColor::White();
  std::unique_ptr<DrawingPolicy> drawingPolicy_;
  std::unique_ptr<LayoutPolicy> layoutPolicy_;
  std::unique_ptr<LinkPolicy> linkPolicy_;
  std::shared_ptr<MapScale> mapScale_;
  LayoutMap layoutMap_;
  std::vector<LinkInfo*> links_;
  Link* selectedLink_ = nullptr;
  int arrowSize_ = 8;
  SPoint origin_;
  SPoint offset_;
  SRect shadowRect_;
  SRect imageBounds_;
  SRect pictureBounds_;
  bool marginsInhibited_ = false;
  bool needsLayout_ = false;
  // What the last whole pass was made for; none after a printing pass or
  // anything that resets the records.
  struct LaidOut {
    const Node* parent = nullptr;
    double scale = 0;
    bool marginsInhibited = false;
  };
  std::optional<LaidOut> laidOut_;
  MapRelayout relayout_;
  LayoutWork layoutWork_;
  int interiorScale_ = 6;
  std::unique_ptr<DC> dc_;
  // The caller's context while DrawIn draws into it; never owned.
  DC* lentDC_ = nullptr;
  std::unique_ptr<MapArtist> artist_;
  double irisScale_ = 200.0;
  double irisCurvature_ = 0.0;
  double timelineScale_ = 1000.0;
  std::unique_ptr<ColumnLayout> columnLayout_;
  bool showingColumns_ = false;
  std::string columnString_ = "ChildCount";
  // The context over the window that ScreenDC handed out, until ToScreen.
  std::unique_ptr<DC> screenDC_;
  std::unique_ptr<KeyPolicy> keyPolicy_;

  // Lays the map out without margins for a picture and puts the pane back
  // as it was however the drawing ends (MapPanePicture.cpp).
  class PictureLayout;

  // Clicks, drags and drops.
  SPoint LocalOf(SPoint port) const {
    LView::PortToLocalPoint(port);
    return port;
  }

  // The faces the pane hands its editing, click and drag members to; each is
  // its friend.
  friend class MapNameEditing;
  std::unique_ptr<MapNameEditing> nameEditing_;
  friend class MapClicks;
  std::unique_ptr<MapClicks> clicks_;
  friend class MapDrags;
  std::unique_ptr<MapDrags> drags_;

  // Drops: see MapDrops.h, MapTextDrops.h and MapFileDrops.h. The shared
  // face uses the pane's local frame and invalidation.
  friend class MapDrops;
  std::unique_ptr<MapDrops> drops_;
  std::unique_ptr<MapTextDrops> textDrops_;
  std::unique_ptr<MapFileDrops> fileDrops_;

  // Scrolling and zoom: see MapScrolling.h. The face changes the map scale,
  // the iris and timeline scales and asks whether changes run as animations.
  friend class MapScrolling;
  std::unique_ptr<MapScrolling> scrolling_;

  // Selection, hover, neighbourhood and link animation: see MapSelection.h
  // and MapHover.h. They use the pane's hover, preferences and animation
  // setting.
  friend class MapHover;
  friend class MapSelection;
  std::unique_ptr<MapSelection> selection_;
};
