// A pending in-place edit: a press on a note's title or attribute cell opens
// the name editor only when the button is held still past a delay. The map
// pane keeps at most one; its periodical fires or cancels it.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/geometry/SPoint.h"
#include "views/map/MapPane.h"

class MapPane::EditRequest {
 public:
  EditRequest(MapPane* pane, Node* note, int column, const std::string& attribute,
              const SPoint& where);

  // The drawing policy's edit delay plus the desktop's double-click time.
  static std::uint32_t DelayTime(const MapPane* pane);
  // The point lies outside the 2-pixel square around the press.
  bool HasMoved(const SPoint& local) const;
  bool IsDue() const;

  Node* GetNote() const { return note_; }
  int GetColumn() const { return column_; }
  const std::string& GetAttribute() const { return attribute_; }
  const SPoint& Where() const { return where_; }

 private:
  std::uint32_t due_;
  Node* note_;
  SPoint where_;
  int column_;
  std::string attribute_;
};
