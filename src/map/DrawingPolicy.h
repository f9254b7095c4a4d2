// How a map-like view draws its notes. The layout records and hit tests need only
// the part codes here: which part of a drawn note lies under a point. The painting
// operations are added with the note renderer.
#pragma once

class LayoutInfo;
class LayoutMap;
class SPoint;

class DrawingPolicy {
 public:
  virtual ~DrawingPolicy() = default;
  // The part of the record's note under the point; a null record asks for the
  // background.
  virtual int GetPart(const LayoutInfo* record, const LayoutMap& map, const SPoint& point) = 0;
  virtual int BackgroundPart() const = 0;
  // Parts drawn outside the note's body, such as the resize handles of a selected
  // note.
  virtual bool PartIsOutsideBody(int part) const = 0;
};
