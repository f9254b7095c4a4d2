// One edit of a note's text as the link anchors see it: where it happened, how
// many UTF-16 code units it added (positive) or removed (negative), and the
// character typed when exactly one was inserted. The note text pane records
// the last edit; the text link manager moves anchors by it.
#pragma once

#include <cstdint>

#include "model/content/TextSpan.h"

class TextModRecord {
 public:
  // The Option-space: typed at the end of a text link it ends the link.
  static constexpr char16_t kNonBreakingSpace = 0x00A0;

  // No edit: offset -1, no change.
  TextModRecord() = default;
  TextModRecord(std::int32_t offset, std::int32_t delta, char16_t character = 0)
      : offset_(offset), delta_(delta), character_(delta == 1 ? character : 0) {}

  std::int32_t Offset() const { return offset_; }
  std::int32_t Delta() const { return delta_; }
  // The one character inserted; 0 for any other edit.
  char16_t Character() const { return character_; }
  bool IsOptionSpace() const { return character_ == kNonBreakingSpace; }
  // The text the edit touched before it happened: empty for an insertion, the
  // removed range for a removal.
  TextSpan EditSpan() const {
    return TextSpan(offset_, delta_ < 0 ? std::uint32_t(-std::int64_t{delta_}) : 0u);
  }

  bool operator==(const TextModRecord&) const = default;

 private:
  std::int32_t offset_ = -1;
  std::int32_t delta_ = 0;
  char16_t character_ = 0;
};
