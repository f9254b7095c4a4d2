// What lies under a point of a map pane: the note, its layout record and the part
// of the drawn note that was hit, with the policies that answered. Made on the
// stack for each hit test; a null record is the background.
#pragma once

#include "foundation/geometry/SPoint.h"

class DrawingPolicy;
class LayoutInfo;
class LayoutMap;
class LayoutPolicy;
class MapPane;
class Node;

class MapItem {
 public:
  // Hit-tests the point through the layout policy's FindNodeAt and the drawing
  // policy's part codes. The policies and pane are borrowed.
  MapItem(const SPoint& point, const LayoutMap& map, DrawingPolicy* drawing, LayoutPolicy* layout,
          bool nested, MapPane* pane = nullptr);
  virtual ~MapItem() = default;

  // Hit-tests again where the first answer can be wrong: resize handles just
  // outside a selected note, and a container's title over a note nested in it.
  void ResolveConflicts(const SPoint& point, int tolerance, const LayoutMap& map);
  bool IsInside() const;
  bool IsContainer() const;
  bool InAdornment() const;
  // Makes the item the background.
  void Empty();

  // Parts 200 and above are timeline band labels, which have no record.
  static constexpr int kFirstBandPart = 200;
  static constexpr int kTitlePart = 1;
  static constexpr int kBodyPart = 2;

  Node* note = nullptr;
  LayoutInfo* record = nullptr;
  int part = 0;
  DrawingPolicy* drawingPolicy = nullptr;
  LayoutPolicy* layoutPolicy = nullptr;
  MapPane* pane = nullptr;
};
