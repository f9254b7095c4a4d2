// What a point in a note text pane hits among its links: the link (none for a
// miss) and, for a graphic link, the handle: 0 its rectangle, 1 to 8 a resize
// handle, -1 none.
#pragma once

class Link;

struct LinkHit {
  Link* link = nullptr;
  int handle = -1;

  bool IsEmpty() const { return link == nullptr; }
};
