/*
 * Stacks the bands from the top down. Each edge is worked out from the one before, so a band's
 * place is found by walking the map in ascending number, and a taller band pushes down those after
 * it.
 */
#include "otherviews/timeline/TimelineBandList.h"

#include <algorithm>

#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "model/notes/Node.h"

namespace {

constexpr const char* kBand = "TimelineBand";

}  // namespace

double TimelineBandList::BottomOf(const NodeVector& notes, const LayoutMap& map) {
  double lowest = 0;
  for (const Node* note : notes) {
    const LayoutInfo* info = map.Get(note);
    if (info == nullptr || info->IsAdornment() || info->frame.Left() < map.timeline.third) continue;
    lowest = std::max(lowest, double(info->frame.Bottom()));
  }
  return lowest;
}

double TimelineBandList::NextTop(double top, double lowest) const {
  // With six or more bands the top margin is 0: from top 0 and notes down to 100, the next top is
  // 120. An empty band falls back to the least height, so 0 gives 50.
  const double next = lowest != 0 ? lowest + BandMargin() + TopMargin() : top + BandMargin();
  return std::max(top + kLeastBandHeight, next);
}

double TimelineBandList::NextBottom(double bottom, double lowest) const {
  const double next = lowest != 0 ? lowest + BandMargin() : bottom + BandMargin();
  return std::max(bottom + kLeastBandHeight, next);
}

double TimelineBandList::TopOfBand(std::int32_t band, const LayoutMap& map) const {
  if (band == 0 || bands_.empty()) return TopMargin() + int(BandMargin()) / 2;
  double y = TopMargin();
  for (const auto& [number, notes] : bands_) {
    if (number >= band) break;
    y = NextTop(y, BottomOf(notes, map));
  }
  return y;
}

double TimelineBandList::BottomOfBand(std::int32_t band, const LayoutMap& map) const {
  double y = TopMargin();
  for (const auto& [number, notes] : bands_) {
    y = NextBottom(y, BottomOf(notes, map));
    // A missing number takes the bottom of the next band present: asked for 1 with bands 0 and 2,
    // the walk ends after 2.
    if (number >= band) break;
  }
  return y;
}

double TimelineBandList::Bottom(const LayoutMap& map) const {
  return bands_.empty() ? 0 : BottomOfBand(bands_.rbegin()->first, map);
}

std::int32_t TimelineBandList::BandFor(double y, const LayoutMap& map) const {
  double bottom = TopMargin();
  for (const auto& [number, notes] : bands_) {
    bottom = NextBottom(bottom, BottomOf(notes, map));
    // A y exactly on a band's bottom belongs to the band after it.
    if (y < bottom) return number;
  }
  return bands_.empty() ? 1 : bands_.rbegin()->first + 1;
}

bool TimelineBandList::DeleteMissingBands() {
  std::int32_t position = 0;
  bool dense = true;
  for (const auto& [number, notes] : bands_) dense = dense && number == position++;
  if (dense) return false;
  // Bands 0, 2 and 5 become 0, 1 and 2. Map keys cannot be changed in place, so the note lists
  // move into a new map, each note being told its number first.
  Bands renumbered;
  position = 0;
  for (auto& [number, notes] : bands_) {
    for (Node* note : notes) note->SetLong(kBand, position);
    renumbered.emplace(position++, std::move(notes));
  }
  bands_ = std::move(renumbered);
  return true;
}
