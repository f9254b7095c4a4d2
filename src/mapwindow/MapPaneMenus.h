// The context menus of a map pane: what a press over the background, a note,
// a note's links, its badge or its prototype tab pops up, built from the
// pane's records and its view's permissions, and answered through the pane.
// MapPaneMenus serves every map-like pane; TovraMapPaneMenus is the map
// view's, whose background menu creates notes and pastes pictures at the
// point and whose note menu makes aliases. The application gives every map
// pane its menus through CMapPane::SetMenuMaker and registers their resources
// (MapMenuResources) at start-up.
#pragma once

#include "framework/commanders/Commands.h"
#include "model/notes/NodeVector.h"
#include "views/map/MapMenus.h"

class MapPane;
class Node;

class MapPaneMenus : public MapMenus {
 public:
  // The text style of the badge and prototype pop-ups.
  static constexpr ResIDT kChooserTextTraits = 134;

  explicit MapPaneMenus(MapPane& pane) : pane_(pane) {}

  // A Command-press asks for no menu; a press that leaves the 4 pixels
  // around it within the hold time is a drag. Otherwise the background's
  // menu shows (at once for a Control-press) and the answer is true.
  bool DoContextualMenu(const SEvent& event) override;
  // The background's menu at a point of the pane.
  virtual void DoMenu(const SPoint& where, bool immediate);
  // Nothing for no record or the root in each of these.
  void DoItemMenu(const SPoint& where, LayoutInfo* info, bool immediate) override;
  // Only where the view can edit.
  void DoLinkMenu(const SPoint& where, LayoutInfo* info, bool immediate) override;
  void DoBadgeMenu(const SPoint& where, LayoutInfo* info) override;
  void DoPrototypeMenu(const SPoint& where, LayoutInfo* info) override;

  // The notes the background's menu lists, by name.
  NodeVector NodesForContextualMenu() const;
  // The destinations of the note's links out, web links left out, each once.
  static NodeVector LinkedNotes(const Node* note);

 protected:
  MapPane& Pane() const { return pane_; }
  bool ViewedNoteIsRoot() const;
  bool CanEdit() const;
  bool CanItemMenuCreateChildren() const;

 private:
  MapPane& pane_;
};

class TovraMapPaneMenus : public MapPaneMenus {
 public:
  using MapPaneMenus::MapPaneMenus;

  void DoMenu(const SPoint& where, bool immediate) override;
  void DoItemMenu(const SPoint& where, LayoutInfo* info, bool immediate) override;
  // Whether a note can be made at the point, as a click there would make one.
  virtual bool CanCreateAt(const SPoint& where) const;
};
