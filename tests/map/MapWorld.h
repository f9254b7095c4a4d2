// A document for the map's tests: real notes with the attributes the map layout
// reads, real links in the document's link manager, and a pane face that records
// what the layout engine tells it.
#pragma once

#include <string>
#include <vector>

#include "foundation/geometry/SRect.h"
#include "map/MapLayoutInterface.h"
#include "model/links/LinkRecord.h"
#include "support/NoteDocument.h"

namespace map_test {

class MapWorld : public note_test::NoteDocument {
 public:
  MapWorld() {
    Attribute* system = Registry().GetAttribute("System");
    for (const char* name : {"InteriorScale", "MapScrollX", "MapScrollY", "NameLeading"}) {
      Registry().CreateBasicAttribute(name, system, true, Value::kNumber);
    }
    Registry().CreateBasicAttribute("Badge", system, true, Value::kText);
    Registry().GetAttribute("InteriorScale")->SetDefault("3");
  }

  // A link from one note to the other, named as given.
  Link* Connect(Node& from, Node& to, const std::string& name = {}) {
    LinkRecord record;
    record.source = &from;
    record.dest = &to;
    record.name = name;
    return MakeLink(record);
  }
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
