// The map pane of the program's own map window. Beyond the shared map pane it
// has what only the spatial map offers: resize handles that snap to a quarter
// of a map unit and post one undoable resize, the ends of a timeline bar, the
// link widget new links are dragged from, notes, agents and adornments made
// where the context menu was opened, and pictures pasted as picture
// adornments. At creation it installs the map's policies and takes the
// window's in-place name editor.
#pragma once

#include <functional>
#include <memory>

#include "mapwindow/MapWindowMessages.h"
#include "views/map/MapPane.h"

class Adornment;
class MapMenus;
class Picture;

class CMapPane : public MapPane {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Cmpp");
  // Containers draw their children this many times smaller.
  static constexpr int kInteriorScale = 3;
  // The bar ends of a timeline note.
  static constexpr int kBarStart = 10;
  static constexpr int kBarEnd = 11;

  // Makes the context menus of a new map pane; the map's menus install it.
  using MenuMaker = std::function<std::unique_ptr<MapMenus>(CMapPane& pane)>;
  static void SetMenuMaker(MenuMaker maker);

  CMapPane(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* superCommander);

  void BeTarget() override;
  void DontBeTarget() override;

  // Resizing a note by one of its handles (1-8 clockwise from the top left).
  void ClickOnResizeHandle(const SEvent& event, LayoutInfo* info, int handle) override;
  // Moves the frame's edges for the handle to the mouse snapped to the
  // quarter-unit grid, keeping a minimum size.
  void AdjustResizeFrame(SRect& frame, int handle, const SPoint& mouse) const;
  // Drags the start (10) or end (11) of a timeline bar; one undoable move.
  void TimelineResizeHandle(const SEvent& event, LayoutInfo* info, int handle);

  // A new link dragged out of the note's link widget; a press held still
  // opens the link menu instead.
  void ClickOnLinkWidget(const SEvent& event, LayoutInfo* info, int part) override;
  // The centre of the note's link widget.
  bool Locate(const Node* note, SPoint& global) override;

  // Commands chosen in the map's context menus at a local point: the map's
  // own are obeyed here, the rest go up the window's command chain.
  void ProcessMenuCommand(CommandT command, const SPoint& where) override;
  // False for a command that is not the map's own.
  virtual bool ObeyMenuCommand(CommandT command, const SPoint& where);
  // A note (0), agent (1) or adornment (2) made where the menu was opened; a
  // refused place beeps.
  virtual void MakeNote(int kind, const SPoint& where);
  // The clipboard's picture, as a picture adornment at the point.
  virtual void PastePictureToMap(const SPoint& where);
  // An adornment showing the picture, sized to it at the pane's scale; null
  // where the layout refuses the point.
  Node* CreatePictureAdornment(const SPoint& where, const Picture& picture) override;
  // A dropped bookmark collection read into the note made for it.
  void ImportWebTamblet(const SFile& file, Node* note) override;

  // A picture dragged onto the map becomes a picture adornment where it is
  // dropped; over a note it is refused.
  using MapPane::Accept;
  using MapPane::IsAcceptable;
  bool IsAcceptable(PictureDrag* drag) override;
  bool Accept(PictureDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;

 protected:
  void FinishCreateSelf() override;
  void ActivateSelf() override;
  void DeactivateSelf() override;

 private:
  // Shows the picture on the adornment, transparent and sized to it.
  void DressAsPicture(Adornment* adornment, const Picture& picture) const;
};
