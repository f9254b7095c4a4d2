// The map pane of a view window, as the window and its policies reach it: its
// zoom setting, its scroll position and remembered places, and which notes it
// shows expanded. The map pane implements it; views without a map have none.
#pragma once

#include "foundation/geometry/SPoint.h"

class Node;

class ViewMapPane {
 public:
  virtual ~ViewMapPane() = default;

  // The zoom setting (1 to 9 on a map).
  virtual int GetScaleSetting() const = 0;
  // Takes the setting, redrawing when asked.
  virtual void SetScale(int setting, bool refresh) = 0;

  virtual SPoint GetScrollPosition() const = 0;
  // Scrolls to the place remembered for the viewed container.
  virtual void ScrollToRememberedPlace() = 0;
  // Scrolls to a position GetScrollPosition gave, recording no remembered place.
  virtual void ScrollTopLeftTo(const SPoint& position) = 0;
  virtual void ScrollTo(const Node* note, bool animate) = 0;
  // While set, scrolling records no remembered place.
  virtual void DontRecordScroll(bool dontRecord) = 0;

  virtual bool IsExpanded(const Node* note) const = 0;
  virtual void ExpandNode(Node* note, bool expand, bool animate) = 0;

  // Whether the pane is the framework's current target.
  virtual bool IsTarget() const = 0;
};
