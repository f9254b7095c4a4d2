// The platform side of the map's cursor chooser: each operation shows one of the
// map's cursors.
#pragma once

class MapCursorImpl {
 public:
  virtual ~MapCursorImpl() = default;
  virtual void GrabbyHandWithMenu() = 0;
  virtual void GrabbyHand() = 0;
  // The closed hand, while panning.
  virtual void Grab() = 0;
  virtual void Arrow() = 0;
  virtual void ArrowWithMenu() = 0;
  // By resize handle: left-right for 4, 8 and anything outside 1-7; rising diagonal
  // for 3 and 7; up-down for 2 and 6; falling diagonal for 1 and 5.
  virtual void Resize(int handle) = 0;
  virtual void Create() = 0;
  virtual void Cross() = 0;
  virtual void AddBefore() = 0;
  virtual void AddAfter() = 0;
  virtual void AddChild() = 0;
  virtual void Poof() = 0;
  virtual void AddURL() = 0;
};
