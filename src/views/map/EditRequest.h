// A pending in-place edit: a press on a note's title or attribute cell opens
// the name editor only when the button is held still past a delay. The map
// pane keeps at most one; its periodical fires or cancels it. Once the
// program's clock holds it due, the desktop's times of what the mouse did
// decide: a release made before then is a click however late it is taken.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/geometry/SPoint.h"
#include "views/map/MapPane.h"

class SEvent;

class MapPane::EditRequest {
 public:
  EditRequest(MapPane* pane, Node* note, int column, const std::string& attribute,
              const SEvent& press);

  // The drawing policy's edit delay plus the desktop's double-click time.
  static std::uint32_t DelayTime(const MapPane* pane);
  // The point lies outside the 2-pixel square around the press.
  bool HasMoved(const SPoint& local) const;
  bool IsDue() const;
  // Whether the press is still held by the desktop's times of the mouse's
  // events up to the due time; puts the mouse, in the port's points, in `port`.
  bool IsHeld(SPoint& port) const;

  Node* GetNote() const { return note_; }
  int GetColumn() const { return column_; }
  const std::string& GetAttribute() const { return attribute_; }
  const SPoint& Where() const { return where_; }

 private:
  std::uint32_t due_;
  // The press: when the program took it, when the desktop made it, and
  // where in the port.
  std::uint32_t taken_;
  std::uint32_t pressed_;
  SPoint wherePort_;
  Node* note_;
  SPoint where_;
  int column_;
  std::string attribute_;
};
