// A range of characters in a note's text: the anchors of text links, text
// selections, struck-through ranges and the words the spell checker marks. The
// flag is a mark its holder gives a meaning (for a text link's anchor: its
// destination has been read). Start -1 means no range; the end offset is
// start + length and counts as inside the span.
#pragma once

#include <cstdint>

class TextSpan {
 public:
  // No range: start -1, length 0, flag clear.
  TextSpan() = default;
  TextSpan(std::int32_t start, std::uint32_t length, bool flag = false)
      : start_(start), length_(length), flag_(flag) {}

  std::int32_t Start() const { return start_; }
  std::uint32_t Length() const { return length_; }
  std::int64_t End() const { return std::int64_t{start_} + length_; }
  bool GetFlag() const { return flag_; }

  void Set(std::int32_t start, std::uint32_t length, bool flag);
  void SetStart(std::int32_t start) { start_ = start; }
  void SetLength(std::uint32_t length) { length_ = length; }
  // The length becomes end - start, or 0 when the end does not lie after the start.
  void SetEnd(std::int64_t end);

  bool IsEmpty() const { return length_ == 0; }
  bool empty() const { return IsEmpty(); }
  bool IsBeforeSpan(std::int64_t position) const { return position < start_; }
  bool IsAfterSpan(std::int64_t position) const { return End() < position; }
  bool IsInSpan(std::int64_t position) const {
    return !IsBeforeSpan(position) && !IsAfterSpan(position);
  }

  // Spans that touch overlap.
  bool Overlaps(const TextSpan& other) const;
  // When the spans overlap this one becomes their union, flagged when either is,
  // and the answer is true; otherwise nothing changes.
  bool Add(const TextSpan& other);

  bool operator==(const TextSpan&) const = default;

 private:
  std::int32_t start_ = -1;
  std::uint32_t length_ = 0;
  bool flag_ = false;
};
