// The horizontal bands of a timeline: band number to the notes in it (in
// outline order), and where each band lies from the notes' frames in the
// layout map. Every band is at least 50 pixels tall; notes in the two columns
// at the left make no band taller.
#pragma once

#include <cstdint>
#include <map>

#include "model/notes/NodeVector.h"

class LayoutMap;

class TimelineBandList {
 public:
  using Bands = std::map<std::int32_t, NodeVector>;

  static constexpr double kBandMargin = 20;
  static constexpr double kLeastBandHeight = 50;
  // With fewer bands than this the bands leave room above them for labels.
  static constexpr std::size_t kLabelledBands = 6;
  static constexpr double kLabelRoom = 28;

  void Clear() { bands_.clear(); }
  // The band, made empty when missing.
  NodeVector& operator[](std::int32_t band) { return bands_[band]; }
  const Bands& All() const { return bands_; }
  bool empty() const { return bands_.empty(); }
  std::size_t size() const { return bands_.size(); }

  double TopMargin() const { return bands_.size() < kLabelledBands ? kLabelRoom : 0; }
  double BandMargin() const { return kBandMargin; }
  double TopOfBand(std::int32_t band, const LayoutMap& map) const;
  double BottomOfBand(std::int32_t band, const LayoutMap& map) const;
  // The bottom of the last band; 0 without bands.
  double Bottom(const LayoutMap& map) const;
  // The first band reaching below y; past the last, the number after it.
  std::int32_t BandFor(double y, const LayoutMap& map) const;
  // The lowest frame bottom of the notes laid out in the dated area, not
  // adornments; 0 when none.
  static double BottomOf(const NodeVector& notes, const LayoutMap& map);
  // The next top and bottom from the ones before, for a band whose notes
  // reach down to `lowest` (BottomOf).
  double NextTop(double top, double lowest) const;
  double NextBottom(double bottom, double lowest) const;

  // Numbers the bands 0, 1, 2 ... in order, writing each band's number into
  // its notes' "TimelineBand"; false when every band had its number already.
  bool DeleteMissingBands();

 private:
  Bands bands_;
};
