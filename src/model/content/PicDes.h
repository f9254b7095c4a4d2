// Where one picture of a note's text lives: its bytes in the note's picture data
// (length and offset), its place in the text and the frame it is drawn in. A frame
// whose top is not 0 marks a movie: the top then carries the number the movie was
// made with. PicturePositionComparator orders descriptors by their place.
#pragma once

#include <cstdint>

#include "foundation/geometry/SRect.h"

class QnsPicDes;

class PicDes {
 public:
  PicDes() = default;
  PicDes(std::int32_t length, std::uint32_t offset, std::int32_t position, const SRect& frame)
      : length(length), offset(offset), position(position), frame(frame) {}
  // The earlier product's record: its 16-bit position widened with its sign.
  explicit PicDes(const QnsPicDes& record);

  bool operator==(const PicDes&) const = default;

  std::int32_t length = 0;
  std::uint32_t offset = 0;
  // The text offset at which the picture stands, in the text engine's units.
  std::int32_t position = 0;
  SRect frame;
};

class PicturePositionComparator {
 public:
  // 1 when a stands after b, -1 before, 0 at the same place.
  int Compare(const PicDes& a, const PicDes& b) const;
  bool operator()(const PicDes& a, const PicDes& b) const { return a.position < b.position; }
};
