// Chooses the cursor that says what a click at the mouse would do on a map:
// create a note, draw a marquee, pan, resize, open a menu. The platform object
// from Platform::MapCursorHelper shows it.
#pragma once

#include <memory>

class MapCursorImpl;
class MapItem;

class MapCursor {
 public:
  MapCursor();
  virtual ~MapCursor();

  virtual void OverBackground(bool createMode, bool menuKey, bool marquee, bool canScroll);
  virtual void OverItem(const MapItem& item, bool createMode, bool menuKey, bool marquee,
                        bool locked);
  virtual void Hand(bool menu);
  virtual void Arrow(bool menu);
  virtual void AddURL();
  virtual void GrabbyHandWithMenu();
  virtual void GrabbyHand();
  virtual void Grab();
  virtual void Arrow();
  virtual void ArrowWithMenu();
  virtual void Resize(int handle);
  virtual void Create();
  virtual void Cross();
  // By drag kind: before, after or into a note, else the arrow.
  virtual void Drag(int kind);
  virtual void Poof();

 private:
  std::shared_ptr<MapCursorImpl> impl_;
};
