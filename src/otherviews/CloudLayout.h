// The words of a word cloud set out in a pane: each word in a size that
// grows with the square root of its count, flowing left to right in the
// words' order and wrapping at the pane's edge, in the largest sizes that
// let the cloud fit the pane's height. CloudWord is one placed word,
// CloudLine one row of them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"
#include "model/profiles/WordRecord.h"

struct CloudWord {
  // Words smaller than this take no room and are not drawn.
  static constexpr int kSmallestSize = 9;
  // Room after a word's text inside its rectangle.
  static constexpr int kTrailing = 10;

  bool TooSmall() const { return size < kSmallestSize; }
  // (x, y − height) to (x + width + 10, y).
  SRect Rect() const { return SRect(x, y - height, x + width + kTrailing, y); }

  std::string text;
  int size = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t x = 0;
  // The bottom of its line.
  std::int32_t y = 0;
};

struct CloudLine {
  // A word's text takes a third more than its size from its top to the
  // bottom of its descenders.
  static constexpr int kRoomInThirds = 4;
  static std::int32_t Room(int size) { return size * kRoomInThirds / 3; }

  // The room of the largest size among its words; 0 for an empty line.
  int LineHeight() const;
  // Every word's bottom and height.
  void SetPosition(std::int32_t top, std::int32_t bottom);
  // The first word whose rectangle holds the point; null for none.
  const CloudWord* HitBy(const SPoint& point) const;

  std::vector<CloudWord> words;
};

class CloudLayout {
 public:
  // The width of the text at the size, in pixels.
  using Measure = std::function<std::int32_t(const std::string& text, int size)>;
  static constexpr int kLargestSize = 72;
  static constexpr int kSmallestMinimum = 9;
  static constexpr int kFirstTry = 36;
  // Kept clear at the pane's left and right, where glyphs may reach past
  // their advance.
  static constexpr int kMargin = 4;

  // Lays the words out between the edges with sizes from `min` to `max`;
  // answers the bottom of the cloud (0 without lines).
  std::int32_t Prepare(const std::vector<WordRecord>& words, int min, int max,
                       std::int32_t left, std::int32_t right, const Measure& measure);
  // Tries sizes until the cloud fits the height: from 36 downward, larger
  // while much room is left, between the pane's margins. The lines stay as
  // the last try laid them out.
  void Fit(const std::vector<WordRecord>& words, const SRect& pane, const Measure& measure);
  // The word under the point; null for none.
  const CloudWord* HitBy(const SPoint& point) const;
  const std::vector<CloudLine>& Lines() const { return lines_; }
  // The largest size the last fit tried.
  int LargestSize() const { return largest_; }

 private:
  void Layout();

  std::vector<CloudLine> lines_;
  int largest_ = 0;
};
