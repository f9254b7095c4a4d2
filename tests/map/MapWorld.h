// A document for the map's tests: the program's notes in its document model, 2
// by 1 unless given a size, real links in the document's link manager, and a
// pane face that records what the layout engine tells it.
#pragma once

#include <string>
#include <vector>

#include "foundation/geometry/SRect.h"
#include "map/MapLayoutInterface.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "support/NoteWorld.h"

namespace map_test {

class MapWorld : public NoteWorld {
 public:
  // Containers show their insides at a third of the size.
  MapWorld() { services.prefs.interiorScale = 3; }

  // A note last under the parent (the root when null), at (x, y) and of the
  // given size.
  CNode& Make(const std::string& name, Node* parent = nullptr, double x = 0, double y = 0,
              double width = 2, double height = 1) {
    return NoteWorld::Make(name, parent, x, y, width, height);
  }
  // An adornment last under the root, named, at (x, y) and of the given size.
  Adornment& Area(const std::string& name, double x, double y, double width, double height) {
    return Placed(MakeAdornment(name), x, y, width, height);
  }
  // A link from one note to the other, named as given.
  Link* Connect(Node& from, Node& to, const std::string& name = {}) {
    LinkRecord record;
    record.source = &from;
    record.dest = &to;
    record.name = name;
    return model.Links()->Add(model.CreateLink(record));
  }
  // Selects the note alone.
  void Select(Node& note) { model.Selection()->SetSelection(&note, false); }
};

// The pane as the layout engine sees it, with the margins given and every
// NewBounds call recorded.
class RecordingPane : public MapLayoutInterface {
 public:
  struct Bounds {
    SRect rect;
    int dh;
    int dv;
  };

  explicit RecordingPane(int margin = -1, int bottom = 0) : margin_(margin), bottom_(bottom) {}

  void NewBounds(const SRect& rect, int dh, int dv) override { told.push_back({rect, dh, dv}); }
  int GetMargin() const override { return margin_; }
  int BottomMargin() const override { return bottom_; }
  double IrisScale() const override { return 1; }
  double TimelineScale() const override { return 1; }

  std::vector<Bounds> told;

 private:
  int margin_;
  int bottom_;
};

}  // namespace map_test
