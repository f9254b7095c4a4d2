// The map pane's clicks and widgets. A mouse-down is hit-tested into an inner
// item (a note drawn in a container's interior counts) and an outer one (the
// top-level note), and dispatched by part code, modifier keys and click count
// to the widgets, the double-click broadcasts, selection and dragging, the
// delayed in-place edit request and the context menus. Widgets follow the
// mouse themselves until release (modal tracking through SMouse). A click may
// also make a note where the map was clicked, and a dragged link ends on the
// note it is released over. The moving mouse sets the hover and the cursor.
//
// The pane owns one and hands its click members to it. The hooks that
// subclasses override (the widgets, creation, links, drags) stay virtual on
// the pane, and the face calls them through it. The face is the pane's friend
// for its local point conversion and its name editing face.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/geometry/SPoint.h"
#include "views/map/MapPane.h"

class DrawingPolicy;
class LinkRecord;
class LinkInfo;
class MapItem;
class MapMenus;
class Node;
class SEvent;
struct EventRecord;

class MapClicks {
 public:
  explicit MapClicks(MapPane& pane);
  ~MapClicks();
  MapClicks(const MapClicks&) = delete;
  MapClicks& operator=(const MapClicks&) = delete;

  // The click.
  void ClickSelf(const SEvent& event);
  void ClickOn(const SEvent& event, const MapItem& inner, const MapItem& outer, bool doubleClick);
  // A press on a drawn link or its label has chosen it; whether the press
  // opened the link's menu (a right-click), which leaves nothing to grab.
  bool ClickOnLink(const SEvent& event, const LinkInfo& link);
  bool CreateMode(const SEvent& event, const Node* target) const;
  bool UsingMarquee(const MapItem& item, const SEvent& event) const;

  // Widgets.
  void ClickOnWidget(const SEvent& event, const MapItem& item, bool doubleClick);
  void ClickOnCheckbox(const SEvent& event, const MapItem& item, bool doubleClick);
  void ClickOnColumnCheckbox(const SEvent& event, const MapItem& item, int column);
  void ClickOnLock(const SEvent& event, const MapItem& item);
  void ClickOnSticky(const SEvent& event, const MapItem& item);
  void ClickOnLeafWidget(const SEvent& event, const MapItem& item, bool doubleClick);
  void ClickOnLeafShapeWidget(const SEvent& event, const MapItem& item, bool doubleClick);
  void ClickOnLeafDirectionWidget(const SEvent& event, const MapItem& item, bool doubleClick);

  // Creating notes and links.
  void AttemptToCreate(const SEvent& event);
  bool CanCreateHere(const SPoint& local, double& x, double& y) const;
  void NewlyCreated(Node* note, double x, double y);
  void MakeLink(SPoint global, LinkRecord& record);
  bool Locate(const Node* note, SPoint& global);

  // The moving mouse: hover, the edit request and the cursor.
  void AdjustMouseSelf(SPoint portPoint, const EventRecord& event);

  // The edit request.
  void DontEditIfMoved(const SPoint& local);
  void CancelEditRequest();
  const MapPane::EditRequest* PendingEditRequest() const { return editRequest_.get(); }
  void CheckEditRequest();

  // The context menus (owned); null: none.
  void SetMenus(std::unique_ptr<MapMenus> menus);
  MapMenus* GetMenus() const { return menus_.get(); }
  std::uint32_t HoldDelay() const { return holdDelay_; }
  void SetHoldDelay(std::uint32_t ticks) { holdDelay_ = ticks; }

 private:
  void SelectAndPerhapsDrag(const SEvent& event, const MapItem& inner, const MapItem& outer);
  void OpenMenu(const SEvent& event, const MapItem& outer);
  void StoreEditRequest(const SEvent& event, Node* note, int column, const std::string& attribute);
  void DoubleClickOn(const MapItem& outer);
  bool ShowsInterior(const Node* note) const;
  // Runs one of the drawing policy's widget tracks; whether it was released
  // on the widget.
  bool TrackPolicyWidget(const std::function<bool(DrawingPolicy&)>& track);

  MapPane& pane_;
  std::unique_ptr<MapPane::EditRequest> editRequest_;
  std::unique_ptr<MapMenus> menus_;
  std::uint32_t holdDelay_ = 30;
};
